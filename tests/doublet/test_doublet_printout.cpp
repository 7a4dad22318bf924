// The doublet sheet printed to PDF files and read back: header, both glass columns with their
// element powers (checked against powers computed here from the glasses' Sellmeier terms), the
// plot's labels, the extrapolation note and the footer; paper it refuses; a failing printer and a
// failing glass; and the curve's samples and gaps.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"
#include "doublet/DoubletPrintout.h"
#include "platform/db/DataControl.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Printer.h"
#include "printing/PrintServices.h"
#include "printing/PrintingSubsystem.h"
#include "tests/platform/ui/PdfProbe.h"
#include "tests/printing/ExportFixture.h"
#include "platform/ui/MessageBox.h"
#include "views/plot/PlotScales.h"

namespace orv::test {
namespace {

constexpr long long kGlassA = 3;
constexpr long long kGlassB = 4;
constexpr long long kTwinOfA = 5;
constexpr long long kOddFormula = 6;
constexpr long long kMakersFlint = 7;

const std::vector<double> kFlintTerms{1.52481889, 0.187085527, 1.42729015, 0.011254756, 0.0588995392, 129.141675};

// Glass A (a crown, SchottName "N-BK7"), glass B (a SCHOTT flint), a twin of A under another name
// and a glass whose formula code the program does not know.
CatalogueContent DoubletContent(float wvMaxB) {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    content.glasses.push_back(fixtures::CompleteGlass(kGlassA, "A", "QUILLMARSH"));
    CatalogueRow b = fixtures::CompleteGlass(kGlassB, "B", "SCHOTT")
                         .Set("SchottName", std::string("SF5"))
                         .Set("nd", 1.6727)
                         .Set("Vd", 32.21)
                         .Set("GlassCode", 673322LL)
                         .Set("IndexWvMax", static_cast<double>(wvMaxB));
    for (std::size_t k = 0; k < kFlintTerms.size(); ++k) b.Set("C" + std::to_string(k + 1), kFlintTerms[k]);
    content.glasses.push_back(b);
    content.glasses.push_back(fixtures::CompleteGlass(kTwinOfA, "A TWIN", "HOYA"));
    content.glasses.push_back(
        fixtures::CompleteGlass(kOddFormula, "ODD", "QUILLMARSH").Set("PolyType", std::string("Xyz")));
    // B's flint under another maker's name, with a SCHOTT equivalent as long as the synthetic
    // catalogue's.
    CatalogueRow flint = b;
    flint.Set("GlassID", kMakersFlint)
        .Set("GlassName", std::string("SYN-04265"))
        .Set("Source", std::string("QUILLMARSH"))
        .Set("SchottName", std::string("SYN-04265S"));
    content.glasses.push_back(flint);
    return content;
}

// Abbe number (n_d - 1) / (n_F - n_C) from Sellmeier terms B1 B2 B3 C1 C2 C3 (λ in µm).
double SellmeierAbbe(const std::vector<double>& t) {
    auto n = [&](double um) {
        const double l2 = um * um;
        return std::sqrt(1 + t[0] * l2 / (l2 - t[3]) + t[1] * l2 / (l2 - t[4]) + t[2] * l2 / (l2 - t[5]));
    };
    return (n(0.5875618) - 1) / (n(0.4861327) - n(0.6562725));
}

class DoubletPrintoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
        InitPlotScales();
        ResetPrintServices();
        ResetPrintBaseSizes(10);
        // The sheet reads the base sizes through the installed printouts.
        SetPrintingService(&printouts);
        ResetThePrinter();
        ThePrinter().SetPdfFolder(folder.path());
        previousBoxes = SetBoxHook([this](const BoxRequest& box) {
            messages.push_back({box.text.toStdString(), mb::Icon(box.style) == mb::Exclamation});
            return BoxAnswer{DefaultButtonOf(box.style), box.defaultText};
        });
        TheCatalogueState().messageSink = [this](const std::string& text) { sinkMessages.push_back(text); };
    }
    void TearDown() override {
        SetBoxHook(std::move(previousBoxes));
        TheCatalogueState().data1 = nullptr;
        ResetThePrinter();
        ResetCatalogue();
        SetPrintingService(nullptr);
        ResetPrintServices();
    }

    // Opens the catalogue with glass a current and glass b second, for a doublet of power k and
    // overall Abbe number v, as the main window and the designer leave them.
    void Open(long long a, long long b, float k, float v, float wvMaxB = 2325.0f) {
        catalogue = std::make_unique<ExportCatalogue>(DoubletContent(wvMaxB));
        data1.SetDatabase(&catalogue->db);
        data1.SetReadableTables({"GlassData"});
        data1.SetRecordSource("SELECT * FROM GlassData ORDER BY GlassID");
        data1.Refresh();
        CatalogueState& c = TheCatalogueState();
        c.data1 = &data1;
        LoadReferenceGlasses(data1.GetRecordset());
        Recordset partner = data1.GetRecordset().Clone();
        ASSERT_TRUE(partner.FindFirst(find::FieldEquals("GlassID", FieldValue(b))));
        ReadGlassRecord(partner, c.otherGlass, false);
        UpdateOtherGlassUvLimit();
        ASSERT_TRUE(data1.GetRecordset().FindFirst(find::FieldEquals("GlassID", FieldValue(a))));
        ReadGlassRecord(data1.GetRecordset(), c.currentGlass, false);
        UpdateCurrentRowUvLimit();
        c.doubletPower = k;
        c.doubletV = v;
        sinkMessages.clear();
    }

    // Whether the text holds the line; pdftotext writes runs of blanks as one.
    static bool HasLine(const QString& text, const QString& line) { return text.simplified().contains(line.simplified()); }

    QStringList PdfFiles() const { return QDir(folder.path()).entryList({"*.pdf"}); }
    QString OnlyPdf() const {
        const QStringList files = PdfFiles();
        EXPECT_EQ(files.size(), 1);
        return files.size() == 1 ? folder.filePath(files[0]) : QString();
    }

    // The element powers printed after "Component power": glass B's column first, then A's.
    static std::vector<double> PrintedPowers(const QString& text) {
        std::vector<double> powers;
        const QRegularExpression re(QStringLiteral("Component power\\s+(-?\\d*\\.\\d*)"));
        for (auto it = re.globalMatch(text); it.hasNext();) powers.push_back(it.next().captured(1).toDouble());
        return powers;
    }

    // Every word of the page with its box (the first box of a repeated word).
    static std::map<QString, WordBox> Words(const QString& file) {
        const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
        const QRegularExpression re(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        std::map<QString, WordBox> words;
        for (auto it = re.globalMatch(html); it.hasNext();) {
            const auto m = it.next();
            words.emplace(m.captured(5), WordBox{m.captured(1).toDouble(), m.captured(2).toDouble(),
                                                 m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        return words;
    }

    QTemporaryDir folder;
    std::vector<std::pair<std::string, bool>> messages;
    BoxHook previousBoxes;
    std::vector<std::string> sinkMessages;
    std::unique_ptr<ExportCatalogue> catalogue;
    DataControl data1;
    PrintingSubsystem printouts;
};

TEST_F(DoubletPrintoutTest, HeaderColumnsAndPowersFollowKAndV) {
    const double vA = SellmeierAbbe(kSellmeierTerms);
    const double vB = SellmeierAbbe(kFlintTerms);
    struct Case {
        float v;
        float wvMaxB;
        const char* header;
        double powerB;
        const char* extrapolated;  // nullptr: no note
    };
    const Case cases[] = {
        {0.0f, 1060.0f, "Doublet:  A & B   [K =0.5]", 0.5 * vB / (vB - vA), nullptr},  // reach at the top: no note
        {40.0f, 1000.0f, "Doublet:  A & B   [K =0.5]   [V =40]", vB * 0.5 * ((40 - vA) / 40) / (vB - vA),
         "Extrapolated Data above 1000.0nm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        messages.clear();
        Open(kGlassA, kGlassB, 0.5f, c.v, c.wvMaxB);
        ThePrinter().SetFontSize(11);
        PrintDoubletSheet();
        EXPECT_TRUE(messages.empty()) << messages.front().first;
        const QString file = OnlyPdf();
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(PdfPageCount(file), 1);
        const QString text = PdfText(file);
        EXPECT_EQ(DoubletHeaderText("A", "B", 0.5f, c.v), c.header);
        EXPECT_TRUE(HasLine(text, c.header)) << text.toStdString();
        EXPECT_EQ(text.contains("[V ="), c.v != 0.0f);
        // Both columns: names with codes, makers, the catalogue values of each glass.
        for (const char* part : {"517642", "QUILLMARSH", "[N-BK7]", "nd = 1.5168", "Vd = 64.17", "ne = 1.51872",
                                 "Ve = 63.96", "673322", "SCHOTT", "nd = 1.6727", "Vd = 32.21"}) {
            EXPECT_TRUE(text.contains(part)) << part;
        }
        // A maker stored in capitals is SCHOTT all the same: no bracketed equivalent.
        EXPECT_FALSE(text.contains("[SF5]"));
        const std::vector<double> powers = PrintedPowers(text);
        ASSERT_EQ(powers.size(), 2u) << text.toStdString();
        EXPECT_NEAR(powers[0], c.powerB, 0.0005);
        EXPECT_NEAR(powers[1], 0.5 - c.powerB, 0.0005);
        EXPECT_EQ(text.contains("Extrapolated Data above"), c.extrapolated != nullptr);
        if (c.extrapolated) {
            EXPECT_TRUE(text.contains(c.extrapolated));
        }
        EXPECT_TRUE(text.contains("Braxel: Orvane for Linux"));
        // The printer as it was: font size and unit; the pointer back to normal.
        EXPECT_EQ(ThePrinter().FontSize(), 11);
        EXPECT_EQ(ThePrinter().ScaleMode(), scalemode::Twips);
        EXPECT_FALSE(ThePrinter().DocumentOpen());
        EXPECT_EQ(MousePointer(), pointer::Default);
        QFile::remove(file);
        TheCatalogueState().data1 = nullptr;
        catalogue.reset();
    }
}

TEST_F(DoubletPrintoutTest, CatalogueValuesTheSecondGlassLacksPrintBlankNotAsMarkers) {
    Open(kGlassA, kGlassB, 0.5f, 0.0f);
    GlassRecord& b = TheCatalogueState().otherGlass;
    b.GlassCode = missing::Code;
    b.ne = missing::Value;
    b.Ve = missing::Value;
    PrintDoubletSheet();
    const QString text = PdfText(OnlyPdf()).simplified();
    EXPECT_TRUE(text.contains("nd = 1.6727")) << text.toStdString();
    EXPECT_TRUE(text.contains("ne = 1.51872")) << "glass A's own";
    EXPECT_FALSE(text.contains("673322"));
    EXPECT_FALSE(text.contains("= -1")) << text.toStdString();
    EXPECT_EQ(text.count("ne = "), 2);
}

TEST_F(DoubletPrintoutTest, PlotLabelsStandOnTheirGridAndTheMarksNameTheAnalysisLines) {
    Open(kGlassA, kGlassB, 0.5f, 0.0f);
    PrintDoubletSheet();
    const QString file = OnlyPdf();
    ASSERT_FALSE(file.isEmpty());
    const auto words = Words(file);
    auto box = [&](const QString& word) {
        const auto it = words.find(word);
        EXPECT_NE(it, words.end()) << word.toStdString();
        return it == words.end() ? WordBox{0, 0, 0, 0} : it->second;
    };
    // Wavelengths from 150 at the foot to 1050 at the top, 100 nm apart in equal steps.
    double previousTop = 1e9, step = 0;
    for (int nm = 150; nm <= 1050; nm += 100) {
        const WordBox b = box(QString::number(nm));
        if (nm > 150) {
            const double gap = previousTop - b.yMin;
            EXPECT_GT(gap, 0) << nm;
            if (step > 0) {
                EXPECT_NEAR(gap, step, 0.5) << nm;
            }
            step = gap;
        }
        previousTop = b.yMin;
    }
    EXPECT_EQ(words.count("1150"), 0u);
    // Focal lengths .99 to 1.01 left to right, 0.002 apart.
    const QStringList focal{".99", ".992", ".994", ".996", ".998", "1.0", "1.002", "1.004", "1.006", "1.008", "1.01"};
    double previousCentre = -1;
    for (const QString& label : focal) {
        const WordBox b = box(label);
        const double centre = (b.xMin + b.xMax) / 2;
        EXPECT_GT(centre, previousCentre) << label.toStdString();
        previousCentre = centre;
    }
    // The labels under the plot, the plot under the columns, the footer at the foot of the page.
    EXPECT_GT(box(".99").yMin, box("150").yMin);
    EXPECT_GT(box("Plot").yMin, box("Component").yMin);
    const auto [pageWidth, pageHeight] = PdfPageSize(file);
    const WordBox footer = box("Braxel:");
    EXPECT_GT(footer.yMin, box(".99").yMax);
    EXPECT_GT(footer.yMin, pageHeight * 0.85);
    // The header centred on the page.
    const WordBox first = box("Doublet:"), last = box("=0.5]");
    EXPECT_NEAR((first.xMin + last.xMax) / 2, pageWidth / 2, pageWidth * 0.03);
    // The Mid, Long and Short lines marked at the right edge, long waves higher up.
    EXPECT_LT(box("C").yMin, box("d").yMin);
    EXPECT_LT(box("d").yMin, box("F").yMin);
    EXPECT_GT(box("d").xMin, box("1.01").xMax);
}

// The page rendered at 72 dpi, one pixel a point, in grey.
QImage PageImage(const QString& file) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("page"));
    RunTool(QStringLiteral("pdftoppm"), {"-r", "72", "-gray", "-png", "-singlefile", file, png});
    return QImage(png + QStringLiteral(".png"));
}

// Dark pixels of the rows from top to bottom (points) left of x: the page's left margin beside
// the plot, where nothing is drawn.
int DarkPixelsLeftOf(const QImage& page, double x, double top, double bottom) {
    int dark = 0;
    for (int row = std::max(0, static_cast<int>(top)); row < std::min(page.height(), static_cast<int>(bottom)); ++row)
        for (int col = 0; col < std::min(page.width(), static_cast<int>(x)); ++col)
            dark += qGray(page.pixel(col, row)) < 128;
    return dark;
}

TEST_F(DoubletPrintoutTest, GlassesOfEqualAbbeNumbersGiveZeroPowersAndNoCurveNorMarks) {
    // Printed with glass b as the second glass; the page's words and its image.
    struct Page {
        QString text;
        std::map<QString, WordBox> words;
        QImage image;
        // Dark pixels in the page's left margin, beside the plot (left of its wavelength labels).
        int MarginInk() const {
            const WordBox label = words.at("150");
            return DarkPixelsLeftOf(image, label.xMin - 6, words.at("Plot").yMin, label.yMax);
        }
    };
    const auto print = [&](long long b) {
        Open(kGlassA, b, 0.5f, 0.0f);
        PrintDoubletSheet();
        const QString file = OnlyPdf();
        Page page{PdfText(file), Words(file), PageImage(file)};
        QFile::remove(file);
        TheCatalogueState().data1 = nullptr;
        catalogue.reset();
        return page;
    };
    // A doublet: its marks run from the right edge to the curve, inside the plot.
    const Page pair = print(kGlassB);
    EXPECT_EQ(pair.words.count("d"), 1u);
    EXPECT_EQ(pair.MarginInk(), 0);

    // Glass A with its twin: no doublet, so no curve and no marks of the analysis lines.
    const Page twins = print(kTwinOfA);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(HasLine(twins.text, "Doublet:  A & A TWIN   [K =0.5]"));
    EXPECT_EQ(twins.text.count(QRegularExpression("Component power\\s+\\.0\\b")), 2) << twins.text.toStdString();
    EXPECT_FALSE(twins.text.contains("nan", Qt::CaseInsensitive));
    EXPECT_FALSE(twins.text.contains("inf", Qt::CaseInsensitive));
    // The twin of A is HOYA's with SchottName N-BK7: bracketed, as for A.
    EXPECT_EQ(twins.text.count("[N-BK7]"), 2);
    for (const char* line : {"C", "d", "F"}) EXPECT_EQ(twins.words.count(line), 0u) << line;
    EXPECT_EQ(twins.MarginInk(), 0) << "a mark reaching out of the plot";

    // A user scale that takes in 0.9, the value the curve of equal Abbe numbers used to have.
    PlotScaleRec& rec = PlotScalesOf(plottype::DoubletFocal);
    rec.Sets[scaleset::User] = rec.Sets[scaleset::Factory];
    rec.Sets[scaleset::User].Left = 0.8f;
    rec.Sets[scaleset::User].GridX = 0.04f;
    rec.UserDefault = true;
    const Page wide = print(kTwinOfA);
    for (const char* line : {"C", "d", "F"}) EXPECT_EQ(wide.words.count(line), 0u) << line;
    // No curve along 0.9, halfway between the grid lines .88 and .92: that column holds only the
    // black lines of the wavelength grid that cross it.
    const WordBox left = wide.words.at(".88"), right = wide.words.at(".92");
    const int x = static_cast<int>((left.xMin + left.xMax + right.xMin + right.xMax) / 4);
    int dark = 0;
    for (int row = static_cast<int>(wide.words.at("Plot").yMax) + 20; row < static_cast<int>(left.yMin) - 10; ++row)
        dark += qGray(wide.image.pixel(x, row)) < 100;
    EXPECT_LT(dark, 40) << "a curve along 0.9";
}

// Every word of a page with its box, in reading order.
std::vector<std::pair<QString, WordBox>> AllWords(const QString& file) {
    const QString html = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<std::pair<QString, WordBox>> words;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        words.push_back({m.captured(5), WordBox{m.captured(1).toDouble(), m.captured(2).toDouble(),
                                                m.captured(3).toDouble(), m.captured(4).toDouble()}});
    }
    return words;
}

TEST_F(DoubletPrintoutTest, PowersAtTheRangesEndsPrintFiniteAndEveryTextStaysInsideItsFrame) {
    // Glass B a maker's flint with a long SCHOTT equivalent; K and V at the ends of the doublet
    // power's range.
    struct Case {
        float k, v;
    };
    for (const Case c : {Case{1e6f, 0.0f}, Case{-0.001f, 0.0f}, Case{1e6f, 0.001f}, Case{-1e6f, 1e6f}, Case{0.5f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "K " << c.k << " V " << c.v);
        messages.clear();
        Open(kGlassA, kMakersFlint, c.k, c.v);
        PrintDoubletSheet();
        EXPECT_TRUE(messages.empty()) << messages.front().first;
        const QString file = OnlyPdf();
        ASSERT_FALSE(file.isEmpty());
        const QString text = PdfText(file);
        const std::vector<double> powers = PrintedPowers(text);
        ASSERT_EQ(powers.size(), 2u) << text.toStdString();
        EXPECT_NEAR(powers[0] + powers[1], c.k, 0.001 + 1e-6 * std::fabs(c.k));
        EXPECT_TRUE(text.contains("[SYN-04265S]"));

        // The frames' upright edges: the pixel columns dark all the way down the band of the two
        // glass columns, from the first name to the last "Component power" line.
        const std::vector<std::pair<QString, WordBox>> words = AllWords(file);
        double top = 1e9, bottom = 0;
        for (const auto& [word, box] : words) {
            if (word == "673322" || word == "517642") top = std::min(top, box.yMin);  // the codes
            if (word == "power") bottom = std::max(bottom, box.yMax);
        }
        ASSERT_LT(top, bottom);
        constexpr double kScale = 4;  // pixels per point
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("page"));
        RunTool(QStringLiteral("pdftoppm"), {"-r", "288", "-gray", "-png", "-singlefile", file, png});
        const QImage page(png + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        std::vector<double> edges;  // in points
        for (int x = 0; x < page.width(); ++x) {
            bool dark = true;
            for (int y = static_cast<int>(top * kScale); y <= static_cast<int>(bottom * kScale) && dark; ++y)
                dark = qGray(page.pixel(x, y)) < 160;
            if (dark && (edges.empty() || x / kScale - edges.back() > 2)) edges.push_back(x / kScale);
        }
        ASSERT_EQ(edges.size(), 4u) << "two frames";
        // Each word of the band lies inside a frame, at least 2 points from its edges.
        for (const auto& [word, box] : words) {
            const double middle = (box.yMin + box.yMax) / 2;
            if (middle < top || middle > bottom) continue;
            const bool inB = box.xMin > edges[0] + 2 && box.xMax < edges[1] - 2;
            const bool inA = box.xMin > edges[2] + 2 && box.xMax < edges[3] - 2;
            EXPECT_TRUE(inB || inA) << word.toStdString() << " " << box.xMin << ".." << box.xMax << " frames "
                                    << edges[0] << ".." << edges[1] << ", " << edges[2] << ".." << edges[3];
        }
        QFile::remove(file);
        TheCatalogueState().data1 = nullptr;
        catalogue.reset();
    }
}

TEST_F(DoubletPrintoutTest, PaperWiderThanTallPrintsNothingAndSquarePaperPrints) {
    struct Case {
        const char* what;
        QPageSize page;
        int orientation;
        bool prints;
    };
    const Case cases[] = {
        {"A4 landscape", QPageSize(QPageSize::A4), orientation::Landscape, false},
        {"square", QPageSize(QSizeF(150, 150), QPageSize::Millimeter), orientation::Portrait, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(kGlassA, kGlassB, 0.5f, 0.0f);
        messages.clear();
        ThePrinter().SetPageSize(c.page);
        ThePrinter().SetOrientation(c.orientation);
        PrintDoubletSheet();
        EXPECT_EQ(ThePrinter().Orientation(), c.orientation);
        EXPECT_FALSE(ThePrinter().DocumentOpen());
        if (c.prints) {
            EXPECT_TRUE(messages.empty());
            const QString file = OnlyPdf();
            const QString text = PdfText(file);
            EXPECT_TRUE(HasLine(text, "Doublet:  A & B   [K =0.5]"));
            // The plot ends too low for the footer on this page.
            EXPECT_FALSE(text.contains("Orvane for Linux")) << text.toStdString();
            QFile::remove(file);
        } else {
            EXPECT_TRUE(PdfFiles().isEmpty());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].first, "Doublet Printout requires paper in portrait orientation");
            EXPECT_FALSE(messages[0].second);  // no icon
        }
        TheCatalogueState().data1 = nullptr;
        catalogue.reset();
    }
}

TEST_F(DoubletPrintoutTest, AFailingPrinterEndsThePageWithOneWarningAndLeavesThePrinterAsItWas) {
    Open(kGlassA, kGlassB, 0.5f, 0.0f);
    Printer& printer = ThePrinter();
    printer.SetFontSize(9);
    printer.SetFontBold(true);
    printer.SetScaleMode(scalemode::Millimetres);
    printer.SetOutputFile(folder.filePath("missing/folder/doublet.pdf"));
    PrintDoubletSheet();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first.rfind("DubPrintData ", 0), 0u) << messages[0].first;
    EXPECT_TRUE(messages[0].second);
    EXPECT_FALSE(printer.DocumentOpen());
    EXPECT_EQ(printer.FontSize(), 9);
    EXPECT_TRUE(printer.FontBold());
    EXPECT_EQ(printer.ScaleMode(), scalemode::Millimetres);
    EXPECT_EQ(MousePointer(), pointer::Default);
    EXPECT_TRUE(PdfFiles().isEmpty());
}

TEST_F(DoubletPrintoutTest, AGlassOfUnknownFormulaWarnsOnceAndThePageGoesOn) {
    Open(kOddFormula, kGlassB, 0.5f, 0.0f);
    PrintDoubletSheet();
    // Its index is 0 at every line: the powers cannot be split (division by zero) and stay 0.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].first, "DubPrintData Division by zero");
    EXPECT_TRUE(messages[0].second);
    // The unknown formula is reported once for the whole page.
    EXPECT_EQ(sinkMessages.size(), 1u);
    const QString text = PdfText(OnlyPdf());
    EXPECT_TRUE(HasLine(text, "Doublet:  ODD & B   [K =0.5]"));
    EXPECT_EQ(text.count(QRegularExpression("Component power\\s+\\.0\\b")), 2);
    EXPECT_TRUE(text.contains("Braxel: Orvane for Linux"));
}

// Samples of the factory scale, 150 to 1060 nm: glass limits at 300 and 280 nm; the ratio is out
// of range at 700 nm and its evaluation fails at 800 nm.
TEST(DoubletColumnLine, TheRightTextKeepsItsColumnOrEndsAtTheFrameAndALongLinePrintsSmaller) {
    // The left text from 100, its column's tab at 500, the frame's inner edge at 700, a gap of 10.
    struct Case {
        double leftWidth, rightWidth;
        double rightX;  // where the right text starts
        bool smaller;
    };
    const Case cases[] = {
        {150, 180, 500, false},  // fits at its tab
        {150, 200, 500, false},  // ends exactly at the edge
        {150, 260, 440, false},  // would pass the edge: ends at it
        {380, 200, 500, false},  // ... and the left text still clear of it
        {390, 260, 0, true},     // no room for both: smaller
        {700, 0, 0, true},       // a left text alone passing the edge
        {300, 0, 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.leftWidth << " + " << c.rightWidth);
        const ColumnLinePlace p = PlaceColumnLine(100, c.leftWidth, 500, c.rightWidth, 700, 10);
        EXPECT_EQ(p.scale < 1.0, c.smaller);
        if (!c.smaller) {
            EXPECT_DOUBLE_EQ(p.rightX, c.rightX);
        }
        // Scaled, the line fits: the left text, the gap and the right text end at the edge at most.
        const double leftEnd = 100 + c.leftWidth * p.scale;
        if (c.rightWidth > 0) {
            EXPECT_LE(p.rightX + c.rightWidth * p.scale, 700 + 1e-9);
            EXPECT_GE(p.rightX, leftEnd + 10 * p.scale - 1e-9);
        } else {
            EXPECT_LE(leftEnd, 700 + 1e-9);
        }
    }
}

TEST(DoubletCurve, SamplesEvery6Point25NmAndBreaksAtLimitsFailuresAndOutOfRangeValues) {
    const auto ratioAt = [](float nm) -> float {
        if (nm == 800.0f) RuntimeError::Raise(5);
        return nm == 700.0f ? 1.5f : 1.0f + (nm - 600.0f) * 1e-5f;
    };
    const std::vector<PrintedFocalSample> s = SamplePrintedFocalCurve(150, 1060, 300.0f, 280.0f, ratioAt);
    ASSERT_EQ(s.size(), 146u);  // 150 + 145 × 6.25 = 1056.25 ≤ 1061
    EXPECT_EQ(s.front().wave, 150.0f);
    EXPECT_EQ(s.back().wave, 1056.25f);
    auto at = [&](float nm) {
        const auto i = static_cast<std::size_t>(std::lround((nm - 150.0f) / 6.25f));
        EXPECT_EQ(s[i].wave, nm);
        return i;
    };
    EXPECT_EQ(s[at(300.0f)].ratio, 1.0f);  // at a limit: not evaluated
    EXPECT_FALSE(s[at(800.0f)].ratio.has_value());
    auto joins = [&](float from) {
        const std::size_t i = at(from);
        return JoinsSamples(s[i], s[i + 1], 300.0f, 280.0f, 0.99, 1.01);
    };
    const std::pair<float, bool> segments[] = {
        {293.75f, false},  // from below the limit
        {300.0f, false},   // from the limit itself
        {306.25f, true},  {600.0f, true},
        {693.75f, false},  // into 700 nm, out of range
        {700.0f, false},   // out of it
        {706.25f, true},
        {793.75f, false},  // into the failed sample
        {800.0f, false},   // out of it
        {1050.0f, true},
    };
    for (const auto& [from, drawn] : segments) EXPECT_EQ(joins(from), drawn) << from;
    // A range's edges are inside it.
    EXPECT_TRUE(JoinsSamples({400, 0.99f}, {406.25f, 1.01f}, 300.0f, 280.0f, 0.99f, 1.01f));
    // A scale without a positive step has no samples.
    EXPECT_TRUE(SamplePrintedFocalCurve(1060, 150, 0, 0, ratioAt).empty());
}

}  // namespace
}  // namespace orv::test
