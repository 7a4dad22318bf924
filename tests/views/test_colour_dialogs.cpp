// The two colour-scheme dialogs on screen (offscreen): the kind list and its pages, Cancel that
// leaves the scheme and its file alone, OK that stores the edited copy, typed limits that must
// keep lower < upper, and the parameter dialog's defaults, thickness rule and relative flag.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ViewsFixture.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/UiState.h"
#include "views/widgets/ColourDialogs.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

namespace fs = std::filesystem;

// Each test starts with the invariant locale, fresh plot colours and no colour file in the app
// path. colourLog copies every scheme that is stored, and dialogHook answers each colour picker
// with nextColour and then counts it up, so the first pick gives 0x102030 and the second 0x102031.
class ColourDialogsTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        UserNumberLocale() = NumberLocale::Invariant();
        ResetPlotColours();
        fs::remove(File());
        ThePlotColoursState().colourLog = [this](const PlotColourScheme& s) { logged.push_back(s); };
        // Every colour dialog answers with the next colour, counting up.
        TheUiState().dialogHook = [this](CommonDialogKind kind, CommonDialog& d) {
            // Only colour pickers are answered here; for any other dialog kind the hook returns
            // false.
            if (kind != CommonDialogKind::Colour) return false;
            d.color = nextColour++;
            return true;
        };
    }
    void TearDown() override {
        TheUiState().dialogHook = nullptr;
        // Events still queued by the test's dialogs run before the file is removed and the plot
        // colours are reset.
        QApplication::processEvents();
        fs::remove(File());
        ResetPlotColours();
        UserNumberLocale() = m_locale;
        ViewsTest::TearDown();
    }

    static fs::path File() { return fs::path(AppPath()) / kPlotColourFile; }
    static std::vector<char> ReadFile() {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A stored scheme by status with limits 0.28 to 0.31, and the file it was saved to.
    void StoreStart() {
        // The scheme is stored through SetPlotColourScheme, which writes the file. logged is then
        // cleared, so each test counts only the stores made by its own dialog.
        PlotColourScheme s = GetPlotColourScheme();
        s.Range.LowerLimit = 0.28f;
        s.Range.UpperLimit = 0.31f;
        SetPlotColourScheme(s);
        logged.clear();
    }
    static std::unique_ptr<PopPlotCustColour> Open() {
        auto d = std::make_unique<PopPlotCustColour>();
        // Without destroy-on-unload the object outlives OK or Cancel hiding it, so tests can still
        // read its parts afterwards. The unique_ptr owns it, and ShowModeless lets the test go on
        // driving it.
        d->SetDestroyOnUnload(false);
        d->ShowModeless();
        return d;
    }
    static void Type(TextBox* box, const QString& text) {
        box->setFocus();
        // Selecting everything first makes the typed keys replace the old text, and Return commits
        // the entry.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    static QStringList Entries(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }

    std::vector<PlotColourScheme> logged;
    ColourValue nextColour = 0x102030;
    NumberLocale m_locale = UserNumberLocale();
};

TEST_F(ColourDialogsTest, KindListShowsOnePageForEachKind) {
    StoreStart();
    auto d = Open();
    EXPECT_EQ(d->windowTitle(), "Custom colours for glass plots");
    EXPECT_EQ(Entries(TestAccess::Parts(*d).lstType),
              QStringList({"Colour by glass category", "Colour by glass 'maker'", "Colour by user seleted parameter"}));
    EXPECT_EQ(TestAccess::Parts(*d).lstType->currentRow(), 0) << "opens on the stored kind";
    // Row order 1, 2, 0 ends back on the stored kind. Each row change sets WorkingCopy.Kind and
    // shows only the page with that index.
    for (int kind : {1, 2, 0}) {
        TestAccess::Parts(*d).lstType->setCurrentRow(kind);
        EXPECT_EQ(TestAccess::Parts(*d).WorkingCopy.Kind, kind);
        for (int page = 0; page < 3; ++page)
            EXPECT_EQ(TestAccess::Parts(*d).pnlOptions[page]->isVisible(), page == kind) << kind;
    }
    EXPECT_FALSE(TestAccess::Parts(*d).pnlStatus[1]->isVisible());
    EXPECT_EQ(TestAccess::Parts(*d).lblMaker[9]->Caption(), "CDGM");
    EXPECT_EQ(TestAccess::Parts(*d).lblMaker[8]->Caption(), "User defined");
    EXPECT_EQ(TestAccess::Parts(*d).cmbUserDefLims->List(0), "Set limits to  max & min values");
    EXPECT_EQ(TestAccess::Parts(*d).cmbUserDefLims->List(3), QString::fromUtf8("Set limits to mean value \u00B13SD"));
    EXPECT_TRUE(TestAccess::Parts(*d).lblUserDefType->Caption().startsWith("  Parameter: "));
    d->ComCancelClick();
}

TEST_F(ColourDialogsTest, BothAreFixedDialogsWithoutMinimiseOrMaximise) {
    StoreStart();
    auto scheme = Open();
    auto param = std::make_unique<PopPlotCustColourParam>();
    param->SetDestroyOnUnload(false);
    // The same window-hint checks apply to both dialogs.
    for (QWidget* d : {static_cast<QWidget*>(scheme.get()), static_cast<QWidget*>(param.get())}) {
        const Qt::WindowFlags f = d->windowFlags();
        // The close box hint is what tells the window manager the window allows nothing more.
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    }
    // Equal minimum and maximum sizes mean the scheme dialog cannot be resized.
    EXPECT_EQ(scheme->minimumSize(), scheme->maximumSize());
    scheme->ComCancelClick();
}

TEST_F(ColourDialogsTest, CancelLeavesSchemeAndFileUntouched) {
    StoreStart();
    const std::vector<char> before = ReadFile();
    // The starting file must already be exactly one record, so the byte comparison after Cancel
    // means something.
    ASSERT_EQ(before.size(), kPlotColourRecordSize);
    const PlotColourScheme scheme = GetPlotColourScheme();
    auto d = Open();
    TestAccess::Parts(*d).lstType->setCurrentRow(1);
    // A maker colour, a user-defined colour and a typed upper limit of 0.5 all change the working
    // copy. Cancel must give Result 0, hide the dialog and leave the stored scheme, the file and
    // the log unchanged.
    d->PnlMakerClick(3);
    d->PnlUserDefClick(4);
    Type(TestAccess::Parts(*d).txtUserDef[1], "0.5");
    ASSERT_NE(TestAccess::Parts(*d).WorkingCopy, scheme) << "the edits reach the working copy";
    TestAccess::Parts(*d).comCancel->click();
    EXPECT_EQ(TestAccess::Parts(*d).Result, 0);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(GetPlotColourScheme(), scheme);
    EXPECT_EQ(ReadFile(), before);
    EXPECT_TRUE(logged.empty());
}

TEST_F(ColourDialogsTest, OkStoresTheEditedCopyEvenUnchanged) {
    StoreStart();
    {
        auto d = Open();
        TestAccess::Parts(*d).comOK->click();
        // OK reports -1, and Cancel reports 0.
        EXPECT_EQ(TestAccess::Parts(*d).Result, -1);
        EXPECT_EQ(logged.size(), 1u) << "an unchanged scheme is stored and logged again";
    }
    // With the file removed, the second OK has to write it again, and decoding it back with
    // complete set proves a whole record was written.
    fs::remove(File());
    auto d = Open();
    TestAccess::Parts(*d).lstType->setCurrentRow(2);
    // Order matters: the status click takes the first hooked colour (0x102030) and the
    // user-defined click takes the next one (0x102031).
    d->PnlStatusClick(3);
    d->PnlUserDefClick(0);
    TestAccess::Parts(*d).comOK->click();
    EXPECT_EQ(TestAccess::Parts(*d).Result, -1);
    const PlotColourScheme now = GetPlotColourScheme();
    EXPECT_EQ(now.Kind, scheme::ByParameter);
    EXPECT_EQ(now.StatusColours[3], 0x102030u);
    EXPECT_EQ(now.Range.Colours[0], 0x102031u);
    const std::vector<char> bytes = ReadFile();
    bool complete = false;
    const PlotColourScheme onDisk = DecodePlotColourScheme(
        std::vector<std::uint8_t>(bytes.begin(), bytes.end()), PlotColourScheme{}, complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(onDisk, now);
}

TEST_F(ColourDialogsTest, TypedLimitsKeepLowerBelowUpper) {
    StoreStart();
    auto d = Open();
    struct Case {
        int box;
        const char* typed;
        float lower;
        float upper;
        const char* shown;
    };
    // The cases run in order on one dialog, so each starts from the limits the one before it left.
    // The last case sets lower to 0.3, which is accepted because it is below the upper limit of
    // 0.4 set just before.
    const Case cases[] = {
        {1, "0.2", 0.28f, 0.31f, "0.31"},   // upper under lower: refused, the old one shown
        {1, "0.28", 0.28f, 0.31f, "0.31"},  // equal: refused too
        {0, "0.31", 0.28f, 0.31f, "0.28"},
        {0, "abc", 0.28f, 0.31f, "0.28"},   // not a number: nothing changes
        {1, "0.4", 0.28f, 0.4f, "0.4"},
        {0, "0.3", 0.3f, 0.4f, "0.3"},
    };
    for (const Case& c : cases) {
        Type(TestAccess::Parts(*d).txtUserDef[c.box], c.typed);
        EXPECT_FLOAT_EQ(TestAccess::Parts(*d).WorkingCopy.Range.LowerLimit, c.lower) << c.typed;
        EXPECT_FLOAT_EQ(TestAccess::Parts(*d).WorkingCopy.Range.UpperLimit, c.upper) << c.typed;
        // For text that is not a number, only the limits are checked, not the box's text.
        if (std::string(c.typed) != "abc") {
            EXPECT_EQ(TestAccess::Parts(*d).txtUserDef[c.box]->Text(), c.shown) << c.typed;
        }
    }
    // Cancel throws away the accepted 0.4, so the stored upper limit is still 0.31.
    d->ComCancelClick();
    EXPECT_FLOAT_EQ(GetPlotColourScheme().Range.UpperLimit, 0.31f);
}

TEST_F(ColourDialogsTest, EmptySelectionShowsZeroStatistics) {
    StoreStart();
    auto d = Open();
    EXPECT_EQ(TestAccess::Parts(*d).lblUserDefRange[0]->Caption(), "Min: 0.0  -  Max: 0.0");
    EXPECT_EQ(TestAccess::Parts(*d).lblUserDefRange[1]->Caption(), QString::fromUtf8("Mean: 0.0 \u00B10.0"));
    // List entry 2 is the mean ± 2 SD rule; on zero statistics it writes 0.0 into both limit
    // boxes.
    TestAccess::Parts(*d).cmbUserDefLims->SetListIndex(2);
    TestAccess::Parts(*d).comUserDefSetLims->click();
    EXPECT_EQ(TestAccess::Parts(*d).txtUserDef[0]->Text(), "0.0");
    EXPECT_EQ(TestAccess::Parts(*d).txtUserDef[1]->Text(), "0.0");
    d->ComCancelClick();
}

class ColourParamDialogTest : public ColourDialogsTest {
protected:
    static std::unique_ptr<PopPlotCustColourParam> OpenParam(short q, short field, float mm, short rel) {
        auto d = std::make_unique<PopPlotCustColourParam>();
        d->SetDestroyOnUnload(false);
        // Prepare seeds quantity, field, thickness in mm and the relative flag before the dialog
        // is shown.
        d->Prepare(q, field, mm, rel);
        d->ShowModeless();
        return d;
    }
};

TEST_F(ColourParamDialogTest, OpensOnTheDefaultWavelengthAndThickness) {
    // Quantity 10 with field 0 and 0 mm opens on wavelength entry 5 of 12 and a thickness of
    // 10.0mm. Quantity 10 enables the wavelength list but not the relative check box.
    auto d = OpenParam(10, 0, 0.0f, 0);
    EXPECT_EQ(d->windowTitle(), "Parameter for custom colouring");
    EXPECT_EQ(TestAccess::Parts(*d).cmbWav->ListCount(), 12);
    EXPECT_EQ(TestAccess::Parts(*d).cmbWav->ListIndex(), 5);
    EXPECT_TRUE(TestAccess::Parts(*d).cmbWav->List(0).endsWith("nm"));
    EXPECT_EQ(TestAccess::Parts(*d).txtWidth->Text(), "10.0mm");
    EXPECT_TRUE(TestAccess::Parts(*d).optParam[10]->isChecked());
    EXPECT_TRUE(TestAccess::Parts(*d).cmbWav->isEnabled());
    EXPECT_FALSE(TestAccess::Parts(*d).chkRelParDisp->isEnabled());
    EXPECT_EQ(TestAccess::Parts(*d).optParam[17]->toolTip(), "Stain resistance");
    d->ComCancelClick();
}

TEST_F(ColourParamDialogTest, ThicknessMustLieAboveZeroUpToAThousand) {
    auto d = OpenParam(11, 6, 10.0f, 0);
    // boxes gathers the message boxes shown while it exists, with their text and style.
    ScriptedBoxes boxes;
    Type(TestAccess::Parts(*d).txtWidth, "1000");
    EXPECT_FLOAT_EQ(TestAccess::Parts(*d).Thickness, 1000.0f);
    EXPECT_EQ(TestAccess::Parts(*d).txtWidth->Text(), "1000.0mm");
    // Each refused value shows one exclamation box and puts back the last accepted 1000.0mm, so
    // three boxes are expected.
    for (const char* bad : {"1000.1", "0", "-2"}) {
        Type(TestAccess::Parts(*d).txtWidth, bad);
        EXPECT_FLOAT_EQ(TestAccess::Parts(*d).Thickness, 1000.0f) << bad;
        EXPECT_EQ(TestAccess::Parts(*d).txtWidth->Text(), "1000.0mm") << bad;
    }
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text, "Thickness must be >0mm and <=1000mm.  Please try again.");
    EXPECT_EQ(boxes.Shown()[0].style & mb::Exclamation, mb::Exclamation);
    Type(TestAccess::Parts(*d).txtWidth, "25");
    EXPECT_EQ(TestAccess::Parts(*d).txtWidth->Text(), "25.0mm");
    d->ComCancelClick();
}

TEST_F(ColourParamDialogTest, RelativeFlagSurvivesAQuantityWithoutIt) {
    // Relative -1 opens with the box checked. Moving to quantity 3, which is outside 5 to 8,
    // disables the box but keeps both its check and Relative at -1.
    auto d = OpenParam(6, 6, 10.0f, -1);
    EXPECT_TRUE(TestAccess::Parts(*d).chkRelParDisp->isChecked());
    EXPECT_TRUE(TestAccess::Parts(*d).chkRelParDisp->isEnabled());
    TestAccess::Parts(*d).optParam[3]->click();
    EXPECT_FALSE(TestAccess::Parts(*d).chkRelParDisp->isEnabled());
    EXPECT_TRUE(TestAccess::Parts(*d).chkRelParDisp->isChecked());
    EXPECT_EQ(TestAccess::Parts(*d).Quantity, 3);
    EXPECT_EQ(TestAccess::Parts(*d).Relative, -1);
    d->ComCancelClick();
}

// Display writes the values back after OK only.
TEST_F(ColourParamDialogTest, DisplayWritesBackOnlyAfterOk) {
    for (const bool ok : {false, true}) {
        // Display blocks until the dialog closes, so a zero-delay timer that runs inside its loop
        // picks quantity 11 and then clicks OK or Cancel.
        QTimer::singleShot(0, [ok] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<PopPlotCustColourParam*>(w); p && p->isVisible()) {
                    TestAccess::Parts(*p).optParam[11]->click();
                    (ok ? TestAccess::Parts(*p).comOK : TestAccess::Parts(*p).comCancel)->click();
                    return;
                }
            // Reached only when no visible parameter dialog was found.
            ADD_FAILURE() << "no parameter dialog shown";
        });
        short quantity = 6;
        short field = 0;
        float mm = 0.0f;
        short relative = 0;
        const int result = PopPlotCustColourParam::Display(quantity, field, mm, relative);
        EXPECT_EQ(result, ok ? -1 : 0);
        // Only after OK are the values written back: quantity 11, with field 6 and 10 mm taken on
        // from a start of field 0 and 0 mm. After Cancel the inputs are left as they were.
        EXPECT_EQ(quantity, ok ? 11 : 6);
        EXPECT_EQ(field, ok ? 6 : 0);
        EXPECT_FLOAT_EQ(mm, ok ? 10.0f : 0.0f);
    }
}

}  // namespace
}  // namespace orv::test
