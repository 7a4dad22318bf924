// Stand-ins for the services that start-up calls of the glass equivalents (equivalents/) and the
// quick finder (selection/), until those subsystems are built. Each notes its call: the comparison
// window and the quick finder do not exist yet, and the counting record set is not touched.
#include "equivalents/ComparisonLists.h"
#include "selection/FinderFilters.h"
#include "shell/standins/StandInState.h"

namespace orv {

void LoadComparisonLists(const Recordset&) { RecordStandInCall("LoadComparisonLists"); }
void ResetFinderEcoFilter() { RecordStandInCall("ResetFinderEcoFilter"); }
void ResetFinderMouldFilter() { RecordStandInCall("ResetFinderMouldFilter"); }

}  // namespace orv
