#pragma once
// Stand-ins for the remaining services that start-up calls, until their own code is built. Each
// notes its call and does the least its caller relies on:
// - LoadComparisonLists (glass equivalents, equivalents/): the comparison window does not exist
//   yet; the counting record set is not touched.
// - ResetPrintBaseSizes (printing, printing/): the doublet printout does not exist yet.
// - ResetFinderEcoFilter, ResetFinderMouldFilter (glass selection, selection/): the quick finder
//   does not exist yet.

namespace orv {

class Recordset;

void LoadComparisonLists(const Recordset& recordset);
void ResetPrintBaseSizes(short size);
void ResetFinderEcoFilter();
void ResetFinderMouldFilter();

}  // namespace orv
