#pragma once
// What start-up calls of the quick finder of the glass selection (selection/). Until the finder is
// built, shell/standins/NeighbourStandIns implements these.
namespace orv {

// Clears the finder's environmentally-friendly and mouldable-glass filters.
void ResetFinderEcoFilter();
void ResetFinderMouldFilter();

}  // namespace orv
