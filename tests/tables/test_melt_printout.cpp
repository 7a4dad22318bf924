// The melt printout written to PDF: both header modes, the 40 rows, the footnote, the places of a
// few items, the refusal of landscape paper and the printer's state after success and failure.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Printer.h"
#include "tables/MeltPrintout.h"
#include "tests/platform/ui/PdfProbe.h"

namespace orv::test {
namespace {

// 72 points per inch over 2.54 cm per inch, about 28.35 points per cm, turns the printout's
// centimetre layout into PDF coordinates.
constexpr double kPointsPerCm = 72.0 / 2.54;

// Each test starts from a reset printer and catalogue, N-BK7 as the current glass, a two-index
// melt and 40 filled result rows; PrintTo then writes these to a PDF in the temporary directory.
class MeltPrintoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        qunsetenv("ORVANE_PRINT_TO_PDF_DIR");
        ResetThePrinter();
        ResetCatalogue();
        BuildLineTables();
        GlassRecord& g = TheCatalogueState().currentGlass;
        g.GlassName = "N-BK7";
        g.GlassCode = 517642;
        g.nMid = 1.516800f;
        g.VAnalysis = 64.1673f;
        melt = MeltData{};
        melt.Wave[1] = 486.1327f;
        melt.Wave[2] = 656.2725f;
        melt.Index[1] = 1.523456f;
        melt.Index[2] = 1.515432f;
        melt.MeltN = 1.518f;
        melt.MeltV = 63.996f;
        // Row r has wavelength 365 + 50(r - 1), so 365 to 2315 nm. Its catalogue index is 1.53 -
        // 0.001r. Its melt index lies 0.00034 above that, except row 7, which lies 0.00012 below.
        for (int r = 1; r <= 40; ++r) {
            MeltResultRow& row = results[r];
            row.Wave = 365.0f + 50.0f * static_cast<float>(r - 1);
            row.CatalogueIndex = 1.53f - 0.001f * static_cast<float>(r);
            row.MeltIndex = row.CatalogueIndex + (r == 7 ? -0.00012f : 0.00034f);
            row.Difference = row.MeltIndex - row.CatalogueIndex;
            row.Predicted = true;
        }
    }
    // The reset is repeated here so orientation, page size or output file set by one test do not
    // carry into the next.
    void TearDown() override {
        ResetThePrinter();
        ResetCatalogue();
    }

    QString PrintTo(const QString& name) {
        const QString file = dir.filePath(name);
        ThePrinter().SetOutputFile(file);
        PrintMeltPredictions(melt, results);
        return file;
    }

    // The printable area's top-left corner on the page, in points.
    static QPointF PrintableOrigin() {
        // The physical offset in device pixels, divided by pixels per inch and times 72, gives
        // points; an offset of 100 pixels at 600 dpi is 12 points.
        const PrinterCaps caps = ThePrinter().Caps();
        return {caps.physicalOffsetX * 72.0 / caps.logPixelsX, caps.physicalOffsetY * 72.0 / caps.logPixelsY};
    }

    QTemporaryDir dir;
    MeltData melt;
    MeltResults results;
};

// The printer settings a printout must leave as it found them.
struct PrinterSettings {
    int scaleMode;
    double scaleLeft, scaleWidth, fontSize;
    bool bold;
    int drawWidth;
    // The defaulted == compares every field, so a change to any one setting fails the restore
    // checks.
    bool operator==(const PrinterSettings&) const = default;
};
PrinterSettings SettingsOf(Printer& p) {
    return {p.ScaleMode(), p.ScaleLeft(), p.ScaleWidth(), p.FontSize(), p.FontBold(), p.DrawWidth()};
}

TEST_F(MeltPrintoutTest, TwoIndexPageHoldsHeaderRowsAndFootnote) {
    Printer& p = ThePrinter();
    // These are set to values other than the reset ones first, so the check that the printout
    // restores them means something.
    p.Scale(0, 0, 100, 100);
    p.SetFontSize(9);
    p.SetDrawWidth(3);
    const PrinterSettings before = SettingsOf(p);
    const QString file = PrintTo("two.pdf");
    EXPECT_EQ(SettingsOf(p), before);
    ASSERT_EQ(PdfPageCount(file), 1);
    const QString text = PdfText(file);
    for (const char* item : {"OHARA", "MELT INDEX PREDICTIONS", "N-BK7", "517642", "Melt Defining Data",
                             "Wavelength 1", "486.1nm", "1.52346", "Wavelength 2", "656.3nm", "1.51543", "Wavelen",
                             "[nm]", "Catalog", "Melt -",
                             "Melt predictions based upon theory that a melt glass lies on",
                             "PV line through catalog glass and parallel to normal PV line."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(item))) << item;
    EXPECT_FALSE(text.contains("Index n"));
    // 40 rows of three five-decimal values, plus the two melt indices of the header.
    int fiveDecimals = 0;
    // An optional minus, one digit, a point and exactly five decimals; the word boundary keeps
    // longer numbers from counting.
    for (auto it = QRegularExpression(QStringLiteral("-?\\d\\.\\d{5}\\b")).globalMatch(text); it.hasNext(); it.next())
        ++fiveDecimals;
    // 122 = 40 rows × 3 values (catalog, melt, difference) + the header's 1.52346 and 1.51543.
    EXPECT_EQ(fiveDecimals, 122);
    // Wavelengths print with one decimal, so row 2 shows "415.0".
    for (int r = 1; r <= 40; ++r) EXPECT_TRUE(text.contains(QString::number(365 + 50 * (r - 1)) + ".0")) << r;
    EXPECT_TRUE(text.contains("-0.00012"));
    // 39 because row 7's difference is -0.00012 rather than 0.00034.
    EXPECT_EQ(text.count("0.00034"), 39);
}

TEST_F(MeltPrintoutTest, NAndVPageShowsTheMeltAndCatalogueValues) {
    // Mode 1 switches the header to n and V. MeltN 1.518 prints as 1.51800 and MeltV 63.996 rounds
    // to 64.00. The catalogue's 1.516800 and 64.1673 appear in brackets as 1.51680 and 64.17.
    melt.Mode = 1;
    const QString text = PdfText(PrintTo("nv.pdf"));
    for (const char* item : {"Index n", "1.51800", "[Index Catalog", "1.51680]", "V Value", "64.00",
                             "[V Value Catalog", "64.17]", "656.3nm", "587.6nm", "486.1nm"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(item))) << item;
    EXPECT_FALSE(text.contains("Wavelength 1"));
    EXPECT_FALSE(text.contains("1.52346"));
    EXPECT_FALSE(text.contains("1.51543"));
}

TEST_F(MeltPrintoutTest, ItemsAndRulesLandAtTheirCentimetres) {
    const QString file = PrintTo("place.pdf");
    const QPointF origin = PrintableOrigin();
    const auto name = PdfWordBox(file, "N-BK7");
    const auto code = PdfWordBox(file, "517642");
    const auto maker = PdfWordBox(file, "OHARA");
    ASSERT_TRUE(name && code && maker);
    // The code stands 0.5 cm above the name, both at x = 0.9 * 16.25 + 2 cm.
    EXPECT_NEAR(name->yMin - code->yMin, 0.5 * kPointsPerCm, 1.0);
    EXPECT_NEAR(name->xMin, code->xMin, 0.5);
    // 0.9 × 16.25 + 2 = 16.625 cm, about 471 points right of the printable origin.
    EXPECT_NEAR(code->xMin - origin.x(), (0.9 * 16.25 + 2.0) * kPointsPerCm, 2.0);
    EXPECT_NEAR(maker->xMin - origin.x(), 2.0 * kPointsPerCm, 2.0);
    const auto footnote = PdfWordBox(file, "predictions");
    ASSERT_TRUE(footnote);
    // The footnote sits 24.3 cm below the origin. The 6 point tolerance allows for where the word
    // box's top falls.
    EXPECT_NEAR(footnote->yMin - origin.y(), (21.2 + 3.1) * kPointsPerCm, 6.0);

    // The rules, read from the page drawn at 100 dpi.
    const QString png = dir.filePath("place");
    // The page is rendered by pdftoppm as a single file, place.png, at 100 pixels per inch.
    RunTool(QStringLiteral("pdftoppm"), {"-r", "100", "-png", "-singlefile", file, png});
    QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    const double pxPerCm = 100.0 / 2.54;
    // Points become pixels at 100 dpi by × 100 / 72.
    const double ox = origin.x() * 100.0 / 72.0;
    const double oy = origin.y() * 100.0 / 72.0;
    // The probe looks at five pixels across the expected rule, ±2 from its centre, for any with
    // gray below 128. With alongX true the rule is horizontal, so it steps in y. For example, 2 cm
    // becomes about 78.7 px plus the origin.
    auto darkNear = [&](double xCm, double yCm, bool alongX) {
        const int x = static_cast<int>(std::lround(ox + xCm * pxPerCm));
        const int y = static_cast<int>(std::lround(oy + yCm * pxPerCm));
        for (int d = -2; d <= 2; ++d) {
            const QPoint at = alongX ? QPoint(x, y + d) : QPoint(x + d, y);
            if (qGray(page.pixel(at)) < 128) return true;
        }
        return false;
    };
    // This is the same mapping from layout x to page centimetres that the name and code positions
    // use above.
    auto pageX = [](double x) { return 0.9 * x + 2.0; };
    // Vertical rules of both tables, in a text-free band of row 5.
    for (double x : {2.0, 4.2, 6.4, 9.2, 11.4, 13.6, 15.8, 18.0})
        EXPECT_TRUE(darkNear(pageX(x), 3.1 + 5.15, false)) << "vertical rule at " << x;
    // No rule between them.
    EXPECT_FALSE(darkNear(pageX(3.1), 3.1 + 5.15, false));
    // Horizontal rules at rows 1, 10 and 20 in both tables, and the box's top and bottom.
    for (double y : {0.0, 1.0, 10.0, 20.0, 21.0}) {
        EXPECT_TRUE(darkNear(pageX(1.5), 3.1 + y, true)) << "rule at row " << y;
        EXPECT_TRUE(darkNear(pageX(12.5), 3.1 + y, true)) << "rule at row " << y;
    }
    // Horizontal rules are drawn only at rows 0, 1, 10, 20 and 21, so 10.2 must be blank.
    EXPECT_FALSE(darkNear(pageX(1.5), 3.1 + 10.2, true));
    // The header box from y0 = 1 to 3 cm.
    EXPECT_TRUE(darkNear(pageX(9.0), 1.0, true));
    EXPECT_TRUE(darkNear(pageX(9.0), 3.0, true));
}

TEST_F(MeltPrintoutTest, LandscapeIsRefusedWithNothingPrinted) {
    Printer& p = ThePrinter();
    // Landscape must give one OK-only message and write nothing. It also leaves no open document,
    // the settings unchanged and the orientation still landscape.
    p.SetOrientation(orientation::Landscape);
    const PrinterSettings before = SettingsOf(p);
    ScriptedBoxes boxes;
    const QString file = PrintTo("landscape.pdf");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Glass Data Printout requires paper in portrait orientation");
    EXPECT_EQ(mb::Buttons(boxes.Shown()[0].style), mb::OKOnly);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(p.DocumentOpen());
    EXPECT_EQ(SettingsOf(p), before);
    EXPECT_EQ(p.Orientation(), orientation::Landscape);
}

TEST_F(MeltPrintoutTest, SquarePaperCountsAsPortrait) {
    // A 250 × 250 mm page has equal sides, and the printout accepts it without a message.
    ThePrinter().SetPageSize(QPageSize(QSizeF(250, 250), QPageSize::Millimeter));
    ScriptedBoxes boxes;
    const QString file = PrintTo("square.pdf");
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(PdfPageCount(file), 1);
}

TEST_F(MeltPrintoutTest, FailedPageAbortsTheJobAndRestoresThePrinter) {
    Printer& p = ThePrinter();
    p.SetFontSize(11);
    p.SetFontBold(true);
    const PrinterSettings before = SettingsOf(p);
    // The folders do not exist, so the page cannot be written and the printout throws.
    const QString unwritable = dir.filePath("missing/folder/fail.pdf");
    p.SetOutputFile(unwritable);
    // This stays 0 if nothing is thrown, which fails the check below.
    int number = 0;
    try {
        PrintMeltPredictions(melt, results);
    } catch (const RuntimeError& e) {
        number = e.Number();
    }
    EXPECT_EQ(number, PrinterErrorNumber);
    EXPECT_EQ(SettingsOf(p), before);
    EXPECT_FALSE(p.DocumentOpen());
    EXPECT_FALSE(QFile::exists(unwritable));
    // The next printout starts a fresh job.
    const QString file = PrintTo("after.pdf");
    EXPECT_EQ(PdfPageCount(file), 1);
    EXPECT_EQ(SettingsOf(p), before);
}

}  // namespace
}  // namespace orv::test
