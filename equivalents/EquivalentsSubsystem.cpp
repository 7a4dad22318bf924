/*
 * Forwards start-up's list loading and state reset to the free comparison-list functions.
 */
#include "equivalents/EquivalentsSubsystem.h"

#include "equivalents/ComparisonLists.h"

namespace orv {

void EquivalentsSubsystem::LoadComparisonLists(const Recordset& recordset) { orv::LoadComparisonLists(recordset); }

void ResetEquivalentsState() { ResetComparisonLists(); }

}  // namespace orv
