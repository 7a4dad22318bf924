// Each style's page printed for fixture glasses to PDF and read back with poppler: the headings,
// key values, en dashes and Greek letters, and the tables on their grid rows.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "catalogue/CatalogueState.h"
#include "datasheets/styles/GenericStylePage.h"
#include "datasheets/styles/OharaStylePage.h"
#include "datasheets/styles/SchottStylePage.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Printer.h"
#include "tests/datasheets/styles/StylePageFixture.h"
#include "tests/platform/ui/PdfProbe.h"
#include "views/style/HouseStyle.h"

namespace orv::test {
namespace {

class StylePagePdfTest : public StylePageTest {
protected:
    // The base fixture is set up first. The shared printer and house style are then reset so that
    // no earlier test's settings remain, and data1 is opened on GlassData and published through
    // TheCatalogueState.
    void SetUp() override {
        StylePageTest::SetUp();
        ResetThePrinter();
        ResetHouseStyle();
        data1.SetDatabase(&db);
        data1.SetReadableTables({"GlassData"});
        data1.SetRecordSource("SELECT * FROM GlassData ORDER BY GlassID");
        data1.Refresh();
        TheCatalogueState().data1 = &data1;
    }
    void TearDown() override {
        // The global pointer is cleared before data1 is destroyed with the fixture, so the
        // catalogue state holds no pointer to it afterwards.
        TheCatalogueState().data1 = nullptr;
        ResetThePrinter();
        ResetHouseStyle();
        StylePageTest::TearDown();
    }

    // Makes the glass the main window's current glass, as a move of Data1 does.
    void MakeCurrent(long long id) {
        Recordset& rs = data1.GetRecordset();
        // A fatal assertion in a void helper returns only from MakeCurrent, so the calling test
        // goes on.
        ASSERT_TRUE(rs.FindFirst(find::FieldEquals("GlassID", FieldValue(id))));
        ReadGlassRecord(rs, TheCatalogueState().currentGlass, false);
        ReadTransmissionCurve(rs, TheCatalogueState().currentTransmission);
        // Messages are cleared after loading, so later counts cover the printing alone.
        messages.clear();
    }

    // Prints one page with the drawing call and returns the PDF's file name.
    template <class Draw>
    QString Print(const QString& name, Draw&& draw) {
        // The output file and font are set before draw. The font check then confirms draw restored
        // the kept font, and EndDoc writes the file, which must hold exactly one page.
        Printer& printer = ThePrinter();
        const QString file = folderPdf.filePath(name);
        printer.SetOutputFile(file);
        printer.SetFontName(QStringLiteral("Courier New"));
        draw(printer);
        EXPECT_EQ(printer.FontName(), QStringLiteral("Courier New"));  // the kept font is back
        printer.EndDoc();
        EXPECT_EQ(PdfPageCount(file), 1);
        return file;
    }

    // The page's text with ligatures ("ﬃ") read as their letters.
    static QString Text(const QString& file) { return PdfText(file).normalized(QString::NormalizationForm_KC); }

    static void ExpectAll(const QString& text, std::initializer_list<const char*> parts) {
        for (const char* part : parts)
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    }

    // The vertical distance in rows between the tops of two words, and their horizontal offset in
    // twips, with the row height given in twips.
    static double RowsBetween(const QString& file, const char* upper, const char* lower, double rowTwips) {
        // Word boxes are in points, and 1 pt is 20 twips. So 27 rows of 250 twips is 6750 twips,
        // or 337.5 pt. A missing word records a failure and returns −1, which also fails the
        // caller's EXPECT_NEAR.
        const auto a = PdfWordBox(file, QString::fromUtf8(upper));
        const auto b = PdfWordBox(file, QString::fromUtf8(lower));
        if (!a || !b) {
            ADD_FAILURE() << upper << " or " << lower << " not found";
            return -1;
        }
        return (b->yMin - a->yMin) * 20.0 / rowTwips;
    }
    static double TwipsRight(const QString& file, const char* left, const char* right) {
        const auto a = PdfWordBox(file, QString::fromUtf8(left));
        const auto b = PdfWordBox(file, QString::fromUtf8(right));
        if (!a || !b) {
            ADD_FAILURE() << left << " or " << right << " not found";
            return -1;
        }
        return (b->xMin - a->xMin) * 20.0;
    }

    DataControl data1;
    // The PDFs are written into this temporary directory, which QTemporaryDir removes along with
    // the fixture.
    QTemporaryDir folderPdf;
};

TEST_F(StylePagePdfTest, SchottPageShowsItsHeadingsValuesAndGrid) {
    MakeCurrent(glass::Schott);
    SetSheetStyle(2);
    const QString file = Print("schott.pdf", [](Printer& p) { PrintSchottStylePage(p); });
    const QString text = Text(file);
    ExpectAll(text, {"SHOTT", "OPTICAL GLASS", "BK", "N-BK7", "517642", "Refractive Indices",
                     "Constants of Dispersion", "Constants of Formula", "for dn/dT",
                     "Temperature Coefficients of Refractive Index", "Internal transmittance", "Color Code",
                     "Remarks", "Relative Partial", "Deviation of Relative", "from 'Normal Line", "Other Properties",
                     "1.51680", "64.2", "0.008110", "+1.0396121 . 10", "+6.0006987 . 10", "\u20133", "0.5612",
                     "\u03bb", "\u03bd", "\u03c4", "\u0394P", "\u03b1", "\u03c1", "\u03bc", "33/29", "2500.0", "1.114"});
    // Either string would show a missing or undefined number that was formatted anyway.
    EXPECT_FALSE(text.contains(QStringLiteral("nan")) || text.contains(QStringLiteral("inf")));

    // Rows of H/61: tables at rows 8, 35 and 44 (its second heading row 45) and 43; the columns
    // at their lefts.
    const double h = ThePrinter().ScaleHeight() / 61.0;
    EXPECT_NEAR(RowsBetween(file, "Indices", "Other", h), 27.0, 0.1);
    EXPECT_NEAR(RowsBetween(file, "Indices", "dn/dT", h), 37.0, 0.1);
    EXPECT_NEAR(RowsBetween(file, "Indices", "Internal", h), 0.0, 0.1);
    EXPECT_NEAR(RowsBetween(file, "Internal", "Color", h), 35.0, 0.1);
    // The page is rebuilt at the printer's scale size, so its table lefts are in the same twips as
    // the printed words. A tolerance of 20 twips is one point.
    const SheetPage page = BuildSchottStylePage(CurrentSheetGlass(), static_cast<float>(ThePrinter().ScaleWidth()),
                                                static_cast<float>(ThePrinter().ScaleHeight()));
    // Tables 8 and 11 are Transmittance and Relative, each measured from Indices, table 4.
    EXPECT_NEAR(TwipsRight(file, "Refractive", "Internal"), page.Table(8).table.Left - page.Table(4).table.Left, 20.0);
    EXPECT_NEAR(TwipsRight(file, "Refractive", "Relative"), page.Table(11).table.Left - page.Table(4).table.Left, 20.0);
}

TEST_F(StylePagePdfTest, OharaPageShowsItsHeadingsValuesAndGrid) {
    MakeCurrent(glass::Ohara);
    SetSheetStyle(1);
    const QString file = Print("ohara.pdf", [](Printer& p) { PrintOharaStylePage(p); });
    const QString text = Text(file);
    ExpectAll(text, {"OHARA", "S-BSL7", "Refractive Indices", "Thermal properties", "Mechanical properties",
                     "Temp coefficients of refractive index", "Partial dispersions",
                     "Deviation of relative partial dispersions", "Constants of dispersion formula",
                     "Chemical properties", "Other properties", "Relative Partial dispersions", "Internal transmittance",
                     "326 ~ 1129nm", "1129 ~ 2325nm", "1.516800", "64.17", "1.03560653", "\u20133", "He-Ne",
                     "P = Powder Group, S= Surface Group", "\u0398", "\u03c3", "\u03b2", "\u03bb", "820", "3400"});
    // The code appears exactly twice on this page.
    EXPECT_EQ(text.count(QStringLiteral("517642")), 2);
    // This page divides its height into 68 rows, against 61 for the SCHOTT page.
    const double h = ThePrinter().ScaleHeight() / 68.0;
    EXPECT_NEAR(RowsBetween(file, "Indices", "Mechanical", h), 40.0, 0.1);
    EXPECT_NEAR(RowsBetween(file, "Deviation", "Chemical", h), 21.0, 0.1);
    EXPECT_NEAR(RowsBetween(file, "Deviation", "Internal", h), 0.0, 0.1);
}

TEST_F(StylePagePdfTest, GenericPagesOfBothStyles) {
    MakeCurrent(glass::Quillmarsh);
    SetSheetStyle(0);
    // Any non-null image will serve as the logo.
    QImage logo(48, 48, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString quill = Print("quill.pdf", [&logo](Printer& p) { PrintGenericSheetPage(p, logo); });
    const QString text = Text(quill);
    ExpectAll(text, {"QBK1", "N-BK7", "Issue number 1001-01", "ECO", "Refractive Indices",
                     "Temp coefficients of refractive index", "dn/dt relative", "dn/dt absolute", "+80/+100",
                     "Dispersion constants", "Relative partial dispersions", "Deviation of relative partial",
                     "dispersions from normal line", "Remarks", "Internal transmittance", "Colour code",
                     "Chemical properties", "Mechanical properties", "Thermal properties", "1.0396121 . 10", "+0",
                     "248.3", "[5mm]", "\u0394P", "\u03c4"});
    // The generic page uses 72 rows.
    const double row = ThePrinter().ScaleHeight() / 72.0;
    EXPECT_NEAR(RowsBetween(quill, "Dispersion", "Deviation", row), 24.0, 0.1);
    EXPECT_NEAR(RowsBetween(quill, "Internal", "Chemical", row), 41.0, 0.1);

    MakeCurrent(glass::Hoya);
    SetSheetStyle(3);
    const QString hoya = Print("hoya.pdf", [&logo](Printer& p) { PrintGenericSheetPage(p, logo); });
    const QString hoyaText = Text(hoya);
    ExpectAll(hoyaText, {"HOYA", "BSC7", "Refractive Indices", "Thermal properties"});
    // The second generic page leaves out the issue number and the temperature coefficients.
    EXPECT_FALSE(hoyaText.contains(QStringLiteral("Issue number")));
    EXPECT_FALSE(hoyaText.contains(QStringLiteral("Temp coefficients")));
}

TEST_F(StylePagePdfTest, NullColumnsAndAnUnknownFormulaPrintWithBlanks) {
    MakeCurrent(glass::Bare);
    SetSheetStyle(1);
    const QString bare = Text(Print("bare.pdf", [](Printer& p) { PrintOharaStylePage(p); }));
    ExpectAll(bare, {"BARE", "Thermal properties", "Bubble quality group"});

    for (short style : {short(1), short(2), short(3)}) {
        // Each style prints with its own glass of unknown formula, and style 3 is given a null
        // logo.
        MakeCurrent(style == 1 ? glass::UnknownOhara : style == 2 ? glass::Unknown : glass::UnknownHoya);
        SetSheetStyle(style);
        const QString text = Text(Print(QStringLiteral("unknown%1.pdf").arg(style), [style](Printer& p) {
            if (style == 1) PrintOharaStylePage(p);
            if (style == 2) PrintSchottStylePage(p);
            if (style == 3) PrintGenericSheetPage(p, QImage());
        }));
        // MakeCurrent cleared the messages, so the one counted here comes from printing.
        EXPECT_EQ(messages.size(), 1u) << style;
        ExpectAll(text, {"Refractive Indices", "1.51680"});
        // Unlike the SCHOTT test, this check ignores case.
        EXPECT_FALSE(text.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << style;
        EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << style;
    }
}

}  // namespace
}  // namespace orv::test
