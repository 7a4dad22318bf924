#include "shell/mainwindow/SelectorWindow.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "selection/SearchWindow.h"
#include "selection/SelectionState.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/PopupMenus.h"
#include "shell/mainwindow/MenuItems.h"
#include "tables/TableAllData.h"
#include "views/registry/ViewNotification.h"

namespace orv {

namespace {

void SendNotice(ViewNotice notice) {
    switch (notice) {
        case ViewNotice::UpdateAllDataTable: SendUpdateAllDataTable(); break;
        case ViewNotice::ShowCurrentGlass: SendShowCurrentGlass(); break;
        case ViewNotice::UpdateNdVdPlot: SendUpdateNdVdPlot(); break;
        case ViewNotice::UpdateCustomPlot: SendUpdateCustomPlot(); break;
        case ViewNotice::UpdatePgFVdPlot: SendUpdatePgFVdPlot(); break;
        case ViewNotice::UpdatePdCVdPlot: SendUpdatePdCVdPlot(); break;
        case ViewNotice::UpdatePFdVdPlot: SendUpdatePFdVdPlot(); break;
        case ViewNotice::UpdatePCsVdPlot: SendUpdatePCsVdPlot(); break;
        case ViewNotice::UpdateNdDensityPlot: SendUpdateNdDensityPlot(); break;
        case ViewNotice::UpdateIndexDataTable: SendUpdateIndexDataTable(); break;
    }
}

}  // namespace

void RegisterSelector() {
    SelectionHost& host = Selection().host;
    host.sendNotice = SendNotice;
    host.showCurrentGlassStatus = [] {
        if (MainWindow()) ShowCurrentGlassStatus();
    };
    host.setGlassCountCaption = [](const std::string& caption) {
        if (Orvane* w = MainWindow()) w->Status().SetGlassCount(QString::fromStdString(caption));
    };
    host.currentGlassCombo = []() -> GlassComboList* {
        Orvane* w = MainWindow();
        return w ? &w->Status().GlassList() : nullptr;
    };
    host.selectCurrentGlassEntry = [](int index) {
        if (Orvane* w = MainWindow()) w->Status().SelectGlassEntry(index);
    };
    host.selectOtherGlassInCombo = [] {
        if (Orvane* w = MainWindow()) w->SelectOtherGlassInCombo();
    };
    // The selection spreadsheet (Tables item 14) hides its grid while the selection changes.
    host.spreadsheetOpen = [] {
        Orvane* w = MainWindow();
        return w && w->Menu(MainMenu::Tables).Checked(tableitem::Selection);
    };
    host.showSpreadsheetGrid = [](bool shown) {
        if (auto* sheet = qobject_cast<TableAllData*>(OpenSingleWindow("TableAllData"))) sheet->ShowGrid(shown);
    };
    host.showGraphPopup = [](QWidget* window) { ShowGraphPopup(window); };
    host.clearCurrentGlassCaption = [] {
        if (Orvane* w = MainWindow()) w->ClearCurrentGlassCaption();
    };
    host.mainWindowIcon = [] {
        Orvane* w = MainWindow();
        return w ? w->windowIcon() : QIcon();
    };
    // One selector window for the run: it is hidden, never unloaded, between shows.
    ProvideSelector([]() -> Form* { return SearchWindow::Instance(); });
}

}  // namespace orv
