#include "shell/mainwindow/PopupMenus.h"

#include <QCursor>
#include <QMenu>
#include <exception>
#include <array>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/SpreadGrid.h"
#include "shell/services/ErrorCodes.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/standins/HistoryLogsStandIn.h"
#include "shell/standins/PrintingStandIn.h"
#include "views/RegistryView.h"

namespace orv {

namespace {

constexpr int kObjectNotSet = 91;
constexpr int kNoSuchMember = 438;

// The items a popup shows only for registry views, where its lock caption and its finder
// caption go, and the range of view types that get the full popup.
struct PopupLayout {
    std::array<int, 5> registryItems;
    int lockItem;
    int finderItem;
    int firstType;
    int lastType;
};

constexpr PopupLayout kGraphPopup{{4, 6, 7, 8, 10}, 8, 10, 1, 5};
constexpr PopupLayout kTablePopup{{4, 8, 9, 10, 12}, 10, 12, 6, 12};

void Prepare(MenuArray& items, const PopupLayout& layout, QWidget* frm) {
    bool full = false;
    try {
        // A window that is no registry view has none of the view's members.
        auto* view = dynamic_cast<RegistryView*>(frm);
        if (!view) throw RuntimeError(kNoSuchMember, "Object doesn't support this property or method");
        const int type = view->FormType();
        full = type >= layout.firstType && type <= layout.lastType;
        if (full) {
            const GlassRecord& glass = Catalogue().currentGlass;
            items.SetCaption(layout.lockItem,
                             view->IsLocked()
                                 ? QStringLiteral("Unlock to display the current glass")
                                 : EscapeAmpersands(QString::fromStdString("Always display glass " + glass.GlassName +
                                                                           " [" + glass.Source + "]")));
        }
        items.SetCaption(layout.finderItem, QStringLiteral("Always display glass ..."));
    } catch (const std::exception&) {
        full = false;
    }
    for (int index : layout.registryItems) items.SetVisible(index, full);
}

QWidget* RequireTarget() {
    QWidget* target = MenuCodeGlobals().PopupTargetForm;
    if (!target) throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
    return target;
}

RegistryView& RequireView() {
    auto* view = dynamic_cast<RegistryView*>(RequireTarget());
    if (!view) throw RuntimeError(kNoSuchMember, "Object doesn't support this property or method");
    return *view;
}

// The commands the two view popups share: the dumps, the clone and the two locks.
void RunViewPopupItem(int Index, int cloneItem, int lockItem, int finderItem) {
    if (Index == 0) {
        ScreenDumpToPrinter(RequireTarget(), 0);
    } else if (Index == 2) {
        ScreenDumpToClipboard(RequireTarget());
    } else if (Index == cloneItem) {
        RequireView().Clone();
    } else if (Index == lockItem) {
        // An unlocked window locks on the glass it shows; a locked one follows the current glass.
        RegistryView& view = RequireView();
        view.ChangeLockedState(!view.IsLocked(), false);
    } else if (Index == finderItem) {
        RequireView().ChangeLockedState(true, true);
    }
}

void PopUp(int menuIndex) {
    if (Orvane* w = MainWindow()) w->mnu(menuIndex)->exec(QCursor::pos());
}

}  // namespace

QWidget* PopupTargetForm() { return MenuCodeGlobals().PopupTargetForm; }
SpreadGrid* PopupGrid() { return MenuCodeGlobals().PopupGrid; }

void PrepareGraphPopup(QWidget* frm) { Prepare(*RequireMainWindow().mnuXtra, kGraphPopup, frm); }

void PrepareTablePopup(QWidget* frm) { Prepare(*RequireMainWindow().mnuXtraTable, kTablePopup, frm); }

void GraphPopupCommand(int Index) {
    Guarded("mnuXtra", [Index] { RunViewPopupItem(Index, 6, 8, 10); });
}

void TablePopupCommand(int Index) {
    Guarded("mnuXtraTable", [Index] {
        if (Index != 4) {
            RunViewPopupItem(Index, 8, 10, 12);
            return;
        }
        SpreadGrid* grid = MenuCodeGlobals().PopupGrid;
        if (!grid) throw RuntimeError(kObjectNotSet, "Object variable or With block variable not set");
        // Every column of every row, the heading row included, as text; no selection is left.
        grid->SetSelection({-1, 0, -1, grid->MaxRows()});
        grid->ClipboardCopy();
        grid->ClearGridSelection();
    });
}

void HistoryPopupCommand(int Index) {
    if (Index == 0)
        DeleteLogItem();
    else if (Index == 1)
        ClearLog();
}

void ShowGraphPopup(QWidget* frm) {
    if (!MainWindow()) return;
    PrepareGraphPopup(frm);
    MenuCodeGlobals().PopupTargetForm = frm;
    PopUp(16);
}

void ShowTablePopup(QWidget* frm, SpreadGrid* grid) {
    if (!MainWindow()) return;
    PrepareTablePopup(frm);
    MenuCodeGlobals().PopupTargetForm = frm;
    MenuCodeGlobals().PopupGrid = grid;
    PopUp(17);
}

void ShowHistoryPopup() { PopUp(18); }

}  // namespace orv
