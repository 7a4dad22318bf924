// The P(F,d):V and n:density map windows over a running main window on a small fixture catalogue:
// opening and closing, the points each map plots under the analysis wavelengths, its default
// view, frame, normal line and texts, the markers (the n:density other-glass cross from the second
// glass's own record), the messages, picking and the power prompt, zoom and pan.
#include <QImage>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/TagSlots.h"
#include "glassmaps/GlassMapsState.h"
#include "glassmaps/GraphNdDensity.h"
#include "glassmaps/GraphNdDensityPlot.h"
#include "glassmaps/GraphPFdVd.h"
#include "glassmaps/GraphPFdVdPlot.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PictureBox.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "services/core/UserOptions.h"
#include "tests/glassmaps/MapWindowTestSupport.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/registry/ViewNotification.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// GlassIDs of the fixture. A, B and C share the N-BK7 formula but differ in their catalogue
// columns; D has a formula of its own.
constexpr int kA = 3;  // nd 1.60, Vd 60, density 3.0
constexpr int kB = 4;  // nd 1.70, Vd 40, density 4.0
constexpr int kC = 5;  // nd 1.55, Vd 70, density 2.5; its data end at 500 nm: extrapolated at d
constexpr int kD = 6;  // nd 1.65, Vd 50, density 5.0

// The row starts from a complete fixture glass, and only its nd, Vd and Density columns are
// overwritten, so every other column keeps the fixture value.
CatalogueRow Glass(int id, const char* name, double nd, double vd, double density) {
    CatalogueRow row = fixtures::CompleteGlass(id, name, "QUILLMARSH");
    row.Set("nd", nd).Set("Vd", vd).Set("Density", density);
    return row;
}

// K7 (ID 1) and F2 (ID 2) come first because later tests use K7 as referenceGlasses[0]. C's
// IndexWvMax of 500 makes its index at d extrapolated. D's own C1 gives it a formula of its own.
CatalogueContent MapCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    content.glasses.push_back(Glass(kA, "GLASS A", 1.60, 60.0, 3.0));
    content.glasses.push_back(Glass(kB, "GLASS B", 1.70, 40.0, 4.0));
    content.glasses.push_back(Glass(kC, "GLASS C", 1.55, 70.0, 2.5).Set("IndexWvMax", 500.0));
    content.glasses.push_back(Glass(kD, "GLASS D", 1.65, 50.0, 5.0).Set("C1", 1.3));
    return content;
}

class PFdDensityWindowTest : public MapWindowTestBase {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // Glass A is the current glass when the maps open.
        StartWithMaps(MapCatalogue(), kA);
    }

    GraphPFdVd* OpenPFd() { return Open<GraphPFdVd>(graphitem::PFdVd, "GraphPFdVd"); }
    GraphNdDensity* OpenDensity() { return Open<GraphNdDensity>(graphitem::NdDensity, "GraphNdDensity"); }

    // The Short analysis wavelength moved, as the wavelength command does it.
    static void MoveShort(float nm) {
        // The spectral line is set first, then the flags, then the cached glasses, and only then
        // are the windows notified. This order means the windows read flags and records that
        // already match the new wavelength.
        MakeSpectralLine(nm, TheCatalogueState().analysis.Short);
        UpdateStandardLineFlags();
        RecomputeAllGlasses();
        Notify(ViewEvent::WavelengthsChanged);
    }
    // The record comes from the selection cache, so it holds the computed analysis values
    // (VAnalysis, P2, nMid) the maps plot.
    static GlassRecord Cached(int id) { return TheCatalogueState().glassCache.Record(GlassIdIndex(id)); }
    // GlassIdIndex is taken here as one-based while PlottedX and PlottedY are indexed from zero,
    // hence the −1.
    static float PlottedX(GlassMapWindow* w, int id) { return TestAccess::Parts<GlassMapWindow>(*w).PlottedX[static_cast<std::size_t>(GlassIdIndex(id) - 1)]; }
    static float PlottedY(GlassMapWindow* w, int id) { return TestAccess::Parts<GlassMapWindow>(*w).PlottedY[static_cast<std::size_t>(GlassIdIndex(id) - 1)]; }

    // The expected corner comes from PlaceMarker, fed the marker's size in plot units and the
    // window's current scale, and it must lie inside. The allowance is just over one pixel of plot
    // units per axis. fabs is needed on x because Left can exceed Right.
    static void ExpectMarkerAt(GlassMapWindow* w, QWidget* marker, float x, float y) {
        const MarkerPlace want =
            PlaceMarker(x, y, static_cast<float>(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildWidth(marker)),
                        static_cast<float>(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildHeight(marker)),
                        TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale);
        ASSERT_TRUE(want.inside);
        const float pixelX = std::fabs(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left -
                                       TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Right) /
                             TestAccess::Parts<GlassMapWindow>(*w).pct->InnerWidthPixels();
        const float pixelY = (TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top -
                              TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Bottom) /
                             TestAccess::Parts<GlassMapWindow>(*w).pct->InnerHeightPixels();
        EXPECT_NEAR(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildLeft(marker), want.left, 1.01f * pixelX);
        EXPECT_NEAR(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildTop(marker), want.top, 1.01f * pixelY);
    }
    // A marker counts as parked when its top lies within about one pixel of 1.1 times the view's
    // top, which is above the plotted area.
    static bool Parked(GlassMapWindow* w, QWidget* marker) {
        const double pixelY = (TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top -
                               TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Bottom) /
                              TestAccess::Parts<GlassMapWindow>(*w).pct->InnerHeightPixels();
        return std::fabs(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildTop(marker) -
                         1.1 * TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top) <= 1.01 * pixelY;
    }
    static QColor PixelAt(GlassMapWindow* w, int px, int py) {
        return TestAccess::Parts<GlassMapWindow>(*w).pct->Image().pixelColor(px, py);
    }

    // The calls go down, up, then click, the same order a real click sends. Drag adds a move in
    // between, so the window judges click or drag from the distance moved.
    static void ClickAt(GlassMapWindow* w, int button, float x, float y) {
        w->PlotMouseDown(button, x, y);
        w->PlotMouseUp(button, x, y);
        w->PlotClick();
    }
    static void Drag(GlassMapWindow* w, int button, float x1, float y1, float x2, float y2) {
        w->PlotMouseDown(button, x1, y1);
        w->PlotMouseMove(button, x2, y2);
        w->PlotMouseUp(button, x2, y2);
        w->PlotClick();
    }
};

// Opening both maps checks them in the Graphs menu and in the toolbar group. P(F,d):V opens on the
// default block from the rules test (95 to 20, 0.77 to 0.63). The axis names carry a leading
// space.
TEST_F(PFdDensityWindowTest, MenuOpensOneWindowEachWithItsDefaultViewAndTexts) {
    GraphPFdVd* pfd = OpenPFd();
    GraphNdDensity* nd = OpenDensity();
    ASSERT_NE(pfd, nullptr);
    ASSERT_NE(nd, nullptr);
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Checked(graphitem::PFdVd));
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Checked(graphitem::NdDensity));
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::PFdVd)->Value());
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::NdDensity)->Value());
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*pfd).Kind->formTag, 4);
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*nd).Kind->formTag, 1);

    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pfd).CurrentScale, View(95, 20, 0.77f, 0.63f));
    EXPECT_EQ(pfd->Caption(), "PFd : Vd");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pfd).pnlY[1]->Caption(), "0.77");
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*pfd).pnlVd[1]->Caption(), "95.0");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pfd).lbl[1]->Caption(), "Vd");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pfd).LastXAxisName, " Vd");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pfd).LastYAxisName, " PFd");

    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).CurrentScale, View(2, 7, 2.1f, 1.4f));
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).Steps.MajorX, 1.0f);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).Steps.MinorX, 0.2f);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).Steps.MajorY, 0.05f);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).Steps.MinorY, 0.01f);
    EXPECT_EQ(nd->Caption(), "nd : density");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).pnlY[1]->Caption(), "2.1");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).pnlY[0]->Caption(), "1.4");
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*nd).pnlVd[1]->Caption(), "2.0");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).lbl[1]->Caption(), QString::fromUtf8(kNdDensityXTitle));
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).LastXAxisName, " density");

    // The menu item again closes it and stores its place; the next opening restores it.
    OuterWindow(nd)->move(40, 30);
    const QPoint placed = OuterWindow(nd)->pos();
    GraphMenuCommand(graphitem::NdDensity);
    QApplication::processEvents();
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::NdDensity));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::NdDensity)->Value());
    EXPECT_NE(ReadFile(home / "Orvel.INI").find("GraphNdDensity= 1,"), std::string::npos);
    nd = OpenDensity();
    ASSERT_NE(nd, nullptr);
    EXPECT_EQ(OuterWindow(nd)->pos(), placed);
}

TEST_F(PFdDensityWindowTest, EachMapPlotsCatalogueValuesOnStandardLinesAndAnalysisValuesOffThem) {
    GraphPFdVd* pfd = OpenPFd();
    GraphNdDensity* nd = OpenDensity();
    ASSERT_NE(pfd, nullptr);
    ASSERT_NE(nd, nullptr);
    // On the d line, glass A plots at its catalogue Vd 60 and PFd on P(F,d):V. On n:density it
    // plots at density 3.0 and nd 1.60.
    GlassRecord a = Cached(kA);
    EXPECT_FLOAT_EQ(PlottedX(pfd, kA), 60.0f);
    EXPECT_FLOAT_EQ(PlottedY(pfd, kA), static_cast<float>(a.PFd));
    EXPECT_FLOAT_EQ(PlottedX(nd, kA), 3.0f);
    EXPECT_FLOAT_EQ(PlottedY(nd, kA), 1.60f);
    // The extents of n:density take the index at Mid even on the d line, and skip C (extrapolated).
    nd->ComputeDataExtents();
    float highest = 0;
    for (int id : {1, 2, kA, kB, kD}) highest = std::max(highest, Cached(id).nMid);
    EXPECT_FLOAT_EQ(ThePlotFrameworkState().plotDataRange.YMax, highest);
    EXPECT_FLOAT_EQ(ThePlotFrameworkState().plotDataRange.XMin, 2.53f);  // K7; C at 2.5 is left out

    // Short moved off F: both maps plot values at the analysis wavelengths from the
    // custom-waveband blocks; the P(F,d) tag square sits on its glass's dot.
    MoveShort(480.0f);
    a = Cached(kA);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pfd).CurrentScale.Left, PlotScalesOf(8).Sets[3].Left);
    EXPECT_FLOAT_EQ(PlottedX(pfd, kA), a.VAnalysis);
    EXPECT_FLOAT_EQ(PlottedY(pfd, kA), static_cast<float>(a.P2));
    EXPECT_FLOAT_EQ(PlottedY(nd, kA), 1.60f);  // Mid is still d
    // A tag slot is filled and only the tag message is posted. The square must then sit on the dot
    // at the analysis values.
    TheCatalogueState().taggedGlasses[0] = a;
    pfd->Post(ViewMessage::SmTaggedGlasses);
    ASSERT_FALSE(TestAccess::Parts<GlassPlotWindow>(*pfd).shpTagGlass[0]->isHidden());
    ExpectMarkerAt(pfd, TestAccess::Parts<GlassPlotWindow>(*pfd).shpTagGlass[0], a.VAnalysis, static_cast<float>(a.P2));
}

TEST_F(PFdDensityWindowTest, FrameAndNormalLineOnPFdOnly) {
    GraphPFdVd* pfd = OpenPFd();
    GraphNdDensity* nd = OpenDensity();
    ASSERT_NE(pfd, nullptr);
    ASSERT_NE(nd, nullptr);
    // The view edges avoid every grid line, so a dark pixel at column 0 between grid lines can
    // only come from a frame. P(F,d):V draws one; n:density shows its background there.
    Show(pfd, View(94.3f, 20.3f, 0.7693f, 0.6307f));  // edges off every grid line
    const int row =
        static_cast<int>(TestAccess::Parts<GlassMapWindow>(*pfd).pct->ToPixelY(0.705));  // between grid lines
    EXPECT_EQ(PixelAt(pfd, 0, row), QColor(0, 0, 0));
    ASSERT_TRUE(TestAccess::Parts<GraphPartialDispersion>(*pfd).DrawnNormalLine.has_value());
    const GlassRecord& k7 = TheCatalogueState().referenceGlasses[0];
    // The drawn line must pass through K7 at its analysis values: a + b·VAnalysis equals P2.
    EXPECT_NEAR(TestAccess::Parts<GraphPartialDispersion>(*pfd).DrawnNormalLine->a + TestAccess::Parts<GraphPartialDispersion>(*pfd).DrawnNormalLine->b * k7.VAnalysis, k7.P2, 1e-6);
    Show(nd, View(2.1f, 6.9f, 2.09f, 1.41f));
    const ColourValue back = TestAccess::Parts<GlassMapWindow>(*nd).pct->BackColor();
    // BackColor packs red in the low byte, then green, then blue, so it is unpacked in that order
    // for the QColor.
    EXPECT_EQ(PixelAt(nd, 0, static_cast<int>(TestAccess::Parts<GlassMapWindow>(*nd).pct->ToPixelY(1.625))),
              QColor(back & 0xFF, (back >> 8) & 0xFF, (back >> 16) & 0xFF));
}

TEST_F(PFdDensityWindowTest, ReadoutInEachMapsFormatsAndTheHoverNamesExtrapolatedGlasses) {
    GraphNdDensity* nd = OpenDensity();
    ASSERT_NE(nd, nullptr);
    // The density 2.51 appears in lblCurrY and the index in lblCurrX as ".55", with no leading
    // zero.
    nd->PlotMouseMove(0, 2.51f, 0.55f);
    EXPECT_EQ(TestAccess::Parts(window->Status()).lblCurrY->Caption(), "2.51");
    EXPECT_EQ(TestAccess::Parts(window->Status()).lblCurrX->Caption(), ".55");
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrY->Caption(), " density");
    // C's data end at 500 nm, so its index at d is extrapolated.
    nd->PlotMouseMove(0, 2.5f, 1.55f);
    nd->HoverTimer();
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "GLASS C [Extrapolated]");
    nd->PlotMouseMove(0, 3.0f, 1.60f);
    nd->HoverTimer();
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "GLASS A");
    nd->PlotMouseMove(0, 6.5f, 2.0f);
    nd->HoverTimer();
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "");
}

// Each Update redraws, so two posts add two. A tag message shows its square without a redraw.
// SmRefresh and SmRescaleDefault are left unhandled, and neither redraws.
TEST_F(PFdDensityWindowTest, MessagesActEachTimeTagsMoveOnlySquaresOthersAreLeft) {
    GraphPFdVd* pfd = OpenPFd();
    ASSERT_NE(pfd, nullptr);
    const int redraws = TestAccess::Parts<PlotWindow>(*pfd).RedrawCount;
    pfd->Post(ViewMessage::Update);
    pfd->Post(ViewMessage::Update);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*pfd).RedrawCount, redraws + 2);
    TheCatalogueState().taggedGlasses[2] = Cached(kB);
    pfd->Post(ViewMessage::SmTaggedGlasses);
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*pfd).shpTagGlass[2]->isHidden());
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*pfd).RedrawCount, redraws + 2);
    for (ViewMessage m : {ViewMessage::SmRefresh, ViewMessage::SmRescaleDefault}) {
        pfd->Post(m);
        EXPECT_EQ(pfd->Unhandled(), m);
    }
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*pfd).RedrawCount, redraws + 2);
}

TEST_F(PFdDensityWindowTest, CrossesMoveWithoutRedrawAndDensityTakesTheSecondGlassItself) {
    GraphPFdVd* pfd = OpenPFd();
    GraphNdDensity* nd = OpenDensity();
    ASSERT_NE(pfd, nullptr);
    ASSERT_NE(nd, nullptr);
    const int redraws =
        TestAccess::Parts<PlotWindow>(*pfd).RedrawCount + TestAccess::Parts<PlotWindow>(*nd).RedrawCount;
    // B at (4.0, 1.70) lies within 5/30 ≈ 0.167 and 0.7/30 ≈ 0.023 of the click. It becomes the
    // current glass, and both pointers move with no redraw in either map.
    ClickAt(nd, mouse::Left, 4.02f, 1.701f);  // B
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, kB);
    ExpectMarkerAt(nd, TestAccess::Parts<GlassPlotWindow>(*nd).pctPointer, 4.0f, 1.70f);
    ExpectMarkerAt(pfd, TestAccess::Parts<GlassPlotWindow>(*pfd).pctPointer, 40.0f, PlottedY(pfd, kB));
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*pfd).RedrawCount + TestAccess::Parts<PlotWindow>(*nd).RedrawCount,
              redraws);

    // With a power already set, the right-click takes the partner without a prompt; the power test
    // below starts from 0.
    TheCatalogueState().doubletPower = 2.0f;
    ClickAt(pfd, mouse::Right, 50.0f, PlottedY(pfd, kD));
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassID, kD);
    ExpectMarkerAt(nd, TestAccess::Parts<GlassPlotWindow>(*nd).pctBookMark, 5.0f, 1.65f);
    // The cross reads the second glass's own density.
    TheCatalogueState().otherGlass.density = 6.0f;
    nd->Post(ViewMessage::UpdatePointer);
    ExpectMarkerAt(nd, TestAccess::Parts<GlassPlotWindow>(*nd).pctBookMark, 6.0f, 1.65f);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*pfd).RedrawCount + TestAccess::Parts<PlotWindow>(*nd).RedrawCount,
              redraws);
}

// The map catalogue with two glasses more that have no density: none stored (E), and one beyond
// any single (F). E is the current glass.
constexpr int kE = 7;
constexpr int kF = 8;
// E has no density stored, and F stores 1e308, which the maps do not take as a density. E is
// started as the current glass.
class NdDensityLackingTest : public PFdDensityWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CatalogueContent content = MapCatalogue();
        content.glasses.push_back(Glass(kE, "GLASS E", 1.58, 62.0, 3.0).SetNull("Density"));
        content.glasses.push_back(Glass(kF, "GLASS F", 1.62, 45.0, 1e308));
        StartWithMaps(content, kE);
    }
};

TEST_F(NdDensityLackingTest, AGlassWithoutADensityIsNotDrawnMarkedOrMeasuredThereButStaysElsewhere) {
    GraphPFdVd* pfd = OpenPFd();
    GraphNdDensity* nd = OpenDensity();
    ASSERT_NE(pfd, nullptr);
    ASSERT_NE(nd, nullptr);
    ASSERT_EQ(TheCatalogueState().currentGlass.GlassID, kE);
    for (int id : {kE, kF}) {
        // On n:density both glasses get NaN and are not drawn. P(F,d):V still plots them at Vd.
        EXPECT_TRUE(std::isnan(PlottedX(nd, id))) << id;
        EXPECT_FLOAT_EQ(PlottedX(pfd, id), Cached(id).Vd) << id;
    }
    // Every glass lies inside both default views; n:density draws all but the two.
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pfd).PointsDrawn, 8);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).PointsDrawn, 6);
    EXPECT_TRUE(Parked(nd, TestAccess::Parts<GlassPlotWindow>(*nd).pctPointer)) << "no place for the current glass";
    EXPECT_FALSE(Parked(pfd, TestAccess::Parts<GlassPlotWindow>(*pfd).pctPointer));
    nd->ComputeDataExtents();
    // XMax is D's 5.0, which shows F's 1e308 was left out.
    EXPECT_FLOAT_EQ(ThePlotFrameworkState().plotDataRange.XMax, 5.0f);  // D; F's stored 1e308 is no density
    EXPECT_FLOAT_EQ(ThePlotFrameworkState().plotDataRange.XMin, 2.53f);

    // Picked as the second glass elsewhere, it has no cross here either.
    TheCatalogueState().doubletPower = 2.0f;
    // F picked as partner on P(F,d):V gets a cross there but stays parked on n:density. No message
    // box appears.
    ClickAt(pfd, mouse::Right, 45.0f, PlottedY(pfd, kF));
    ASSERT_EQ(TheCatalogueState().otherGlass.GlassID, kF);
    EXPECT_TRUE(Parked(nd, TestAccess::Parts<GlassPlotWindow>(*nd).pctBookMark));
    EXPECT_FALSE(Parked(pfd, TestAccess::Parts<GlassPlotWindow>(*pfd).pctBookMark));
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(PFdDensityWindowTest, PowerCancelAndANonNumberLeaveNoHalfSetPartner) {
    GraphPFdVd* pfd = OpenPFd();
    GraphNdDensity* nd = OpenDensity();
    ASSERT_NE(pfd, nullptr);
    ASSERT_NE(nd, nullptr);
    // Each pass resets the power to 0 so the right-click prompts. The first pass cancels at once;
    // the second gives the non-number "2x3" and then cancels. Either way the power stays 0, no
    // partner is set, and both crosses stay parked.
    for (std::vector<const char*> answers : {std::vector<const char*>{nullptr}, {"2x3", nullptr}}) {
        TheCatalogueState().doubletPower = 0.0f;
        NewBoxes();
        for (const char* a : answers) {
            if (a)
                boxes->AnswerText(a);
            else
                boxes->Answer(mb::Cancel);
        }
        ClickAt(nd, mouse::Right, 4.0f, 1.70f);
        EXPECT_EQ(TheCatalogueState().doubletPower, 0.0f);
        EXPECT_LT(TheCatalogueState().otherGlass.GlassID, 1);
        EXPECT_TRUE(Parked(nd, TestAccess::Parts<GlassPlotWindow>(*nd).pctBookMark));
        EXPECT_TRUE(Parked(pfd, TestAccess::Parts<GlassPlotWindow>(*pfd).pctBookMark));
    }
}

TEST_F(PFdDensityWindowTest, ShortDragIsAClickRightDragPicksNothingZoomOutToFullHidesBars) {
    GraphNdDensity* nd = OpenDensity();
    ASSERT_NE(nd, nullptr);
    const ScaleSet start = TestAccess::Parts<GlassPlotWindow>(*nd).CurrentScale;
    // The press and release are 0.005 apart, too little for a drag, so this acts as a click at the
    // release point. B lies within tolerance there, and the view stays as it was.
    Drag(nd, mouse::Left, 3.995f, 1.60f, 4.0f, 1.705f);  // 0.005 across: a click on B at the release
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, kB);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).CurrentScale, start);
    NewBoxes();
    // A right-button drag of 0.02 picks no partner and raises no power prompt.
    Drag(nd, mouse::Right, 3.0f, 1.60f, 3.0f, 1.62f);  // moved 0.02 up: no partner, no popup
    EXPECT_LT(TheCatalogueState().otherGlass.GlassID, 1);
    EXPECT_TRUE(boxes->Shown().empty());

    // The band is dragged from high density to low. The new view is still ordered with density
    // growing to the right, Left 2.5 and Right 3.5.
    Drag(nd, mouse::Left, 3.5f, 1.5f, 2.5f, 1.8f);  // a band: density grows to the right
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*nd).CurrentScale, View(2.5f, 3.5f, 1.8f, 1.5f));
    ASSERT_TRUE(nd->IsZoomed());
    // Zoom out is pressed at most 12 times, stopping once its button hides at the full view. The
    // pan bars hide with it, while Resize and Zoom In stay visible.
    for (int k = 0; k < 12 && !TestAccess::Parts<GlassPlotWindow>(*nd).zoomPan->comZoomOut->isHidden(); ++k)
        nd->ZoomOutClick();
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*nd).zoomPan->comZoomOut->isHidden());
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*nd).zoomPan->hscrPan->isHidden());
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*nd).zoomPan->vscrPan->isHidden());
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*nd).zoomPan->comResize->isHidden());
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*nd).zoomPan->comZoomIn->isHidden());
}

}  // namespace
}  // namespace orv::test
