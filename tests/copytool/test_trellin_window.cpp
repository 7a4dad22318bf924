// The copy tool's window driven as a user would: show the glasses, tick some, copy, choose the
// older file; message boxes and the open dialog are answered through the test hooks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "copytool/CopyGlasses.h"
#include "copytool/frmTrellin.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Database.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiState.h"
#include "tests/copytool/CopyToolFixtures.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TextFitCheck.h"

namespace orv {
namespace {

using namespace copytest;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each test gets a fresh copy tool state, ORVANE_HOME pointed at the fixture folder, and a window
// shown modeless that is kept after it unloads, so Parts() stays usable throughout the test.
class TrellinWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCopyTool();
        // An unset ORVANE_HOME is saved as an empty string, so TearDown restores it as set but
        // empty rather than unset.
        previousHome = std::getenv("ORVANE_HOME") ? std::getenv("ORVANE_HOME") : "";
        ::setenv("ORVANE_HOME", files.Folder().c_str(), 1);  // the program folder holds both files
        // The window is built only after ORVANE_HOME is set, because both path labels are expected
        // to show that folder from the start.
        window = std::make_unique<frmTrellin>();
        window->SetDestroyOnUnload(false);
        window->ShowModeless();
    }
    void TearDown() override {
        // The window goes first, before the hook it may call is cleared and before the environment
        // it read is restored.
        window.reset();
        // Tests that answer the open dialog install this hook, so it is cleared here to keep it
        // out of later tests.
        TheUiState().dialogHook = nullptr;
        ::setenv("ORVANE_HOME", previousHome.c_str(), 1);
        ResetCopyTool();
    }

    frmTrellinParts& Parts() const { return TestAccess::Parts(*window); }
    // Collects the list texts in display order, each shaped like "9 MYGLASS USER", so they can be
    // compared whole against kAllEntries.
    QStringList Entries() const {
        QStringList out;
        for (int i = 0; i < Parts().lstUserGlasses->count(); ++i) out << Parts().lstUserGlasses->item(i)->text();
        return out;
    }
    // Only checks a row and never unchecks one; the row must already exist in the list.
    void Tick(int row) { Parts().lstUserGlasses->item(row)->setCheckState(Qt::Checked); }

    // Members are constructed in declaration order, so the password setting exists before the
    // fixture files and is destroyed after them.
    FixturePasswordSetting password;
    CopyToolFiles files;
    std::string previousHome;
    std::unique_ptr<frmTrellin> window;
};

// The glasses of the older file that the current file lacks, in the order the window lists them:
// the id, then the name, then the maker.
const QStringList kAllEntries = {"9 MYGLASS USER", "6 H-K9L HOYA", "12 LABGLASS 2 QUILLMARSH"};

TEST_F(TrellinWindowTest, ListsTicksAndCopiesSoTheMainProgramFindsTheGlasses) {
    // The current file has H-K9L of CDGM and of CHENGDU: one key twice there leaves nothing out,
    // so no box interrupts the listing.
    auto current = CurrentRows();
    // Adds a second H-K9L under another maker, so one name now appears twice in the current file.
    current.push_back(fixtures::CompleteGlass(50, "H-K9L", "CHENGDU"));
    files.BuildCurrent(current);

    EXPECT_EQ(window->Caption(), "Copy existing user defined glasses data");
    EXPECT_EQ(Parts().ssTab->currentIndex(), 0);
    EXPECT_EQ(Parts().lblPathNew->Caption().toStdString(), files.Folder());
    EXPECT_EQ(Parts().lblPathOld->Caption().toStdString(), files.Folder());
    EXPECT_EQ(Parts().lblNotes->Caption(),
              "In an earlier release of OrvaneTD the old glass database file [Calyx.MDB] was replaced by an "
              "extended equivalent [CalyxExA.MDB].\r\n\r\nThe new database file, as supplied in this update, "
              "obviously does NOT have any of your user defined glasses.\r\n\r\nThis utility will allow you to "
              "easily and quickly copy some or all of these extra glasses to the new database.");
    // Copy stays disabled and the list stays empty until the glasses have been listed once.
    EXPECT_FALSE(Parts().comCopyGlasses->isEnabled());
    EXPECT_EQ(Parts().lstUserGlasses->count(), 0);

    ScriptedBoxes boxes;
    // The second tab is selected first, so the check below shows that listing switches back to tab
    // 0.
    Parts().ssTab->setCurrentIndex(1);
    Parts().comViewGlasses->click();
    EXPECT_EQ(Parts().ssTab->currentIndex(), 0);
    EXPECT_EQ(Entries(), kAllEntries);
    EXPECT_TRUE(Parts().comCopyGlasses->isEnabled());
    for (int i = 0; i < Parts().lstUserGlasses->count(); ++i)
        EXPECT_EQ(Parts().lstUserGlasses->item(i)->checkState(), Qt::Unchecked);

    // Rows 0 and 2 are ticked; after the copy only the unticked middle row stays in the list.
    Tick(0);
    Tick(2);
    Parts().comCopyGlasses->click();
    EXPECT_EQ(Entries(), QStringList{"6 H-K9L HOYA"});

    EXPECT_TRUE(boxes.Shown().empty());

    // The main program opens the file exclusively and reads it through its selection.
    Database db = Database::Open(files.Current().string(), true, false, fixtures::FixturePassword());
    Recordset all = db.OpenRecordset("SELECT ALL * From GlassData ", RecordsetType::Dynaset, {schema::GlassData});
    // The copied glasses get the new ids 51 and 52 instead of their old 9 and 12, and each one
    // keeps its own remark.
    EXPECT_EQ(all.RecordCount(), 7);
    ASSERT_TRUE(all.FindFirst(find::FieldEquals("GlassName", "MYGLASS")));
    EXPECT_EQ(all.Field("GlassID").ToInteger(), 51);
    EXPECT_EQ(all.Field("Remark").ToText(), "my own melt");
    ASSERT_TRUE(all.FindFirst(find::FieldEquals("GlassName", "LABGLASS 2")));
    EXPECT_EQ(all.Field("GlassID").ToInteger(), 52);
}

TEST_F(TrellinWindowTest, OneKeyTwiceInTheOlderFileIsReportedOnceAndTheFirstRowIsListed) {
    auto older = OlderRows();
    // This row differs from "MYGLASS USER" only in case and a leading space, yet it counts as the
    // same key.
    older.push_back(fixtures::CompleteGlass(20, "myglass", " user"));
    files.BuildOlder(older);

    ScriptedBoxes boxes;
    Parts().comViewGlasses->click();
    EXPECT_EQ(Entries(), kAllEntries);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_THAT(boxes.Shown()[0].text.toStdString(), HasSubstr("MYGLASS"));

    // A second listing of the unchanged file shows no second box.
    Parts().comViewGlasses->click();
    EXPECT_EQ(boxes.Shown().size(), 1u) << "the same doubles are not reported again";
}

TEST_F(TrellinWindowTest, AFailedCopyIsReportedOnceAndTheListStays) {
    auto older = OlderRows();
    // Index 5 is the sixth fixture row, so it is the listed glass with id 6.
    older[5].Set("nd", std::string("not a number"));  // 6 H-K9L HOYA
    files.BuildOlder(older);
    // A snapshot taken before the copy, so the check after it can show that the rollback left no
    // partial rows.
    const fixtures::TableDump before = files.CurrentTable();

    ScriptedBoxes boxes;
    Parts().comViewGlasses->click();
    // With copy-all set, every listed glass is copied without any row being ticked, so the bad row
    // takes part in the copy.
    Parts().chkCopyAllGlasses->click();
    EXPECT_TRUE(TheCopyToolState().CopyAllGlasses);
    Parts().comCopyGlasses->click();

    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text.toStdString(),
              "Error in archiving glass. Process rolled back.\r\n\r\n3421\tThe glass 6 H-K9L HOYA cannot be copied: "
              "its nd holds the text \"not a number\", where the new database takes a number.");
    EXPECT_EQ(Entries(), kAllEntries);
    EXPECT_EQ(files.CurrentTable().rows, before.rows);
    EXPECT_TRUE(Parts().chkCopyAllGlasses->Value());
}

TEST_F(TrellinWindowTest, AHeldFileGivesAMessageAndTheWindowStaysUsable) {
    ScriptedBoxes boxes;
    Parts().comViewGlasses->click();
    ASSERT_EQ(Entries(), kAllEntries);
    Tick(1);
    {
        // This handle keeps the current file open for the whole block, and its destruction at the
        // closing brace releases the file again.
        Database held = Database::Open(files.Current().string(), true, false, fixtures::FixturePassword());
        Parts().comCopyGlasses->click();
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_THAT(boxes.Shown()[0].text.toStdString(), StartsWith("The glasses cannot be copied.\r\n\r\n3045\t"));
        EXPECT_EQ(Entries(), kAllEntries) << "nothing changed, so the list and its ticks stay";
        EXPECT_EQ(Parts().lstUserGlasses->item(1)->checkState(), Qt::Checked);

        Parts().comViewGlasses->click();
        ASSERT_EQ(boxes.Shown().size(), 2u);
        const std::string text = boxes.Shown()[1].text.toStdString();
        EXPECT_THAT(text, StartsWith("The glasses cannot be listed.\r\n\r\n3045\t"));
        EXPECT_THAT(text, HasSubstr("Make sure that OrvaneTD is not running!"));
        // The error text may quote the open call, but the password used for the file must not
        // appear in it.
        EXPECT_THAT(text, ::testing::Not(HasSubstr(fixtures::FixturePassword())));
        // A failed listing empties the list but leaves View enabled, so the user can try again.
        EXPECT_EQ(Parts().lstUserGlasses->count(), 0);
        EXPECT_TRUE(Parts().comViewGlasses->isEnabled());
    }
    // Once the handle is released the listing succeeds again, and no further box is shown.
    Parts().comViewGlasses->click();
    EXPECT_EQ(Entries(), kAllEntries);
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST_F(TrellinWindowTest, TheOlderFileIsChosenByItsNameWithoutRegardToCase) {
    const fs::path other = files.folder / "release 1";
    fs::create_directories(other);
    BuildCatalogue(other / "calyx.MDB", fixtures::FixturePassword(),
                   {fixtures::CompleteGlass(3, "OTHER GLASS", "USER"), fixtures::SchottK7(4)});

    std::vector<CommonDialog> seen;
    QString answer;  // the chosen file; empty cancels
    // Records every dialog the window opens and answers with the current value of answer, or
    // cancels when it is empty.
    TheUiState().dialogHook = [&](CommonDialogKind kind, CommonDialog& d) {
        EXPECT_EQ(kind, CommonDialogKind::Open);
        seen.push_back(d);
        if (answer.isEmpty()) return false;
        d.fileName = answer;
        return true;
    };
    ScriptedBoxes boxes;
    Parts().comViewGlasses->click();

    Parts().ssTab->setCurrentIndex(1);
    // answer is still empty, so the dialog is cancelled and the folder stays as it was.
    Parts().comPathOld->click();  // cancelled
    answer = QString::fromStdString((files.folder / "Calyx.txt").string());
    // A file with any other name is refused without a box, which leaves the folder and the list
    // unchanged.
    Parts().comPathOld->click();  // another name
    EXPECT_EQ(GetOldDbFolder(), files.Folder());
    EXPECT_EQ(Entries(), kAllEntries);

    // The file name is matched without regard to case, so this file is taken; the folder gains a
    // trailing slash and the list reloads from it.
    answer = QString::fromStdString((other / "calyx.MDB").string());
    Parts().comPathOld->click();
    EXPECT_EQ(GetOldDbFolder(), other.string() + "/");
    EXPECT_EQ(Parts().lblPathOld->Caption().toStdString(), other.string() + "/");
    EXPECT_EQ(Entries(), QStringList{"3 OTHER GLASS USER"});
    EXPECT_TRUE(boxes.Shown().empty());

    // Three dialogs were opened, one per click, and the settings of the first one are checked
    // here.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].filter, "Orvane (Calyx.mdb)|Calyx.mdb");
    EXPECT_EQ(seen[0].filterIndex, 1);
    EXPECT_EQ(seen[0].defaultExt, "MDB");
    EXPECT_EQ(seen[0].dialogTitle, "Finding path to OLD Orvane database [earlier release]");
    EXPECT_EQ(seen[0].initDir, "");
}

// Every text of the window fits its control, on both tabs, at the design's font and at 1.25
// times its size, with the glass list shown.
class TrellinTextsFit : public TrellinWindowTest, public ::testing::WithParamInterface<double> {
protected:
    // The font scale is global UI state, so it is reset before the base TearDown runs.
    void TearDown() override {
        TheUiState().fontScale = 1.0;
        TrellinWindowTest::TearDown();
    }
};

TEST_P(TrellinTextsFit, OnBothTabs) {
    TheUiState().fontScale = GetParam();
    // The window from SetUp was built at scale 1.0, so a new one is built after the scale is set;
    // this also destroys the old one.
    window = std::make_unique<frmTrellin>();
    window->SetDestroyOnUnload(false);
    window->ShowModeless();
    ScriptedBoxes boxes;
    // The glasses are listed first, so the list's items are measured together with the other
    // texts.
    Parts().comViewGlasses->click();
    for (int tab = 0; tab < Parts().ssTab->count(); ++tab) {
        Parts().ssTab->setCurrentIndex(tab);
        std::string problems;
        for (const std::string& p : test::TextsThatDoNotFit(window.get())) problems += p + "\n";
        EXPECT_EQ(problems, "") << "tab " << tab;
    }
}

// Runs the check once at the design's font size and once at 1.25 times that size.
INSTANTIATE_TEST_SUITE_P(FontScales, TrellinTextsFit, ::testing::Values(1.0, 1.25));

}  // namespace
}  // namespace orv
