// The main window's load, which brings the catalogue and the shared tables up in their fixed
// order, and its close, which saves the window's placement and runs the exit routine.
#include <QIcon>
#include <QLabel>
#include <QToolButton>

#include "catalogue/CatalogueScreening.h"
#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/draw/MousePointer.h"
#include "shell/mainwindow/AMain.h"
#include "services/common/CCommonDialog.h"
#include "shell/mainwindow/CNewMsg.h"
#include "services/ui/CSApplication.h"
#include "services/core/CatalogueSession.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/SideBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "shell/mainwindow/ExitRoutine.h"
#include "shell/mainwindow/GlassCombo.h"
#include "services/info/HelpFile.h"
#include "services/core/IniFile.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "services/info/MakerDetails.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "services/core/ShellState.h"
#include "shell/mainwindow/TagPanel.h"
#include "shell/mainwindow/MenuItems.h"
#include "views/registry/MenuWindows.h"
#include "services/core/UserOptions.h"
#include "services/common/WindowIcons.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "history/HistoryService.h"
#include "equivalents/EquivalentsService.h"
#include "printing/PrintingService.h"
#include "selection/SelectionService.h"
#include "views/style/HouseStyle.h"
#include "views/plot/GlassFamilyPoints.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotScales.h"
#include "views/style/PlotColours.h"
#include "views/registry/ViewRegistry.h"

namespace orv {

void Orvane::OnLoad() {
    ShellState& shell = TheShellState();
    SetWindowIcons(this, QStringLiteral("DOD2014"), -1);
    SetMousePointer(pointer::Hourglass);
    // The custom plot's item and button and the plot colour items wait for the load.
    if (CustomPlotEnabled()) {
        for (const MenuWindow& row : OfferedWindows()) {
            if (row.entry.start != MenuItemStart::ShownByLoad) continue;
            Menu(MainMenuOf(row.place.menu)).SetVisible(row.place.index, true);
            Tools().SetRibbonShown(row.place.menu, row.place.index, true);
        }
        Menu(MainMenu::PlotColours).SetVisible(plotcoloursitem::Separator, true);
    }
    ReadPlotCaptionSetting();

    // The catalogue, held alone and writable for the whole run.
    CatalogueSession session(CatalogueFilePath(), CataloguePassword(shell.programFolder));

    shell.mainWindowLoading = true;
    CreateFormsRegistry();
    shell.selectionChanging = false;
    DataControl& data = Data();
    // Messages about unknown formula codes are gathered into the start-up message until the load
    // ends.
    CollectStartupMessages collectMessages;
    session.BindAndScreen(data);
    LocateHelpFile(shell.programFolder);
    session.BuildTables();
    // The plot routines that trap their own errors follow the pending-error convention.
    ThePlotFrameworkState().errorPending = [] { return PendingError().ErrorTrap && IsErrorPending(); };
    ThePlotFrameworkState().trapError = [](std::string_view procedure, int number, std::string_view description) {
        RecordError(procedure, number, description);
    };
    InitPlotScales();
    InitParamCatalogue();
    Selection().ResetFinderFilters();
    SetDoubletPairsValid(false);
    shell.lineBreak = "\t\r\n";
    GlassFamilyLinePoints();
    SetMousePointer(pointer::Hourglass);
    shell.mainWindowLoading = false;

    // The whole table, counted; the reference glasses, the current glass, the cache, the
    // comparison lists and the glass combo box are all read from it.
    session.ReadGlasses(data);
    Recordset& counting = session.Rows();
    Status().SetGlassCount(QString::fromStdString(GlassCountCaption(GetSelectionCount(), GetCatalogueCount())));
    TagClickSuppressed = true;
    RestoreTaggedGlasses();
    TagClickSuppressed = false;
    ResetValidityFlags();
    Equivalents().LoadComparisonLists(counting);
    orv::FillCurrentGlassCombo(Status().GlassList(), counting);
    ShowCurrentGlassStatus();
    Printing().ResetPrintBaseSizes(10);
    const StartupSettings settings = session.ReadSettings();
    Menu(MainMenu::View).SetChecked(viewitem::GlassTips, settings.glassTips);
    shell.mainWindowLoading = false;
    SetMousePointer(pointer::Default);
    Menu(MainMenu::Spots).SetChecked(spotsitem::LargePoints, shell.largeSpotOption);
    Menu(MainMenu::Spots).SetChecked(spotsitem::ThickCurves, shell.thickLinesOption);
    LoadGlassNameFont(GetUserSetting);
    Menu(MainMenu::GlassNames).SetChecked(glassnamesitem::NamesOnPlots, shell.glassNamesOption);

    CommonDialogWrapper();
    History().LoadHistoryLogs();
    ApplyStyleToMainWindow();
    BuildSideNotes();
    Side().ShowFirstNote();
    Side().SetLink(QString::fromStdString(MakerWebAddress()), Glass().LogoIcon());

    const bool toolbar = ReadToolbarShown();
    Menu(MainMenu::View).SetChecked(viewitem::Toolbar, toolbar);
    SetAlignedVisible(&Tools(), toolbar);
    const bool sidebar = ReadSidebarShown();
    Menu(MainMenu::View).SetChecked(viewitem::Sidebar, sidebar);
    SetAlignedVisible(&Side(), sidebar);

    SetMainCaption();
    FitBarTexts();

    // The first positioning on a glass takes the current glass over; it is not logged. Data1's
    // rows are those of its record source, read in this load: it is put on its first row again
    // rather than reading the table a third time.
    History().SetGlassLogSuspended(true);
    data.GetRecordset().MoveFirst();
    History().SetGlassLogSuspended(false);

    CSApplication().ThisFormPosnGet(this, -1, 0);
    NewMsg().UseThisTimer(tmrNewMsg);
    NewMsg().Display(0, true, 250);
}

bool Orvane::OnQueryUnload() {
    CSApplication().ThisFormPosnSave(this);
    return true;
}

void Orvane::OnUnload() { FileMenuCommand(fileitem::Exit); }

void Orvane::SetMainCaption() {
    SetCaption(QString::fromStdString(MainCaption(CSApplication().TitleVer())));
}

void Orvane::ResetValidityFlags() { CatalogueSession::ResetValidityFlags(); }

}  // namespace orv
