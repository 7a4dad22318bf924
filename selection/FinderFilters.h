#pragma once
// What start-up calls of the quick finder (selection/QuickFinder): the finder's filters start with
// every ECO and every mould entry ticked.
namespace orv {

// Ticks both ECO entries ("ECO", "Non ECO"), and both mould entries.
void ResetFinderEcoFilter();
void ResetFinderMouldFilter();

}  // namespace orv
