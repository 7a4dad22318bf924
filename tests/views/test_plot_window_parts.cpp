// What the plot windows share, on small stand-in windows: when a plot window lays itself out and
// draws (PlotWindow, GlassPlotWindow), where the glass plots' popup and read-out clearing come
// from, and the twips box of the layouts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "tests/support/ShellPortDouble.h"
#include "views/widgets/GlassPlotParts.h"
#include "views/widgets/GlassPlotWindow.h"
#include "views/widgets/PlotWindow.h"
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
        BuildGlassPlotArea(*this, ShapeMarker::Square, {frame, plot, pointer, bookMark, tags, limitsY, limitsX});
        resizeButton = new QPushButton(frame);
        yTitle = NewVerticalTitle(frame, {240, 2280, 225, 1215});
        UsePlotArea(frame, plot, yTitle, titlePopup);
        MakeTimers(blink, hover, 100);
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
        LayOutGlassPlotArea(frame, plot, limitsY, limitsX, resizeButton, PixelsToTwipsX(width()),
                            PixelsToTwipsY(height()), TwipsPerPixelY());
    }
    void PlotMouseMove(int, double, double) override { calls.push_back("move"); }
    void PlotMouseUp(int, double, double) override { calls.push_back("up"); }
    void PlotClick() override { calls.push_back("click"); }
    void BlinkTimer() override { calls.push_back("blink"); }
    void HoverTimer() override { calls.push_back("hover"); }

    QFrame* frame = nullptr;
    PictureBox* plot = nullptr;
    PictureBox* pointer = nullptr;
    PictureBox* bookMark = nullptr;
    ShapeMarker* tags[3] = {};
    Panel3D* limitsY[2] = {};
    Panel3D* limitsX[2] = {};
    QPushButton* resizeButton = nullptr;
    PictureBox* yTitle = nullptr;
    QTimer* blink = nullptr;
    QTimer* hover = nullptr;
    int redraws = 0;
    std::vector<bool> markersAfterResize;  // the sizeChanged of each call
    std::vector<std::string> calls;

protected:
    void PlaceMarkersAfterResize(bool sizeChanged) override { markersAfterResize.push_back(sizeChanged); }
    bool OnMessage(ViewMessage) override { return false; }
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
    EXPECT_GE(w.RedrawCount(), 1);
    EXPECT_FALSE(w.Undrawn());

    int redraws = w.RedrawCount();
    w.hide();
    w.show();
    Settle();
    EXPECT_EQ(w.RedrawCount(), redraws) << "shown again at the size of its drawing";

    w.hide();
    w.resize(420, 310);
    Settle();
    redraws = w.RedrawCount();
    w.show();
    Settle();
    EXPECT_GT(w.RedrawCount(), redraws);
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

        QTest::mousePress(w.yTitle, Qt::LeftButton);
        EXPECT_EQ(popups, 0);
        QTest::mousePress(w.yTitle, Qt::RightButton);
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
    QMetaObject::invokeMethod(w.blink, "timeout", Qt::DirectConnection);
    QMetaObject::invokeMethod(w.hover, "timeout", Qt::DirectConnection);
    EXPECT_EQ(w.calls, (std::vector<std::string>{"move", "up", "click", "blink", "hover"}));
    EXPECT_FALSE(w.blink->isSingleShot());
    EXPECT_TRUE(w.hover->isSingleShot());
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
