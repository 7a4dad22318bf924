#include "history/HistoryMenuWindows.h"

#include "history/HistorySubsystem.h"

namespace orv {

MenuWindowTable HistoryMenuWindows() {
    return {SingleMenuWindow(
        {ViewMenuKind::View, viewitem::HistoryLog},
        {.caption = "&History Log", .shortcut = "F9", .buttonText = "Hist", .buttonTip = "History log"},
        "frmHistoryLog", [] { return NewHistoryWindow(); })};
}

}  // namespace orv
