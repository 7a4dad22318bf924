// The melt predictor window over a running main window: opening and closing from the Tables
// menu, typing, the two modes, a move of the current glass, the reopening at the kept
// wavelengths, the popup and the printout.
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "catalogue/SelectionCache.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Printer.h"
#include "platform/ui/SpreadGrid.h"
#include "shell/mainwindow/MenuCode.h"
#include "tables/TablesMenuWindows.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "tables/TableMelt.h"
#include "tables/TablesState.h"
#include "tests/platform/ui/PdfProbe.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/TextFitCheck.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// Glass ids in MeltCatalogue run 1 to 5; SetUp makes kNBK7 current, so every test starts on N-BK7
// until it moves to another glass.
constexpr int kNBK7 = 3;
constexpr int kCauchy = 4;  // "Cau", n² = 2.25 + 0.01 λ⁻²
constexpr int kNoDispersion = 5;  // a copy of N-BK7 with every dispersion coefficient 0: n = 1

// Builds five glasses: two fixture glasses, a complete N-BK7, one Cauchy glass and one glass whose
// dispersion coefficients are all zero.
CatalogueContent MeltCatalogue() {
    using fixtures::CompleteGlass;
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(CompleteGlass(kNBK7, "N-BK7", "SCHOTT"));
    CatalogueRow cauchy = CompleteGlass(kCauchy, "CAUCHY", "QUILLMARSH");
    cauchy.Set("PolyType", std::string("Cau"));
    // C3 is set to 0 so only the first two Cauchy terms count; at the F line, λ² is about 0.236325
    // µm², so n² is about 2.292315 and n is about 1.514039.
    for (auto [k, c] : {std::pair{1, 2.25}, {2, 0.01}, {3, 0.0}}) cauchy.Set("C" + std::to_string(k), c);
    g.push_back(cauchy);
    CatalogueRow flat = CompleteGlass(kNoDispersion, "N-BK7 COPY", "SCHOTT");
    // With C1 to C6 all zero, the index is 1 at every wavelength, so the F and C indices are equal
    // and no melt can be derived.
    for (int k = 1; k <= 6; ++k) flat.Set("C" + std::to_string(k), 0.0);
    g.push_back(flat);
    return content;
}

// N-BK7 by its published Sellmeier coefficients.
double NBK7Index(double nm) {
    // Converts nm to µm before squaring; for example 587.5618 nm gives about 0.345229 µm², the
    // unit the C terms below use.
    const double l2 = nm * nm * 1e-6;
    const double b[3] = {1.03961212, 0.231792344, 1.01046945};
    const double c[3] = {0.00600069867, 0.0200179144, 103.560653};
    double n2 = 1.0;
    // Sellmeier sum: n² = 1 + Σ Bᵢ λ² / (λ² − Cᵢ), computed here so the window's values are
    // checked against a separate calculation.
    for (int i = 0; i < 3; ++i) n2 += b[i] * l2 / (l2 - c[i]);
    return std::sqrt(n2);
}

class MeltWindowTest : public MainWindowTest {
protected:
    // The catalogue must be installed before Start. The current glass is set after the shell port
    // is in place, and boxes is cleared last so that messages from start-up are not counted by any
    // test.
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(MeltCatalogue());
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        GoToGlassId(std::to_string(kNBK7));
        boxes->Clear();
    }
    // Resetting the printer and the tables state keeps a test's output file, orientation and kept
    // wavelengths from reaching the next test.
    void TearDown() override {
        InstallShellPort(nullptr);
        ResetThePrinter();
        ResetTables();
        MainWindowTest::TearDown();
    }

    // The menu item toggles the window, so this returns nullptr when the call has just closed it.
    TableMelt* Toggle() {
        TableMenuCommand(tableitem::MeltPredictor);
        return qobject_cast<TableMelt*>(OpenSingleWindow("TableMelt"));
    }
    // Return commits the text, as leaving the box does; SetText alone only changes what is shown.
    static void Type(TextBox* box, const QString& text) {
        box->SetText(text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    // Row 0 holds the headings and rows 1 to 20 the wavelengths; columns 1 to 4 and 6 to 9 are two
    // side-by-side blocks with a spacer column 5.
    static QString Cell(TableMelt* m, int col, int row) { return TestAccess::Parts(*m).ssMelt->Text(col, row); }
};

TEST_F(MeltWindowTest, OpensOnFAndCAndReopensAtTheKeptWavelengths) {
    TableMelt* m = Toggle();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Caption(), "Melt Data Calculator");
    EXPECT_TRUE(window->Menu(MainMenu::Tables).Checked(tableitem::MeltPredictor));
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpTable(tableitem::MeltPredictor)->Value());
    // The defaults are the F and C lines, shown with the "nm" suffix.
    EXPECT_EQ(TestAccess::Parts(*m).txtWav[1]->Text(), "486.1327nm");
    EXPECT_EQ(TestAccess::Parts(*m).txtWav[2]->Text(), "656.2725nm");
    // The default melt n is the catalogue index at the d line, 587.5618 nm.
    EXPECT_NEAR(TestAccess::Parts(*m).txtMeltN->Text().toDouble(), NBK7Index(587.5618), 2e-6);
    EXPECT_FALSE(TestAccess::Parts(*m).com[0]->isEnabled());
    EXPECT_FALSE(TestAccess::Parts(*m).com[3]->isEnabled());
    EXPECT_TRUE(TestAccess::Parts(*m).optMeltType[0]->isChecked());
    EXPECT_EQ(TestAccess::Parts(*m).frmNV->pos(), QPoint(TestAccess::Parts(*m).frmN1N2->x(), 0));
    EXPECT_TRUE(TestAccess::Parts(*m).frmNV->isHidden());
    const char* headings[] = {"Wav[nm]", "Cat", "Melt", "Diff", "  ", "Wav[nm]", "Cat", "Melt", "Diff"};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(Cell(m, c, 0), headings[c - 1]);
    // Row 17 holds the F line, so later checks at row 17 compare against the F index.
    EXPECT_EQ(Cell(m, 1, 17), " 486.1327");
    EXPECT_NEAR(Cell(m, 2, 17).toDouble(), NBK7Index(486.1327), 2e-6);
    // Before anything is typed, the melt equals the catalogue, so every Diff in the first block is
    // zero.
    for (int r = 1; r <= 20; ++r) EXPECT_NEAR(Cell(m, 4, r).toDouble(), 0.0, 2e-6);
    // Nothing is written past row 20.
    EXPECT_EQ(Cell(m, 1, 21), "");
    for (const std::string& unfit : TextsThatDoNotFit(m)) ADD_FAILURE() << unfit;

    // C is typed before F, so both boxes change before the button states are checked.
    Type(TestAccess::Parts(*m).txtWav[2], "700");
    Type(TestAccess::Parts(*m).txtWav[1], "500 nm");
    // "500 nm" is read as a number and shown again in the box's own format, "500.0nm".
    EXPECT_EQ(TestAccess::Parts(*m).txtWav[1]->Text(), "500.0nm");
    EXPECT_TRUE(TestAccess::Parts(*m).com[0]->isEnabled());
    EXPECT_TRUE(TestAccess::Parts(*m).com[3]->isEnabled());
    TestAccess::Parts(*m).comClose->click();
    EXPECT_EQ(OpenSingleWindow("TableMelt"), nullptr);
    EXPECT_FALSE(window->Menu(MainMenu::Tables).Checked(tableitem::MeltPredictor));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpTable(tableitem::MeltPredictor)->Value());

    // Reopening keeps the typed wavelengths and shows the catalogue indices at them, while com[3]
    // starts disabled again.
    m = Toggle();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(TestAccess::Parts(*m).txtWav[1]->Text(), "500.0nm");
    EXPECT_EQ(TestAccess::Parts(*m).txtWav[2]->Text(), "700.0nm");
    EXPECT_NEAR(TestAccess::Parts(*m).txtMeltIndex[1]->Text().toDouble(), NBK7Index(500), 2e-6);
    EXPECT_NEAR(TestAccess::Parts(*m).txtMeltIndex[2]->Text().toDouble(), NBK7Index(700), 2e-6);
    EXPECT_FALSE(TestAccess::Parts(*m).com[3]->isEnabled());
    Toggle();  // the menu item closes it again
    EXPECT_EQ(OpenSingleWindow("TableMelt"), nullptr);
}

TEST_F(MeltWindowTest, TypingModesAndANewCurrentGlass) {
    TableMelt* m = Toggle();
    ASSERT_NE(m, nullptr);
    Type(TestAccess::Parts(*m).txtMeltIndex[1], "1.523");
    // The box shows seven decimals and the grid cell six: "1.5230000" against "1.523000".
    EXPECT_EQ(TestAccess::Parts(*m).txtMeltIndex[1]->Text(), "1.5230000");
    EXPECT_EQ(Cell(m, 3, 17), "1.523000");
    // A rejected value is replaced by the stored one, silently.
    Type(TestAccess::Parts(*m).txtMeltIndex[2], "10");
    EXPECT_NEAR(TestAccess::Parts(*m).txtMeltIndex[2]->Text().toDouble(), NBK7Index(656.2725), 2e-6);
    // Text that is not a number is left as typed, with no message box.
    Type(TestAccess::Parts(*m).txtWav[1], "abc");
    EXPECT_EQ(TestAccess::Parts(*m).txtWav[1]->Text(), "abc");
    EXPECT_TRUE(boxes->Shown().empty());

    // A new current glass: the boxes keep their numbers, Cat and Diff follow.
    const QString melt1 = TestAccess::Parts(*m).txtMeltIndex[1]->Text();
    // Moving to the Cauchy glass leaves the typed melt indices alone; only Cat and the Diffs are
    // recomputed.
    GoToGlassId(std::to_string(kCauchy));
    EXPECT_EQ(TestAccess::Parts(*m).txtMeltIndex[1]->Text(), melt1);
    // Worked value: 0.4861327² ≈ 0.236325, 0.01 / 0.236325 ≈ 0.042315, and √2.292315 ≈ 1.514039.
    const double cauchyF = std::sqrt(2.25 + 0.01 / (0.4861327 * 0.4861327));
    EXPECT_NEAR(Cell(m, 2, 17).toDouble(), cauchyF, 2e-6);
    // Diff is Melt minus Cat, so about 1.523 − 1.514039 ≈ 0.008961; the tolerance is wider because
    // both terms are rounded.
    EXPECT_NEAR(Cell(m, 4, 17).toDouble(), 1.523 - cauchyF, 3e-6);
    EXPECT_EQ(Cell(m, 3, 17), "1.523000");

    // "n, V": the default wavelengths and the catalogue melt of the glass now current.
    TestAccess::Parts(*m).optMeltType[1]->click();
    EXPECT_TRUE(TestAccess::Parts(*m).frmN1N2->isHidden());
    EXPECT_FALSE(TestAccess::Parts(*m).frmNV->isHidden());
    Type(TestAccess::Parts(*m).txtMeltN, "1.52");
    // In the n, V mode the typed n appears in the second block's Melt column, here at row 2.
    EXPECT_EQ(Cell(m, 8, 2), "1.520000");
    // com[0] puts back the defaults, which disables com[3] again.
    TestAccess::Parts(*m).com[0]->click();
    EXPECT_FALSE(TestAccess::Parts(*m).com[3]->isEnabled());
    TestAccess::Parts(*m).optMeltType[0]->click();
    EXPECT_FALSE(TestAccess::Parts(*m).frmN1N2->isHidden());

    std::vector<std::pair<QWidget*, SpreadGrid*>> popups;
    ShellPortDouble port;
    port.tablePopup = [&](QWidget* w, SpreadGrid* g) { popups.push_back({w, g}); };
    // Only the right button raises the popup; the left press must not add a second entry.
    QTest::mousePress(TestAccess::Parts(*m).ssMelt->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mousePress(TestAccess::Parts(*m).ssMelt->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].first, m);
    EXPECT_EQ(popups[0].second, TestAccess::Parts(*m).ssMelt);
}

// No melt can be derived for a glass with the index 1 everywhere: each recompute (a move to the
// glass, a typed melt index, the catalogue melt, the opening) shows one message naming it and the
// cause, never the error box, and the Melt and Diff cells read "---".
TEST_F(MeltWindowTest, AGlassWithoutDispersionGivesOneMessageNamingItPerRecompute) {
    TableMelt* m = Toggle();
    ASSERT_NE(m, nullptr);
    boxes->Clear();
    // Each check clears boxes at the end, so every step must produce its own single message.
    const auto expectOneMessage = [&](const char* step) {
        SCOPED_TRACE(step);
        ASSERT_EQ(boxes->Shown().size(), 1u);
        EXPECT_EQ(boxes->Shown()[0].text.toStdString(),
                  "N-BK7 COPY (SCHOTT): its indices at 486.1327nm and 656.2725nm are equal (1.0000000), so no melt "
                  "can be derived for it.");
        EXPECT_FALSE(IsErrorPending());
        for (int r = 1; r <= 20; ++r) {
            // Cat still reads 1.000000 in every row, because only the melt derivation fails.
            EXPECT_TRUE(Cell(m, 2, r).contains(QStringLiteral("1.000000"))) << r;
            for (int col : {3, 4, 8, 9}) EXPECT_EQ(Cell(m, col, r), "---") << r;
        }
        boxes->Clear();
    };
    GoToGlassId(std::to_string(kNoDispersion));
    expectOneMessage("a move to the glass");
    Type(TestAccess::Parts(*m).txtMeltIndex[1], "1.523");
    expectOneMessage("a typed melt index");
    TestAccess::Parts(*m).com[4]->click();
    expectOneMessage("the catalogue melt");
    // The first Toggle closes the window and the second reopens it, so the opening's own recompute
    // is checked.
    Toggle();
    m = Toggle();
    ASSERT_NE(m, nullptr);
    expectOneMessage("the opening");
}

// Numbers beyond single precision in any box are refused silently, as numbers out of the box's
// range are: the box shows the stored value again, on Enter and on leaving the box alike.
TEST_F(MeltWindowTest, NumbersBeyondASingleAreRefusedSilentlyInEveryBox) {
    TableMelt* m = Toggle();
    ASSERT_NE(m, nullptr);
    // The first four boxes belong to the n1/n2 mode and the last two to the n, V mode, which is
    // what k < 4 chooses below.
    TextBox* const melts[6] = {TestAccess::Parts(*m).txtWav[1],       TestAccess::Parts(*m).txtWav[2],
                               TestAccess::Parts(*m).txtMeltIndex[1], TestAccess::Parts(*m).txtMeltIndex[2],
                               TestAccess::Parts(*m).txtMeltN,        TestAccess::Parts(*m).txtMeltV};
    for (int k = 0; k < 6; ++k) {
        TestAccess::Parts(*m).optMeltType[k < 4 ? 0 : 1]->click();  // the box's own mode, so that it is shown
        // The stored melt and the grid are captured before typing, so a refused number is proven
        // to leave both unchanged.
        const MeltData stored = TheTablesState().meltWindow.melt;
        const QString shown = melts[k]->Text();
        const QString grid = TestAccess::Parts(*m).ssMelt->Clip({1, 1, 9, 20});
        boxes->Clear();
        // 1e308 fits a double but not a float; 1e39 is just above the largest float (about
        // 3.4e38). Both signs are tried.
        for (const char* typed : {"1e308", "-1e308", "1e39", "-1E39"}) {
            SCOPED_TRACE(std::to_string(k) + " " + typed);
            Type(melts[k], typed);
            EXPECT_EQ(melts[k]->Text(), shown);
            // Sets the text without Return, then sends LostFocus, so the commit on leaving the box
            // is tested as well.
            melts[k]->SetText(typed);
            emit melts[k]->LostFocus();
            EXPECT_EQ(melts[k]->Text(), shown);
            EXPECT_TRUE(boxes->Shown().empty());
            EXPECT_FALSE(IsErrorPending());
        }
        const MeltData& after = TheTablesState().meltWindow.melt;
        for (int i : {1, 2}) {
            EXPECT_EQ(after.Wave[i], stored.Wave[i]) << k;
            EXPECT_EQ(after.Index[i], stored.Index[i]) << k;
        }
        EXPECT_EQ(after.MeltN, stored.MeltN) << k;
        EXPECT_EQ(after.MeltV, stored.MeltV) << k;
        EXPECT_EQ(TestAccess::Parts(*m).ssMelt->Clip({1, 1, 9, 20}), grid) << k;
    }
}

TEST_F(MeltWindowTest, PrintsToPdfAndRefusesLandscape) {
    QTemporaryDir dir;
    TableMelt* m = Toggle();
    ASSERT_NE(m, nullptr);
    Type(TestAccess::Parts(*m).txtMeltIndex[1], "1.523");
    const QString file = dir.filePath("melt.pdf");
    ThePrinter().SetOutputFile(file);
    TestAccess::Parts(*m).comPrint->click();
    ASSERT_EQ(PdfPageCount(file), 1);
    const QString text = PdfText(file);
    // The printout carries wavelengths outside the screen's F and C defaults (320, 1014 and 1060
    // nm) and the typed melt to five decimals.
    for (const char* item : {"MELT INDEX PREDICTIONS", "N-BK7", "320.0", "1014.0", "1060.0", "1.52300"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(item))) << item;
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\[\\d"))));  // no bracketed value

    const QString refused = dir.filePath("landscape.pdf");
    ThePrinter().SetOutputFile(refused);
    // The printer is left in landscape here; TearDown's ResetThePrinter clears it for the next
    // test.
    ThePrinter().SetOrientation(orientation::Landscape);
    TestAccess::Parts(*m).comPrint->click();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "Glass Data Printout requires paper in portrait orientation");
    // A refused print writes no file at all.
    EXPECT_FALSE(QFile::exists(refused));
}

// The printout shows "---" in the Melt and Melt - Catalog cells exactly where the screen does, and
// no number there: on a glass without dispersion every such cell, on N-BK7 none.
TEST_F(MeltWindowTest, ThePrintoutShowsDashesWhereTheScreenDoes) {
    QTemporaryDir dir;
    TableMelt* m = Toggle();
    ASSERT_NE(m, nullptr);
    // Matches a printed zero that is not part of a longer number, so "---" cells cannot be printed
    // as 0.00000.
    const QRegularExpression zero(QStringLiteral("(?<![0-9])-?0\\.00000"));
    // 80 = 20 rows × the four Melt and Diff columns, which are all dashes for the flat glass;
    // N-BK7 has none.
    for (const auto& [glass, screenDashes] : {std::pair{kNoDispersion, 80}, {kNBK7, 0}}) {
        SCOPED_TRACE(glass);
        GoToGlassId(std::to_string(glass));
        int dashes = 0;
        for (int r = 1; r <= 20; ++r)
            for (int col : {3, 4, 8, 9}) dashes += Cell(m, col, r) == "---" ? 1 : 0;
        ASSERT_EQ(dashes, screenDashes);
        const QString file = dir.filePath(QStringLiteral("melt%1.pdf").arg(glass));
        ThePrinter().SetOutputFile(file);
        TestAccess::Parts(*m).comPrint->click();
        const QString text = PdfText(file);
        EXPECT_EQ(text.count(QStringLiteral("---")), dashes) << text.toStdString();
        if (dashes > 0) {
            EXPECT_FALSE(text.contains(zero)) << text.toStdString();
        }
    }
}

TEST_F(MeltWindowTest, KeepsItsMinimumSizeAndFitsTheGrid) {
    TableMelt* m = Toggle();
    ASSERT_NE(m, nullptr);
    // Asks for a size below the minimum of 7550 × 3000 twips; the window must refuse to shrink
    // past it, give or take two pixels of border.
    m->Move(m->Left(), m->Top(), 5000, 2000);
    EXPECT_GE(m->Width(), 7550 - 2 * TwipsPerPixelX());
    EXPECT_GE(m->Height(), 3000 - 2 * TwipsPerPixelY());
    m->Move(m->Left(), m->Top(), 9000, 6000);
    // The grid fills the client height below the frame, less a six-pixel gap.
    const double expected =
        m->ScaleHeight() - PixelsToTwipsY(TestAccess::Parts(*m).frmN1N2->height()) - 6 * TwipsPerPixelX();
    EXPECT_NEAR(PixelsToTwipsY(TestAccess::Parts(*m).ssMelt->height()), expected, 2 * TwipsPerPixelY());
    // The grid spans the whole client width.
    EXPECT_NEAR(PixelsToTwipsX(TestAccess::Parts(*m).ssMelt->width()), m->ScaleWidth(), 2 * TwipsPerPixelX());
}

}  // namespace
}  // namespace orv::test
