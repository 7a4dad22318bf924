#include "selection/SelectionMenuWindows.h"

#include <QPointer>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "history/HistoryService.h"
#include "platform/db/DataControl.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/MessageBox.h"
#include "selection/FindGlassWindow.h"
#include "selection/QuickFinder.h"
#include "selection/SearchWindow.h"
#include "services/ui/DialogPlacement.h"
#include "services/core/ShellPort.h"
#include "views/registry/ViewNotification.h"

namespace orv {

namespace {

// The criteria selector, shown modally over the main window. One selector window lives for the
// run: hidden, never unloaded, between shows, so the criteria in force outlive a show. It installs
// a new selection itself; the second-glass box then lists the selection as it stands and still
// shows the second glass.
void ShowSelector() {
    SetMousePointer(pointer::Hourglass);
    QPointer<Form> selector = SearchWindow::Instance();
    int positionCode = 0;
    int modal = 1;
    ShowDialogAt(selector, TheShellPort().MainWindow(), positionCode, modal);
    if (TheCatalogueState().doubletPower != 0.0f) {
        ShellPort& shell = TheShellPort();
        shell.FillOtherGlassCombo(SelectionControl().GetRecordset());
        shell.SelectOtherGlassInCombo();
    }
    SetMousePointer(pointer::Default);
}

// "Find a Glass": the picked glass becomes the current glass, or, with the dialog's second-glass
// box ticked, the second glass; a glass outside the selection is named in a box.
void FindGlassCommand() {
    FinderState& finder = TheFinderState();
    std::string szGlass;
    std::int32_t nGlassID = 0;
    if (!ShowQuickFinder(szGlass, nGlassID, finder.searchFindType)) return;
    Recordset& selection = SelectionControl().GetRecordset();
    Recordset found = selection.Clone();
    if (!MoveToGlass(found, nGlassID)) {
        MsgBox(QString::fromStdString(finder.finderText) +
                   QStringLiteral(" is not in the current selection of glasses from the database."),
               mb::Exclamation | mb::OKOnly,
               finder.finderOldStyleNames ? QStringLiteral("OLD STYLE NAME") : QStringLiteral("MODERN NAME"));
        return;
    }
    if (!finder.finderSecondGlass) {
        // The reposition of the data control takes the glass over as the current glass.
        selection.SetBookmark(found.GetBookmark());
        return;
    }
    CatalogueState& c = TheCatalogueState();
    ReadGlassRecord(found, c.otherGlass, false);
    UpdateOtherGlassUvLimit();
    History().LogOtherGlass();
    Notify(ViewEvent::SecondGlassChanged);
    TheShellPort().UpdateDoubletPanel();
    TheShellPort().SelectOtherGlassInCombo();
}

}  // namespace

bool ShowQuickFinder(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType) {
    if (const FinderDisplay& display = TheFinderState().display) return display(szGlass, nGlassID, nFindGlassType);
    return FindGlassWindow::Display(szGlass, nGlassID, nFindGlassType);
}

MenuWindowTable SelectionMenuWindows() {
    return {
        ToolMenuItem({ViewMenuKind::Search, searchitem::SelectGlasses},
                     {.caption = "&Select Glasses",
                      .shortcut = "F2",
                      .start = MenuItemStart::Normal,
                      .buttonText = "Sel",
                      .buttonTip = "Load Glasses Selector",
                      .buttonName = "comSearch"},
                     "Search", ShowSelector, DumpHeader::Nothing()),
        ToolMenuItem({ViewMenuKind::Search, searchitem::FindGlass},
                     {.caption = "&Find a Glass",
                      .shortcut = "Ctrl+F",
                      .start = MenuItemStart::Normal,
                      .buttonText = "?",
                      .buttonTip = "Load Quick Glass Finder",
                      .buttonName = "comFind"},
                     "frmFindGlass", FindGlassCommand, DumpHeader::Nothing()),
    };
}

}  // namespace orv
