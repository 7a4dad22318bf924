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
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MousePointer.h"
#include "shell/mainwindow/AMain.h"
#include "services/common/CCommonDialog.h"
#include "shell/mainwindow/CNewMsg.h"
#include "services/core/CSApplication.h"
#include "services/core/ErrorCodes.h"
#include "shell/mainwindow/DataControlBar.h"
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
#include "services/core/UserOptions.h"
#include "services/common/WindowIcons.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "history/HistoryLogs.h"
#include "equivalents/Equivalents.h"
#include "printing/Printing.h"
#include "selection/FinderFilters.h"
#include "views/style/HouseStyle.h"
#include "views/plot/GlassFamilyPoints.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotScales.h"
#include "views/style/PlotColours.h"
#include "views/registry/ViewRegistry.h"

namespace orv {

void Orvane::OpenCatalogue() {
    const std::string folder = Shell().programFolder;
    auto db = std::make_shared<Database>(Database::Open(CatalogueFilePath(), true, false, CataloguePassword(folder)));
    Shell().catalogueDb = db;
    Catalogue().catalogueDb = db.get();
}

void Orvane::OnLoad() {
    ShellState& shell = Shell();
    CatalogueState& catalogue = Catalogue();

    SetWindowIcons(this, QStringLiteral("DOD2014"), -1);
    SetMousePointer(pointer::Hourglass);
    if (CustomPlotEnabled()) {
        mnuGraph->SetVisible(20, true);
        grpGraph(20)->show();
        mnuPlotColours->SetVisible(0, true);
        mnuPlotColours->SetVisible(1, true);
    }
    ReadPlotCaptionSetting();

    // The catalogue, held alone and writable for the whole run.
    OpenCatalogue();
    const Database& db = *shell.catalogueDb;

    shell.mainWindowLoading = true;
    CreateFormsRegistry();
    shell.selectionChanging = false;
    DataControl& data = Data1->Control();
    data.SetDatabase(&db);
    data.SetRecordSource(schema::GlassData);
    data.SetReadableTables({schema::GlassData});
    data.SetRecordsetType(RecordsetType::Dynaset);
    data.SetRecordset(db.OpenRecordset(schema::GlassData, RecordsetType::Dynaset));
    if (data.GetRecordset().RecordCount() == 0)
        throw DbError(dberr::NoCurrentRecord, std::string("The catalogue holds no glasses: its table ") +
                                                  schema::GlassData + " is empty.");
    // Every row is checked once before any glass is read. Values that cannot be read are noted
    // for the start-up message; a glass that lacks a value it needs is hidden from the
    // catalogue's queries, and the selection is read again without it. Messages about unknown
    // formula codes are gathered into the same message until the load ends.
    catalogue.startupReport = StartupReport{};
    CollectStartupMessages collectMessages;
    {
        bool hideByType = false;
        const std::vector<std::int32_t> hidden = ScreenCatalogueRows(data.GetRecordset(), hideByType);
        if (!hidden.empty() || hideByType) {
            HideGlasses(*shell.catalogueDb, hidden, hideByType);
            data.SetRecordset(db.OpenRecordset(schema::GlassData, RecordsetType::Dynaset));
            if (data.GetRecordset().RecordCount() == 0)
                throw DbError(dberr::NoCurrentRecord, "No glass of the catalogue can be read.\r\n\r\n" +
                                                          StartupReportText(catalogue.startupReport));
        }
    }
    LocateHelpFile(shell.programFolder);
    BuildLineTables();
    // The plot routines that trap their own errors follow the pending-error convention.
    PlotFramework().errorPending = [] { return PendingError().ErrorTrap && IsErrorPending(); };
    PlotFramework().trapError = [](std::string_view procedure, int number, std::string_view description) {
        RecordError(procedure, number, description);
    };
    InitPlotScales();
    InitParamCatalogue();
    ResetFinderEcoFilter();
    ResetFinderMouldFilter();
    SetDoubletPairsValid(false);
    shell.lineBreak = "\t\r\n";
    catalogue.selectionSql = std::string("SELECT ALL * From ") + schema::GlassData + " ";
    GlassFamilyLinePoints();
    SetMousePointer(pointer::Hourglass);
    shell.mainWindowLoading = false;

    {
        // The whole table, counted; the reference glasses, the current glass, the cache, the
        // comparison lists and the glass combo box are all read from it. Data1 already holds every
        // row of the table in memory: the counting set is a second cursor over those rows rather
        // than a second read of the table.
        Recordset counting = data.GetRecordset().Clone();
        counting.MoveLast();
        catalogue.catalogueCount = catalogue.selectionSize = static_cast<std::int32_t>(counting.RecordCount());
        counting.MoveFirst();
        FindHighestGlassId();
        SetMousePointer(pointer::Hourglass);
        pnlGlassNos->SetCaption(QString::fromStdString(GlassCountCaption(GetSelectionCount(), GetCatalogueCount())));
        LoadReferenceGlasses(counting);
        ReadGlassRecord(counting, catalogue.currentGlass, false);
        LoadGlassCache(counting);
        TagClickSuppressed = true;
        RestoreTaggedGlasses();
        TagClickSuppressed = false;
        ResetValidityFlags();
        GlassEquivalents().LoadComparisonLists(counting);
        FillCurrentGlassCombo(*cmbCurrGlass, counting);
        ShowCurrentGlassStatus();
        Printing().ResetPrintBaseSizes(10);
        shell.searchWindowOpen = false;
        shell.doubletDesignerOpen = false;
        shell.wavelengthDialogOpen = false;
        shell.obsoleteWindowOpen = false;
        const StartupSettings settings = ReadStartupSettings();
        mnuView->SetChecked(6, settings.glassTips);
        RecomputeAllGlasses();
        shell.mainWindowLoading = false;
        SetMousePointer(pointer::Default);
        shell.largeSpotOption = ReadLargeSpotOption();
        shell.thickLinesOption = ReadThickLinesOption();
        mnuSpots->SetChecked(1, shell.largeSpotOption);
        mnuSpots->SetChecked(2, shell.thickLinesOption);
        LoadGlassNameFont(GetUserSetting);
        shell.glassNamesOption = ReadGlassNamesOption();
        mnuGlassNames->SetChecked(1, shell.glassNamesOption);
    }

    CommonDialogWrapper();
    History().LoadHistoryLogs();
    ApplyStyleToMainWindow();
    BuildSideNotes();
    ShowSideNote(*lblSideNote, 0);
    // Paging is offered only when there are notes to page through.
    for (int i = 0; i < 2; ++i) lblSideNotes(i)->setEnabled(!lblSideNote->Caption().trimmed().isEmpty());
    if (auto* picture = pnlSideLink->findChild<QLabel*>(QStringLiteral("pnlSideLinkPicture")))
        picture->setPixmap(comLogo->icon().pixmap(32, 32));
    // The link panel shows the web address that a click on it offers.
    pnlSideLink->SetCaption(QString::fromStdString(MakerWebAddress()));

    const bool toolbar = ReadToolbarShown();
    mnuView->SetChecked(0, toolbar);
    SetAlignedVisible(pnlToolBar, toolbar);
    const bool sidebar = ReadSidebarShown();
    mnuView->SetChecked(1, sidebar);
    SetAlignedVisible(pnlSideBar, sidebar);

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

void Orvane::OnUnload() { FileMenuCommand(13); }

void Orvane::SetMainCaption() {
    SetCaption(QString::fromStdString(MainCaption(CSApplication().TitleVer())));
}

void Orvane::ResetValidityFlags() {
    CatalogueState& c = Catalogue();
    const std::int32_t n = GetSelectionCount();
    c.glassCache.FillWithinData(n, -1);
}

}  // namespace orv
