#include "shell/standins/NeighbourStandIns.h"

#include "shell/standins/StandInState.h"

namespace orv {

void LoadComparisonLists(const Recordset&) { RecordStandInCall("LoadComparisonLists"); }
void ResetPrintBaseSizes(short) { RecordStandInCall("ResetPrintBaseSizes"); }
void ResetFinderEcoFilter() { RecordStandInCall("ResetFinderEcoFilter"); }
void ResetFinderMouldFilter() { RecordStandInCall("ResetFinderMouldFilter"); }

}  // namespace orv
