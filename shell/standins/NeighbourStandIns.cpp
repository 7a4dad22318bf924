#include "shell/standins/NeighbourStandIns.h"

#include "shell/standins/StandInState.h"

namespace orv {

void LoadComparisonLists(const Recordset&) { RecordStandInCall("LoadComparisonLists"); }
void ResetPrintBaseSizes(short) { RecordStandInCall("ResetPrintBaseSizes"); }
void ResetFinderEcoFilter() { RecordStandInCall("ResetFinderEcoFilter"); }
void ResetFinderMouldFilter() { RecordStandInCall("ResetFinderMouldFilter"); }
void RestoreTaggedGlasses() { RecordStandInCall("RestoreTaggedGlasses"); }

void CNewMsg::UseThisTimer(QTimer* tmrToUse) {
    RecordStandInCall("CNewMsg.UseThisTimer");
    m_timer = tmrToUse;
}

void CNewMsg::Display(int, bool, float) { RecordStandInCall("CNewMsg.Display"); }

CNewMsg& NewMsg() {
    static CNewMsg instance;
    return instance;
}

}  // namespace orv
