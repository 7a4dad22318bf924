#pragma once
// The history window's size and place, kept in the per-user settings: section "HistoryLogs", keys
// "Width", "Height", "Left" and "Top", in whole twips.
#include "services/core/Placement.h"

namespace orv {

// The size and place the window opens with, inside the main window's inner area (twips): the
// width at most 5000 with a doublet power set, else 4000 (stored by default: 4000, else 3000); the
// height at most the area's (default 4000); a left or top below 0, or less than 1000 twips from the
// area's far edge, becomes 0. Each value is read whole, as far as 32 bits go (a screen many
// thousand pixels wide included); a value that is no such number gives its key's default.
PlacementRect StoredHistoryWindowPlace(bool doubletPowerSet, double innerWidth, double innerHeight);
// Writes the four keys, each rounded to a whole twip.
void SaveHistoryWindowPlace(const PlacementRect& place);

}  // namespace orv
