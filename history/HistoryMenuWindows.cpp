#include "history/HistoryMenuWindows.h"

#include "history/HistorySubsystem.h"

namespace orv {

MenuWindowTable HistoryMenuWindows() {
    return {SingleMenuWindow("frmHistoryLog", [] { return NewHistoryWindow(); })};
}

}  // namespace orv
