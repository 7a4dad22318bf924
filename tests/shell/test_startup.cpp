// Start-up and shut-down of the program on fixture catalogues.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include <QApplication>
#include <QDialog>
#include <QToolButton>
#include <csignal>
#include <sys/stat.h>
#include <cerrno>

#include "MainWindowTestSupport.h"
#include "catalogue/Dispersion.h"
#include "catalogue/SelectionCache.h"
#include "customplot/CustomPlotMenuWindows.h"
#include "doublet/DoubletMenuWindows.h"
#include "equivalents/ComparisonLists.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/runtime/SafeFile.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "services/common/FirstStart.h"
#include "views/plot/PlotScales.h"
#include "shell/mainwindow/DataControlBar.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "selection/QuickFinder.h"
#include "shell/mainwindow/ShutdownRequests.h"
#include "services/core/UserOptions.h"
#include "views/style/HouseStyle.h"
#include "history/HistoryFile.h"
#include "tests/support/RecordingHistory.h"
#include "tests/support/TestAccess.h"
#include "tests/support/UnwritableFolder.h"
#include "views/widgets/PlotColourMenuWindows.h"

using namespace orv;
using namespace orv::test;

namespace {

// The history file under a program folder, and the glass log it holds.
fs::path HistoryFileIn(const fs::path& home) { return home / kHistoryFolder / kHistoryFileV3; }
std::vector<LoggedGlass> GlassesIn(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    HistoryState read;
    ParseHistoryText(text, 3, read);
    return read.glassLog;
}

std::string NameCodeOf(const Orvane& w) { return TestAccess::Parts(w.Glass()).pnlNameCode->Caption().toStdString(); }

}  // namespace

class StartupTest : public MainWindowTest {
protected:
    // Once the program has ended its catalogue connection is closed: the file opens exclusively.
    void ExpectCatalogueClosed() {
        EXPECT_EQ(TheShellState().catalogueDb, nullptr);
        EXPECT_NO_THROW(Database::Open(CatalogueFile().string(), true, false, fixtures::FixturePassword()));
    }
};

TEST_F(StartupTest, FirstStartShowsTheFirstGlassOfTheCatalogue) {
    InstallCatalogue(SmallCatalogue());
    ASSERT_TRUE(Start());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Caption(), QString("Braxel OrvaneTD ") + kVersionText);

    // The bar shows the table's first row, K7.
    EXPECT_EQ(TestAccess::Parts(window->Glass()).pnlNameCode->Caption(), " K7\r\n 511604");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).pnlSupplier->Caption(), "SCHOTT");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).pnlOldName->Caption(), "K7");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).lblNd->Caption(), "1.51112");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).lblVd->Caption(), "60.41");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).lblNfNc->Caption(), "0.008461");
    EXPECT_EQ(TestAccess::Parts(window->Glass()).lblStatus->Caption(), "Recommended");
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlGlassNos->Caption(), "5 of 5");
    EXPECT_EQ(TestAccess::Parts(window->Status()).Data1->Caption(), "1");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListCount(), 5);
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 0);
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ItemData(2), 3);

    // The current glass is read and derived; the first positioning is not logged.
    const GlassRecord& current = TheCatalogueState().currentGlass;
    EXPECT_EQ(current.GlassName, "K7");
    EXPECT_NEAR(current.VAnalysis, 60.41, 0.05);
    EXPECT_TRUE(History().GlassLog().empty());

    // The shared globals after start-up.
    EXPECT_EQ(TheShellState().lineBreak, "\t\r\n");
    EXPECT_FALSE(TheShellState().mainWindowLoading);
    EXPECT_TRUE(PendingError().ErrorTrap);
    EXPECT_EQ(SheetStyle(), 1);
    EXPECT_EQ(TheCatalogueState().selectionSql, "SELECT ALL * From GlassData ");
    EXPECT_EQ(GetCatalogueCount(), 5);
    EXPECT_EQ(GetHighestGlassId(), 5);

    // The disclaimer, once: Yes and No, no icon.
    const std::vector<BoxRequest> notes = BoxesTitled("Initial Message");
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].style, mb::YesNo);
    EXPECT_TRUE(notes[0].text.startsWith("WARNING\r\nBraxel has taken reasonable"));
    EXPECT_TRUE(notes[0].text.endsWith("\r\n\r\n\r\nSelect YES if you want to see this note next time the program is started"));
    EXPECT_EQ(boxes->Shown().size(), 1u);
}

TEST_F(StartupTest, NewUserStartsOnTheShippedSampleCatalogue) {
    // The program folder is seeded as on a first start: the sample catalogue and its key.
    fs::remove(home / kCatalogueKeyFileName);
    SeedProgramFolder(home.string() + "/", ORVANE_SHIPPED_DIR, ORVANE_SOURCE_DIR "/data/catalogue.key");
    ASSERT_TRUE(Start());
    const long glasses = GetCatalogueCount();
    EXPECT_GT(glasses, 100);
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlGlassNos->Caption().toStdString(),
              std::to_string(glasses) + " of " + std::to_string(glasses));
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListCount(), glasses);
    EXPECT_EQ(NameCodeOf(*window), " " + TheCatalogueState().glassCache[1].GlassName + "\r\n " +
                                        std::to_string(TheCatalogueState().glassCache[1].GlassCode));
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, TheCatalogueState().glassCache[1].GlassID);
    EXPECT_EQ(TestAccess::Parts(window->Status()).Data1->Caption(), "1");
    EXPECT_EQ(BoxesTitled("Initial Message").size(), 1u);
    EXPECT_EQ(boxes->Shown().size(), 1u);  // every glass of the sample evaluates without a message
}

TEST_F(StartupTest, AFirstStartOnAFullDiskFailsOnceNamingTheCauseAndARestartSaysWhatItCopied) {
    const std::string folder = home.string() + "/";
    const std::string shippedKey = ORVANE_SOURCE_DIR "/data/catalogue.key";
    fs::remove_all(home);

    // The disk fills up while the catalogue is copied.
    TheSafeFileState().faultError = ENOSPC;
    TheSafeFileState().faultBudget = 4096;
    const SeedOutcome full = SeedProgramFolderOutcome(folder, ORVANE_SHIPPED_DIR, shippedKey);
    TheSafeFileState() = {};
    EXPECT_NE(full.failure.find("CalyxExA.mdb\": No space left on device"), std::string::npos) << full.failure;
    EXPECT_FALSE(fs::exists(home)) << "nothing half-written stays";
    EXPECT_FALSE(Main(full));
    window = nullptr;
    ASSERT_EQ(boxes->Shown().size(), 1u) << "one message";
    const std::string text = boxes->Shown()[0].text.toStdString();
    EXPECT_EQ(text, StartupFailureText(CatalogueFilePath(), 75, full.failure));
    EXPECT_EQ(text.find("password"), std::string::npos) << text;

    // With room on the disk the next start is a first start: no note, the sample is up.
    ResetAll();
    NewBoxes();
    const SeedOutcome roomy = SeedProgramFolderOutcome(folder, ORVANE_SHIPPED_DIR, shippedKey);
    EXPECT_TRUE(roomy.failure.empty()) << roomy.failure;
    EXPECT_TRUE(roomy.note.empty()) << roomy.note;
    ASSERT_TRUE(Main(roomy));
    window = MainWindow();
    TestAccess::Parts(*window).tmrNewMsg->stop();
    EXPECT_EQ(boxes->Shown().size(), 1u) << "the disclaimer only";

    // The catalogue deleted later is put back, and the start says so; help pages are put back
    // without a word.
    DiscardWindow();
    ResetAll();
    NewBoxes();
    fs::remove(home / "CalyxExA.mdb");
    const fs::path helpPage = fs::directory_iterator(home / "Help")->path();
    fs::remove(helpPage);
    const SeedOutcome again = SeedProgramFolderOutcome(folder, ORVANE_SHIPPED_DIR, shippedKey);
    EXPECT_EQ(again.note, "These files were missing from the program folder " + folder +
                              " and have been copied anew from the files that came with the program:\r\n"
                              "    CalyxExA.mdb (the sample catalogue: glasses of your own that the missing "
                              "catalogue held are not in it)");
    EXPECT_TRUE(fs::exists(helpPage));
    ASSERT_TRUE(Main(again));
    window = MainWindow();
    TestAccess::Parts(*window).tmrNewMsg->stop();
    ASSERT_EQ(boxes->Shown().size(), 2u);
    EXPECT_EQ(boxes->Shown()[0].text.toStdString(), again.note);
    EXPECT_EQ(mb::Icon(boxes->Shown()[0].style), mb::Information);
}

TEST_F(StartupTest, DisclaimerAnswerDecidesTheNextStart) {
    struct Case {
        int answer;
        std::size_t shownOverTwoStarts;
    };
    // Cancel is what a box closed with Esc or its close box answers: no answer, nothing stored.
    for (const Case c : {Case{mb::No, 1}, Case{mb::Yes, 2}, Case{mb::Cancel, 2}}) {
        SCOPED_TRACE(c.answer);
        fs::remove(home / "Orvel.INI");
        NewBoxes();
        boxes->Answer(c.answer);
        InstallCatalogue(SmallCatalogue());
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(Restart());
        EXPECT_EQ(BoxesTitled("Initial Message").size(), c.shownOverTwoStarts);
    }
    // No stored the flag in the settings file.
    EXPECT_EQ(ProfileFile(home / "Orvel.INI").ReadInt("InitialMessages", "Intro", -1), -1);
}

TEST_F(StartupTest, DeclinedDisclaimerIsStoredAsZero) {
    InstallCatalogue(SmallCatalogue());
    boxes->Answer(mb::No);
    ASSERT_TRUE(Start());
    EXPECT_EQ(ProfileFile(home / "Orvel.INI").ReadValue("InitialMessages", "Intro"), "0");
}

TEST_F(StartupTest, StartUpBuildsTheTablesBeforeTheUnloggedRefresh) {
    InstallCatalogue(SmallCatalogue());
    PlotColourScheme scheme;
    DefaultPlotColours(scheme);
    const std::vector<std::uint8_t> record = EncodePlotColourScheme(scheme);
    std::ofstream(home / kPlotColourFile, std::ios::binary).write(reinterpret_cast<const char*>(record.data()),
                                                                 static_cast<std::streamsize>(record.size()));
    RecordingHistory history;
    ResetFinder();
    ASSERT_TRUE(Start());
    const std::vector<std::string>& calls = history.calls;
    auto at = [&calls](const std::string& name) {
        const auto it = std::find(calls.begin(), calls.end(), name);
        EXPECT_NE(it, calls.end()) << name;
        return it - calls.begin();
    };
    // The plot colours are read (and logged) before the load; the registry exists once the load
    // has run (the order of its notices against the load flag: NoticesWaitWhileTheMainWindowLoads).
    EXPECT_LT(at("AddColourLogEntry"), at("SetGlassLogSuspended(True)"));
    EXPECT_NO_THROW(FormsRegistry());
    // What the views and the logs read is in place before the refresh that ends the load...
    const auto suspended = at("SetGlassLogSuspended(True)");
    for (const char* built : {"LoadHistoryLogs"}) EXPECT_LT(at(built), suspended) << built;
    // The comparison lists hold the whole catalogue, whatever the selection.
    EXPECT_EQ(ListCount(GlassList::All), GetCatalogueCount());
    // The quick finder starts with every ECO and mould entry ticked.
    for (int i : {0, 1}) EXPECT_TRUE(FinderEco(i) && FinderMould(i)) << i;
    // The plot tables are built: the n:V map's factory extents are not empty.
    EXPECT_NE(PlotScalesOf(1).XMax, PlotScalesOf(1).XMin);
    // ...which positions on the first glass and reloads it with the glass log suspended, so the
    // start leaves nothing logged.
    const std::vector<std::string> refresh(calls.begin() + suspended + 1, calls.end());
    EXPECT_EQ(refresh, (std::vector<std::string>{"LogCurrentGlass", "SetGlassLogSuspended(False)"}));
    EXPECT_TRUE(History().GlassLog().empty());
}

TEST_F(StartupTest, NoticesWaitWhileTheMainWindowLoads) {
    InstallCatalogue(SmallCatalogue());
    ASSERT_TRUE(Start());
    EXPECT_NO_THROW(FormsRegistry());  // the load made the registry
    // A doublet is set, so the doublet graph may be open.
    TheCatalogueState().doubletPower = 1.0f;
    TheCatalogueState().otherGlass.GlassID = 2;
    PortRecorder ports;
    ports.OpenSingle("GraphNdVd");
    ports.OpenSingle("GraphDoublet");
    ports.OpenView(6, "TableRefInd");
    DataControl& data = window->Data();
    // A move while the load flag stands delivers nothing and leaves the current glass unread.
    TheShellState().mainWindowLoading = true;
    data.MoveNext();
    EXPECT_TRUE(ports.deliveries.empty());
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "K7");
    // Once it has cleared, one move reaches each open view once, with the current glass read.
    TheShellState().mainWindowLoading = false;
    data.MoveNext();
    EXPECT_EQ(ports.deliveries, (std::vector<Delivery>{{"GraphNdVd", "UpdatePointer", "K7"},
                                                       {"TableRefInd", "1", "N-BK7"},
                                                       {"GraphDoublet", "Update", "N-BK7"}}));
}

TEST_F(StartupTest, SettingsGiveTheWindowItsSwitches) {
    InstallCatalogue(SmallCatalogue());
    struct Case {
        bool stored;  // non-default values stored before the start
        bool toolbar, sidebar, largeSpot, thickLines, glassNames, glassTips;
    };
    for (const Case c : {Case{false, true, true, false, false, true, true}, Case{true, false, false, true, true, false, false}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored) {
            SaveToolbarShown(false);
            SaveSidebarShown(false);
            SaveLargeSpotOption(true);
            SaveThickLinesOption(true);
            SaveGlassNamesOption(false);
            ProfileFile(home / "Orvel.INI").WriteString("Tips", "GlassTips", "0");
        }
        ASSERT_TRUE(Restart());
        EXPECT_EQ(!TestAccess::Parts(window->Tools()).pnlToolBar->isHidden(), c.toolbar);
        EXPECT_EQ(window->Menu(MainMenu::View).Checked(viewitem::Toolbar), c.toolbar);
        EXPECT_EQ(!TestAccess::Parts(window->Side()).pnlSideBar->isHidden(), c.sidebar);
        EXPECT_EQ(window->Menu(MainMenu::View).Checked(viewitem::Sidebar), c.sidebar);
        EXPECT_EQ(window->Menu(MainMenu::Spots).Checked(spotsitem::LargePoints), c.largeSpot);
        EXPECT_EQ(TheShellState().largeSpotOption, c.largeSpot);
        EXPECT_EQ(window->Menu(MainMenu::Spots).Checked(spotsitem::ThickCurves), c.thickLines);
        EXPECT_EQ(window->Menu(MainMenu::GlassNames).Checked(glassnamesitem::NamesOnPlots), c.glassNames);
        EXPECT_EQ(TheShellState().glassNamesOption, c.glassNames);
        EXPECT_EQ(window->Menu(MainMenu::View).Checked(viewitem::GlassTips), c.glassTips);
        // The custom plot and its colour options are always offered.
        EXPECT_TRUE(window->Menu(MainMenu::Graphs).Visible(graphitem::CustomPlot));
        EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::CustomPlot)->isHidden());
        EXPECT_TRUE(window->Menu(MainMenu::PlotColours).Visible(plotcoloursitem::Options));
        // No doublet at start.
        EXPECT_TRUE(TestAccess::Parts(window->Glass()).pnldubGlassA(0)->isHidden());
        EXPECT_FALSE(window->Menu(MainMenu::File).Enabled(fileitem::PrintDoublet));
        EXPECT_FALSE(window->Menu(MainMenu::Graphs).Enabled(graphitem::DoubletGraph));
    }
}

TEST_F(StartupTest, AnalysisWavelengthsFromTheSettingsFileReachEveryHeldGlass) {
    InstallCatalogue(SmallCatalogue());
    ProfileFile(home / "Orvel.INI").WriteString("Wavelengths", "WavMid", "550");
    ASSERT_TRUE(Start());
    const SpectralLine& mid = TheCatalogueState().analysis.Mid;
    EXPECT_DOUBLE_EQ(mid.Wave, 550.0);
    // The cache was recomputed after the settings were read, not only the current glass.
    const GlassRecord& nbk7 = TheCatalogueState().glassCache[3];
    EXPECT_NEAR(nbk7.nMid, RefractiveIndex(mid, nbk7), 1e-6);
    EXPECT_NEAR(TheCatalogueState().currentGlass.nMid, RefractiveIndex(mid, TheCatalogueState().currentGlass), 1e-6);
}

TEST_F(StartupTest, DamagedColourFileStillStartsOnTheDefaults) {
    InstallCatalogue(SmallCatalogue());
    PlotColourScheme scheme;
    DefaultPlotColours(scheme);
    scheme.Kind = scheme::ByMaker;
    const std::vector<std::uint8_t> whole = EncodePlotColourScheme(scheme);
    std::vector<std::uint8_t> badKind = whole;
    badKind[22] = 7;  // Kind
    const std::vector<std::uint8_t> shortFile(whole.begin(), whole.begin() + 21);  // the name only
    for (const auto& bytes : {badKind, shortFile}) {
        std::ofstream(home / kPlotColourFile, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(Restart());
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(GetPlotColourScheme().Kind, scheme::ByStatus);
        EXPECT_EQ(GetPlotColourScheme().Range.Quantity, 6);
        EXPECT_TRUE(BoxesTitled(kGeneralErrorTitle).empty());
    }
}

// ---- Start-ups that cannot go on

namespace {

enum class Fault { Missing, WrongPassword, NotACatalogue, HeldOpen, ReadOnlyFile, NoReferenceGlasses, EmptyTable, NoPassword, Damaged };

std::string FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST_F(StartupTest, UnusableCatalogueEndsStartUpWithOneMessageAndWritesNothing) {
    struct Case {
        Fault fault;
        int number;
        const char* reason;  // a word of the reason the message gives
    };
    const Case cases[] = {
        {Fault::Missing, 3024, "not found"},
        {Fault::WrongPassword, 3031, "wrong password"},
        {Fault::NotACatalogue, 3031, "not a catalogue"},
        {Fault::HeldOpen, 3045, "in use"},
        {Fault::ReadOnlyFile, 3027, "cannot be written (it is read-only)"},
        {Fault::NoReferenceGlasses, 3021, "K7"},
        {Fault::EmptyTable, 3021, "Reason:"},
        {Fault::NoPassword, 75, "Catalogue.key"},
        {Fault::Damaged, 3049, "The catalogue is damaged"},
    };
    const std::string wrongPassword = fixtures::FixturePassword() + "-other";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fault));
        DiscardWindow();
        ResetAll();
        fs::remove_all(home);
        fs::create_directories(home);
        WriteKey(fixtures::FixturePassword());
        NewBoxes();
        std::optional<Database> holder;
        std::optional<testing_support::UnwritableFile> readOnly;
        switch (c.fault) {
            case Fault::Missing: break;
            case Fault::WrongPassword:
                InstallCatalogue(SmallCatalogue());
                WriteKey(wrongPassword);
                break;
            case Fault::NotACatalogue: std::ofstream(CatalogueFile(), std::ios::binary) << std::string(4096, 'x'); break;
            case Fault::HeldOpen:
                InstallCatalogue(SmallCatalogue());
                holder = Database::Open(CatalogueFile().string(), true, false, fixtures::FixturePassword());
                break;
            case Fault::ReadOnlyFile:
                InstallCatalogue(SmallCatalogue());
                readOnly.emplace(CatalogueFile());
                ASSERT_TRUE(readOnly->RefusesWriting()) << "the catalogue must refuse writing for this case to mean anything";
                break;
            case Fault::NoReferenceGlasses: {
                CatalogueContent content;
                content.glasses.push_back(fixtures::CompleteGlass(1, "N-BK7", "SCHOTT"));
                InstallCatalogue(content);
                break;
            }
            case Fault::EmptyTable: InstallCatalogue(CatalogueContent{}); break;
            case Fault::NoPassword: InstallCatalogue(SmallCatalogue()); fs::remove(home / kCatalogueKeyFileName); break;
            case Fault::Damaged: {
                // One byte amid the first page of the glass table, which start-up reads whole.
                InstallCatalogue(SmallCatalogue());
                const auto root = fixtures::QueryCatalogue(CatalogueFile(), fixtures::FixturePassword(),
                                                           "SELECT rootpage FROM sqlite_master WHERE name = 'GlassData'");
                ASSERT_EQ(root.rows.size(), 1u);
                const std::size_t at = static_cast<std::size_t>(std::get<long long>(root.rows[0][0]) - 1) *
                                           static_cast<std::size_t>(kCurrentFileLayout.pageSize) + 1000;
                std::string bytes = FileBytes(CatalogueFile());
                ASSERT_LT(at, bytes.size());
                bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
                std::ofstream(CatalogueFile(), std::ios::binary | std::ios::trunc) << bytes;
                break;
            }
        }
        const std::string catalogueBefore = FileBytes(CatalogueFile());
        std::vector<fs::path> filesBefore;
        for (const auto& e : fs::directory_iterator(home)) filesBefore.push_back(e.path());

        EXPECT_FALSE(Start());
        EXPECT_EQ(window, nullptr);
        ASSERT_EQ(boxes->Shown().size(), 1u);
        const BoxRequest& box = boxes->Shown()[0];
        const std::string text = box.text.toStdString();
        EXPECT_EQ(box.style, mb::OKOnly + mb::Critical);
        EXPECT_NE(text.find(CatalogueFile().string()), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("(error " + std::to_string(c.number) + ")"), std::string::npos) << text;
        EXPECT_EQ(text.find(fixtures::FixturePassword()), std::string::npos);
        EXPECT_EQ(text.find(wrongPassword), std::string::npos);

        // Nothing was written: the folder holds what it held, and the per-user store is untouched.
        std::vector<fs::path> filesAfter;
        for (const auto& e : fs::directory_iterator(home)) filesAfter.push_back(e.path());
        EXPECT_EQ(filesAfter.size(), filesBefore.size());
        EXPECT_TRUE(FileBytes(CatalogueFile()) == catalogueBefore) << "the catalogue was written";
        EXPECT_FALSE(fs::exists(home / "Orvel.INI"));
        EXPECT_FALSE(fs::exists(home / "HistoryLogs"));
        EXPECT_FALSE(fs::exists(UserSettingsFile(kApplicationTitle)));
        EXPECT_FALSE(ProgramEnding());

        // The catalogue is released again.
        holder.reset();
        readOnly.reset();
        if (c.fault != Fault::Missing && c.fault != Fault::NotACatalogue && c.fault != Fault::NoPassword &&
            c.fault != Fault::Damaged) {
            EXPECT_NO_THROW(Database::Open(CatalogueFile().string(), true, false, fixtures::FixturePassword()));
        }
    }
}

// ---- Shut-down

TEST_F(StartupTest, ClosingSavesThePlacementWhichTheNextStartRestores) {
    InstallCatalogue(SmallCatalogue());
    ASSERT_TRUE(Start());
    window->Data().MoveNext();
    window->Data().MoveNext();
    ASSERT_EQ(History().GlassLog().size(), 2u);
    window->Move(0, 1200, 9000, 6750);  // as narrow as the window goes, at the screen's left
    QApplication::processEvents();
    const TwipsRect placed = KeptPlacement(window);

    EXPECT_EQ(RunProgram([this] { window->close(); }), 0);
    ExpectCatalogueClosed();
    const ProfileFile ini(home / "Orvel.INI");
    EXPECT_EQ(ini.ReadInt("FormPosMDI_Orvane", "fTop", -1), static_cast<int>(placed.top));
    EXPECT_EQ(ini.ReadInt("FormPosMDI_Orvane", "fHeight", -1), static_cast<int>(placed.width));
    // The glass log went to the history file, newest first.
    EXPECT_EQ(GlassesIn(HistoryFileIn(home)), (std::vector<LoggedGlass>{{3, "N-BK7", "SCHOTT"}, {2, "F2", "SCHOTT"}}));

    ASSERT_TRUE(Restart());
    QApplication::processEvents();
    const TwipsRect restored = KeptPlacement(window);
    EXPECT_EQ(TwipsToPixels(restored), TwipsToPixels(placed));
    // The log came back; the first positioning added nothing.
    ASSERT_EQ(History().GlassLog().size(), 2u);
    EXPECT_EQ(History().GlassLog()[0], (LoggedGlass{3, "N-BK7", "SCHOTT"}));
}

TEST_F(StartupTest, ExitFromTheFileMenuWritesTheHistoryButNoPlacement) {
    InstallCatalogue(SmallCatalogue());
    ASSERT_TRUE(Start());
    window->Data().MoveLast();
    Orvane* exiting = window;
    EXPECT_EQ(RunProgram([exiting] { exiting->Menu(MainMenu::File).Trigger(fileitem::Exit); }), 0);
    ExpectCatalogueClosed();
    EXPECT_FALSE(ProfileFile(home / "Orvel.INI").ReadValue("FormPosMDI_Orvane", "fTop").has_value());
    EXPECT_EQ(GlassesIn(HistoryFileIn(home)),
              (std::vector<LoggedGlass>{{5, "S-BSL7", "OHARA"}}));
}

TEST_F(StartupTest, PendingErrorNeverBlocksTheExit) {
    InstallCatalogue(SmallCatalogue());
    ASSERT_TRUE(Start());
    boxes->Clear();
    RecordError("test", 5, "Invalid procedure call");
    Orvane* exiting = window;
    EXPECT_EQ(RunProgram([exiting] { exiting->Menu(MainMenu::File).Trigger(fileitem::Exit); }), 0);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, kGeneralErrorTitle);
    EXPECT_TRUE(fs::exists(HistoryFileIn(home)));
}

TEST_F(StartupTest, HistoryThatCannotBeWrittenIsReportedAndTheProgramStillEnds) {
    InstallCatalogue(SmallCatalogue());
    ASSERT_TRUE(Start());
    boxes->Clear();
    // A file where the history folder belongs.
    std::ofstream(home / "HistoryLogs") << "x";
    Orvane* exiting = window;
    EXPECT_EQ(RunProgram([exiting] { exiting->Menu(MainMenu::File).Trigger(fileitem::Exit); }), 0);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text.toStdString(),
              "The history log could not be saved. Cannot write \"" + HistoryFileIn(home).string() +
                  "\": Not a directory.\r\nThe file is as it was before: nothing saved in it is lost.");
    ExpectCatalogueClosed();
}

// A killed run leaves the temporary file of the settings it was writing; the next start removes
// it, but not the temporary file of a run still at work.
TEST_F(StartupTest, StartRemovesTemporaryFilesOfEndedRunsOnly) {
    InstallCatalogue(SmallCatalogue());
    std::ifstream pidMax("/proc/sys/kernel/pid_max");
    long noProcess = 4194304;  // no process has a number of pid_max or above
    pidMax >> noProcess;
    const fs::path stale = home / (".Orvel.INI.tmp" + std::to_string(noProcess) + "-0");
    const fs::path live = home / (".Orvel.INI.tmp" + std::to_string(::getpid()) + "-7");
    std::ofstream(stale, std::ios::binary) << "[Orvel]\r\nWav";
    std::ofstream(live, std::ios::binary) << "[Orvel]\r\nWav";
    ASSERT_TRUE(Start());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(live));
    fs::remove(live);
}

TEST_F(StartupTest, TheHistoryLogIsReplacedWholeOrNotAtAll) {
    HistoryState kept;
    kept.glassLog = {{4, "H-K9L", "CHENGDU"}};
    const std::string old = HistoryFileText(kept);
    const fs::path logFile = HistoryFileIn(home);
    const fs::path elsewhere = home.parent_path() / "dotfiles" / "log.txt";
    enum class Disk { Full, ReadOnlyLog, LinkedLog };
    struct Case {
        Disk disk;
        const char* reason;  // in the one error box; nullptr: none
    };
    const Case cases[] = {{Disk::Full, "No space left on device"},
                          {Disk::ReadOnlyLog, "is read-only: it was not changed"},
                          {Disk::LinkedLog, nullptr}};
    InstallCatalogue(SmallCatalogue());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.disk));
        DiscardWindow();
        ResetAll();
        fs::remove_all(home / "HistoryLogs");
        fs::create_directories(logFile.parent_path());
        fs::path written = logFile;
        if (c.disk == Disk::LinkedLog) {
            fs::create_directories(elsewhere.parent_path());
            std::ofstream(elsewhere, std::ios::binary) << old;
            ::chmod(elsewhere.c_str(), 0600);
            fs::create_symlink(elsewhere, logFile);
            written = elsewhere;
        } else {
            std::ofstream(logFile, std::ios::binary) << old;
        }
        if (c.disk == Disk::ReadOnlyLog) ::chmod(logFile.c_str(), 0444);
        ASSERT_TRUE(Start());
        boxes->Clear();
        window->Data().MoveLast();
        if (c.disk == Disk::Full) TheSafeFileState().faultError = ENOSPC;
        Orvane* exiting = window;
        EXPECT_EQ(RunProgram([exiting] { exiting->Menu(MainMenu::File).Trigger(fileitem::Exit); }), 0);
        TheSafeFileState() = {};
        ExpectCatalogueClosed();
        if (c.reason) {
            // Told as the other files that cannot be written are: the file, the cause, and that
            // the saved log is whole; not as an unexpected error.
            ASSERT_EQ(boxes->Shown().size(), 1u);
            const std::string text = boxes->Shown()[0].text.toStdString();
            EXPECT_EQ(mb::Icon(boxes->Shown()[0].style), mb::Exclamation);
            EXPECT_TRUE(text.starts_with("The history log could not be saved. ")) << text;
            EXPECT_NE(text.find("\"" + logFile.string() + "\""), std::string::npos) << text;
            EXPECT_NE(text.find(c.reason), std::string::npos) << text;
            EXPECT_TRUE(text.ends_with("\r\nThe file is as it was before: nothing saved in it is lost.")) << text;
            EXPECT_EQ(ReadFile(logFile), old) << "the old log is whole";
        } else {
            EXPECT_TRUE(boxes->Shown().empty());
            EXPECT_TRUE(fs::is_symlink(logFile));
            // The log read through the link at start, with the glass moved to on top.
            EXPECT_EQ(GlassesIn(elsewhere),
                      (std::vector<LoggedGlass>{{5, "S-BSL7", "OHARA"}, {4, "H-K9L", "CHENGDU"}}));
            EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(written).parent_path()), fs::directory_iterator()), 1)
            << "no temporary file stays";
        ::chmod(logFile.c_str(), 0644);
    }
    fs::remove(logFile);
}

TEST_F(StartupTest, TerminationSignalClosesTheMainWindowAsItsCloseBoxDoes) {
    InstallCatalogue(SmallCatalogue());
    ShutdownRequests requests;
    enum class When { InUse, UnderAModalBox, DuringStartUp };
    for (When when : {When::InUse, When::UnderAModalBox, When::DuringStartUp}) {
        SCOPED_TRACE(static_cast<int>(when));
        DiscardWindow();
        ResetAll();
        fs::remove(home / "Orvel.INI");
        fs::remove_all(home / "HistoryLogs");
        // Before the window is up the request waits for it.
        if (when == When::DuringStartUp) ::raise(SIGTERM);
        ASSERT_TRUE(Start());
        window->Data().MoveNext();
        const int code = RunProgram([when] {
            if (when == When::DuringStartUp) return;
            ::raise(SIGTERM);
            // A modal box does not hold the program up: its loop ends with the others.
            if (when == When::UnderAModalBox) QDialog().exec();
        });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(ProfileFile(home / "Orvel.INI").ReadValue("FormPosMDI_Orvane", "fTop").has_value());
        EXPECT_EQ(GlassesIn(HistoryFileIn(home)),
                  (std::vector<LoggedGlass>{{2, "F2", "SCHOTT"}}));
        ExpectCatalogueClosed();
    }
}

TEST_F(StartupTest, DisclaimerCutShortByTheEndIsNoAnswer) {
    InstallCatalogue(SmallCatalogue());
    // The session ends while the disclaimer is up; the box comes back as if closed.
    BoxHook script = SetBoxHook([](const BoxRequest& request) {
        if (request.title == "Initial Message") RequestShutdown();
        return BoxAnswer{mb::No, {}};
    });
    ASSERT_TRUE(Start());
    SetBoxHook(std::move(script));
    EXPECT_TRUE(ProgramEnding());
    EXPECT_EQ(orv::Run(), 0);  // ended during start-up: the loop is not entered
    window = nullptr;
    const ProfileFile ini(home / "Orvel.INI");
    EXPECT_EQ(ini.ReadInt("InitialMessages", "Intro", -1), -1);  // shown again at the next start
    EXPECT_TRUE(ini.ReadValue("FormPosMDI_Orvane", "fTop").has_value());
    ExpectCatalogueClosed();
}
