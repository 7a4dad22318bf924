#include "shell/standins/NeighbourStandIns.h"

#include "platform/ui/MousePointer.h"
#include "shell/ShellState.h"
#include "shell/standins/StandInState.h"

namespace orv {

void LoadComparisonLists(const Recordset&) { RecordStandInCall("LoadComparisonLists"); }
void ResetPrintBaseSizes(short) { RecordStandInCall("ResetPrintBaseSizes"); }
void ResetFinderEcoFilter() { RecordStandInCall("ResetFinderEcoFilter"); }
void ResetFinderMouldFilter() { RecordStandInCall("ResetFinderMouldFilter"); }
void RestoreTaggedGlasses() { RecordStandInCall("RestoreTaggedGlasses"); }

std::string LocateHelpFile(const std::string&) {
    RecordStandInCall("LocateHelpFile");
    return {};
}

void QuitHelp() { RecordStandInCall("QuitHelp"); }

void frmSplash::Display() {
    RecordStandInCall("frmSplash.Display");
    Shell().lineBreak = "\r\n";
    SetMousePointer(pointer::Hourglass);
}

void frmSplash::ForceUnload() { RecordStandInCall("frmSplash.ForceUnload"); }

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
