#pragma once
// What start-up calls of the glass equivalents (equivalents/). Until that subsystem is built,
// shell/standins/NeighbourStandIns implements it.
namespace orv {

class Recordset;

// Builds the comparison lists of the equivalents window from the counting record set.
void LoadComparisonLists(const Recordset& recordset);

}  // namespace orv
