// Zoom and pan: views narrowed and widened within the full extents, and the pan bars and the
// zoom-out button sized for them.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <stdexcept>
#include <string>

#include "ViewsFixture.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screen.h"
#include "views/widgets/PanBarWidgets.h"
#include "views/widgets/ZoomPanBlock.h"

namespace orv::test {
namespace {

// Fixture for the zoom tests: window records what each call sets instead of showing widgets, and
// FactoryView gives set 1 of a plot type's scale record, which the later tests treat as the full
// extents.
class PlotZoomTest : public ViewsTest {
protected:
    // Keeps each bar's last value, page step, single step and visibility, the zoom-out button's
    // visibility and a count of zoom-limit messages; a bar's value reads -1 until something sets
    // it.
    RecordingPanControls window;
    ScaleSet FactoryView(int type) { return PlotScalesOf(type).Sets[1]; }
};

TEST_F(PlotZoomTest, ZoomInFromTheNdVdFactoryView) {
    ScaleSet view = FactoryView(1);
    // Zoom in takes a sixth of the span off each side. For x, 95..20 (75 wide) loses 12.5 at each
    // end and becomes 82.5..32.5. For y, 2.1..1.4 shrinks to 0.7/1.5 about its centre 1.75. The
    // two trailing arguments are the smallest x and y spans allowed.
    ASSERT_TRUE(ZoomIn(1, window, view, 0.1f, 0.001f));
    EXPECT_EQ(view.Left, 82.5f);
    EXPECT_EQ(view.Right, 32.5f);
    EXPECT_NEAR(view.Top, 1.75 + 0.35 / 1.5, 1e-6);
    EXPECT_NEAR(view.Bottom, 1.75 - 0.35 / 1.5, 1e-6);
    for (const RecordingBar* bar : {&window.h, &window.v}) {
        EXPECT_TRUE(bar->visible);
        // The value places the view's left edge within the free travel (full span minus view span)
        // on a 0..10000 scale, so a centred view gives 5000. The page step is view span * 10000 /
        // free travel, here 50 * 10000 / 25 = 20000.
        EXPECT_EQ(bar->value, 5000);
        EXPECT_EQ(bar->large, 10000);  // 20000 computed, held at the bar's span
        // The single step is a tenth of the page step.
        EXPECT_EQ(bar->small, 1000);
    }
    EXPECT_TRUE(window.zoomOutVisible);

    // Second step: view width 33.33 against a free travel of 41.67.
    ASSERT_TRUE(ZoomIn(1, window, view, 0.1f, 0.001f));
    EXPECT_NEAR(view.Left, 57.5 + 50.0 / 3.0, 1e-4);
    EXPECT_NEAR(view.Right, 57.5 - 50.0 / 3.0, 1e-4);
    // 33.33 * 10000 / 41.67 = 8000, so the single step is 800. The view stays centred, so the
    // value stays 5000.
    EXPECT_EQ(window.h.large, 8000);
    EXPECT_EQ(window.h.small, 800);
    EXPECT_EQ(window.h.value, 5000);
}

TEST_F(PlotZoomTest, ZoomingOutReturnsExactlyToTheFactoryViewAndHidesTheBars) {
    const ScaleSet factory = FactoryView(1);
    ScaleSet view = factory;
    ASSERT_TRUE(ZoomIn(1, window, view, 0.1f, 0.001f));
    ASSERT_TRUE(ZoomIn(1, window, view, 0.1f, 0.001f));
    // Zoom out adds a quarter of the span to each side, which undoes taking a sixth off. 33.33
    // grows to 50 and then 50 to 75, so two steps return to the factory values exactly.
    ASSERT_TRUE(ZoomOut(1, window, view));
    ASSERT_TRUE(ZoomOut(1, window, view));
    EXPECT_EQ(view.Left, factory.Left);
    EXPECT_EQ(view.Right, factory.Right);
    EXPECT_EQ(view.Top, factory.Top);
    EXPECT_EQ(view.Bottom, factory.Bottom);
    // At the full extents both bars and the zoom-out button are hidden.
    EXPECT_FALSE(window.h.visible);
    EXPECT_FALSE(window.v.visible);
    EXPECT_FALSE(window.zoomOutVisible);
    // Further zooming out stays there.
    ASSERT_TRUE(ZoomOut(1, window, view));
    EXPECT_EQ(view.Left, 95.0f);
    EXPECT_EQ(view.Right, 20.0f);
}

TEST_F(PlotZoomTest, ZoomAtTheLimitShowsTheMessageAndKeepsTheView) {
    // x span below its minimum, y span still wide.
    ScaleSet view = View(0.5f, 0.50005f, 1060, 150);
    const ScaleSet before = view;
    // The x span is 0.00005 against a minimum of 0.0001, so zoom in refuses, leaves both spans as
    // they were and shows the limit message once.
    EXPECT_FALSE(ZoomIn(0, window, view, 0.0001f, 1.0f));
    EXPECT_EQ(view, before);
    EXPECT_EQ(window.zoomLimitsShown, 1);
    EXPECT_EQ(window.h.value, -1);  // bars untouched
    // A span equal to its minimum still zooms.
    ScaleSet atLimit = View(3, 4, 1.5f, 1.499f);
    // Spans of exactly 1 and 0.001 equal the minimums 1.0 and 0.001, so the check is strictly
    // below; the message count stays at one.
    EXPECT_TRUE(ZoomIn(10, window, atLimit, 1.0f, 0.001f));
    EXPECT_EQ(window.zoomLimitsShown, 1);
}

TEST_F(PlotZoomTest, BarValueZeroIsTheFullLeftWhicheverWayTheAxisRuns) {
    // Decreasing Abbe axis, view at its left (large V) side.
    ScaleSet decreasing = View(95, 57.5f, 2.1f, 1.75f);
    // The full x extent is 95..20, so a 37.5-wide view has a free travel of 37.5. Left edge 95
    // gives 0, and left edge 57.5 gives (95 - 57.5) * 10000 / 37.5 = 10000. The y bar counts down
    // from the top, 2.1, the same way.
    SetPanScales(1, window, decreasing);
    EXPECT_EQ(window.h.value, 0);
    EXPECT_EQ(window.v.value, 0);
    decreasing = View(57.5f, 20, 1.75f, 1.4f);
    SetPanScales(1, window, decreasing);
    EXPECT_EQ(window.h.value, 10000);
    EXPECT_EQ(window.v.value, 10000);
    EXPECT_TRUE(window.v.visible);

    // Increasing 1/V axis (0.01 .. 0.05), view at its left (small) side.
    ScaleSet increasing = View(0.01f, 0.02f, 2.1f, 1.4f);
    // On an increasing axis the bar also counts from the left end, here the smaller value: left
    // 0.01 is the minimum, giving 0.
    SetPanScales(3, window, increasing);
    EXPECT_EQ(window.h.value, 0);
    EXPECT_EQ(window.h.large, 3333);  // 0.01 * 10000 / 0.03
    EXPECT_EQ(window.h.small, 333);
    EXPECT_FALSE(window.v.visible);  // full height
    EXPECT_TRUE(window.zoomOutVisible);
}

TEST_F(PlotZoomTest, ViewWiderThanTheFullExtents) {
    // The e-line view of the P(d,C) map is taller than its set 1 (0.52..0.45 against 0.37..0.23).
    ScaleSet view = View(95, 20, 0.9f, 0.2f);
    // The view spans 0.7 in y against a full 0.14, so it is wider than the extents. The page step
    // is then 10 while the value stays within 0..10000, and x at full width hides its bar.
    SetPanScales(7, window, view);
    EXPECT_TRUE(window.v.visible);
    EXPECT_EQ(window.v.large, 10);
    EXPECT_GE(window.v.value, 0);
    EXPECT_LE(window.v.value, 10000);
    EXPECT_FALSE(window.h.visible);
    // Zoom out brings an over-wide span back to the extents rather than growing it.
    ASSERT_TRUE(ZoomOut(7, window, view));
    EXPECT_EQ(view.Top, 0.37f);
    EXPECT_EQ(view.Bottom, 0.23f);
}

TEST_F(PlotZoomTest, ZoomOutGrowsOnlyAwayFromAClampedSide) {
    ScaleSet view = View(95, 75, 2.1f, 1.9f);  // top-left corner of the n:V map
    // Each side would grow by a quarter of the span, 5 in x and 0.05 in y. The left and top
    // already sit at 95 and 2.1, so only the right moves, to 70, and the bottom, to 1.85.
    ASSERT_TRUE(ZoomOut(1, window, view));
    EXPECT_EQ(view.Left, 95.0f);
    EXPECT_EQ(view.Right, 70.0f);
    EXPECT_EQ(view.Top, 2.1f);
    EXPECT_NEAR(view.Bottom, 1.85, 1e-6);
}

TEST_F(PlotZoomTest, CustomWavebandExtentsApply) {
    // After wavelength 2 is moved to 550, five zoom-outs from one zoom-in end at 100..0 and go no
    // further, so those are the x extents in effect.
    MoveOne(2, 550.0f);
    ScaleSet view = PlotScalesOf(1).Sets[3];
    ASSERT_TRUE(ZoomIn(1, window, view, 0.1f, 0.001f));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(ZoomOut(1, window, view));
    EXPECT_EQ(view.Left, 100.0f);
    EXPECT_EQ(view.Right, 0.0f);
    EXPECT_FALSE(window.zoomOutVisible);
}

TEST_F(PlotZoomTest, PanScalesDoNothingWhileAnErrorIsPending) {
    bool pending = true;
    // errorPending is read on each call. While it returns true, SetPanScales leaves every bar
    // untouched, so the value stays -1.
    ThePlotFrameworkState().errorPending = [&] { return pending; };
    ScaleSet view = View(82.5f, 32.5f, 2.0f, 1.5f);
    SetPanScales(1, window, view);
    EXPECT_EQ(window.h.value, -1);
    pending = false;
    SetPanScales(1, window, view);
    EXPECT_EQ(window.h.value, 5000);
}

TEST_F(PlotZoomTest, PanScalesTrapTheirOwnErrors) {
    // A bar whose SetValue raises an overflow error, put in place of the horizontal bar.
    struct FailingBar : RecordingBar {
        void SetValue(int) override { RuntimeError::Raise(err::Overflow); }
    };
    struct FailingControls : RecordingPanControls {
        FailingBar failing;
        PanBarPort& HScrPan() override { return failing; }
    } failingWindow;
    std::string procedure;
    int number = 0;
    // With trapError installed, SetPanScales catches its own error and reports its procedure name
    // and the error number instead of throwing.
    ThePlotFrameworkState().trapError = [&](std::string_view p, int n, std::string_view) {
        procedure = p;
        number = n;
    };
    SetPanScales(1, failingWindow, View(82.5f, 32.5f, 2.0f, 1.5f));
    EXPECT_EQ(procedure, "SetPanScales");
    EXPECT_EQ(number, err::Overflow);
    // Without the convention installed the error reaches the caller.
    ThePlotFrameworkState().trapError = nullptr;
    EXPECT_THROW(SetPanScales(1, failingWindow, View(82.5f, 32.5f, 2.0f, 1.5f)), RuntimeError);
}

TEST_F(PlotZoomTest, CustomPlotZoomStaysWithinTheQuantityExtents) {
    PlotAxisSpec x;
    x.nAxisType = param::Abbe;
    PlotAxisSpec y;
    y.nAxisType = param::PLongVLong;
    y.bRelDisp = true;
    // Relative P(C,s) at the standard lines: -0.071 .. 0.028, larger at the top.
    ScaleSet view = View(95, 20, 0.028f, -0.071f);
    // Three zoom-ins then six zoom-outs: the extra zoom-outs stop at the quantity's extents,
    // 95..20 and 0.028..-0.071.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(ZoomInParams(x, y, window, view, ParamZoomLimit(3), ParamZoomLimit(5)));
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(ZoomOutParams(x, y, window, view));
    EXPECT_EQ(view.Top, 0.028f);
    EXPECT_EQ(view.Bottom, -0.071f);
    EXPECT_EQ(view.Left, 95.0f);
    EXPECT_EQ(view.Right, 20.0f);
    EXPECT_FALSE(window.zoomOutVisible);

    // With the very long wavelength moved the relative extents are -0.1 .. 0.1.
    MoveOne(0, 1000.0f);
    view = View(100, 0, 0.2f, -0.2f);
    // A view wider than the moved extents comes back to 0.1..-0.1 in one step.
    ASSERT_TRUE(ZoomOutParams(x, y, window, view));
    EXPECT_EQ(view.Top, 0.1f);
    EXPECT_EQ(view.Bottom, -0.1f);

    // The limit: an index span below 0.001.
    PlotAxisSpec n;
    n.nAxisType = param::Index;
    ScaleSet narrow = View(60, 40, 1.5005f, 1.5f);
    // The y span of 0.0005 is below the index minimum, so nothing changes and the limit message
    // counts once.
    EXPECT_FALSE(ZoomInParams(x, n, window, narrow, ParamZoomLimit(3), ParamZoomLimit(0)));
    EXPECT_EQ(window.zoomLimitsShown, 1);
    EXPECT_EQ(narrow.Top, 1.5005f);

    // The custom plot's pan bars after a dragged zoom.
    SetPanScales(param::Abbe, param::Index, false, false, window, View(95, 57.5f, 2.1f, 1.75f));
    EXPECT_EQ(window.h.value, 0);
    EXPECT_EQ(window.v.value, 0);
    EXPECT_EQ(window.v.large, 10000);
}

TEST_F(PlotZoomTest, WidgetPanControlsDriveRealScrollBars) {
    // Real Qt scroll bars and a push button under a shown host, so isVisible reflects the
    // controls' own visibility.
    QWidget host;
    auto* h = new QScrollBar(Qt::Horizontal, &host);
    auto* v = new QScrollBar(Qt::Vertical, &host);
    auto* out = new QPushButton(&host);
    host.show();
    WidgetPanControls controls(h, v, out);
    ScaleSet view = FactoryView(1);
    ASSERT_TRUE(ZoomIn(1, controls, view, 0.1f, 0.001f));
    ASSERT_TRUE(ZoomIn(1, controls, view, 0.1f, 0.001f));
    // The bars run 0..10000 and take the page and single steps computed as above, 8000 and 800
    // after two zoom-ins.
    EXPECT_EQ(h->minimum(), 0);
    EXPECT_EQ(h->maximum(), 10000);
    EXPECT_EQ(h->value(), 5000);
    EXPECT_EQ(h->pageStep(), 8000);
    EXPECT_EQ(h->singleStep(), 800);
    EXPECT_TRUE(h->isVisible());
    EXPECT_TRUE(out->isVisible());
    ASSERT_TRUE(ZoomOut(1, controls, view));
    ASSERT_TRUE(ZoomOut(1, controls, view));
    EXPECT_FALSE(h->isVisible());
    EXPECT_FALSE(v->isVisible());
    EXPECT_FALSE(out->isVisible());
    // Below the smallest span the window's box tells the limit.
    ScriptedBoxes boxes;
    ScaleSet narrow = View(0.5f, 0.50005f, 1060, 150);
    EXPECT_FALSE(ZoomIn(0, controls, narrow, 0.0001f, 1.0f));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, QString("Limit on zoom in has been reached."));
    EXPECT_EQ(mb::Icon(boxes.Shown()[0].style), mb::Information);
    EXPECT_EQ(mb::Buttons(boxes.Shown()[0].style), mb::OKOnly);
}

// The block every plot window builds: its controls where the window places them, each wired to the
// window's action, and the bars' changes ignored while zoom code moves them.
TEST_F(PlotZoomTest, ZoomPanBlockWiresItsControlsAndLocksThePanBars) {
    QWidget host;
    host.resize(800, 600);
    std::string calls;
    ZoomPanPlaces places;
    places.zoomOutCaption = "\u2212";
    // Places are given in twips and converted with TwipsToPixels, as the geometry checks below
    // expect; the zoom-out caption is the minus sign U+2212.
    places.hscrPan = {1200, 3500, 2000, 255};
    // The five actions, in order, are zoom in, zoom out, horizontal bar change, vertical bar
    // change and resize.
    ZoomPanBlock block(&host, places,
                       ZoomPanActions{[&] { calls += "in "; }, [&] { calls += "out "; }, [&] { calls += "h "; },
                                      [&] { calls += "v "; }, [&] { calls += "resize "; }});
    host.show();
    // The block starts with every control hidden and not zoomed.
    for (QWidget* w : std::initializer_list<QWidget*>{block.comZoomIn, block.comZoomOut, block.vscrPan, block.hscrPan,
                                                      block.comResize})
        EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(block.Zoomed());
    EXPECT_EQ(block.comZoomIn->text(), QString("+"));
    EXPECT_EQ(block.comZoomOut->text(), QString(QChar(0x2212)));
    EXPECT_EQ(block.comResize->text(), QString("Resize"));
    EXPECT_EQ(block.hscrPan->geometry(), TwipsToPixels(places.hscrPan));
    EXPECT_EQ(block.vscrPan->geometry(), TwipsToPixels(places.vscrPan));
    EXPECT_EQ(block.hscrPan->maximum(), kPanBarMax);

    // ShowZoomControls(true) shows all five controls and marks the block zoomed.
    block.ShowZoomControls(true);
    EXPECT_TRUE(block.Zoomed());
    for (QWidget* w : std::initializer_list<QWidget*>{block.comZoomIn, block.comZoomOut, block.vscrPan, block.hscrPan,
                                                      block.comResize})
        EXPECT_TRUE(w->isVisible());
    block.comZoomIn->click();
    block.comZoomOut->click();
    // Outside a lock, each click reaches its button action and each value change its bar action,
    // so calls records all five in order.
    block.hscrPan->setValue(100);
    block.vscrPan->setValue(100);
    block.comResize->click();
    EXPECT_EQ(calls, "in out h v resize ");

    // Locked, the bars move without panning; the lock goes even when the body throws.
    calls.clear();
    // Inside Locked, neither a direct setValue nor one through the Pan port reaches the actions;
    // IsLocked holds only while the body runs.
    block.Locked([&] {
        block.hscrPan->setValue(200);
        block.Pan().VScrPan().SetValue(300);
        EXPECT_TRUE(block.IsLocked());
    });
    // The lock is released when the body throws and the exception still reaches the caller, so
    // only the later setValue(400) appends "h ".
    EXPECT_THROW(block.Locked([] { throw std::runtime_error("zoom failed"); }), std::runtime_error);
    EXPECT_FALSE(block.IsLocked());
    block.hscrPan->setValue(400);
    EXPECT_EQ(calls, "h ");

    block.ShowZoomControls(false);
    EXPECT_FALSE(block.Zoomed());
    EXPECT_TRUE(block.hscrPan->isHidden() && block.comZoomIn->isHidden() && block.comZoomOut->isHidden());
    // ShowZoomButtonsAndBars shows the controls without setting the zoomed state.
    block.ShowZoomButtonsAndBars();
    EXPECT_TRUE(block.hscrPan->isVisible() && block.vscrPan->isVisible() && block.comZoomIn->isVisible());
    EXPECT_FALSE(block.Zoomed());
}

}  // namespace
}  // namespace orv::test
