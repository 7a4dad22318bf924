#include "equivalents/EquivalentsService.h"

#include "equivalents/ComparisonLists.h"

namespace orv {

void EquivalentsService::LoadComparisonLists(const Recordset& recordset) { orv::LoadComparisonLists(recordset); }

void ResetEquivalentsState() { ResetComparisonLists(); }

}  // namespace orv
