#include "history/HistoryMenuWindows.h"

#include "history/HistorySubsystem.h"

namespace orv {

MenuWindowTable HistoryMenuWindows() {
    // The window keeps its lists up to date through the history logs, not through notices.
    return {SingleMenuWindow(
        {ViewMenuKind::View, viewitem::HistoryLog},
        {.caption = "&History Log", .shortcut = "F9", .buttonText = "Hist", .buttonTip = "History log"},
        "frmHistoryLog", [] { return NewHistoryWindow(); }, {}, DumpHeader::ShownGlass())};
}

}  // namespace orv
