// The custom printout's settings and page layout without a window: the settings file section as
// written and read back (rounding, malformed and out-of-range values), the frame centred on the
// paper, the square plot, the legend's place and heights, and the vertical tick pattern.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "customplot/CustomPrintPage.h"
#include "customplot/CustomPrintout.h"
#include "platform/settings/ProfileFile.h"
#include "platform/draw/Canvas.h"
#include "views/style/PlotColours.h"

namespace orv::test {
namespace {

// Each test gets a fresh temporary directory for the settings file, and a 200 by 200 pixel image
// canvas that the layout uses to measure text and to turn pixels into twips.
class CustomPrintoutTest : public ::testing::Test {
protected:
    // The settings file lives inside the temporary directory, so a section written by one test is
    // gone before the next test starts.
    std::string Ini() const { return dir.filePath(QStringLiteral("Orvel.INI")).toStdString(); }
    // Replaces the whole file with the given text. A failed open ends only this helper, not the
    // calling test, so the test carries on and fails later on the file's contents.
    void WriteIni(const std::string& text) const {
        QFile f(QString::fromStdString(Ini()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.data(), static_cast<qint64>(text.size()));
    }
    // A file that cannot be opened reads as an empty string, so a missing file fails the
    // comparison with the expected section instead of stopping the test.
    std::string ReadIni() const {
        QFile f(QString::fromStdString(Ini()));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll().toStdString();
    }
    static PrintoutSettings Defaults() {
        PrintoutSettings s;
        DefaultPrintoutSettings(s);
        return s;
    }
    // A landscape A4 sheet with even 250-twip strips.
    static PrintoutSettings Paper() {
        PrintoutSettings s = Defaults();
        s.Printer = "PDF";
        s.PaperWidth = 16838;
        s.PaperHeight = 11906;
        s.NoPrintTop = s.NoPrintBottom = s.NoPrintLeft = s.NoPrintRight = 250;
        return s;
    }
    // ComputePrintLayout takes the settings by non-const reference and writes the legend heights
    // back into them; the legend-height test reads them from s after each call.
    PrintLayout Layout(PrintoutSettings& s, short kind = scheme::ByStatus, const std::string& where = {}) {
        PrintLayout l;
        ComputePrintLayout(s, l, canvas, kind, where);
        return l;
    }

    QTemporaryDir dir;
    ImageCanvas canvas{QSize(200, 200)};
};

// The section written after OK with the defaults.
constexpr const char* kDefaultSection =
    "[CustomPrintout]\r\n"
    "Printer=PDF\r\n"
    "MargUserHoriz=1134\r\n"
    "MargUserVert=567\r\n"
    "PlotAlignLeft=True\r\n"
    "PlotFillPaper=True\r\n"
    "LegendWidth=3000\r\n"
    "LegendPercentLocnX=10\r\n"
    "LegendPercentLocnY=6\r\n"
    "LegendShowColCode=False\r\n"
    "LegendShowSQL=False\r\n"
    "FontAxes=Arial|8|False|False|False|False|0\r\n"
    "FontGlassNames=Arial|8|False|False|False|False|0\r\n"
    "FontLegend=Arial|8|False|False|False|False|0\r\n";

// The saved text is compared byte for byte, so key order, the True/False spelling and the CRLF
// line ends all count.
TEST_F(CustomPrintoutTest, TheDefaultsAreWrittenAsTheFixtureAndReadBackAlike) {
    PrintoutSettings s = Defaults();
    s.Printer = "PDF";
    SavePrintoutSettings(s, Ini());
    EXPECT_EQ(ReadIni(), kDefaultSection);

    PrintoutSettings back;
    DefaultPrintoutSettings(back);
    back.FontAxes.Name = "Other";  // every field must come from the file
    // The file says True here, so the equality below shows that the boolean was read from the file
    // rather than left alone.
    back.PlotFillPaper = false;
    LoadPrintoutSettings(back, Ini());
    EXPECT_EQ(back, s);
}

// For this record, the font text lists bold, italic, strikethrough and underline in that order,
// then the colour.
TEST_F(CustomPrintoutTest, StoredValuesAreReadWithHalvesToEvenFontFieldsInTheirOrderAndClamps) {
    PrintoutSettings s = Defaults();
    s.Printer = "PDF";
    s.FontLegend = FontSpec{"Courier New", 11, true, false, true, false, 255, false};  // bold, underlined
    SavePrintoutSettings(s, Ini());
    // Strikethrough is written before underline.
    EXPECT_NE(ReadIni().find("FontLegend=Courier New|11|True|False|False|True|255\r\n"), std::string::npos);

    // After each fresh save, one key is overwritten in place, and the rest of the section stays as
    // SavePrintoutSettings wrote it.
    const ProfileFile file(Ini());
    struct Case {
        const char* key;
        const char* value;
        float horiz;
        float percentX;
        short axesSize;
    };
    // In each row, a key that is not overwritten keeps its default (1134, 10 or 8). 708.5 halves
    // to the even 708, 708.75 rounds to 709, 5000 clamps to 2268, -3 clamps to 0, 150 percent
    // clamps to 100, and font size 300 clamps to 72.
    const Case cases[] = {
        {"MargUserHoriz", "708.75", 709, 10, 8},
        {"MargUserHoriz", "708.5", 708, 10, 8},
        {"MargUserHoriz", "5000", 2268, 10, 8},  // 40 mm at most
        {"MargUserHoriz", "-3", 0, 10, 8},
        {"LegendPercentLocnX", "150", 1134, 100, 8},
        {"FontAxes", "Arial|300|False|False|False|False|0", 1134, 10, 72},
    };
    for (const Case& c : cases) {
        // Saving again each time means one row's override cannot leak into the next row.
        SavePrintoutSettings(s, Ini());
        file.WriteString(kCustomPrintoutSection, c.key, c.value);
        PrintoutSettings r = Defaults();
        LoadPrintoutSettings(r, Ini());
        EXPECT_EQ(r.MargUserHoriz, c.horiz) << c.key << "=" << c.value;
        EXPECT_EQ(r.LegendPercentLocnX, c.percentX) << c.key << "=" << c.value;
        EXPECT_EQ(r.FontAxes.Size, c.axesSize) << c.key << "=" << c.value;
        // Overwriting some other key must leave the legend font, with its bold, underline and
        // colour, read exactly as saved.
        EXPECT_EQ(r.FontLegend, s.FontLegend) << c.key << "=" << c.value;
    }
}

// The saved section holds changed values, yet the expected result is the untouched defaults: one
// malformed key makes the load reject the whole section, not just that key.
TEST_F(CustomPrintoutTest, AMissingOrMalformedKeyKeepsEveryDefault) {
    PrintoutSettings changed = Defaults();
    changed.Printer = "PDF";
    changed.MargUserHoriz = 300;
    changed.PlotFillPaper = false;
    changed.FontAxes.Name = "Courier New";
    const ProfileFile file(Ini());
    const std::pair<const char*, const char*> bad[] = {
        {"FontAxes", "Arial|8|False|False|False|0"},  // six fields
        {"FontLegend", "Arial|8|False|False|False|False|0|1"},
        {"FontGlassNames", "Arial|big|False|False|False|False|0"},
        {"MargUserVert", "abc"},
        {"PlotFillPaper", "perhaps"},
        {"LegendWidth", ""},
    };
    for (const auto& [key, value] : bad) {
        SavePrintoutSettings(changed, Ini());
        file.WriteString(kCustomPrintoutSection, key, value);
        PrintoutSettings r = Defaults();
        LoadPrintoutSettings(r, Ini());
        EXPECT_EQ(r, Defaults()) << key << "=" << value;
    }
    // A key missing altogether.
    WriteIni(std::string(kDefaultSection).replace(std::string(kDefaultSection).find("LegendWidth=3000\r\n"), 18, ""));
    PrintoutSettings r = Defaults();
    r.MargUserHoriz = 1;
    LoadPrintoutSettings(r, Ini());
    EXPECT_EQ(r.MargUserHoriz, 1);
    // No section, or an empty printer: the record stays as it was.
    WriteIni("[Other]\r\nPrinter=X\r\n");
    LoadPrintoutSettings(r, Ini());
    EXPECT_EQ(r.MargUserHoriz, 1);
}

TEST_F(CustomPrintoutTest, AFontNameWithABarIsStoredWithoutIt) {
    // 0x00FF00 is written as 65280. Dropping the bar keeps the font text at seven fields, so
    // ParseFontText can split it back.
    FontSpec f{"Odd|Face", 9, false, true, false, true, 0x00FF00, false};  // struck through, not underlined
    EXPECT_EQ(FontText(f), "OddFace|9|False|True|True|False|65280");
    FontSpec back;
    ASSERT_TRUE(ParseFontText(FontText(f), back));
    EXPECT_EQ(back.Name, "OddFace");
    EXPECT_TRUE(back.Italic);
    EXPECT_TRUE(back.Strikethrough);
    EXPECT_FALSE(back.Underline);
    EXPECT_EQ(back.Colour, 0x00FF00u);
}

// Both orders of the 100 and 300 strips give the same distances, built from the larger strip, 300.
// So the frame sits as if the widest strip were on every side: top = 300 + gap + 567
// (MargUserVert) and left = 300 + gap + 1134 (MargUserHoriz).
TEST_F(CustomPrintoutTest, TheFrameIsCentredOnThePaperWhateverTheStrips) {
    for (const bool swap : {false, true}) {
        PrintoutSettings s = Paper();
        s.NoPrintTop = swap ? 300 : 100;
        s.NoPrintBottom = swap ? 100 : 300;
        s.NoPrintLeft = swap ? 300 : 100;
        s.NoPrintRight = swap ? 100 : 300;
        const PrintLayout l = Layout(s);
        // The gap is 20 canvas pixels converted to twips and rounded, so it depends on the
        // canvas's resolution.
        const long gap = RoundTwips(20 * canvas.TwipsPerPixelY());
        // Distances from the paper's edges.
        const long top = s.NoPrintTop + l.PlotFrame.top;
        const long bottom = s.PaperHeight - (s.NoPrintTop + l.PlotFrame.bottom);
        const long left = s.NoPrintLeft + l.PlotFrame.left;
        const long right = s.PaperWidth - (s.NoPrintLeft + l.PlotFrame.right);
        EXPECT_EQ(top, 300 + gap + 567) << swap;
        EXPECT_EQ(bottom, top) << swap;
        EXPECT_EQ(left, 300 + gap + 1134) << swap;
        EXPECT_EQ(right, left) << swap;
        // EdgeRect is brace-initialised in the order top, bottom, left, right, here in paper
        // coordinates.
        EXPECT_EQ(l.PrintableArea, (EdgeRect{s.NoPrintTop, s.PaperHeight - s.NoPrintBottom, s.NoPrintLeft,
                                             s.PaperWidth - s.NoPrintRight}));
    }
}

// By default the plot fills the frame, less four gaps, and the left and bottom gaps are larger
// than the right and top ones. With fill switched off, the plot is square and keeps only the gap
// on the side chosen by PlotAlignLeft.
TEST_F(CustomPrintoutTest, ThePlotFillsTheFrameOrStandsSquareAtTheChosenSide) {
    PrintoutSettings s = Paper();
    PrintLayout l = Layout(s);
    EXPECT_EQ(l.PlotRect.left, l.PlotFrame.left + l.GapLeft);
    EXPECT_EQ(l.PlotRect.right, l.PlotFrame.right - l.GapRight);
    EXPECT_EQ(l.PlotRect.top, l.PlotFrame.top + l.GapTop);
    EXPECT_EQ(l.PlotRect.bottom, l.PlotFrame.bottom - l.GapBottom);
    EXPECT_GT(l.GapLeft, l.GapRight);
    EXPECT_GT(l.GapBottom, l.GapTop);

    s.PlotFillPaper = false;
    s.PlotAlignLeft = false;
    l = Layout(s);
    EXPECT_EQ(l.PlotRect.right, l.PlotFrame.right - l.GapRight);
    EXPECT_EQ(l.PlotRect.right - l.PlotRect.left, l.PlotRect.bottom - l.PlotRect.top);
    s.PlotAlignLeft = true;
    l = Layout(s);
    EXPECT_EQ(l.PlotRect.left, l.PlotFrame.left + l.GapLeft);
    EXPECT_EQ(l.PlotRect.right - l.PlotRect.left, l.PlotRect.bottom - l.PlotRect.top);
}

// The legend is placed at a percentage of the free room, meaning the frame size less the legend's
// own size. At 0 it touches the frame's top-left corner, at 100 it is flush with the right and
// bottom, and at 50 it is halfway. The 0.5 tolerance allows for rounding to whole twips.
TEST_F(CustomPrintoutTest, TheLegendStandsAtItsPercentagesOfTheFreeRoomWithItsPartsStacked) {
    const std::pair<float, float> places[] = {{0, 0}, {50, 50}, {100, 100}};
    for (const auto& [px, py] : places) {
        PrintoutSettings s = Paper();
        s.LegendPercentLocnX = px;
        s.LegendPercentLocnY = py;
        const PrintLayout l = Layout(s);
        const EdgeRect& f = l.PlotFrame;
        // From top to bottom, the title, colour-code and SQL boxes stack with no gaps, and
        // together they make up the legend's height.
        const long height = s.LegendTitleHeight + s.LegendColCodeHeight + s.LegendSQLHeight;
        const double freeX = f.right - f.left - s.LegendWidth;
        const double freeY = f.bottom - f.top - height;
        EXPECT_NEAR(l.LegendBox.left - f.left, freeX * px / 100, 0.5) << px;
        EXPECT_NEAR(l.LegendBox.top - f.top, freeY * py / 100, 0.5) << py;
        EXPECT_EQ(l.LegendBox.right - l.LegendBox.left, 3000);
        EXPECT_EQ(l.LegendTitleBox.bottom, l.LegendColCodeBox.top);
        EXPECT_EQ(l.LegendColCodeBox.bottom, l.LegendSQLBox.top);
        EXPECT_EQ(l.LegendBox.bottom, l.LegendSQLBox.bottom);
        EXPECT_EQ(l.LegendBox.bottom - l.LegendBox.top, height);
        if (px == 100) {
            EXPECT_EQ(l.LegendBox.right, f.right);
        }
        if (py == 100) {
            EXPECT_EQ(l.LegendBox.bottom, f.bottom);
        }
    }
}

// The ByStatus colour-code block is taken as four lines high, so one line is a quarter of it.
// ByMaker gives 8 lines and ByParameter 6.25 lines; because s carries the heights between calls, a
// kind outside these leaves the last value.
TEST_F(CustomPrintoutTest, LegendHeightsFollowTheSchemeAndTheWrappedSelectionText) {
    PrintoutSettings s = Paper();
    Layout(s, scheme::ByStatus);
    const double line = s.LegendColCodeHeight / 4.0;
    EXPECT_GT(line, 0);
    Layout(s, scheme::ByMaker);  // ten makers in four rows
    EXPECT_EQ(s.LegendColCodeHeight, RoundTwips(8 * line));
    Layout(s, scheme::ByParameter);
    EXPECT_EQ(s.LegendColCodeHeight, RoundTwips(6.25 * line));
    Layout(s, 7);  // another kind keeps the height
    EXPECT_EQ(s.LegendColCodeHeight, RoundTwips(6.25 * line));
    EXPECT_GT(s.LegendTitleHeight, 3 * line);

    // The fallback text and a blank WHERE text measure alike; a long one wraps to more lines.
    Layout(s, scheme::ByStatus, "");
    const long all = s.LegendSQLHeight;
    Layout(s, scheme::ByStatus, "   ");
    EXPECT_EQ(s.LegendSQLHeight, all);
    // Twelve added clauses make the text long enough to wrap, within the 3000-twip legend width,
    // onto more than one extra line.
    std::string where = "GlassData.nd > 1.5";
    for (int i = 0; i < 12; ++i) where += " AND GlassData.Vd < 80";
    Layout(s, scheme::ByStatus, where);
    EXPECT_GT(s.LegendSQLHeight, all + line);
}

// The layout changes the canvas's font and scale while it measures text. Afterwards the canvas
// must again have the caller's font name, font size and user scale (top 10).
TEST_F(CustomPrintoutTest, MeasuringLeavesTheCanvasFontAndScale) {
    canvas.SetFontName(QStringLiteral("Courier New"));
    canvas.SetFontSize(12);
    canvas.Scale(0, 10, 10, 0);
    PrintoutSettings s = Paper();
    Layout(s);
    EXPECT_EQ(canvas.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(canvas.FontSize(), 12);
    EXPECT_EQ(canvas.ScaleMode(), scalemode::User);
    EXPECT_EQ(canvas.ScaleTop(), 10);
}

TEST_F(CustomPrintoutTest, VerticalTickLabelsCarryTheDecimalsTheirStepNeeds) {
    // Steps of 0.01 and coarser get two decimals, and 0.005 and 0.002 get three. 0.0025 needs four
    // because of its fourth decimal, and a zero step falls back to two.
    const std::pair<float, const char*> cases[] = {
        {5.0f, "0.00"},   {0.05f, "0.00"},    {0.01f, "0.00"},     {0.005f, "0.000"},
        {0.002f, "0.000"}, {0.0025f, "0.0000"}, {0.0001f, "0.0000"}, {0.0f, "0.00"},
    };
    for (const auto& [step, pattern] : cases) EXPECT_EQ(VerticalTickPattern(step), pattern) << step;
}

TEST_F(CustomPrintoutTest, NeighbouringVerticalLabelsDifferAndEdgesReadAsThemselves) {
    struct Case {
        const char* what;
        std::vector<float> values;
        float step;
        std::vector<std::string> labels;
    };
    // The labels use the step's decimals where those keep neighbours apart. Otherwise they widen
    // up to seven decimals: 0.0101183 shows as 0.010118, which is enough to tell it from 0.010035,
    // and two equal values stop at seven. With no step, the value is written plainly.
    const Case cases[] = {
        {"the step's decimals suffice", {1.5f, 1.6f, 1.7f}, 0.1f, {"1.50", "1.60", "1.70"}},
        {"a finer step", {0.0f, 0.005f, 0.01f}, 0.005f, {"0.000", "0.005", "0.010"}},
        // A zoomed axis: the bottom edge and the top edge, closer than the step.
        // The edges read as themselves, not as the nearest values of the step's decimals.
        {"zoomed, edges only", {0.0216f, 0.02405f}, 0.01f, {"0.0216", "0.02405"}},
        {"zoomed fine", {0.010035f, 0.0101183f}, 0.005f, {"0.010035", "0.010118"}},
        {"zoomed, a line and the top edge", {1.5f, 1.6f, 1.6004f}, 0.1f, {"1.5000", "1.6000", "1.6004"}},
        {"values the seventh decimal cannot part", {2.0f, 2.0f}, 0.1f, {"2.0000000", "2.0000000"}},
        {"no step", {0.25f}, 0.0f, {"0.25"}},
    };
    // The first value is the axis's bottom edge, the last its top edge.
    for (const Case& c : cases)
        EXPECT_EQ(VerticalTickLabels(c.values, c.step, c.values.front(), c.values.back()), c.labels) << c.what;
}

}  // namespace
}  // namespace orv::test
