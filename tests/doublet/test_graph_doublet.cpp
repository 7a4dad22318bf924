// The doublet focal-length graph over a running main window on a small fixture catalogue: opened
// from Graphs item 22 for a doublet of N-BK7 and a partner, drawn, read out, zoomed and panned.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "doublet/GlassPairs.h"
#include "doublet/GraphDoublet.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/TextFit.h"
#include "platform/runtime/NumberParse.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "doublet/DoubletMenuWindows.h"
#include "views/plot/PlotScales.h"
#include "views/registry/ViewNotification.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TextFitCheck.h"

namespace orv::test {
namespace {

constexpr long long kK7 = 1, kF2 = 2, kBk7 = 3, kShort = 4, kLongName = 5;

// N-BK7 (glass A), K7 and F2 as partners, and a partner whose index data end at 900 nm and whose
// colour code puts its short-wave limit at 350 nm.
CatalogueContent GraphCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(kK7));
    content.glasses.push_back(fixtures::SchottF2(kF2));
    content.glasses.push_back(fixtures::CompleteGlass(kBk7, "N-BK7", "SCHOTT"));
    content.glasses.push_back(fixtures::SchottF2(kShort)
                                  .Set("GlassName", std::string("F2 SHORT"))
                                  .Set("IndexWvMax", 900.0)
                                  .Set("CC", std::string("38/35")));
    // A flint close to N-BK7's dispersion, for large element powers, with a long name.
    content.glasses.push_back(fixtures::SchottK7(kLongName).Set("GlassName", std::string("SYN-22826 LONGER NAME")));
    return content;
}

constexpr QRgb kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF;

// The pixel columns of the image that the colour fills over most of their height: the focus lines.
std::vector<int> FullColumns(const QImage& image, QRgb colour) {
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) n += (image.pixel(x, y) & 0xFFFFFF) == colour;
        if (n > image.height() * 9 / 10) columns.push_back(x);
    }
    return columns;
}

class GraphDoubletTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(GraphCatalogue());
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        OfferWindows(DoubletMenuWindows());
        window->show();
        ASSERT_TRUE(GoToGlassInSelection(static_cast<std::int32_t>(kBk7)));
        boxes->Clear();
    }
    void TearDown() override {
        InstallShellPort(nullptr);
        MainWindowTest::TearDown();
    }

    // Makes the doublet of N-BK7 and the partner as the designer's Close leaves it.
    void Doublet(long long partner, float k, float v) {
        CatalogueState& c = TheCatalogueState();
        ASSERT_TRUE(ReadGlassById(*TheShellState().catalogueDb, &SelectionControl().GetRecordset(),
                                  static_cast<std::int32_t>(partner), c.otherGlass));
        UpdateOtherGlassUvLimit();
        c.doubletPower = k;
        c.doubletV = v;
        TheShellPort().OfferDoubletGraph();
    }
    GraphDoublet* Open() {
        GraphMenuCommand(graphitem::DoubletGraph);
        QApplication::processEvents();
        auto* g = qobject_cast<GraphDoublet*>(OpenSingleWindow("GraphDoublet"));
        if (g) {
            g->resize(700, 560);
            QApplication::processEvents();
        }
        boxes->Clear();  // the one-time tip of the first graph
        return g;
    }
    static std::string Panel(const Panel3D* p) { return p->Caption().toStdString(); }
    std::string ReadoutY() const { return TestAccess::Parts(window->Status()).lblCurrY->Caption().toStdString(); }
    std::string ReadoutX() const { return TestAccess::Parts(window->Status()).lblCurrX->Caption().toStdString(); }
    // Moves the mouse over the plot at a wavelength, in the middle of the view.
    void MoveTo(GraphDoublet& g, double nm) {
        g.PlotMouseMove(0, (TestAccess::Parts(g).ViewScale.Left + TestAccess::Parts(g).ViewScale.Right) / 2, nm);
    }
    void Band(GraphDoublet& g, double x1, double y1, double x2, double y2) {
        g.PlotMouseDown(1, x1, y1);
        g.PlotMouseMove(1, x2, y2);
        g.PlotMouseUp(1, x2, y2);
    }
};

TEST_F(GraphDoubletTest, DefaultViewOfAnAchromat) {
    Doublet(kF2, 2.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Checked(graphitem::DoubletGraph));
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlWave[1]), "1060.0");
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlWave[0]), "150.0");
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlFocalLen[1]), "0.99");
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlFocalLen[0]), "1.01");
    EXPECT_EQ(g->Caption().toStdString(), "Focal Length  N-BK7 - F2   K=2");
    // The curve runs from the higher short-wave limit to the lower IndexWvMax within the view.
    ASSERT_EQ(TestAccess::Parts(*g).FocalSamples.size(), 51u);
    const float low = std::max({150.0f, GetCurrentRowUvLimit(), GetOtherGlassUvLimit()});
    EXPECT_EQ(TestAccess::Parts(*g).FocalSamples.front().nm, low);
    EXPECT_EQ(TestAccess::Parts(*g).FocalSamples.back().nm, 1060.0f);
    EXPECT_TRUE(TestAccess::Parts(*g).zoomPan->comResize->isHidden() &&
                TestAccess::Parts(*g).zoomPan->hscrPan->isHidden() &&
                TestAccess::Parts(*g).zoomPan->comZoomIn->isHidden());

    const auto& f = TestAccess::Parts(*g).DrawnFocusLines;
    ASSERT_TRUE(f.drawn);
    EXPECT_NEAR(f.fMid, 1.0, 1e-6);
    EXPECT_FALSE(f.red);
    // The green line at 1 in the middle of the plot; a blue line; no red one.
    const QImage image = TestAccess::Parts(*g).pctDoublet->Image();
    const std::vector<int> green = FullColumns(image, kGreen);
    ASSERT_FALSE(green.empty());
    EXPECT_NEAR(green.front(), image.width() / 2, 2);
    EXPECT_FALSE(FullColumns(image, kBlue).empty());
    EXPECT_TRUE(FullColumns(image, kRed).empty());
    // The secondary spectrum and the element powers.
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlD_C).rfind("d-C:  ", 0), 0u) << Panel(TestAccess::Parts(*g).pnlD_C);
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlPowerA).rfind("K(N-BK7): ", 0), 0u);
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlPowerB).rfind("K(F2): -", 0), 0u);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(GraphDoubletTest, TargetVSetsTheRedAndBlueFociApart) {
    Doublet(kF2, 2.0f, 200.0f);  // foci 1/200 apart, both in view
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Caption().toStdString(), "Focal Length  N-BK7 - F2   K=2   V=200");
    const auto& f = TestAccess::Parts(*g).DrawnFocusLines;
    ASSERT_TRUE(f.drawn && f.red);
    const QImage image = TestAccess::Parts(*g).pctDoublet->Image();
    const std::vector<int> red = FullColumns(image, kRed), blue = FullColumns(image, kBlue);
    ASSERT_FALSE(red.empty());
    ASSERT_FALSE(blue.empty());
    EXPECT_GT(std::abs(red.front() - blue.front()), 3);
}

TEST_F(GraphDoubletTest, EqualAbbeNumbersDrawNoCurveAndBlankThePanels) {
    // The partner is glass A itself.
    Doublet(kBk7, 2.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(TestAccess::Parts(*g).FocalSamples.empty());
    EXPECT_FALSE(TestAccess::Parts(*g).DrawnFocusLines.drawn);
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlPowerA), "");
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlPowerB), "");
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlD_C), "");
    const QImage image = TestAccess::Parts(*g).pctDoublet->Image();
    EXPECT_TRUE(FullColumns(image, kGreen).empty());
    // No doublet, so no focal length to read out anywhere.
    for (double nm : {400.0, 587.6, 900.0}) {
        MoveTo(*g, nm);
        EXPECT_EQ(ReadoutY(), "    ?") << nm;
        EXPECT_FALSE(TestAccess::Parts(*g).lneVert->Visible() &&
                     TestAccess::Parts(*g).lneVert->X1() >= TestAccess::Parts(*g).ViewScale.Left);
    }
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(GraphDoubletTest, EveryPanelShowsItsWholeText) {
    Doublet(kLongName, -1.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(Panel(TestAccess::Parts(*g).pnlPowerB).starts_with("K(SYN-22826 LONGER NAME): "))
        << Panel(TestAccess::Parts(*g).pnlPowerB);
    // At the design size, and narrower still: the window keeps the room the panels need.
    for (const QSize size : {QSize(383, 319), QSize(200, 200)}) {
        SCOPED_TRACE(size.width());
        g->resize(size);
        QApplication::processEvents();
        for (const Panel3D* p :
             {TestAccess::Parts(*g).pnlPowerA, TestAccess::Parts(*g).pnlPowerB, TestAccess::Parts(*g).pnlD_C,
              TestAccess::Parts(*g).pnlWave[0], TestAccess::Parts(*g).pnlWave[1], TestAccess::Parts(*g).pnlFocalLen[0],
              TestAccess::Parts(*g).pnlFocalLen[1]}) {
            EXPECT_TRUE(TextFits(p)) << Panel(p);
            EXPECT_LE(p->x() + p->width(), g->width()) << Panel(p);
        }
        // The three panels stand side by side without overlapping.
        EXPECT_LE(TestAccess::Parts(*g).pnlPowerA->x() + TestAccess::Parts(*g).pnlPowerA->width(),
                  TestAccess::Parts(*g).pnlPowerB->x());
        EXPECT_LE(TestAccess::Parts(*g).pnlPowerB->x() + TestAccess::Parts(*g).pnlPowerB->width(),
                  TestAccess::Parts(*g).pnlD_C->x());
    }
    // A view whose ends take the most digits their patterns give.
    TestAccess::Parts(*g).ViewScale.Left = 8.888f;
    TestAccess::Parts(*g).ViewScale.Right = 9.999f;
    TestAccess::Parts(*g).ViewScale.Top = 2499.999f;
    TestAccess::Parts(*g).ViewScale.Bottom = 2488.888f;
    g->RedrawDoubletPlot();
    ASSERT_EQ(Panel(TestAccess::Parts(*g).pnlWave[1]), "2499.999");
    for (const Panel3D* p : {TestAccess::Parts(*g).pnlWave[0], TestAccess::Parts(*g).pnlWave[1],
                             TestAccess::Parts(*g).pnlFocalLen[0], TestAccess::Parts(*g).pnlFocalLen[1]})
        EXPECT_TRUE(TextFits(p)) << Panel(p);
}

TEST_F(GraphDoubletTest, PowersAtTheRangesEndsShowFiniteAndWholeInTheWindow) {
    // K and V at the ends of the doublet power's range: the element powers are finite, add up to
    // K, and every panel shows its whole text inside the window, which grows for them, with the
    // plot beside them.
    struct Case {
        float k, v;
    };
    GraphDoublet* g = nullptr;
    for (const Case c : {Case{1e6f, 0.0f}, Case{-1e6f, 0.0f}, Case{0.001f, 0.0f}, Case{-0.001f, 0.0f},
                         Case{1e6f, 0.001f}, Case{-1e6f, -1e6f}, Case{2.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "K " << c.k << " V " << c.v);
        Doublet(kLongName, c.k, c.v);
        if (!g) g = Open();
        ASSERT_NE(g, nullptr);
        // The window at its design size.
        QWidget* outer = g->SubWindow() ? static_cast<QWidget*>(g->SubWindow()) : g;
        const QMargins frame = g->SubWindow() ? g->SubWindow()->contentsMargins() : QMargins();
        outer->resize(383 + frame.left() + frame.right(), 319 + frame.top() + frame.bottom());
        g->resize(383, 319);
        QApplication::processEvents();
        Notify(ViewEvent::SecondGlassChanged);
        QApplication::processEvents();
        double sum = 0.0;
        for (const Panel3D* p : {TestAccess::Parts(*g).pnlPowerA, TestAccess::Parts(*g).pnlPowerB}) {
            const std::string text = Panel(p);
            const std::size_t colon = text.find("): ");
            ASSERT_NE(colon, std::string::npos) << text;
            const double power = CDbl(text.substr(colon + 3));
            EXPECT_TRUE(std::isfinite(power)) << text;
            sum += power;
        }
        EXPECT_NEAR(sum, c.k, 0.001 + 1e-6 * std::fabs(c.k));
        for (const Panel3D* p : {TestAccess::Parts(*g).pnlPowerA, TestAccess::Parts(*g).pnlPowerB,
                                 TestAccess::Parts(*g).pnlD_C}) {
            EXPECT_TRUE(TextFits(p)) << Panel(p);
            EXPECT_LE(p->x() + p->width(), g->width()) << Panel(p);
        }
        // The window holds the form, and the form the plot.
        if (g->SubWindow()) {
            const QRect in = g->SubWindow()->contentsRect(), form = g->geometry();
            EXPECT_TRUE(in.contains(form)) << in.x() << "," << in.y() << " " << in.width() << "x" << in.height() << " / "
                                           << form.x() << "," << form.y() << " " << form.width() << "x" << form.height();
        }
        EXPECT_LE(TestAccess::Parts(*g).pctDoublet->x() + TestAccess::Parts(*g).pctDoublet->width(), g->width());
        EXPECT_GT(TestAccess::Parts(*g).pctDoublet->width(), 100);
    }
}

TEST_F(GraphDoubletTest, AViewOutsideTheDataHasNoCurveButTheRest) {
    Doublet(kF2, 2.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    TestAccess::Parts(*g).ViewScale.Bottom = 150.0f;
    TestAccess::Parts(*g).ViewScale.Top = 250.0f;
    g->RedrawDoubletPlot();
    EXPECT_TRUE(TestAccess::Parts(*g).FocalSamples.empty());
    EXPECT_TRUE(TestAccess::Parts(*g).DrawnFocusLines.drawn);
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlWave[1]), "250.0");
    EXPECT_FALSE(FullColumns(TestAccess::Parts(*g).pctDoublet->Image(), kGreen).empty());
}

TEST_F(GraphDoubletTest, ReadoutAndCursorLines) {
    Doublet(kShort, 2.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    const ScaleSet view = TestAccess::Parts(*g).ViewScale;
    // Inside both glasses' data: a value, both cursor lines.
    MoveTo(*g, 600.0);
    EXPECT_EQ(ReadoutX(), "600.0");
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrX->Caption(), " Wave");
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrY->Caption(), " F");
    EXPECT_NE(ReadoutY(), "    ?");
    EXPECT_EQ(ReadoutY()[0], ' ');
    EXPECT_TRUE(TestAccess::Parts(*g).lneVert->Visible() && TestAccess::Parts(*g).lneHoriz->Visible());
    // Below glass A's limit: no value, no cursor lines.
    MoveTo(*g, 200.0);
    EXPECT_EQ(ReadoutY(), "    ?");
    EXPECT_FALSE(TestAccess::Parts(*g).lneVert->Visible() || TestAccess::Parts(*g).lneHoriz->Visible());
    // Above glass A's but below the partner's limit (350 nm): no value, the vertical line out
    // of sight left of the view.
    MoveTo(*g, 340.0);
    EXPECT_EQ(ReadoutY(), "    ?");
    EXPECT_TRUE(TestAccess::Parts(*g).lneHoriz->Visible());
    EXPECT_LT(TestAccess::Parts(*g).lneVert->X1(), view.Left);
    // Above the partner's IndexWvMax: no value either, the view kept and nothing shown.
    MoveTo(*g, 1000.0);
    EXPECT_EQ(ReadoutY(), "    ?");
    EXPECT_EQ(TestAccess::Parts(*g).ViewScale, view);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(GraphDoubletTest, RubberBandZoomsFromTheOldSamples) {
    Doublet(kF2, 2.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    const ScaleSet start = TestAccess::Parts(*g).ViewScale;
    const std::vector<FocalSample> samples = TestAccess::Parts(*g).FocalSamples;
    const int redraws = TestAccess::Parts<PlotWindow>(*g).RedrawCount;
    // Too narrow: nothing changes.
    Band(*g, 1.0, 800.0, 1.00005, 400.0);
    EXPECT_EQ(TestAccess::Parts(*g).ViewScale, start);
    EXPECT_TRUE(TestAccess::Parts(*g).zoomPan->comResize->isHidden());
    // Lower right to upper left gives the view of upper left to lower right.
    Band(*g, 1.004, 400.0, 0.996, 800.0);
    const ScaleSet zoomed = TestAccess::Parts(*g).ViewScale;
    EXPECT_FLOAT_EQ(zoomed.Left, 0.996f);
    EXPECT_FLOAT_EQ(zoomed.Right, 1.004f);
    EXPECT_FLOAT_EQ(zoomed.Top, 800.0f);
    EXPECT_FLOAT_EQ(zoomed.Bottom, 400.0f);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*g).RedrawCount, redraws);
    ASSERT_EQ(TestAccess::Parts(*g).FocalSamples.size(), samples.size());
    EXPECT_EQ(TestAccess::Parts(*g).FocalSamples.front().nm, samples.front().nm);
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlWave[1]), "800.0");
    EXPECT_FALSE(TestAccess::Parts(*g).zoomPan->comResize->isHidden() ||
                 TestAccess::Parts(*g).zoomPan->comZoomIn->isHidden() ||
                 TestAccess::Parts(*g).zoomPan->comZoomOut->isHidden());
    EXPECT_FALSE(TestAccess::Parts(*g).zoomPan->hscrPan->isHidden() ||
                 TestAccess::Parts(*g).zoomPan->vscrPan->isHidden());
    Band(*g, 0.997, 700.0, 1.003, 500.0);
    EXPECT_EQ(TestAccess::Parts(*g).ViewScale.Top, 700.0f);

    // The next redraw samples the new view.
    g->ResizeClick();
    EXPECT_EQ(TestAccess::Parts(*g).ViewScale, start);
    EXPECT_TRUE(TestAccess::Parts(*g).zoomPan->comResize->isHidden() &&
                TestAccess::Parts(*g).zoomPan->hscrPan->isHidden() &&
                TestAccess::Parts(*g).zoomPan->comZoomIn->isHidden());
    Band(*g, 0.996, 800.0, 1.004, 400.0);
    Notify(ViewEvent::SecondGlassChanged);
    EXPECT_EQ(TestAccess::Parts(*g).ViewScale, zoomed);
    EXPECT_EQ(TestAccess::Parts(*g).FocalSamples.front().nm, 400.0f);
    EXPECT_EQ(TestAccess::Parts(*g).FocalSamples.back().nm, 800.0f);
}

// Zoomed to the smallest spans (0.0001 by 1 nm), the axis-end panels show each end itself, with
// the decimals it needs (the pattern's own would read 1.00 at both ends), and whole.
TEST_F(GraphDoubletTest, AFineZoomShowsTheAxisEndNumbersWhole) {
    Doublet(kF2, 2.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    Band(*g, 1.00012, 587.5618, 1.00023, 588.6618);
    ASSERT_FALSE(TestAccess::Parts(*g).zoomPan->comResize->isHidden());
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlWave[1]), "588.662");
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlFocalLen[1]), "1.00012");
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlFocalLen[0]), "1.00023");
    for (const std::string& cut : TextsThatDoNotFit(g)) ADD_FAILURE() << cut;
}

TEST_F(GraphDoubletTest, ZoomButtonsPanBarsAndReScale) {
    Doublet(kF2, 2.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    Band(*g, 0.996, 800.0, 1.004, 400.0);
    // Pan to both ends of the factory range.
    TestAccess::Parts(*g).zoomPan->hscrPan->setValue(0);
    TestAccess::Parts(*g).zoomPan->vscrPan->setValue(0);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*g).ViewScale.Left, 0.99f);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*g).ViewScale.Top, 1060.0f);
    EXPECT_NEAR(TestAccess::Parts(*g).ViewScale.Right - TestAccess::Parts(*g).ViewScale.Left, 0.008, 1e-6);
    TestAccess::Parts(*g).zoomPan->hscrPan->setValue(10000);
    TestAccess::Parts(*g).zoomPan->vscrPan->setValue(10000);
    EXPECT_NEAR(TestAccess::Parts(*g).ViewScale.Right, 1.01f, 1e-6);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*g).ViewScale.Bottom, 150.0f);
    EXPECT_NEAR(TestAccess::Parts(*g).ViewScale.Top - TestAccess::Parts(*g).ViewScale.Bottom, 400.0, 1e-3);

    // Zoom in until the limit: the span is tested before zooming.
    int zooms = 0;
    while (boxes->Shown().empty() && zooms < 50) {
        TestAccess::Parts(*g).zoomPan->comZoomIn->click();
        ++zooms;
    }
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown().front().text, "Limit on zoom in has been reached.");
    const ScaleSet limit = TestAccess::Parts(*g).ViewScale;
    EXPECT_TRUE(limit.Right - limit.Left < 0.0001f || limit.Top - limit.Bottom < 1.0f);
    EXPECT_GE(limit.Right - limit.Left, 0.0001f / 1.5f - 1e-7f);
    // Zoom out stops at the factory range.
    for (int i = 0; i < 60; ++i) TestAccess::Parts(*g).zoomPan->comZoomOut->click();
    EXPECT_FLOAT_EQ(TestAccess::Parts(*g).ViewScale.Left, 0.99f);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*g).ViewScale.Right, 1.01f);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*g).ViewScale.Top, 1060.0f);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*g).ViewScale.Bottom, 150.0f);

    // Back to the default view with the zoom controls left as they were.
    Band(*g, 0.996, 800.0, 1.004, 400.0);
    const int h = TestAccess::Parts(*g).zoomPan->hscrPan->value();
    Notify(ViewEvent::WavelengthsChanged);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*g).ViewScale.Top, 1060.0f);
    EXPECT_FALSE(TestAccess::Parts(*g).zoomPan->comResize->isHidden());
    EXPECT_EQ(TestAccess::Parts(*g).zoomPan->hscrPan->value(), h);
}

TEST_F(GraphDoubletTest, UserDefaultViewAndClosing) {
    PlotScaleRec& rec = PlotScalesOf(plottype::DoubletFocal);
    rec.Sets[scaleset::User] = rec.Sets[scaleset::Factory];
    rec.Sets[scaleset::User].Left = 0.995f;
    rec.Sets[scaleset::User].Bottom = 400.0f;
    rec.UserDefault = true;
    Doublet(kF2, 2.0f, 0.0f);
    GraphDoublet* g = Open();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlFocalLen[1]), "0.995");
    EXPECT_EQ(Panel(TestAccess::Parts(*g).pnlWave[0]), "400.0");
    EXPECT_EQ(TestAccess::Parts(*g).FocalSamples.front().nm, 400.0f);
    // Graphs item 22 closes it again.
    GraphMenuCommand(graphitem::DoubletGraph);
    QApplication::processEvents();
    EXPECT_EQ(OpenSingleWindow("GraphDoublet"), nullptr);
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::DoubletGraph));
}

}  // namespace
}  // namespace orv::test
