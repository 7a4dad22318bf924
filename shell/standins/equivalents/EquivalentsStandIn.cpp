// Stand-in for the service that start-up calls of the glass equivalents (equivalents/), until that
// subsystem is built. It notes its call: the comparison window does not exist yet, and the
// counting record set is not touched.
#include "shell/standins/equivalents/EquivalentsStandIn.h"

#include "shell/standins/common/StandInState.h"

namespace orv {

void EquivalentsStandIn::LoadComparisonLists(const Recordset&) { RecordStandInCall("LoadComparisonLists"); }

}  // namespace orv
