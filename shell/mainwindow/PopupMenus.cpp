#include "shell/mainwindow/PopupMenus.h"

#include <QCursor>
#include <QMenu>
#include <exception>
#include <array>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Menus.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/SpreadGrid.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/MenuItems.h"
#include "history/HistoryService.h"
#include "printing/PrintingService.h"
#include "views/registry/MenuWindows.h"
#include "views/registry/RegistryView.h"

namespace orv {

namespace {

// What a view window's screen dump names, as its row declares it: a registry view's type's row, a
// window's row by its form name. The main window and the dialogs have no row and name nothing.
const DumpHeader* DumpHeaderFor(const QWidget* window) {
    if (!window || window == MainWindow()) return nullptr;
    const MenuWindow* row = nullptr;
    if (const auto* view = dynamic_cast<const RegistryView*>(window))
        row = OfferedRegistryView(view->FormType());
    else
        row = OfferedWindow(window->objectName().toStdString());
    return row ? &row->dumpHeader : nullptr;
}

// The items a popup shows only for registry views, where its lock caption and its finder
// caption go, and the range of view types that get the full popup.
struct PopupLayout {
    std::array<int, 5> registryItems;
    int lockItem;
    int finderItem;
    int firstType;
    int lastType;
};

// The registry items include the separators before the clone (4 and 7 of the graph popup, 9 of the
// table popup).
constexpr PopupLayout kGraphPopup{{4, graphpopupitem::CloneGraph, 7, graphpopupitem::AlwaysCurrent,
                                   graphpopupitem::AlwaysSelected},
                                  graphpopupitem::AlwaysCurrent, graphpopupitem::AlwaysSelected, 1, 5};
constexpr PopupLayout kTablePopup{{tablepopupitem::CopyTableData, tablepopupitem::CloneTable, 9,
                                   tablepopupitem::AlwaysCurrent, tablepopupitem::AlwaysSelected},
                                  tablepopupitem::AlwaysCurrent, tablepopupitem::AlwaysSelected, 6, 12};

void Prepare(MenuArray& items, const PopupLayout& layout, QWidget* frm) {
    bool full = false;
    try {
        // A window that is no registry view has none of the view's members.
        auto* view = dynamic_cast<RegistryView*>(frm);
        if (!view) RuntimeError::Raise(err::NoSuchMember);
        const int type = view->FormType();
        full = type >= layout.firstType && type <= layout.lastType;
        if (full) {
            const GlassRecord& glass = TheCatalogueState().currentGlass;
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
    QWidget* target = TheMenuCodeState().PopupTargetForm;
    if (!target) RuntimeError::Raise(err::ObjectNotSet);
    return target;
}

RegistryView& RequireView() {
    auto* view = dynamic_cast<RegistryView*>(RequireTarget());
    if (!view) RuntimeError::Raise(err::NoSuchMember);
    return *view;
}

// The commands the two view popups share: the dumps, the clone and the two locks.
void RunViewPopupItem(int Index, int cloneItem, int lockItem, int finderItem) {
    if (Index == graphpopupitem::DumpToPrinter) {
        QWidget* target = RequireTarget();
        Printing().ScreenDumpToPrinter(target, 0, DumpHeaderFor(target));
    } else if (Index == graphpopupitem::CopyToClipboard) {
        Printing().ScreenDumpToClipboard(RequireTarget());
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
    if (Orvane* w = MainWindow()) w->TopMenu(menuIndex)->exec(QCursor::pos());
}

}  // namespace

QWidget* PopupTargetForm() { return TheMenuCodeState().PopupTargetForm; }
SpreadGrid* PopupGrid() { return TheMenuCodeState().PopupGrid; }

void PrepareGraphPopup(QWidget* frm) { Prepare(RequireMainWindow().Menu(MainMenu::GraphPopup), kGraphPopup, frm); }

void PrepareTablePopup(QWidget* frm) { Prepare(RequireMainWindow().Menu(MainMenu::TablePopup), kTablePopup, frm); }

void GraphPopupCommand(int Index) {
    Guarded("mnuXtra", [Index] { RunViewPopupItem(Index, graphpopupitem::CloneGraph, graphpopupitem::AlwaysCurrent, graphpopupitem::AlwaysSelected); });
}

void TablePopupCommand(int Index) {
    Guarded("mnuXtraTable", [Index] {
        if (Index != tablepopupitem::CopyTableData) {
            RunViewPopupItem(Index, tablepopupitem::CloneTable, tablepopupitem::AlwaysCurrent,
                             tablepopupitem::AlwaysSelected);
            return;
        }
        SpreadGrid* grid = TheMenuCodeState().PopupGrid;
        if (!grid) RuntimeError::Raise(err::ObjectNotSet);
        // Every column of every row, the heading row included, as text; no selection is left.
        grid->SetSelection({-1, 0, -1, grid->MaxRows()});
        grid->ClipboardCopy();
        grid->ClearGridSelection();
    });
}

void HistoryPopupCommand(int Index) {
    if (Index == historypopupitem::DeleteItem)
        History().DeleteLogItem();
    else if (Index == historypopupitem::ClearLog)
        History().ClearLog();
}

void ShowGraphPopup(QWidget* frm) {
    if (!MainWindow()) return;
    PrepareGraphPopup(frm);
    TheMenuCodeState().PopupTargetForm = frm;
    PopUp(topmenu::GraphPopup);
}

void ShowTablePopup(QWidget* frm, SpreadGrid* grid) {
    if (!MainWindow()) return;
    PrepareTablePopup(frm);
    TheMenuCodeState().PopupTargetForm = frm;
    TheMenuCodeState().PopupGrid = grid;
    PopUp(topmenu::TablePopup);
}

void ShowHistoryPopup() { PopUp(topmenu::HistoryPopup); }

}  // namespace orv
