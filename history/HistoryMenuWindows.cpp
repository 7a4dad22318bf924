#include "history/HistoryMenuWindows.h"

#include "history/HistorySubsystem.h"

namespace orv {

MenuWindowTable HistoryMenuWindows() {
    return {SingleMenuWindow({ViewMenuKind::View, viewitem::HistoryLog}, "frmHistoryLog",
                             [] { return NewHistoryWindow(); })};
}

}  // namespace orv
