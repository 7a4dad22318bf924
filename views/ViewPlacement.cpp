/*
 * Reads and writes the saved position text of a view window. ParseSavedPosition splits the text
 * into five whole numbers, ViewPlacementToApply turns them into a rectangle kept inside the area,
 * and SavedViewPlacement writes the text back with a leading state of 1.
 */
#include "views/ViewPlacement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/runtime/Conversions.h"

namespace orv {

namespace {

// Trims spaces and tabs, drops one leading plus sign, and accepts only text that from_chars
// consumes completely and that fits in 32 bits: " +12 " gives 12, while "1.5" and "3000000000"
// fail.
bool ParseWhole(std::string_view piece, long long& value) {
    while (!piece.empty() && (piece.front() == ' ' || piece.front() == '\t')) piece.remove_prefix(1);
    while (!piece.empty() && (piece.back() == ' ' || piece.back() == '\t')) piece.remove_suffix(1);
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    if (piece.empty()) return false;
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    if (ec != std::errc{} || ptr != end) return false;
    return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::optional<std::array<long long, 5>> ParseSavedPosition(const std::string& text) {
    std::array<long long, 5> v{};
    std::string_view rest(text);
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::size_t comma = rest.find(',');
        const bool last = i + 1 == v.size();
        // Each of the first four fields must be followed by a comma and the fifth must not, so
        // "1,2,3,4" and "1,2,3,4,5,6" both fail.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        if (!ParseWhole(rest.substr(0, comma), v[i])) return std::nullopt;
        if (!last) rest.remove_prefix(comma + 1);
    }
    return v;
}

std::optional<ViewPlacement> ViewPlacementToApply(const std::string& saved, double areaWidth, double areaHeight) {
    const auto v = ParseSavedPosition(saved);
    if (!v || (*v)[0] == 0) return std::nullopt;
    ViewPlacement p{static_cast<double>((*v)[1]), static_cast<double>((*v)[2]), static_cast<double>((*v)[3]),
                    static_cast<double>((*v)[4])};
    if (p.width <= 0 || p.height <= 0) return std::nullopt;
    if (p.left < 0) p.left = 0;
    if (p.top < 0) p.top = 0;
    if (p.left > areaWidth) p.left = std::max(0.0, areaWidth - 1000);
    if (p.top > areaHeight) p.top = 0;
    // The 1000 minimum comes before the fit step, so an area lower than 1000 still shrinks the
    // height to the area's.
    if (p.height < 1000) p.height = 1000;
    // The whole window inside the area: no larger than it, and moved in where it would stick out.
    if (areaWidth > 0) {
        // With an area 5000 wide, a saved left of 4500 and a width of 2000, left moves to 3000 so
        // the right edge lands at 5000. An area size of 0 or below skips this step.
        p.width = std::min(p.width, areaWidth);
        p.left = std::min(p.left, areaWidth - p.width);
    }
    if (areaHeight > 0) {
        p.height = std::min(p.height, areaHeight);
        p.top = std::min(p.top, areaHeight - p.height);
    }
    return p;
}

std::string SavedViewPlacement(double left, double top, double width, double height) {
    // Rounds to the nearest whole twip, halves away from zero, so 12.5 is saved as 13.
    auto n = [](double v) { return Str(static_cast<long long>(std::llround(v))); };
    return Str(1) + "," + n(left) + "," + n(top) + "," + n(width) + "," + n(height);
}

}  // namespace orv
