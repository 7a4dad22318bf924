// The custom plot's full-page printout printed to PDF and read back (tick labels and where they
// stand, titles, footer, legend parts, points), the printer's state after a page and after a
// failure, and the printout options dialog offscreen: margins, plot location, legend bars, Align
// now, fonts, OK and Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "customplot/CustomPrintRun.h"
#include "customplot/CustomPrintoutDialog.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Printer.h"
#include "platform/ui/UiState.h"
#include "tests/platform/ui/PdfProbe.h"
#include "views/style/GlassNameFont.h"
#include "views/style/PlotColours.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// A point of the plot: its place, name and whether it lies outside its data.
struct Point {
    float x, y;
    const char* name;
};

// Builds plot data from the listed points in list order. Ids count up from 1, both coordinates are
// marked defined, none is extrapolated, and every point gets the same colour value, so a test
// controls only each point's place and name.
CustomPlotData Points(std::initializer_list<Point> points) {
    CustomPlotData d;
    std::int32_t id = 1;
    for (const Point& p : points) {
        d.xs.push_back(p.x);
        d.ys.push_back(p.y);
        d.xDefined.push_back(1);
        d.yDefined.push_back(1);
        d.extrapolated.push_back(0);
        d.ids.push_back(id++);
        d.colours.push_back(0x0000FF);
        d.names.push_back(QString::fromLatin1(p.name));
    }
    return d;
}

class CustomPrintoutPageTest : public ::testing::Test {
protected:
    // Each test starts from a reset printer and the default plot colours. The box hook records
    // each message box's text in boxes and returns a default answer, so a message raised during a
    // print can be checked afterwards. The hook it replaces is kept for TearDown to put back.
    void SetUp() override {
        ResetThePrinter();
        ResetPlotColours();
        m_previousHook = SetBoxHook([this](const BoxRequest& r) {
            boxes.push_back(r.text);
            return BoxAnswer{};
        });
        job.scheme = GetPlotColourScheme();
        // With these scales and steps, the x lines fall at 40, 60 and 80 and the y lines every 0.1
        // from 1.5 to 1.9. The tick label tests below count on these values unless they change
        // them.
        job.scale.Left = 40;
        job.scale.Right = 90;
        job.scale.Top = 1.9f;
        job.scale.Bottom = 1.5f;
        job.steps = {20, 4, 0.1f, 0.02f};
        job.xTitle = "Across";
        job.yTitle = "Upward";
        job.webAddress = "https://print.example.org/";
    }
    void TearDown() override {
        // Puts back the saved box hook, clears any dialog hook a test installed, and resets the
        // printer so the next test does not inherit its output file, font or orientation.
        SetBoxHook(m_previousHook);
        TheUiState().dialogHook = nullptr;
        ResetThePrinter();
    }
    // Geometry and layout of the program's printer, as the Print button prepares them.
    void Prepare() {
        // The settings are prepared first, with a settings file inside the temporary directory,
        // and the layout is computed from them afterwards. Any change a test makes to job before
        // calling Prepare therefore reaches the page.
        Printer& p = ThePrinter();
        PreparePrintoutSettings(job.settings, p, dir.filePath(QStringLiteral("Orvel.INI")).toStdString());
        ComputePrintLayout(job.settings, job.layout, p, job.scheme.Kind, job.selectionWhere);
    }
    QString PrintPdf(const char* name) {
        // Prepare runs again on every call, so a test can change the scale or scheme between
        // prints. The file name only keeps a test's pages apart; reusing a name overwrites the
        // earlier page.
        Prepare();
        const QString file = dir.filePath(QString::fromLatin1(name));
        ThePrinter().SetOutputFile(file);
        EXPECT_TRUE(RunCustomPrintout(ThePrinter(), job));
        return file;
    }
    // Page positions in points of a twip position from the printable origin.
    double PointsX(long twips) const { return (job.settings.NoPrintLeft + twips) / 20.0; }
    double PointsY(long twips) const { return (job.settings.NoPrintTop + twips) / 20.0; }
    WordBox Word(const QString& file, const char* word) const {
        // A missing word fails the expectation but still returns a box far off the page, so later
        // comparisons fail as well instead of reading an empty optional.
        const auto box = PdfWordBox(file, QString::fromLatin1(word));
        EXPECT_TRUE(box.has_value()) << word;
        return box.value_or(WordBox{-1e6, -1e6, -1e6, -1e6});
    }

    // Holds every file of one test and is removed with the fixture.
    QTemporaryDir dir;
    CustomPrintJob job;
    // Text of each message box shown while the hook is installed, in the order shown.
    std::vector<QString> boxes;
    BoxHook m_previousHook;
};

TEST_F(CustomPrintoutPageTest, HorizontalLabelsStayInsideThePlotEdgesEitherWay) {
    // The outer labels line up with the plot edges in both directions. The inner labels are
    // centred on the place of their value, so the left end of the scale moves to the right edge
    // when it is reversed.
    for (const bool reversed : {false, true}) {
        job.scale.Left = reversed ? 90 : 40;
        job.scale.Right = reversed ? 40 : 90;
        const QString file = PrintPdf(reversed ? "reversed.pdf" : "plain.pdf");
        const double left = PointsX(job.layout.PlotRect.left);
        const double right = PointsX(job.layout.PlotRect.right);
        // Maps a value linearly onto the plot's width. On a reversed scale both the value offset
        // and Right - Left are negative. For example, with Left 90 and Right 40, 60 maps to 0.6 of
        // the width from the left edge.
        auto at = [&](double v) { return left + (v - job.scale.Left) / (job.scale.Right - job.scale.Left) * (right - left); };
        const WordBox w40 = Word(file, "40"), w60 = Word(file, "60"), w80 = Word(file, "80"), w90 = Word(file, "90");
        if (!reversed) {
            EXPECT_NEAR(w40.xMin, left, 1.0);
            EXPECT_NEAR(w90.xMax, right, 1.0);
        } else {
            EXPECT_NEAR(w40.xMax, right, 1.0);
            EXPECT_NEAR(w90.xMin, left, 1.0);
        }
        EXPECT_NEAR((w60.xMin + w60.xMax) / 2, at(60), 1.0) << reversed;
        EXPECT_NEAR((w80.xMin + w80.xMax) / 2, at(80), 1.0) << reversed;
        // All four hang under the plot's bottom edge.
        for (const WordBox& w : {w40, w60, w80, w90}) EXPECT_GT(w.yMin, PointsY(job.layout.PlotRect.bottom));
        // The next line after 80 at a step of 20 lies outside 40..90, so it gets no label.
        EXPECT_EQ(PdfWordBox(file, QStringLiteral("100")), std::nullopt);
    }
}

TEST_F(CustomPrintoutPageTest, VerticalLabelsStandOnTheBottomLineHangFromTheTopAndEndAtTheLeftEdge) {
    // The lowest label must end within half a point below the bottom line and less than 10 points
    // above it. The highest label must start within half a point above the top line. The middle
    // label's centre must lie within 1.5 points of the plot's vertical centre.
    const QString file = PrintPdf("vertical.pdf");
    const double top = PointsY(job.layout.PlotRect.top);
    const double bottom = PointsY(job.layout.PlotRect.bottom);
    const double left = PointsX(job.layout.PlotRect.left);
    const WordBox low = Word(file, "1.50"), high = Word(file, "1.90"), mid = Word(file, "1.70");
    EXPECT_LE(low.yMax, bottom + 0.5);
    EXPECT_GT(low.yMax, bottom - 10);
    EXPECT_GE(high.yMin, top - 0.5);
    EXPECT_LT(high.yMin, top + 10);
    EXPECT_NEAR((mid.yMin + mid.yMax) / 2, (top + bottom) / 2, 1.5);
    for (const WordBox& w : {low, high, mid}) EXPECT_LT(w.xMax, left);
}

TEST_F(CustomPrintoutPageTest, TheEdgeLabelTakesThePlaceOfALineLabelItWouldRunInto) {
    // Only the edge label and the lines at 40 and 60 are expected; "80" must be absent.
    job.scale.Right = 80.2f;  // lines at 40, 60 and 80: the label "80" would stand under "80.2"
    for (const bool reversed : {false, true}) {
        // The second pass swaps the ends, so Left becomes 80.2 and the edge label moves to the
        // left edge.
        if (reversed) std::swap(job.scale.Left, job.scale.Right);
        const QString file = PrintPdf(reversed ? "reversed-close.pdf" : "close.pdf");
        EXPECT_EQ(PdfWordBox(file, QStringLiteral("80")), std::nullopt) << reversed;
        const WordBox edge = Word(file, "80.2");
        if (!reversed) {
            EXPECT_NEAR(edge.xMax, PointsX(job.layout.PlotRect.right), 1.0);
        } else {
            EXPECT_NEAR(edge.xMin, PointsX(job.layout.PlotRect.left), 1.0);
        }
        // The other line labels still print: Word fails the test if either is missing.
        Word(file, "40");
        Word(file, "60");
    }
}

// A zoomed vertical axis labels both its edges with their own values (each read back within a
// tenth of the span of its edge), and neighbouring labels differ.
TEST_F(CustomPrintoutPageTest, AZoomedVerticalAxisShowsBothEdgesWithLabelsThatDiffer) {
    struct Case {
        const char* what;
        float bottom, top, step;
        // Each label in shown must appear exactly once on the page, left of the plot.
        std::vector<const char*> shown;  // bottom first, each once; the last hangs from the top edge
        // Words that must not appear anywhere on the page.
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        // Zoomed inside one major step: only the bottom line, so the top edge gets its own label.
        {"zoomed", 0.0216f, 0.02405f, 0.01f, {"0.0216", "0.02405"}, {"0.022", "0.024", "0.02"}},
        // Zoomed fine: the step's decimals, and one more to tell the two apart, put the bottom
        // edge far off its value ("0.0100").
        {"zoomed fine", 0.010035f, 0.0101183f, 0.005f, {"0.010035", "0.010118"}, {"0.0100", "0.0101"}},
        // The top edge's label is well clear of the last line's.
        {"top edge between lines", 1.5f, 1.95f, 0.1f, {"1.50", "1.60", "1.95"}, {"1.500"}},
        // It would run into the label of the line at 1.9, which is left out; the step's decimals
        // still tell the labels apart.
        {"top edge by a line", 1.5f, 1.905f, 0.1f, {"1.50", "1.80", "1.905"}, {"1.90", "1.900", "1.91"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        job.scale.Bottom = c.bottom;
        job.scale.Top = c.top;
        job.steps.MajorY = c.step;
        // The minor step is a fifth of the major one.
        job.steps.MinorY = c.step / 5;
        // Every case overwrites the same file, so each check reads only the current case's page.
        const QString file = PrintPdf("zoomed.pdf");
        const double top = PointsY(job.layout.PlotRect.top);
        const double bottom = PointsY(job.layout.PlotRect.bottom);
        const double left = PointsX(job.layout.PlotRect.left);
        // Splitting the whole page text on white space lets the count below catch a label printed
        // twice.
        const QStringList words = PdfText(file).split(QRegularExpression(QStringLiteral("\\s+")));
        for (const char* word : c.shown) {
            EXPECT_LT(Word(file, word).xMax, left) << word;
            EXPECT_EQ(words.count(QString::fromLatin1(word)), 1) << word;
        }
        const WordBox low = Word(file, c.shown.front()), high = Word(file, c.shown.back());
        // The first shown label sits on the bottom edge and the last hangs from the top edge, each
        // within 2 points.
        EXPECT_NEAR(low.yMax, bottom, 2.0);
        EXPECT_NEAR(high.yMin, top, 2.0);
        for (const char* word : c.absent) EXPECT_EQ(PdfWordBox(file, QString::fromLatin1(word)), std::nullopt) << word;
        // The lowest and the highest number left of the plot, read as numbers: each within a
        // tenth of the span of its edge.
        std::optional<PdfWord> lowest, highest;
        // Only numbers that end left of the plot and lie within 10 points of its vertical extent
        // count. The lowest number is the one whose box reaches furthest down, and the highest the
        // one whose box starts furthest up.
        for (const PdfWord& w : PdfWords(file)) {
            bool number = false;
            w.text.toDouble(&number);
            if (!number || w.box.xMax >= left || w.box.yMax < top - 10 || w.box.yMin > bottom + 10) continue;
            if (!lowest || w.box.yMax > lowest->box.yMax) lowest = w;
            if (!highest || w.box.yMin < highest->box.yMin) highest = w;
        }
        ASSERT_TRUE(lowest && highest);
        // In the "zoomed" case the span is 0.02405 - 0.0216 = 0.00245, so the lowest number must
        // read between 0.021355 and 0.021845; a label "0.02" would fail.
        const double tenth = (c.top - c.bottom) / 10.0;
        EXPECT_NEAR(lowest->text.toDouble(), c.bottom, tenth) << lowest->text.toStdString();
        EXPECT_NEAR(highest->text.toDouble(), c.top, tenth) << highest->text.toStdString();
    }
}

TEST_F(CustomPrintoutPageTest, ThePageCarriesTitlesFooterLegendAndTheInsidePointsOnly) {
    // Only INSIDE lies within the scale. ONEDGE lies on the left edge (x = 40), ONTOP on the top
    // edge (y = 1.9), and BEYOND past the right end (x = 95). The expectations below require that
    // points on an edge are left out as well.
    const CustomPlotData data = Points({{60, 1.7f, "INSIDE"}, {40, 1.7f, "ONEDGE"}, {70, 1.9f, "ONTOP"},
                                        {95, 1.7f, "BEYOND"}});
    job.data = &data;
    job.glassNames = true;
    job.largeSpots = true;
    const QString file = PrintPdf("page.pdf");
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(QStringLiteral("INSIDE")));
    for (const char* out : {"ONEDGE", "ONTOP", "BEYOND"}) EXPECT_FALSE(text.contains(QLatin1String(out))) << out;
    // Titles: under the plot and in the legend's title part.
    const QString bbox = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression across(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\"[^>]*>Across</word>"));
    std::vector<double> tops;
    for (auto it = across.globalMatch(bbox); it.hasNext();) tops.push_back(it.next().captured(1).toDouble());
    ASSERT_EQ(tops.size(), 2u);
    // One occurrence must lie below the plot's bottom edge (the axis title), and the other above
    // the bottom of the legend's title box.
    EXPECT_GT(std::max(tops[0], tops[1]), PointsY(job.layout.PlotRect.bottom));
    EXPECT_LT(std::min(tops[0], tops[1]), PointsY(job.layout.LegendTitleBox.bottom));
    EXPECT_TRUE(text.contains(QStringLiteral("Upward")));
    // The footer is accepted either with its double space kept or with the page text's white space
    // collapsed.
    EXPECT_TRUE(text.contains(QStringLiteral("Generated by Orvane.  A Braxel product - https://print.example.org/."))
                || text.simplified().contains(QStringLiteral("Generated by Orvane. A Braxel product - https://print.example.org/.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Recommended")));
    EXPECT_TRUE(text.contains(QStringLiteral("Obsolete")));
    // "All" and "database." are the first and last words of the legend's text for an unrestricted
    // selection. The middle of their span must lie within 2 points of the middle of the legend's
    // SQL box.
    const WordBox all = Word(file, "All");
    const double legendMid = PointsX((job.layout.LegendSQLBox.left + job.layout.LegendSQLBox.right) / 2);
    const double allEnd = Word(file, "database.").xMax;
    EXPECT_NEAR((all.xMin + allEnd) / 2, legendMid, 2.0);  // centred
}

TEST_F(CustomPrintoutPageTest, AnEmptySelectionPrintsTheFrameworkAndTheLegendShowsTheSelectionText) {
    // No points at all: the plot frame, titles, footer and legend still print.
    const CustomPlotData none;
    job.data = &none;
    job.selectionWhere = "  GlassData.Source = 'QUILLMARSH' AND GlassData.nd > 1.6  ";
    const QString text = PdfText(PrintPdf("where.pdf")).simplified();
    // The selection text appears without the spaces around it.
    EXPECT_TRUE(text.contains(QStringLiteral("GlassData.Source = 'QUILLMARSH'"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("All glasses in database.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Across")));
    EXPECT_TRUE(text.contains(QStringLiteral("Generated by")));
}

TEST_F(CustomPrintoutPageTest, TheColourKeyShowsAllTenMakersOrTheRampWithItsLimits) {
    // The maker key must list the display name of each of the makers 0 to 9.
    job.scheme.Kind = scheme::ByMaker;
    QString text = PdfText(PrintPdf("makers.pdf"));
    for (short m = 0; m < 10; ++m)
        EXPECT_TRUE(text.contains(QString::fromStdString(MakerDisplayName(m)))) << MakerDisplayName(m);
    job.scheme.Kind = scheme::ByParameter;
    job.scheme.Range.LowerLimit = 0.28f;
    job.scheme.Range.UpperLimit = 0.31f;
    text = PdfText(PrintPdf("ramp.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Colour code:")));
    // The ramp's limits are read from the file by its path, since PrintPdf's result was only
    // passed to PdfText. The lower limit must stand left of the upper one, on the same line within
    // half a point.
    const WordBox lower = Word(dir.filePath(QStringLiteral("ramp.pdf")), "0.28");
    const WordBox upper = Word(dir.filePath(QStringLiteral("ramp.pdf")), "0.31");
    EXPECT_LT(lower.xMax, upper.xMin);
    EXPECT_NEAR(lower.yMin, upper.yMin, 0.5);
}

TEST_F(CustomPrintoutPageTest, ThePrinterStateIsTheSameAfterAPageAndAfterAFailure) {
    Printer& p = ThePrinter();
    // The font, size and portrait orientation set here are what must come back after each print,
    // even though the page itself prints in landscape.
    p.SetFontName(QStringLiteral("Courier New"));
    p.SetFontSize(11);
    p.SetOrientation(orientation::Portrait);
    FontSpec before;
    GetPictureFont(p, before);
    // Checks that font name and size, colour, draw width, fill style, scale mode, orientation and
    // the closed document are all back as they were before.
    auto expectRestored = [&](const char* when) {
        FontSpec after;
        GetPictureFont(p, after);
        EXPECT_EQ(after.Name, before.Name) << when;
        EXPECT_EQ(after.Size, before.Size) << when;
        EXPECT_EQ(p.ForeColor(), 0u) << when;
        EXPECT_EQ(p.DrawWidth(), 1) << when;
        EXPECT_EQ(p.FillStyle(), fillstyle::Transparent) << when;
        EXPECT_EQ(p.ScaleMode(), scalemode::Twips) << when;
        EXPECT_FALSE(p.DocumentOpen()) << when;
        EXPECT_EQ(p.Orientation(), orientation::Portrait) << when;
    };
    const QString file = PrintPdf("state.pdf");
    EXPECT_EQ(PdfPageCount(file), 1);
    EXPECT_GT(PdfPageSize(file).first, PdfPageSize(file).second);  // landscape
    expectRestored("after the page");
    EXPECT_TRUE(boxes.empty());

    // The folder does not exist, so the print must fail. The job keeps the settings and layout
    // from the previous Prepare.
    p.SetOutputFile(QStringLiteral("/nonexistent-folder-of-the-test/x.pdf"));
    EXPECT_FALSE(RunCustomPrintout(p, job));
    expectRestored("after the failure");
    // A failure shows exactly one message box, which starts with the failure prefix and carries
    // the printer's error.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("The custom plot could not be printed: "))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Printer error")));
    // The next print works again.
    EXPECT_EQ(PdfPageCount(PrintPdf("again.pdf")), 1);
}

// --- The options dialog ------------------------------------------------------------------------

class PrintoutDialogTest : public CustomPrintoutPageTest {
protected:
    void SetUp() override {
        // Prepare runs once, so job.settings and job.layout hold a real layout for the dialog to
        // start from. The layout hook recomputes with the status scheme and no selection text. The
        // plot hook only counts its calls, so tests can see when the dialog redraws the preview's
        // plot.
        CustomPrintoutPageTest::SetUp();
        Prepare();
        hooks.computeLayout = [](PrintoutSettings& s, PrintLayout& l) {
            ComputePrintLayout(s, l, ThePrinter(), scheme::ByStatus, "");
        };
        hooks.drawPlot = [this](PictureBox&) { ++plotsDrawn; };
    }
    std::unique_ptr<PopCustomPrintout> Open() {
        // The dialog is not destroyed when it unloads, so the returned pointer keeps ownership.
        // EnsureLoaded builds its controls, so tests can drive them without showing the dialog.
        auto d = std::make_unique<PopCustomPrintout>(job.settings, job.layout, hooks);
        d->SetDestroyOnUnload(false);
        d->EnsureLoaded();
        return d;
    }
    // Runs action on the modal printout dialog once it shows.
    static void WhenShown(std::function<void(PopCustomPrintout*)> action) {
        // The zero timer fires only once an event loop runs, here the modal loop of
        // ShowPrintoutOptions. WhenShown must therefore be called before that blocking call. It
        // acts on the first visible printout dialog among the top-level widgets.
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<PopCustomPrintout*>(w); d && d->isVisible()) return action(d);
            ADD_FAILURE() << "no dialog shown";
        });
    }

    PrintoutPreviewHooks hooks;
    int plotsDrawn = 0;
};

TEST_F(PrintoutDialogTest, MarginsFrom0To40MmAreTakenAndOthersRefused) {
    auto d = Open();
    // The defaults show as 20.0 mm horizontally and 10.0 mm vertically.
    EXPECT_EQ(TestAccess::Parts(*d).txtPlotMarginHoriz->Text(), "20.0");
    EXPECT_EQ(TestAccess::Parts(*d).txtPlotMarginVert->Text(), "10.0");
    EXPECT_TRUE(d->Caption().startsWith(QStringLiteral("Printer options: ")));
    struct Case {
        const char* typed;
        float twips;
        const char* shown;
        bool refused;
    };
    // Margins convert at 56.7 twips per millimetre: 40 mm gives 2268 and 12.5 mm gives 708.75. The
    // refused 40.1 and -1 keep the last accepted value, 2268, and show it again as "40.0".
    const Case cases[] = {{"0", 0, "0.0", false}, {"40", 2268, "40.0", false}, {"40.1", 2268, "40.0", true},
                          {"-1", 2268, "40.0", true}, {"12.5", 708.75f, "12.5", false}};
    for (const Case& c : cases) {
        boxes.clear();
        const int before = plotsDrawn;
        TestAccess::Parts(*d).txtPlotMarginHoriz->SetText(QString::fromLatin1(c.typed));
        d->ApplyMargin(true);
        EXPECT_FLOAT_EQ(TestAccess::Parts(*d).Settings.MargUserHoriz, c.twips) << c.typed;
        EXPECT_EQ(TestAccess::Parts(*d).txtPlotMarginHoriz->Text(), c.shown) << c.typed;
        EXPECT_EQ(boxes.size(), c.refused ? 1u : 0u) << c.typed;
        if (c.refused && !boxes.empty()) {
            EXPECT_EQ(boxes[0], "Margin must be >=0 and <=40mm.");
        }
        // Every apply redraws the preview once, refused values included.
        EXPECT_EQ(plotsDrawn, before + 1) << c.typed;  // the whole preview again
    }
    // The plot frame's left edge follows the margin: moving from the default 20 mm (1134 twips) to
    // 12.5 mm (709 twips) shifts it by 709 - 1134.
    EXPECT_EQ(TestAccess::Parts(*d).Layout.PlotFrame.left, job.layout.PlotFrame.left - 1134 + 709);
    // No number at all: nothing happens.
    const int before = plotsDrawn;
    TestAccess::Parts(*d).txtPlotMarginVert->SetText(QStringLiteral("abc"));
    d->ApplyMargin(false);
    EXPECT_EQ(plotsDrawn, before);
    // Text that is no number leaves the vertical margin at its 10 mm default, 567 twips, and draws
    // nothing.
    EXPECT_FLOAT_EQ(TestAccess::Parts(*d).Settings.MargUserVert, 567);
}

TEST_F(PrintoutDialogTest, ASquarePlotEnablesTheAlignmentAndStandsAtTheChosenSide) {
    auto d = Open();
    // Plot alignment is disabled while the plot fills the paper. Choosing the second fill option
    // enables it and clears PlotFillPaper.
    EXPECT_FALSE(TestAccess::Parts(*d).optPlotAlign[0]->isEnabled());
    TestAccess::Parts(*d).optPlotFillPaper[1]->setChecked(true);
    EXPECT_TRUE(TestAccess::Parts(*d).optPlotAlign[0]->isEnabled());
    EXPECT_FALSE(TestAccess::Parts(*d).Settings.PlotFillPaper);
    TestAccess::Parts(*d).optPlotAlign[1]->setChecked(true);
    const PrintLayout& l = TestAccess::Parts(*d).Layout;
    // The second alignment option puts the square plot at the right, one GapRight inside the
    // frame.
    EXPECT_EQ(l.PlotRect.right, l.PlotFrame.right - l.GapRight);
    EXPECT_EQ(l.PlotRect.right - l.PlotRect.left, l.PlotRect.bottom - l.PlotRect.top);
    // The preview's plot picture follows the plot rectangle.
    const double k = 5445.0 / TestAccess::Parts(*d).Settings.PaperWidth;
    EXPECT_NEAR(ControlRect(TestAccess::Parts(*d).pctPlot).width, k * (l.PlotRect.right - l.PlotRect.left), 30);
    EXPECT_NEAR(ControlRect(TestAccess::Parts(*d).pctPlot).width, ControlRect(TestAccess::Parts(*d).pctPlot).height,
                30);
}

TEST_F(PrintoutDialogTest, LegendBarsMoveOnlyTheLegendAndAlignNowLinesItUpWithThePlot) {
    auto d = Open();
    const int before = plotsDrawn;
    // The bars run 0 to 1000, so 500 is 50 percent and centres the legend in the frame both ways.
    // Moving them redraws no plot.
    TestAccess::Parts(*d).hscrLegend->setValue(500);
    TestAccess::Parts(*d).vscrLegend->setValue(500);
    EXPECT_EQ(plotsDrawn, before);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*d).Settings.LegendPercentLocnX, 50);
    const PrintLayout& l = TestAccess::Parts(*d).Layout;
    const PrintoutSettings& s = TestAccess::Parts(*d).Settings;
    // The legend's height is the sum of its three parts: title, colour code and selection text.
    const long height = s.LegendTitleHeight + s.LegendColCodeHeight + s.LegendSQLHeight;
    EXPECT_NEAR(l.LegendBox.left - l.PlotFrame.left, (l.PlotFrame.right - l.PlotFrame.left - s.LegendWidth) / 2.0, 1);
    EXPECT_NEAR(l.LegendBox.top - l.PlotFrame.top, (l.PlotFrame.bottom - l.PlotFrame.top - height) / 2.0, 1);

    TestAccess::Parts(*d).lstLegAlignVert->setCurrentRow(3);   // Plot bottom
    TestAccess::Parts(*d).lstLegAlignHoriz->setCurrentRow(3);  // Plot right
    TestAccess::Parts(*d).comAlign->click();
    EXPECT_NEAR(TestAccess::Parts(*d).Layout.LegendBox.bottom, TestAccess::Parts(*d).Layout.PlotRect.bottom, 6);
    EXPECT_NEAR(TestAccess::Parts(*d).Layout.LegendBox.right, TestAccess::Parts(*d).Layout.PlotRect.right, 6);
    // After Align now, both lists are back on their first row.
    EXPECT_EQ(TestAccess::Parts(*d).lstLegAlignVert->currentRow(), 0);
    EXPECT_EQ(TestAccess::Parts(*d).lstLegAlignHoriz->currentRow(), 0);
    TestAccess::Parts(*d).lstLegAlignVert->setCurrentRow(1);  // Plot top
    TestAccess::Parts(*d).comAlign->click();
    EXPECT_NEAR(TestAccess::Parts(*d).Layout.LegendBox.top, TestAccess::Parts(*d).Layout.PlotRect.top, 6);

    // Both lists on Ignore, or nothing chosen: nothing moves.
    const PrintLayout kept = TestAccess::Parts(*d).Layout;
    TestAccess::Parts(*d).comAlign->click();
    TestAccess::Parts(*d).lstLegAlignVert->setCurrentRow(-1);
    TestAccess::Parts(*d).comAlign->click();
    EXPECT_EQ(TestAccess::Parts(*d).Layout, kept);
    EXPECT_EQ(plotsDrawn, before);
}

TEST_F(PrintoutDialogTest, AlignNowKeepsTheBarsInRangeWhenTheLegendIsLargerThanTheRoom) {
    // A legend wider than the frame leaves no room to move it horizontally. Its 30 percent stands
    // for a bar value of 300.
    job.settings.LegendWidth = 14400;  // wider than the frame
    job.settings.LegendPercentLocnX = 30;
    auto d = Open();
    TestAccess::Parts(*d).lstLegAlignHoriz->setCurrentRow(2);
    TestAccess::Parts(*d).comAlign->click();
    EXPECT_EQ(TestAccess::Parts(*d).hscrLegend->value(), 300);  // no room: skipped
    TestAccess::Parts(*d).lstLegAlignVert->setCurrentRow(3);
    TestAccess::Parts(*d).comAlign->click();
    // The vertical alignment still runs, and the bar value it sets stays within the bar's 0 to
    // 1000 range.
    EXPECT_GE(TestAccess::Parts(*d).vscrLegend->value(), 0);
    EXPECT_LE(TestAccess::Parts(*d).vscrLegend->value(), 1000);
}

TEST_F(PrintoutDialogTest, FontsOutsideFiveToSixteenPointsBecomeEightAndCancelKeepsTheCallersRecords) {
    // Answers every font dialog with a bold font of size 20 and lets other kinds of dialog
    // through.
    TheUiState().dialogHook = [](CommonDialogKind kind, CommonDialog& d) {
        if (kind != CommonDialogKind::Font) return false;
        d.fontName = QStringLiteral("Courier New");
        d.fontSize = 20;
        d.fontBold = true;
        return true;
    };
    {
        auto d = Open();
        const int before = plotsDrawn;
        TestAccess::Parts(*d).comFontLegend->click();
        EXPECT_EQ(TestAccess::Parts(*d).Settings.FontLegend.Name, "Courier New");
        // 20 lies outside 5 to 16, so the size becomes 8. The name and bold are kept, and the
        // label shows the clamped size.
        EXPECT_EQ(TestAccess::Parts(*d).Settings.FontLegend.Size, 8);
        EXPECT_TRUE(TestAccess::Parts(*d).Settings.FontLegend.Bold);
        EXPECT_EQ(TestAccess::Parts(*d).lblFontLegend->font().pointSizeF(), 8);
        EXPECT_EQ(plotsDrawn, before);  // a font redraws nothing
    }
    // Cancel after the copy's sizes were clamped.
    PrintoutSettings settings = job.settings;
    // The caller's axes size of 30 is out of range; the dialog's copy must show 8.
    settings.FontAxes.Size = 30;
    PrintLayout layout = job.layout;
    const PrintoutSettings settingsBefore = settings;
    const PrintLayout layoutBefore = layout;
    WhenShown([](PopCustomPrintout* d) {
        EXPECT_EQ(TestAccess::Parts(*d).Settings.FontAxes.Size, 8);
        TestAccess::Parts(*d).txtPlotMarginVert->SetText(QStringLiteral("30"));
        d->ApplyMargin(false);
        TestAccess::Parts(*d).comCancel->click();
    });
    // Cancel returns 0 and leaves the caller's settings and layout as they were, despite the clamp
    // and the new margin inside the dialog.
    EXPECT_EQ(PopCustomPrintout::ShowPrintoutOptions(settings, layout, hooks), 0);
    EXPECT_EQ(settings, settingsBefore);
    EXPECT_EQ(layout, layoutBefore);
    // OK hands both copies back.
    WhenShown([](PopCustomPrintout* d) {
        TestAccess::Parts(*d).txtPlotMarginVert->SetText(QStringLiteral("30"));
        d->ApplyMargin(false);
        TestAccess::Parts(*d).comOK->click();
    });
    // OK returns -1 and hands back the margin of 30 mm (30 × 56.7 = 1701 twips), the clamped axes
    // size and the changed layout.
    EXPECT_EQ(PopCustomPrintout::ShowPrintoutOptions(settings, layout, hooks), -1);
    EXPECT_FLOAT_EQ(settings.MargUserVert, 1701);
    EXPECT_EQ(settings.FontAxes.Size, 8);
    EXPECT_NE(layout, layoutBefore);
}

TEST_F(PrintoutDialogTest, TheFontDialogConfirmedUnchangedStoresTheLegendFamilyShown) {
    // The real font dialog on the legend's "Arial", which this system draws with a substitute face:
    // OK without a change keeps "Arial" in the settings and in the settings file.
    ASSERT_EQ(job.settings.FontLegend.Name, "Arial");
    PrintoutSettings settings = job.settings;
    PrintLayout layout = job.layout;
    QString shown;
    WhenShown([&shown](PopCustomPrintout* d) {
        // This inner timer is queued before the click. It runs once the font dialog's own modal
        // loop starts, because the click blocks until that dialog closes.
        QTimer::singleShot(0, [&shown] {
            auto* font = qobject_cast<FontDialog*>(QApplication::activeModalWidget());
            if (!font) return ADD_FAILURE() << "no font dialog shown";
            // Reads the family the dialog's combo box shows before accepting it unchanged.
            shown = font->findChild<QFontComboBox*>()->currentText();
            font->accept();
        });
        TestAccess::Parts(*d).comFontLegend->click();
        TestAccess::Parts(*d).comOK->click();
    });
    ASSERT_EQ(PopCustomPrintout::ShowPrintoutOptions(settings, layout, hooks), -1);
    EXPECT_EQ(shown, "Arial");
    EXPECT_EQ(settings.FontLegend.Name, "Arial");
    const std::string ini = dir.filePath(QStringLiteral("Orvel.INI")).toStdString();
    // Saves the returned settings to the temporary settings file and reads the legend font entry
    // back; the entry must begin with the family shown.
    SavePrintoutSettings(settings, ini);
    EXPECT_EQ(ProfileFile(ini).ReadValue("CustomPrintout", "FontLegend"), "Arial|8|False|False|False|False|0");
}

}  // namespace
}  // namespace orv::test
