// The glass map windows over a running main window on a small fixture catalogue: where the
// points land for each graph type and either axis direction, blue extrapolated glasses, the
// strict edges, names, family labels, the markers and their moves without a redraw, the stored
// graph type, and the shared interaction (picking, the second glass with its power prompt, the
// rubber band, pan, Resize) on the n:V and the partial-dispersion maps.
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "catalogue/DoubletPower.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "doublet/DoubletMenuWindows.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Menus.h"
#include "catalogue/SpectralLines.h"
#include "glassmaps/GlassMapsState.h"
#include "glassmaps/GraphNdVd.h"
#include "glassmaps/GraphPartialDispersion.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "services/core/Placement.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "services/search/SearchCriteria.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"
#include "services/core/UserOptions.h"
#include "tests/glassmaps/MapWindowTestSupport.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "views/plot/PlotFrameworkState.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TextFitCheck.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// GlassIDs of the map catalogue and their catalogue values.
constexpr int kA = 3;       // nd 1.60, Vd 60, PgF 0.55
constexpr int kB = 4;       // nd 1.70, Vd 40, PgF 0.58
constexpr int kC = 5;       // nd 1.55, Vd 70, PgF 0.53
constexpr int kExtra = 6;   // nd 1.65, Vd 50: its data end at 500 nm, so n and V at d are extrapolated
constexpr int kTwinA = 7;   // nd 1.60, Vd 61.5: equally far from (60.75, 1.60) as A

CatalogueRow Glass(int id, const char* name, double nd, double vd, double pgf) {
    CatalogueRow row = fixtures::CompleteGlass(id, name, "QUILLMARSH");
    row.Set("nd", nd).Set("Vd", vd).Set("nF_nC", (nd - 1) / vd).Set("PgF", pgf);
    return row;
}

CatalogueContent MapCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    content.glasses.push_back(Glass(kA, "GLASS A", 1.60, 60.0, 0.55));
    content.glasses.push_back(Glass(kB, "GLASS B", 1.70, 40.0, 0.58));
    content.glasses.push_back(Glass(kC, "GLASS C", 1.55, 70.0, 0.53));
    content.glasses.push_back(Glass(kExtra, "EXTRA", 1.65, 50.0, 0.56).Set("IndexWvMax", 500.0));
    content.glasses.push_back(Glass(kTwinA, "TWIN A", 1.60, 61.5, 0.55));
    return content;
}

class GlassMapWindowTest : public MapWindowTestBase {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartWithMaps(MapCatalogue(), kA);
    }
    void TearDown() override {
        ResetSelection();
        MapWindowTestBase::TearDown();
    }

    GraphNdVd* OpenNdVd() { return Open<GraphNdVd>(graphitem::NdVd, "GraphNdVd"); }
    GraphPartialDispersion* OpenPCs() { return Open<GraphPartialDispersion>(graphitem::PCsVd, "GraphPCsVd"); }
    GraphPartialDispersion* OpenPdC() { return Open<GraphPartialDispersion>(graphitem::PdCVd, "GraphPdCVd"); }
    GraphPartialDispersion* OpenPgF() { return Open<GraphPartialDispersion>(graphitem::PgFVd, "GraphPgFVd"); }

    // Whether the persistent image shows the colour where a point (x, y) of the view is set: a
    // 2-pixel point covers its rounded place and the pixels left of and above it (a pixel of
    // slack for the rounding of single-precision edges).
    static bool ColourAt(GlassMapWindow* w, double x, double y, QColor colour) {
        const ScaleSet& v = TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale;
        const double px =
            (x - v.Left) / (v.Right - v.Left) * TestAccess::Parts<GlassMapWindow>(*w).pct->InnerWidthPixels();
        const double py =
            (y - v.Top) / (v.Bottom - v.Top) * TestAccess::Parts<GlassMapWindow>(*w).pct->InnerHeightPixels();
        const int cx = static_cast<int>(std::floor(px + 0.5));
        const int cy = static_cast<int>(std::floor(py + 0.5));
        return CountColour(TestAccess::Parts<GlassMapWindow>(*w).pct->Image(), colour, QRect(cx - 2, cy - 2, 4, 4)) > 0;
    }
    static int CountColour(const QImage& image, QColor colour, QRect area = {}) {
        if (area.isNull()) area = image.rect();
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (image.rect().contains(x, y) && image.pixelColor(x, y) == colour) ++n;
        return n;
    }
    // Pixels of blue ink, also where text is smoothed against the background.
    static int BluishPixels(const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                n += c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
            }
        return n;
    }
    static QColor Expected(ColourValue c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
    static QColor PointColour() { return Expected(GlassPlotColour(GlassIdIndex(kA))); }

    // The place of a marker control in the plot's scale.
    static MarkerPlace Placed(GlassMapWindow* w, QWidget* marker) {
        MarkerPlace m;
        m.left = static_cast<float>(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildLeft(marker));
        m.top = static_cast<float>(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildTop(marker));
        return m;
    }
    static void ExpectMarkerAt(GlassMapWindow* w, QWidget* marker, float x, float y) {
        const MarkerPlace want =
            PlaceMarker(x, y, static_cast<float>(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildWidth(marker)),
                        static_cast<float>(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildHeight(marker)),
                        TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale);
        ASSERT_TRUE(want.inside);
        const MarkerPlace got = Placed(w, marker);
        const float pixelX = std::fabs(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left -
                                       TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Right) /
                             TestAccess::Parts<GlassMapWindow>(*w).pct->InnerWidthPixels();
        const float pixelY = (TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top -
                              TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Bottom) /
                             TestAccess::Parts<GlassMapWindow>(*w).pct->InnerHeightPixels();
        EXPECT_NEAR(got.left, want.left, 1.01f * pixelX);
        EXPECT_NEAR(got.top, want.top, 1.01f * pixelY);
    }
    static void ExpectParked(GlassMapWindow* w, QWidget* marker) {
        EXPECT_NEAR(TestAccess::Parts<GlassMapWindow>(*w).pct->ChildTop(marker),
                    1.1 * TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top,
                    (TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top -
                     TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Bottom) /
                        TestAccess::Parts<GlassMapWindow>(*w).pct->InnerHeightPixels() * 1.01);
    }

    // The mouse on the plot, in the plot's units.
    static void LeftClickAt(GlassMapWindow* w, float x, float y) {
        w->PlotMouseDown(mouse::Left, x, y);
        w->PlotMouseUp(mouse::Left, x, y);
        w->PlotClick();
    }
    static void RightClickAt(GlassMapWindow* w, float x, float y) {
        w->PlotMouseDown(mouse::Right, x, y);
        w->PlotMouseUp(mouse::Right, x, y);
        w->PlotClick();
    }
    static void Band(GlassMapWindow* w, float x1, float y1, float x2, float y2) {
        w->PlotMouseDown(mouse::Left, x1, y1);
        w->PlotMouseMove(mouse::Left, (x1 + x2) / 2, (y1 + y2) / 2);
        w->PlotMouseMove(mouse::Left, x2, y2);
        w->PlotMouseUp(mouse::Left, x2, y2);
        w->PlotClick();
    }
};

TEST_F(GlassMapWindowTest, OpensDrawnWithItsTitlesAndClosesFromTheMenu) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Checked(graphitem::NdVd));
    EXPECT_GE(TestAccess::Parts<PlotWindow>(*map).RedrawCount, 1);  // the first drawing needs no resize from outside
    EXPECT_EQ(map->Caption(), "nd : Vd");
    EXPECT_EQ(TestAccess::Parts(*map).cmbGraphType->ListCount(), 5);
    EXPECT_EQ(TestAccess::Parts(*map).cmbGraphType->List(4), "n:dn");
    EXPECT_EQ(TestAccess::Parts(*map).cmbGraphType->ListIndex(), 0);
    const ScaleSet& factory = PlotScalesOf(1).Sets[1];
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left, factory.Left);
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*map).pnlVd[1]->Caption().toStdString(),
              Format(factory.Left, "#0.0#", UserNumberLocale()));
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).pnlY[1]->Caption().toStdString(),
              Format(factory.Top, "0.0##", UserNumberLocale()));
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).LastXAxisName, "Vd");
    GraphMenuCommand(graphitem::NdVd);
    QApplication::processEvents();
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::NdVd));
    EXPECT_EQ(OpenSingleWindow("GraphNdVd"), nullptr);
    EXPECT_NE(ReadFile(home / "Orvel.INI").find("GraphNdVd="), std::string::npos);
}

TEST_F(GlassMapWindowTest, TheLayoutFollowsTheWindowDownToItsMinimum) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    QWidget* outer = OuterWindow(map);
    outer->resize(outer->size() + QSize(300, 200));
    QApplication::processEvents();
    const TwipsRect plot = ControlRect(TestAccess::Parts<GlassMapWindow>(*map).pct);
    const TwipsRect frame = ControlRect(TestAccess::Parts<GlassMapWindow>(*map).frm);
    const double tpx = TwipsPerPixelX();
    EXPECT_NEAR(frame.width, PixelsToTwipsX(map->width()), tpx);
    EXPECT_NEAR(plot.width, frame.width - 1.24 * ControlRect(TestAccess::Parts<GlassPlotWindow>(*map).pnlY[0]).width,
                2 * tpx);
    EXPECT_NEAR(plot.height, frame.height - 2 * ControlRect(TestAccess::Parts<GlassMapWindow>(*map).pnlVd[0]).height,
                2 * tpx);
    // Bottom edges level on the left, right edges level below.
    EXPECT_NEAR(ControlRect(TestAccess::Parts<GlassPlotWindow>(*map).pnlY[0]).top +
                    ControlRect(TestAccess::Parts<GlassPlotWindow>(*map).pnlY[0]).height,
                plot.top + plot.height, 2 * tpx);
    EXPECT_NEAR(ControlRect(TestAccess::Parts<GlassMapWindow>(*map).pnlVd[0]).left +
                    ControlRect(TestAccess::Parts<GlassMapWindow>(*map).pnlVd[0]).width,
                plot.left + plot.width, 2 * tpx);
    EXPECT_EQ(ControlRect(TestAccess::Parts(*map).cmbGraphType).top,
              ControlRect(TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->comResize).top);
    // The window goes no smaller than the size that shows every control whole.
    outer->resize(60, 40);
    QApplication::processEvents();
    EXPECT_EQ(map->size(), map->minimumSize());
    EXPECT_GE(map->height(), 2 * TwipsToPixelsY(ControlRect(TestAccess::Parts<GlassPlotWindow>(*map).pnlY[0]).height));
}

// Every control of a zoomed map is whole and free of the titles and panels, from the smallest
// window to a large one.
TEST_F(GlassMapWindowTest, ZoomedControlsStayWholeAndUncoveredAtEverySize) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    Band(map, 45, 1.5f, 65, 1.75f);
    ASSERT_TRUE(map->IsZoomed());
    QWidget* outer = OuterWindow(map);
    for (const QSize size : {QSize(1, 1), map->size(), QSize(1200, 800)}) {
        outer->resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(map->size().width());
        const QRect shown = map->rect();
        QList<QWidget*> parts;
        for (QObject* o : TestAccess::Parts<GlassMapWindow>(*map).frm->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && w->isVisible()) parts << w;
        for (QWidget* control :
             std::initializer_list<QWidget*>{TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->comZoomIn,
                                             TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->comZoomOut,
                                             TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->hscrPan,
                                             TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->vscrPan,
                                             TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->comResize,
                                             TestAccess::Parts<GlassPlotWindow>(*map).comScale}) {
            ASSERT_TRUE(control->isVisible());
            const QRect r(control->mapTo(map, QPoint(0, 0)), control->size());
            EXPECT_TRUE(shown.contains(r)) << control->metaObject()->className();
            for (QWidget* other : parts) {
                if (other != control) {
                    EXPECT_FALSE(other->geometry().intersects(control->geometry()))
                        << control->metaObject()->className() << " under " << other->metaObject()->className()
                        << " " << other->geometry().x() << "," << other->geometry().y();
                }
            }
        }
        // The titles keep room for their texts.
        EXPECT_GE(TestAccess::Parts<GlassPlotWindow>(*map).lbl[1]->width(),
                  NeededTextWidth(TestAccess::Parts<GlassPlotWindow>(*map).lbl[1],
                                  TestAccess::Parts<GlassPlotWindow>(*map).lbl[1]->Caption()));
        EXPECT_GT(TestAccess::Parts<GlassPlotWindow>(*map).pctLabel->height(), 0);
    }
    // Back to the default view, the x title has the whole gap again.
    map->ResizeClick();
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).lbl[1]->x(),
              TestAccess::Parts<GlassMapWindow>(*map).pnlVd[1]->x() +
                  TestAccess::Parts<GlassMapWindow>(*map).pnlVd[1]->width());
}

// A map resized while hidden (behind a maximised window) draws at its new size when it shows.
TEST_F(GlassMapWindowTest, AMapShownAtANewSizeDrawsAtThatSize) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    QWidget* outer = OuterWindow(map);
    outer->hide();
    outer->resize(outer->size() + QSize(400, 300));
    QApplication::processEvents();
    const int redraws = TestAccess::Parts<PlotWindow>(*map).RedrawCount;
    outer->show();
    QApplication::processEvents();
    EXPECT_GT(TestAccess::Parts<PlotWindow>(*map).RedrawCount, redraws);
    const QImage image = TestAccess::Parts<GlassMapWindow>(*map).pct->Image();
    ASSERT_EQ(image.size(), QSize(static_cast<int>(TestAccess::Parts<GlassMapWindow>(*map).pct->InnerWidthPixels()),
                                  static_cast<int>(TestAccess::Parts<GlassMapWindow>(*map).pct->InnerHeightPixels())));
    // The picture is what a fresh drawing at this size gives.
    map->RedrawPlot();
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*map).pct->Image(), image);
}

// With no saved place the map opens at its designed place, moved and shrunk into the frame.
TEST_F(GlassMapWindowTest, AMapWithoutASavedPlaceOpensWhollyInsideTheFrame) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    const QRect area = map->SubWindow()->mdiArea()->viewport()->rect();
    const QRect placed = map->SubWindow()->geometry();
    EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " in " << area.width();
    const TwipsRect outer = PixelsToTwips(placed);
    const PlacementRect expected = FitInsideArea({10935, 5415, outer.width, outer.height},
                                                 {0, 0, PixelsToTwipsX(area.width()), PixelsToTwipsY(area.height())});
    EXPECT_NEAR(outer.left, expected.left, 2 * TwipsPerPixelX());
    EXPECT_NEAR(outer.top, expected.top, 2 * TwipsPerPixelY());
}

// An edge between round values reads as itself on the limit panels (the n:dn type's 0.005).
TEST_F(GlassMapWindowTest, TheLimitPanelsShowAnEdgeWithTheDecimalsItNeeds) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    TestAccess::Parts(*map).GraphType = 5;
    Show(map, View(0.005f, 0.035f, 2.0f, 1.4f));
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*map).pnlVd[1]->Caption(), "0.005");
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*map).pnlVd[0]->Caption(), "0.035");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).pnlY[1]->Caption(), "2.0");
    Show(map, View(95, 20, 2.0f, 1.4f));
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*map).pnlVd[1]->Caption(), "95.0");
}

// Zoomed to the smallest spans of the n:dn type, the limit panels show their numbers whole: the
// picture gives them the room. Back at the default view the map has its designed layout.
TEST_F(GlassMapWindowTest, AFineZoomShowsTheLimitNumbersWhole) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    TestAccess::Parts(*map).GraphType = 5;
    const auto& parts = TestAccess::Parts<GlassMapWindow>(*map);
    const auto& plotParts = TestAccess::Parts<GlassPlotWindow>(*map);
    const QRect designPlot = parts.pct->geometry();
    const int designWidths[2] = {plotParts.pnlY[0]->width(), parts.pnlVd[0]->width()};
    Band(map, 0.010035f, 1.600035f, 0.010145f, 1.601135f);
    ASSERT_TRUE(map->IsZoomed());
    EXPECT_EQ(parts.pnlVd[1]->Caption().toStdString(), "0.01015");
    EXPECT_EQ(plotParts.pnlY[0]->Caption().toStdString(), "1.60003");
    for (const std::string& cut : TextsThatDoNotFit(map)) ADD_FAILURE() << cut;
    EXPECT_LT(plotParts.pnlY[1]->geometry().right(), parts.pct->x());
    EXPECT_LE(parts.pnlVd[1]->x(), parts.pct->x());
    EXPECT_LE(parts.pnlVd[0]->geometry().right(), parts.pct->geometry().right());
    map->ResizeClick();
    EXPECT_EQ(plotParts.pnlY[0]->width(), designWidths[0]);
    EXPECT_EQ(parts.pnlVd[0]->width(), designWidths[1]);
    EXPECT_EQ(parts.pct->geometry(), designPlot);
}

TEST_F(GlassMapWindowTest, MovingOffThePlotBlanksTheHoverGlassButKeepsTheReadout) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    Show(map, View(95, 20, 2.0f, 1.4f));
    map->PlotMouseMove(0, 60.0f, 1.6f);
    map->HoverTimer();
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "GLASS A");
    EXPECT_EQ(TestAccess::Parts(window->Status()).lblCurrX->Caption(), "1.6");
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(TestAccess::Parts<GlassMapWindow>(*map).frm, &move);
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "");
    EXPECT_EQ(TestAccess::Parts(window->Status()).lblCurrX->Caption(), "1.6");
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrX->Caption(), "nd");
}

// A selector that keeps its criteria to itself.
class QuietSelector : public SelectionRunClient {
public:
    void ReadCriteria() override {}
    void ApplyCriteria(const SearchCriteria& record) override { m_current = record; }
    SearchCriteria& CurrentCriteria() override { return m_current; }
    SearchCriteria& PreviousCriteria() override { return m_previous; }
    void EnableClearSearch() override {}

private:
    SearchCriteria m_current, m_previous;
};

TEST_F(GlassMapWindowTest, ANewSelectionRedrawsEveryOpenMapFromItsGlasses) {
    GraphNdVd* map = OpenNdVd();
    GraphPartialDispersion* pdc = OpenPdC();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(pdc, nullptr);
    QApplication::processEvents();
    QuietSelector selector;
    // K7 (60.41), A, C and TWIN A lie above Vd 55; F2, B and EXTRA below.
    ASSERT_TRUE(RunSearch("SELECT ALL * From GlassData WHERE Vd > 55 ORDER BY GlassID ASC;", selector));
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).PointsDrawn, 4);
    EXPECT_EQ(MapData().Count(), 4);
    QApplication::processEvents();
    ASSERT_TRUE(RunSearch("SELECT ALL * From GlassData WHERE Vd < 55 ORDER BY GlassID ASC;", selector));
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).PointsDrawn, 3);
    EXPECT_EQ(MapData().ids, (std::vector<std::int32_t>{2, kB, kExtra}));
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*pdc).PlottedX.size(), 3u);
}

TEST_F(GlassMapWindowTest, PointsLandAtTheirPixelsOnEveryGraphTypeAndAxisDirection) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    struct Case {
        int type;
        ScaleSet view;
        double x, y;  // glass A's plotted values, worked out here
    };
    const Case cases[] = {
        {1, View(95, 20, 2.0f, 1.4f), 60.0, 1.60},
        {1, View(20, 95, 2.0f, 1.4f), 60.0, 1.60},  // V rising to the right
        {2, View(95, 20, 0.72f, 0.5f), 60.0, 1 / 1.60},
        {3, View(0.01f, 0.06f, 2.0f, 1.4f), 1 / 60.0, 1.60},
        {3, View(0.06f, 0.01f, 2.0f, 1.4f), 1 / 60.0, 1.60},  // 1/V falling to the right
        {4, View(0.01f, 0.06f, 0.72f, 0.5f), 1 / 60.0, 1 / 1.60},
        {5, View(0.0f, 0.03f, 2.0f, 1.4f), 0.6 / 60.0, 1.60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestAccess::Parts(*map).GraphType = c.type;
        Show(map, c.view);
        EXPECT_TRUE(ColourAt(map, c.x, c.y, PointColour()));
        // The plotted arrays hold the same values.
        const int p = GlassIdIndex(kA) - 1;
        EXPECT_NEAR(TestAccess::Parts<GlassMapWindow>(*map).PlottedX[static_cast<std::size_t>(p)], c.x, 1e-5);
        EXPECT_NEAR(TestAccess::Parts<GlassMapWindow>(*map).PlottedY[static_cast<std::size_t>(p)], c.y, 1e-5);
    }
}

TEST_F(GlassMapWindowTest, ExtrapolatedGlassesAreBlueAndEdgesExcludeStrictly) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    Show(map, View(95, 20, 2.0f, 1.4f));
    EXPECT_TRUE(ColourAt(map, 50, 1.65, QColor(0, 0, 255)));
    EXPECT_FALSE(ColourAt(map, 60, 1.60, QColor(0, 0, 255)));
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).PointsDrawn, 7);  // every glass, the extrapolated one included
    // Large spots: a square in the same colours.
    TheShellState().largeSpotOption = true;
    Show(map, View(95, 20, 2.0f, 1.4f));
    EXPECT_TRUE(ColourAt(map, 60.0, 1.60, PointColour()));
    EXPECT_TRUE(ColourAt(map, 50, 1.65, QColor(0, 0, 255)));
    TheShellState().largeSpotOption = false;
    // A glass on the left edge, the right edge, the top or the bottom is not drawn.
    struct Case {
        ScaleSet view;
        int drawn;
    };
    // C lies on Vd 70 and nd 1.55, B on Vd 40 and nd 1.70; F2 (36.37) and K7 (1.511) lie beyond.
    const Case cases[] = {{View(70, 20, 2.0f, 1.4f), 6},  {View(95, 40, 2.0f, 1.4f), 5},
                          {View(95, 20, 1.7f, 1.4f), 6},  {View(95, 20, 2.0f, 1.55f), 5},
                          {View(70.01f, 39.99f, 1.7001f, 1.5499f), 5}};
    for (const Case& c : cases) {
        Show(map, c.view);
        EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).PointsDrawn, c.drawn);
    }
}

TEST_F(GlassMapWindowTest, NamesAndFamilyLabelsAppearOnlyWhereAsked) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    QWidget* outer = OuterWindow(map);
    outer->resize(outer->size() + QSize(700, 550));
    QApplication::processEvents();
    ASSERT_GT(TestAccess::Parts<GlassMapWindow>(*map).pct->width(), 900);
    const ScaleSet view = View(95, 20, 2.0f, 1.4f);
    // The name starts at the point: ink to its right and below that the image without names lacks.
    const double px = (60.0 - 95) / (20 - 95.0) * TestAccess::Parts<GlassMapWindow>(*map).pct->InnerWidthPixels();
    const double py = (1.60 - 2.0) / (1.4 - 2.0) * TestAccess::Parts<GlassMapWindow>(*map).pct->InnerHeightPixels();
    const QRect nameArea(static_cast<int>(px) + 2, static_cast<int>(py) + 1, 40, 10);
    Show(map, view);
    const QImage without = TestAccess::Parts<GlassMapWindow>(*map).pct->Image();
    TheShellState().glassNamesOption = true;
    Show(map, view);
    const QImage with = TestAccess::Parts<GlassMapWindow>(*map).pct->Image();
    int changed = 0;
    for (int y = nameArea.top(); y <= nameArea.bottom(); ++y)
        for (int x = nameArea.left(); x <= nameArea.right(); ++x) changed += with.pixel(x, y) != without.pixel(x, y);
    EXPECT_GT(changed, 5);
    TheShellState().glassNamesOption = false;

    // Blue family labels on type 1 at the standard lines; none on type 2 (the only blue point is
    // the extrapolated glass, off this view).
    const ScaleSet noExtra = View(95, 52, 2.0f, 1.4f);
    Show(map, noExtra);
    EXPECT_GT(BluishPixels(TestAccess::Parts<GlassMapWindow>(*map).pct->Image()), 50);
    TestAccess::Parts(*map).GraphType = 2;
    Show(map, View(95, 52, 0.72f, 0.5f));
    EXPECT_EQ(BluishPixels(TestAccess::Parts<GlassMapWindow>(*map).pct->Image()), 0);
}

TEST_F(GlassMapWindowTest, MarkersFollowTheGlassesWithoutARedraw) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    Show(map, View(95, 20, 2.0f, 1.4f));
    const int redraws = TestAccess::Parts<PlotWindow>(*map).RedrawCount;
    ExpectMarkerAt(map, TestAccess::Parts<GlassPlotWindow>(*map).pctPointer, 60, 1.60);
    // A new current glass moves the red cross and draws nothing.
    GoToGlassId(std::to_string(kB));
    ExpectMarkerAt(map, TestAccess::Parts<GlassPlotWindow>(*map).pctPointer, 40, 1.70);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*map).RedrawCount, redraws);
    // Out of view it waits above the plot.
    GoToGlassId(std::to_string(kC));
    TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale = View(65, 20, 2.0f, 1.4f);
    map->PlaceGlassMarkers(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale);
    ExpectParked(map, TestAccess::Parts<GlassPlotWindow>(*map).pctPointer);
    TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale = View(95, 20, 2.0f, 1.4f);

    // No second glass: parked; a second glass in the selection: the green cross on it.
    map->PlaceGlassMarkers(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale);
    ExpectParked(map, TestAccess::Parts<GlassPlotWindow>(*map).pctBookMark);
    TheCatalogueState().doubletPower = 2.0f;
    RightClickAt(map, 40, 1.70);
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassID, kB);
    ExpectMarkerAt(map, TestAccess::Parts<GlassPlotWindow>(*map).pctBookMark, 40, 1.70);

    // Tags: each slot's circle on its glass, hidden on an empty slot; moved by "40" alone.
    TheCatalogueState().taggedGlasses[1] = TheCatalogueState().glassCache.Record(GlassIdIndex(kA));
    map->Post(ViewMessage::SmTaggedGlasses);
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*map).shpTagGlass[0]->isHidden());
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*map).shpTagGlass[1]->isHidden());
    ExpectMarkerAt(map, TestAccess::Parts<GlassPlotWindow>(*map).shpTagGlass[1], 60, 1.60);
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*map).shpTagGlass[2]->isHidden());
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*map).RedrawCount, redraws);

    // The crosses blink.
    const bool shown = TestAccess::Parts<GlassPlotWindow>(*map).pctPointer->isVisible();
    map->BlinkTimer();
    EXPECT_NE(TestAccess::Parts<GlassPlotWindow>(*map).pctPointer->isVisible(), shown);
}

TEST_F(GlassMapWindowTest, AStoredGraphTypeOutsideTheFiveFallsBackToTheFirst) {
    SaveUserSetting("GraphType", "NdVd", "7");
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->PlotType(), 1);
    EXPECT_EQ(TestAccess::Parts(*map).cmbGraphType->ListIndex(), 0);
    EXPECT_EQ(GetUserSetting("GraphType", "NdVd", ""), "1");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left, PlotScalesOf(1).Sets[1].Left);
    // A pick is stored and opens on its own default view with one redraw.
    const int redraws = TestAccess::Parts<PlotWindow>(*map).RedrawCount;
    TestAccess::Parts(*map).cmbGraphType->SetListIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(map->PlotType(), 3);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*map).RedrawCount, redraws + 1);
    EXPECT_EQ(GetUserSetting("GraphType", "NdVd", ""), "3");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left, PlotScalesOf(3).Sets[1].Left);
    EXPECT_EQ(map->Caption(), "nd : 1/Vd");
}

TEST_F(GlassMapWindowTest, ALeftClickMakesTheNearestGlassCurrentInEveryMap) {
    GraphNdVd* map = OpenNdVd();
    GraphPartialDispersion* pgf = OpenPgF();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(pgf, nullptr);
    Show(map, View(95, 20, 2.0f, 1.4f));
    Show(pgf, View(95, 20, 0.65f, 0.45f));
    const int redraws =
        TestAccess::Parts<PlotWindow>(*map).RedrawCount + TestAccess::Parts<PlotWindow>(*pgf).RedrawCount;
    LeftClickAt(map, 40.5f, 1.702f);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, kB);
    ExpectMarkerAt(pgf, TestAccess::Parts<GlassPlotWindow>(*pgf).pctPointer, 40, 0.58f);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*map).RedrawCount + TestAccess::Parts<PlotWindow>(*pgf).RedrawCount,
              redraws);
    // Of two glasses equally near, the later in the selection; far from any glass, nothing.
    LeftClickAt(map, 60.75f, 1.60f);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, kTwinA);
    LeftClickAt(map, 85, 1.9f);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, kTwinA);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(GlassMapWindowTest, ARightClickAsksForThePowerUntilItIsUsable) {
    GraphNdVd* map = OpenNdVd();
    GraphPartialDispersion* pcs = OpenPCs();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(pcs, nullptr);
    Show(map, View(95, 20, 2.0f, 1.4f));
    // A refused answer is followed by a message saying so, which the script answers with OK.
    static const char* const kOk = "<OK>";
    const std::string noNumber = "The doublet power must be a number.";
    const std::string outOfRange = DoubletPowerRangeMessage();
    struct Case {
        std::vector<const char*> answers;  // nullptr: Cancel
        bool comma;
        float power;  // 0: no doublet, the second glass cleared
        int prompts;  // boxes shown, the messages included
        std::string refusal;  // the message after the first answer, when it is refused
    };
    const Case cases[] = {
        {{"2"}, false, 2.0f, 1, ""},
        {{"0,5"}, true, 0.5f, 1, ""},
        {{"2.5"}, true, 2.5f, 1, ""},
        {{" -1.5 "}, false, -1.5f, 1, ""},
        {{"1e6"}, false, 1e6f, 1, ""},  // the range's ends
        {{"-0.001"}, false, -0.001f, 1, ""},
        {{"abc", kOk, nullptr}, false, 0.0f, 3, noNumber},
        {{"2abc"}, false, 2.0f, 1, ""},  // as the power boxes take it
        {{"5a6", kOk, "0"}, false, 0.0f, 3, noNumber},
        {{"1e40", kOk, "3"}, false, 3.0f, 3, outOfRange},
        {{"1e308", kOk, "4"}, false, 4.0f, 3, outOfRange},  // a number, too large to hold
        {{"1e-38", kOk, nullptr}, false, 0.0f, 3, outOfRange},  // too small: never a power of .0
        {{"1e-37", kOk, ""}, false, 0.0f, 3, outOfRange},
        {{"0"}, false, 0.0f, 1, ""},
        {{""}, false, 0.0f, 1, ""},
        {{nullptr}, false, 0.0f, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.front() ? c.answers.front() : "Cancel");
        TheCatalogueState().doubletPower = 0.0f;
        ClearGlassRecord(TheCatalogueState().otherGlass);
        UserNumberLocale() = c.comma ? NumberLocale::Separator(",") : NumberLocale::Invariant();
        NewBoxes();
        for (const char* a : c.answers) {
            if (a == kOk)
                boxes->Answer(mb::OK);
            else if (a)
                boxes->AnswerText(a);
            else
                boxes->Answer(mb::Cancel);
        }
        RightClickAt(map, 40, 1.70f);
        ASSERT_EQ(static_cast<int>(boxes->Shown().size()), c.prompts);
        if (c.prompts == 3) {
            EXPECT_EQ(boxes->Shown()[1].text.toStdString(), c.refusal);
            EXPECT_EQ(boxes->Shown()[2].text, "Enter power (K) for doublet");
        }
        EXPECT_EQ(boxes->Shown().front().text, "Enter power (K) for doublet");
        EXPECT_FLOAT_EQ(TheCatalogueState().doubletPower, c.power);
        if (c.power != 0.0f) {
            EXPECT_EQ(TheCatalogueState().otherGlass.GlassID, kB);
            EXPECT_FALSE(TestAccess::Parts(window->Tools())
                             .grpGraph(graphitem::DoubletGraph)
                             ->isHidden());  // the doublet graph is offered
            // The other open map's green cross moved to the glass.
            ExpectMarkerAt(pcs, TestAccess::Parts<GlassPlotWindow>(*pcs).pctBookMark, 40,
                           static_cast<float>(PlotValuesOf(TheCatalogueState().otherGlass).PCs));
        } else {
            EXPECT_LT(TheCatalogueState().otherGlass.GlassID, 1);  // never a second glass without a power
        }
    }
    UserNumberLocale() = NumberLocale::Invariant();
    // With a power set there is no prompt.
    TheCatalogueState().doubletPower = 2.0f;
    NewBoxes();
    RightClickAt(map, 60, 1.60f);
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassID, kA);
}

TEST_F(GlassMapWindowTest, ThePopupComesOnARightClickAwayFromEveryGlass) {
    GraphPartialDispersion* pgf = OpenPgF();
    ASSERT_NE(pgf, nullptr);
    std::vector<QWidget*> popups;
    ShellPortDouble port;
    port.graphPopup = [&](QWidget* w) { popups.push_back(w); };
    Show(pgf, View(95, 20, 0.65f, 0.45f));
    LeftClickAt(pgf, 80, 0.5f);
    EXPECT_TRUE(popups.empty());
    RightClickAt(pgf, 80, 0.5f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], pgf);
    // A right press and release 0.2 apart in V is a drag: no popup, no second glass; 0.1 apart
    // is a click.
    pgf->PlotMouseDown(mouse::Right, 80.0f, 0.5f);
    pgf->PlotMouseUp(mouse::Right, 80.2f, 0.5f);
    pgf->PlotClick();
    EXPECT_EQ(popups.size(), 1u);
    pgf->PlotMouseDown(mouse::Right, 80.0f, 0.5f);
    pgf->PlotMouseUp(mouse::Right, 80.0625f, 0.5f);
    pgf->PlotClick();
    EXPECT_EQ(popups.size(), 2u);
    // A right press on the y-title picture of a partial-dispersion map opens it too.
    QTest::mousePress(TestAccess::Parts<GlassPlotWindow>(*pgf).pctLabel, Qt::RightButton);
    EXPECT_EQ(popups.size(), 3u);
    EXPECT_LT(TheCatalogueState().otherGlass.GlassID, 1);
}

TEST_F(GlassMapWindowTest, TheRubberBandZoomsOnlyBeyondTheSmallestSpansAndLeavesNoTrace) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    const ScaleSet start = TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale;
    const int redraws = TestAccess::Parts<PlotWindow>(*map).RedrawCount;
    const QImage before = TestAccess::Parts<GlassMapWindow>(*map).pct->Image();
    // 30 wide but 0.0005 high: a click at the release point (no glass there).
    Band(map, 60, 1.8f, 30, 1.8005f);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale, start);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*map).RedrawCount, redraws);
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*map).pct->Shown(), before);
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*map).pct->Image(), before);
    EXPECT_FALSE(map->IsZoomed());
    // A real band zooms to its rectangle with the larger V on the left.
    Band(map, 45, 1.5f, 65, 1.75f);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left, 65);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Right, 45);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Top, 1.75f);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Bottom, 1.5f);
    EXPECT_TRUE(map->IsZoomed());
    EXPECT_TRUE(TestAccess::Parts(*map).cmbGraphType->isHidden());
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->hscrPan->isHidden());
    EXPECT_EQ(TestAccess::Parts<GlassMapWindow>(*map).pct->Shown(),
              TestAccess::Parts<GlassMapWindow>(*map).pct->Image());
    // The bars pan to both ends of the full extents and keep the view's size.
    const FullExtents full = PlotTypeFullExtents(1);
    TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->hscrPan->setValue(0);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left, full.Left);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left -
                        TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Right,
                    20.0f);
    TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->hscrPan->setValue(kPanBarMax);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Right, full.Right);
    TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->vscrPan->setValue(kPanBarMax);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Bottom, full.Bottom);
    TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->vscrPan->setValue(0);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Top, full.Top);
    // A band released outside the picture stays within the full extents.
    Band(map, TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left - 1,
         TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Top - 0.01f,
         TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left + 50, 0.0f);
    EXPECT_LE(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Left, full.Left);
    EXPECT_GE(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale.Bottom, full.Bottom);
    // Resize: the default view and the unzoomed controls.
    map->ResizeClick();
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*map).CurrentScale, start);
    EXPECT_FALSE(map->IsZoomed());
    EXPECT_FALSE(TestAccess::Parts(*map).cmbGraphType->isHidden());
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*map).zoomPan->hscrPan->isHidden());
}

TEST_F(GlassMapWindowTest, ZoomButtonsStopAtTheSmallestSpan) {
    GraphNdVd* map = OpenNdVd();
    ASSERT_NE(map, nullptr);
    // A band just above the smallest spans (0.1 by 0.001) of type 1.
    Band(map, 60.0f, 1.6f, 60.12f, 1.6012f);
    ASSERT_TRUE(map->IsZoomed());
    int redraws = TestAccess::Parts<PlotWindow>(*map).RedrawCount;
    map->ZoomOutClick();
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*map).RedrawCount, redraws + 1);
    redraws = TestAccess::Parts<PlotWindow>(*map).RedrawCount;
    map->ZoomInClick();  // back to 0.12 by 0.0012
    map->ZoomInClick();  // from above the spans: allowed, to 0.08 by 0.0008
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*map).RedrawCount, redraws + 2);
    EXPECT_TRUE(boxes->Shown().empty());
    map->ZoomInClick();  // below the spans now: refused
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*map).RedrawCount, redraws + 2);
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().text, "Limit on zoom in has been reached.");
}

TEST_F(GlassMapWindowTest, PartialDispersionMapsDrawTheirNormalLines) {
    GraphPartialDispersion* pcs = OpenPCs();
    GraphPartialDispersion* pgf = OpenPgF();
    ASSERT_NE(pcs, nullptr);
    ASSERT_NE(pgf, nullptr);
    ASSERT_TRUE(TestAccess::Parts<GraphPartialDispersion>(*pcs).DrawnNormalLine);
    EXPECT_DOUBLE_EQ(TestAccess::Parts<GraphPartialDispersion>(*pcs).DrawnNormalLine->b, 0.002331);
    EXPECT_DOUBLE_EQ(TestAccess::Parts<GraphPartialDispersion>(*pgf).DrawnNormalLine->a, 0.6438);
    EXPECT_EQ(pcs->Caption(), "PCs : Vd");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pcs).CurrentScale.Left, PlotScalesOf(6).Sets[1].Left);

    // VLong moved off s: P(Long, VLong) at catalogue Vd, the line through K7 and F2, set 3.
    AnalysisWavelengths& a = TheCatalogueState().analysis;
    MakeSpectralLine(900.0f, a.VLong);
    UpdateStandardLineFlags();
    RecomputeAllGlasses();
    Notify(ViewEvent::WavelengthsChanged);
    const GlassRecord& k7 = TheCatalogueState().referenceGlasses[0];
    const GlassRecord& f2 = TheCatalogueState().referenceGlasses[1];
    ASSERT_TRUE(TestAccess::Parts<GraphPartialDispersion>(*pcs).DrawnNormalLine);
    const double b = (k7.P0 - f2.P0) / (static_cast<double>(k7.VAnalysis) - f2.VAnalysis);
    EXPECT_NEAR(TestAccess::Parts<GraphPartialDispersion>(*pcs).DrawnNormalLine->b, b, 1e-9);
    EXPECT_NEAR(TestAccess::Parts<GraphPartialDispersion>(*pcs).DrawnNormalLine->a, k7.P0 - k7.VAnalysis * b, 1e-9);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pcs).CurrentScale.Left, PlotScalesOf(6).Sets[3].Left);
    const int p = GlassIdIndex(kA) - 1;
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassMapWindow>(*pcs).PlottedX[static_cast<std::size_t>(p)], 60.0f);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassMapWindow>(*pcs).PlottedY[static_cast<std::size_t>(p)],
                    static_cast<float>(TheCatalogueState().glassCache.Record(p + 1).P0));
    EXPECT_DOUBLE_EQ(TestAccess::Parts<GraphPartialDispersion>(*pgf).DrawnNormalLine->a, 0.6438);  // P(g,F) keeps its lines

    // The e-line system: the e-line scale set.
    const NamedLineIndex& n = TheCatalogueState().namedLines;
    auto wave = [](int pos) { return static_cast<float>(TheCatalogueState().lineTable[pos].Wave); };
    MakeSpectralLine(wave(n.s), a.VLong);
    MakeSpectralLine(wave(n.CPrime), a.Long);
    MakeSpectralLine(wave(n.e), a.Mid);
    MakeSpectralLine(wave(n.FPrime), a.Short);
    MakeSpectralLine(wave(n.g), a.VShort);
    UpdateStandardLineFlags();
    RecomputeAllGlasses();
    Notify(ViewEvent::WavelengthsChanged);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pgf).CurrentScale.Left, PlotScalesOf(9).ELine.Left);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*pgf).CurrentScale.Top, PlotScalesOf(9).ELine.Top);
    ASSERT_TRUE(TestAccess::Parts<GraphPartialDispersion>(*pgf).DrawnNormalLine);
    const double bE = (k7.P3 - f2.P3) / (static_cast<double>(k7.VAnalysis) - f2.VAnalysis);
    EXPECT_NEAR(TestAccess::Parts<GraphPartialDispersion>(*pgf).DrawnNormalLine->b, bE, 1e-9);
    EXPECT_LT(bE, 0.0);  // P(g,F) still rises where V falls
}

TEST_F(GlassMapWindowTest, EachMapRedrawsOnceForANewSelectionAndLeavesOthersMessages) {
    GraphPartialDispersion* pcs = OpenPCs();
    GraphPartialDispersion* pdc = OpenPdC();
    ASSERT_NE(pcs, nullptr);
    ASSERT_NE(pdc, nullptr);
    const int redraws = TestAccess::Parts<PlotWindow>(*pcs).RedrawCount;
    Notify(ViewEvent::NewSelection);
    EXPECT_EQ(pcs->Unhandled(), ViewMessage::None);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*pcs).RedrawCount, redraws + 1);
    // A message of the selection table's is no map's.
    pcs->Post(ViewMessage::ShowCurrentGlass);
    EXPECT_EQ(pcs->Unhandled(), ViewMessage::ShowCurrentGlass);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*pcs).RedrawCount, redraws + 1);
    // A resize that keeps the plot's size draws nothing.
    const int pdcRedraws = TestAccess::Parts<PlotWindow>(*pdc).RedrawCount;
    QResizeEvent same(pdc->size(), pdc->size());
    QApplication::sendEvent(pdc, &same);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*pdc).RedrawCount, pdcRedraws);
    // Crosses stay while the selection is changing.
    const MarkerPlace before = Placed(pcs, TestAccess::Parts<GlassPlotWindow>(*pcs).pctPointer);
    TheShellState().selectionChanging = true;
    GoToGlassId(std::to_string(kB));
    TheShellState().selectionChanging = false;
    EXPECT_EQ(Placed(pcs, TestAccess::Parts<GlassPlotWindow>(*pcs).pctPointer).left, before.left);
}

TEST_F(GlassMapWindowTest, HoverNamesTheGlassUnderTheMouse) {
    // Armed at load, the P(g,F) map's hover timer looks at (0, 0) once and blanks the panel. Its
    // tick is delivered here, before any event runs, rather than waited for.
    GraphMenuCommand(graphitem::PgFVd);
    auto* pgf = dynamic_cast<GraphPartialDispersion*>(OpenSingleWindow("GraphPgFVd"));
    ASSERT_NE(pgf, nullptr);
    ASSERT_TRUE(TestAccess::Parts<GlassPlotWindow>(*pgf).Timer2->isActive()) << "armed at load";
    TestAccess::Parts(window->Status()).pnlCurrGlass->SetCaption("stale");
    QMetaObject::invokeMethod(TestAccess::Parts<GlassPlotWindow>(*pgf).Timer2, "timeout", Qt::DirectConnection);
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "");
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*pgf).Timer2->isActive()) << "once";
    QApplication::processEvents();
    boxes->Clear();  // the one-time tip on the plots' keys
    Show(pgf, View(95, 20, 0.65f, 0.45f));
    pgf->PlotMouseMove(0, 40.2f, 0.581f);
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrX->Caption().toStdString(),
              TestAccess::Parts<GlassPlotWindow>(*pgf).LastYAxisName);
    EXPECT_EQ(TestAccess::Parts(window->Status()).lblCurrY->Caption(), "40.2");
    pgf->HoverTimer();
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "GLASS B");
    pgf->PlotMouseMove(0, 50.1f, 0.56f);
    pgf->HoverTimer();
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "EXTRA [Extrapolated]");
}

}  // namespace
}  // namespace orv::test
