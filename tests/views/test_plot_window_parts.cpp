// What the plot windows share, on small stand-in windows: when a plot window lays itself out and
// draws (PlotWindow, GlassPlotWindow), where the glass plots' popup and read-out clearing come
// from, the graphs' rubber band and plot layout (GraphParts), and the twips box of the layouts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "tests/support/ShellPortDouble.h"
#include "views/widgets/GlassPlotParts.h"
#include "views/widgets/GlassPlotWindow.h"
#include "views/widgets/GraphParts.h"
#include "views/widgets/PlotWindow.h"
#include "tests/support/TestAccess.h"
#include "views/widgets/TwipsBox.h"

namespace orv::test {
namespace {

// A plot window reduced to its picture, which it lays out over its inner area but for a margin
// (where a press reaches the window itself); it draws, as the real ones do, only while visible.
class StandInPlot : public PlotWindow {
public:
    StandInPlot() : PlotWindow(nullptr), plot(new PictureBox(this)) {}

    void SetLoading(bool loading) { SetFormLoading(loading); }
    bool Undrawn() const { return NeedsDrawing(); }

    PictureBox* const plot;
    int layouts = 0;

protected:
    const QWidget* PlotPicture() const override { return plot; }
    void FormResize() override {
        ++layouts;
        plot->setGeometry(rect().adjusted(0, 0, -40, -40));
        if (isVisible())
            NoteRedrawn();
        else
            NoteRedrawMissed();
    }
    bool OnMessage(ViewMessage) override { return false; }
};

// A glass plot window on the plot area the real ones build, recording what reaches its handlers.
class StandInGlassPlot : public GlassPlotWindow {
public:
    explicit StandInGlassPlot(bool titlePopup) : GlassPlotWindow(nullptr) {
        BuildGlassPlotArea(*this, ShapeMarker::Square,
                           {frame, plot, pctPointer, pctBookMark, shpTagGlass, pnlY, limitsX});
        pctLabel = NewVerticalTitle(frame, {240, 2280, 225, 1215});
        MakeScaleButton(frame);
        MakeZoomPan(frame, {});
        UsePlotArea(frame, plot, titlePopup);
        MakeTimers(100);
    }

    void RedrawPlot() override {
        if (!isVisible()) {
            NoteRedrawMissed();
            return;
        }
        ++redraws;
        NoteRedrawn();
    }
    void LayoutPlotWindow() override {
        LayOutGlassPlotArea(frame, plot, pnlY, limitsX, zoomPan->comResize, PixelsToTwipsX(width()),
                            PixelsToTwipsY(height()), TwipsPerPixelY());
    }
    void PlaceGlassMarkers() override { calls.push_back("markers"); }
    void PlaceTaggedGlassMarkers() override { calls.push_back("tags"); }
    void PlotMouseMove(int, double, double) override { calls.push_back("move"); }
    void PlotMouseUp(int, double, double) override { calls.push_back("up"); }
    void PlotClick() override { calls.push_back("click"); }
    void BlinkTimer() override { calls.push_back("blink"); }
    void HoverTimer() override { calls.push_back("hover"); }
    void ScaleClick() override { calls.push_back("scale"); }
    void HPanChange() override { calls.push_back("hpan"); }
    void VPanChange() override { calls.push_back("vpan"); }

    // The window's own parts of the plot area; the others are its base's.
    QFrame* frame = nullptr;
    PictureBox* plot = nullptr;
    Panel3D* limitsX[2] = {};
    bool zoomChangesView = true;  // what ZoomViewIn and ZoomViewOut answer
    int redraws = 0;
    std::vector<bool> markersAfterResize;  // the sizeChanged of each call
    std::vector<std::string> calls;

protected:
    void PlaceMarkersAfterResize(bool sizeChanged) override { markersAfterResize.push_back(sizeChanged); }
    void LoadDefaultView() override { calls.push_back("default view"); }
    bool ZoomViewIn() override { return Zoom("zoom in"); }
    bool ZoomViewOut() override { return Zoom("zoom out"); }
    void PlotDataChanged() override { calls.push_back("data"); }
    void ShowZoomedControls(bool zoomed) override { calls.push_back(zoomed ? "zoomed" : "unzoomed"); }

private:
    // The zoom notes whether the pan bars' changes were ignored while it ran.
    bool Zoom(const std::string& what) {
        calls.push_back(what + (zoomPan->IsLocked() ? ", bars locked" : ""));
        return zoomChangesView;
    }
};

void Settle() { QApplication::processEvents(); }

// A window shown, and again after a resize while it was hidden (behind a maximised window): it
// lays itself out and draws at its new size; shown again at the size of its drawing it draws
// nothing, and while its load runs a resize lays nothing out.
TEST(PlotWindowTest, DrawsWhenItShowsWithoutADrawingAtItsSizeAndNotWhileLoading) {
    StandInPlot w;
    w.resize(300, 200);
    w.show();
    Settle();
    EXPECT_GE(TestAccess::Parts<PlotWindow>(w).RedrawCount, 1);
    EXPECT_FALSE(w.Undrawn());

    int redraws = TestAccess::Parts<PlotWindow>(w).RedrawCount;
    w.hide();
    w.show();
    Settle();
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(w).RedrawCount, redraws) << "shown again at the size of its drawing";

    w.hide();
    w.resize(420, 310);
    Settle();
    redraws = TestAccess::Parts<PlotWindow>(w).RedrawCount;
    w.show();
    Settle();
    EXPECT_GT(TestAccess::Parts<PlotWindow>(w).RedrawCount, redraws);
    EXPECT_EQ(w.plot->size(), QSize(380, 270));
    EXPECT_FALSE(w.Undrawn());

    const int layouts = w.layouts;
    w.SetLoading(true);
    w.resize(460, 330);
    Settle();
    EXPECT_EQ(w.layouts, layouts);
    w.SetLoading(false);
    w.resize(480, 340);
    Settle();
    EXPECT_EQ(w.layouts, layouts + 1);
    EXPECT_EQ(w.plot->size(), QSize(440, 300));
}

TEST(PlotWindowTest, ARightPressOffThePlotOpensTheGraphPopup) {
    StandInPlot w;
    w.resize(300, 200);
    w.show();
    Settle();
    ShellPortDouble port;
    std::vector<QWidget*> popups;
    port.graphPopup = [&](QWidget* window) { popups.push_back(window); };
    const QPoint offPlot(w.width() - 10, w.height() - 10);
    QTest::mousePress(&w, Qt::LeftButton, {}, offPlot);
    QTest::mousePress(&w, Qt::MiddleButton, {}, offPlot);
    EXPECT_TRUE(popups.empty());
    QTest::mousePress(&w, Qt::RightButton, {}, offPlot);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], &w);
}

// A resize draws only where the picture changed size (or has no drawing), places the markers
// every time saying which, and gives the window back its painting.
TEST(GlassPlotWindowTest, AResizeDrawsOnlyWhereThePictureChangedSizeAndAlwaysPlacesTheMarkers) {
    StandInGlassPlot w(true);
    w.resize(400, 300);
    w.show();
    Settle();
    ASSERT_GE(w.redraws, 1);
    ASSERT_FALSE(w.markersAfterResize.empty());
    const int redraws = w.redraws;
    w.markersAfterResize.clear();

    QResizeEvent same(w.size(), w.size());
    QApplication::sendEvent(&w, &same);
    EXPECT_EQ(w.redraws, redraws);
    EXPECT_EQ(w.markersAfterResize, std::vector<bool>{false});
    EXPECT_TRUE(w.updatesEnabled());

    const QSize before = w.plot->size();
    w.resize(460, 330);
    Settle();
    EXPECT_NE(w.plot->size(), before);
    EXPECT_EQ(w.redraws, redraws + 1);
    ASSERT_FALSE(w.markersAfterResize.empty());
    EXPECT_TRUE(w.markersAfterResize.back());
    EXPECT_TRUE(w.updatesEnabled());
}

// A right press on the vertical title opens the popup where the window asks for it; the mouse
// over the frame clears the read-out's glass name, the mouse over the plot goes to its handler.
TEST(GlassPlotWindowTest, TheTitleOpensThePopupWhereAskedAndOffThePlotTheNameGoes) {
    for (const bool titlePopup : {true, false}) {
        SCOPED_TRACE(titlePopup);
        StandInGlassPlot w(titlePopup);
        w.resize(400, 300);
        w.show();
        Settle();
        ShellPortDouble port;
        int popups = 0;
        std::vector<std::string> captions;
        port.graphPopup = [&](QWidget* window) { popups += window == &w; };
        port.currentGlassCaption = [&](const std::string& text) { captions.push_back(text); };

        PictureBox* yTitle = TestAccess::Parts<GlassPlotWindow>(w).pctLabel;
        QTest::mousePress(yTitle, Qt::LeftButton);
        EXPECT_EQ(popups, 0);
        QTest::mousePress(yTitle, Qt::RightButton);
        EXPECT_EQ(popups, titlePopup ? 1 : 0);

        QMouseEvent onFrame(QEvent::MouseMove, QPointF(5, 5), w.frame->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.frame, &onFrame);
        EXPECT_FALSE(captions.empty());
        EXPECT_EQ(captions, std::vector<std::string>(captions.size(), ""));
        captions.clear();
        QMouseEvent onPlot(QEvent::MouseMove, QPointF(5, 5), w.plot->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                           Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.plot, &onPlot);
        EXPECT_TRUE(captions.empty());
        EXPECT_EQ(w.calls, std::vector<std::string>{"move"});
    }
}

// Each of the plot's mouse signals and each timer reaches its own handler; the hover timer runs
// once.
TEST(GlassPlotWindowTest, ThePlotsMouseAndTheTimersReachTheirHandlers) {
    StandInGlassPlot w(true);
    w.resize(400, 300);
    w.show();
    Settle();
    emit w.plot->MouseMove(0, 0, 1.0, 2.0);
    emit w.plot->MouseUp(mouse::Right, 0, 1.0, 2.0);
    emit w.plot->Click();
    const GlassPlotWindowParts& parts = TestAccess::Parts<GlassPlotWindow>(w);
    QMetaObject::invokeMethod(parts.Timer1, "timeout", Qt::DirectConnection);
    QMetaObject::invokeMethod(parts.Timer2, "timeout", Qt::DirectConnection);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"move", "up", "click", "blink", "hover"}));
    EXPECT_FALSE(parts.Timer1->isSingleShot());
    EXPECT_TRUE(parts.Timer2->isSingleShot());
}

// The Scale button, the zoom block and the notices run the window's own steps: a zoom with the
// bars locked, drawn again only when the view changed; Resize with the zoom controls hidden and the
// default view drawn; a notice that no glass plot takes stays unhandled.
TEST(GlassPlotWindowTest, TheButtonsAndTheNoticesRunTheWindowsSteps) {
    StandInGlassPlot w(true);
    w.resize(400, 300);
    w.show();
    Settle();
    GlassPlotWindowParts& parts = TestAccess::Parts<GlassPlotWindow>(w);
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> calls;
        int redraws;
    };
    const Case cases[] = {
        {"Scale", [&] { parts.comScale->click(); }, {"scale"}, 0},
        {"pan bars",
         [&] {
             parts.zoomPan->hscrPan->setValue(500);
             parts.zoomPan->vscrPan->setValue(700);
         },
         {"hpan", "vpan"},
         0},
        {"zoom in", [&] { parts.zoomPan->comZoomIn->click(); }, {"zoom in, bars locked"}, 1},
        {"zoom out", [&] { parts.zoomPan->comZoomOut->click(); }, {"zoom out, bars locked"}, 1},
        {"zoom in at the limit",
         [&] {
             w.zoomChangesView = false;
             parts.zoomPan->comZoomIn->click();
         },
         {"zoom in, bars locked"},
         0},
        {"Resize",
         [&] {
             parts.zoomPan->ShowZoomControls(true);
             parts.zoomPan->comResize->click();
         },
         {"unzoomed", "default view"},
         1},
        {"Update", [&] { w.Post(ViewMessage::Update); }, {"data"}, 1},
        {"UpdatePointer", [&] { w.Post(ViewMessage::UpdatePointer); }, {"markers"}, 0},
        {"ReScale", [&] { w.Post(ViewMessage::ReScale); }, {"data", "default view"}, 1},
        {"SmTaggedGlasses", [&] { w.Post(ViewMessage::SmTaggedGlasses); }, {"tags"}, 0},
        {"ShowGrid", [&] { w.Post(ViewMessage::ShowGrid); }, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.calls.clear();
        const int redraws = w.redraws;
        c.act();
        EXPECT_EQ(w.calls, c.calls);
        EXPECT_EQ(w.redraws - redraws, c.redraws);
    }
    EXPECT_FALSE(w.IsZoomed()) << "Resize hides the zoom controls";
    EXPECT_EQ(w.Unhandled(), ViewMessage::ShowGrid);
}

int ScreenLayerPixels(const PictureBox& p) {
    const QImage shown = p.Shown();
    const QImage image = p.Image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (shown.pixel(x, y) & 0xFFFFFF) != (image.pixel(x, y) & 0xFFFFFF);
    return n;
}

// The band shows on the screen layer while dragged, never in the image, and is gone after the
// release, which leaves the picture's usual pen whatever pen it found.
TEST(GraphBandTest, ShowsWhileDraggedLeavesNoTraceAndHandsBackTheUsualPen) {
    PictureBox p;
    p.resize(200, 120);
    p.SetBackColor(0xFFFFFF);
    p.Scale(0, 100, 100, 0);
    p.SetAutoRedraw(true);
    p.Line(10, 10, 90, 90, 0x0000FF);
    p.SetAutoRedraw(false);
    const QImage image = p.Image();
    p.SetForeColor(0x00FF00);
    p.SetDrawStyle(drawstyle::Dot);

    GraphBand band;
    EXPECT_FALSE(band.Active());
    band.Start(p, 20, 30, 1.001, 1.001);
    EXPECT_TRUE(band.Active());
    band.Drag(p, 60, 70);
    EXPECT_GT(ScreenLayerPixels(p), 0);
    band.Drag(p, 80, 50);
    EXPECT_GT(ScreenLayerPixels(p), 0);
    band.End(p);
    EXPECT_FALSE(band.Active());
    EXPECT_DOUBLE_EQ(band.StartX(), 20);
    EXPECT_DOUBLE_EQ(band.StartY(), 30);
    EXPECT_EQ(ScreenLayerPixels(p), 0);
    EXPECT_EQ(p.Image(), image);
    EXPECT_EQ(p.ForeColor(), 0x000000u);
    EXPECT_EQ(p.DrawStyle(), drawstyle::Solid);
    EXPECT_EQ(p.DrawMode(), drawmode::CopyPen);
    EXPECT_EQ(p.DrawWidth(), 1);
}

// The plot fills the frame but the limit panels' room, never below a pixel; the panels, the Resize
// button and the titles keep to its edges.
TEST(GraphAreaTest, ThePlotFillsTheFrameAndTheControlsKeepToItsEdges) {
    QWidget frame;
    auto* plot = new PictureBox(&frame);
    Panel3D* limitsY[2] = {new Panel3D(&frame), new Panel3D(&frame)};
    Panel3D* limitsX[2] = {new Panel3D(&frame), new Panel3D(&frame)};
    for (Panel3D* p : limitsY) p->setGeometry(4, 12, 53, 25);
    for (Panel3D* p : limitsX) p->setGeometry(60, 0, 49, 21);
    auto* resize = new QPushButton(&frame);
    resize->setGeometry(4, 0, 53, 21);
    auto* yTitle = new QWidget(&frame);
    yTitle->setGeometry(4, 0, 53, 25);
    auto* xTitle = new QWidget(&frame);
    xTitle->setGeometry(0, 0, 120, 21);
    const GraphArea area{plot, limitsY, limitsX, resize, yTitle, xTitle};

    EXPECT_TRUE(GraphAreaFits(area, 98, 50));
    EXPECT_FALSE(GraphAreaFits(area, 97, 50));
    EXPECT_FALSE(GraphAreaFits(area, 98, 49));

    const int xPanelTop = LayOutGraphArea(area, QPoint(60, 12), 500, 400);
    const QRect p = plot->geometry();
    EXPECT_EQ(p.topLeft(), QPoint(60, 12));
    EXPECT_EQ(p.width(), 434) << "the frame less 1.24 y-panel widths";
    EXPECT_EQ(p.height(), 358) << "the frame less two x-panel heights";
    EXPECT_EQ(limitsY[0]->geometry().bottom(), p.bottom());
    EXPECT_EQ(limitsY[1]->y(), 12) << "the top panel stays";
    EXPECT_GT(xPanelTop, p.bottom());
    EXPECT_LT(xPanelTop, p.bottom() + limitsX[0]->height());
    for (const QWidget* w : std::vector<const QWidget*>{limitsX[0], limitsX[1], resize, xTitle})
        EXPECT_EQ(w->y(), xPanelTop);
    EXPECT_EQ(limitsX[0]->geometry().right(), p.right());
    EXPECT_EQ(limitsX[1]->x(), 60);
    EXPECT_EQ(xTitle->x() + xTitle->width() / 2, p.x() + p.width() / 2);
    EXPECT_EQ(yTitle->y() + yTitle->height() / 2, p.y() + p.height() / 2);

    LayOutGraphArea(area, QPoint(60, 12), 50, 30);
    EXPECT_EQ(plot->size(), QSize(1, 1)) << "a frame too small still gets a picture";
}

// A layout step whose size comes out negative (a window too small) is skipped.
TEST(TwipsBoxTest, ANegativeSizeLeavesTheControlWhereItWas) {
    QWidget parent;
    auto* control = new QWidget(&parent);
    PlaceControl(control, 150, 300, 450, 600);
    const QRect placed = control->geometry();
    TwipsBox box = BoxOf(control);
    box.left += 150;
    for (const bool wide : {true, false}) {
        box.width = wide ? 450 : -15;
        box.height = wide ? -15 : 600;
        PutBox(control, box);
        EXPECT_EQ(control->geometry(), placed);
    }
    box.width = 300;
    box.height = 600;
    PutBox(control, box);
    EXPECT_EQ(control->geometry(), TwipsToPixels({300, 300, 300, 600}));
    EXPECT_DOUBLE_EQ(BoxOf(control).Right(), 600);
}

}  // namespace
}  // namespace orv::test
