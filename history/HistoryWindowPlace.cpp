/*
 * Reads and writes the history window's stored size and place through the per-user settings
 * helpers, all under one section.
 */
#include "history/HistoryWindowPlace.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "services/core/UserOptions.h"

namespace orv {

namespace {

constexpr const char* kSection = "HistoryLogs";

}  // namespace

PlacementRect StoredHistoryWindowPlace(bool doubletPowerSet, double innerWidth, double innerHeight) {
    PlacementRect p;
    // For example, a stored 6000 with a doublet power set gives 5000; with nothing stored and no
    // doublet power, it gives 3000.
    p.width = std::min<double>(GetUserLong(kSection, "Width", doubletPowerSet ? 4000 : 3000),
                               doubletPowerSet ? 5000 : 4000);
    p.height = std::min<double>(GetUserLong(kSection, "Height", 4000), innerHeight);
    p.left = GetUserLong(kSection, "Left", 0);
    // For example, with an inner width of 9000, a stored left of 8500 is above 8000 and becomes 0.
    if (p.left < 0 || p.left > innerWidth - 1000) p.left = 0;
    p.top = GetUserLong(kSection, "Top", 0);
    if (p.top < 0 || p.top > innerHeight - 1000) p.top = 0;
    return p;
}

void SaveHistoryWindowPlace(const PlacementRect& place) {
    // std::lround rounds halves away from zero, so 1234.5 is stored as 1235.
    const auto whole = [](double twips) { return std::to_string(std::lround(twips)); };
    SaveUserSetting(kSection, "Width", whole(place.width));
    SaveUserSetting(kSection, "Height", whole(place.height));
    SaveUserSetting(kSection, "Left", whole(place.left));
    SaveUserSetting(kSection, "Top", whole(place.top));
}

}  // namespace orv
