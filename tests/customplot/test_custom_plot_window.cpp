// The custom plot window over a running main window on a small fixture catalogue: its opening on
// the stored axes, where the points land, the markers and their moves without a redraw, picking
// with the power prompt, the rubber band, pan and zoom, the hover tip, and both dialogs answered
// as a user would.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>
#include <functional>

#include "catalogue/DoubletPower.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "customplot/CustomOptionsDialog.h"
#include "customplot/CustomPlotService.h"
#include "customplot/CustomPlotRules.h"
#include "customplot/CustomPlotState.h"
#include "customplot/CustomPlotWindow.h"
#include "customplot/CustomPrintoutDialog.h"
#include "customplot/CustomScalesDialog.h"
#include "doublet/DoubletMenuWindows.h"
#include "history/HistoryState.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Printer.h"
#include "platform/ui/TextFit.h"
#include "platform/settings/ProfileFile.h"
#include "tests/platform/ui/PdfProbe.h"
#include "services/core/IniFile.h"
#include "services/core/ShellState.h"
#include "services/core/UserOptions.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuServices.h"
#include "customplot/CustomPlotMenuWindows.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TextFitCheck.h"
#include "tests/views/ViewsFixture.h"
#include "views/plot/PlotFrameworkState.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// The axis log's entry in use.
const PlotAxisSpec& CurrentAxis(const PlotLog<PlotAxisSpec>& log) { return log.entries.at(log.current); }

// GlassIDs of the fixture catalogue and their catalogue values.
constexpr int kA = 3;      // nd 1.60, Vd 60
// Each ID is the glass's position in PlotCatalogue, after the two reference glasses with IDs 1 and
// 2.
constexpr int kB = 4;      // nd 1.70, Vd 40
constexpr int kC = 5;      // nd 1.55, Vd 70
constexpr int kExtra = 6;  // nd 1.65, Vd 50: its data end at 500 nm, so n and V at d are extrapolated
// TWIN A shares A's nd and sits 1.5 higher in Vd. A click at Vd 60.75 is therefore exactly as near
// to both, and the tie test relies on that.
constexpr int kTwinA = 7;  // nd 1.60, Vd 61.5
// With its coefficient at 500 nm null, this glass has no internal transmittance at T500nm, which
// the scales dialog test uses.
constexpr int kNoT500 = 8; // nd 1.58, Vd 55, no absorption coefficient at 500 nm

// Builds a complete fixture row, then overrides nd and Vd and derives nF_nC as (nd - 1) / Vd so
// the three stay consistent. For A that is 0.60 / 60 = 0.01. Set returns the row, so calls chain
// as in PlotCatalogue.
CatalogueRow Glass(int id, const char* name, double nd, double vd) {
    CatalogueRow row = fixtures::CompleteGlass(id, name, "QUILLMARSH");
    row.Set("nd", nd).Set("Vd", vd).Set("nF_nC", (nd - 1) / vd);
    return row;
}

// Eight glasses in all. In the default view every one of them lies strictly inside, which is why
// the point test counts 8 drawn.
CatalogueContent PlotCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    content.glasses.push_back(Glass(kA, "GLASS A", 1.60, 60.0));
    content.glasses.push_back(Glass(kB, "GLASS B", 1.70, 40.0));
    content.glasses.push_back(Glass(kC, "GLASS C", 1.55, 70.0));
    content.glasses.push_back(Glass(kExtra, "EXTRA", 1.65, 50.0).Set("IndexWvMax", 500.0));
    content.glasses.push_back(Glass(kTwinA, "TWIN A", 1.60, 61.5));
    content.glasses.push_back(Glass(kNoT500, "NO T500", 1.58, 55.0).SetNull("T500"));
    return content;
}

// The defaults, field 6 and width 10, are the same values the stored-axes tests expect as
// fallbacks. The aggregate takes quantity, field, width and relative in that order, although
// relative is the second parameter here.
PlotAxisSpec Axis(short quantity, bool relative = false, short field = 6, float width = 10.0f) {
    return PlotAxisSpec{quantity, field, width, relative};
}

// Every test starts on a running main window with the plot catalogue, the custom plot window
// offered, plain small spots without names, glass A current and no message boxes pending.
class CustomPlotWindowTest : public MainWindowTest {
protected:
    // The catalogue is installed before Start so that the main window loads it. Making A current
    // puts the pointer cross at (1.60, 60) as soon as the plot opens.
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(PlotCatalogue());
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        OfferWindows(CustomPlotMenuWindows());
        TheShellState().largeSpotOption = false;
        TheShellState().glassNamesOption = false;
        GoToGlassId(std::to_string(kA));
        // Clears the boxes shown while starting and moving to A, so that each test counts only its
        // own.
        boxes->Clear();
    }
    void TearDown() override {
        // Detaches the shell port installed in SetUp before the base fixture tears the main window
        // down.
        InstallShellPort(nullptr);
        MainWindowTest::TearDown();
    }

    // Toggles the Graphs menu item, which opens the window when it is closed. processEvents lets
    // it show before the window named GraphCustom is looked up. The dynamic_cast yields null for
    // anything else, so callers assert on the result.
    CustomPlotWindow* Open() {
        GraphMenuCommand(graphitem::CustomPlot);
        QApplication::processEvents();
        boxes->Clear();  // the one-time tip on the plots' keys
        return dynamic_cast<CustomPlotWindow*>(OpenSingleWindow("GraphCustom"));
    }
    // Sets the view directly, bypassing the zoom machinery, and redraws so that the persistent
    // image matches that view.
    static void Show(CustomPlotWindow* w, const ScaleSet& view) {
        TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale = view;
        w->RedrawPlot();
    }
    // Resizes go to the MDI sub-window frame when there is one, because resizing the inner widget
    // alone would not change the frame.
    static QWidget* Outer(CustomPlotWindow* w) { return w->SubWindow() ? static_cast<QWidget*>(w->SubWindow()) : w; }

    // Whether the persistent image shows the colour where a point (x, y) of the view is set.
    static bool ColourAt(CustomPlotWindow* w, double x, double y, QColor colour) {
        // Maps the data point to a pixel as its fraction of the view's span times the inner pixel
        // size. In the default view, x = 1.60 gives (1.60 - 1.4) / 0.7 ≈ 0.286 of the width, and y
        // = 60 gives (60 - 95) / (20 - 95) ≈ 0.467 of the height. Reversed axes work unchanged
        // because the span's sign flips too.
        const ScaleSet& v = TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale;
        const double px = (x - v.Left) / (v.Right - v.Left) * TestAccess::Parts(*w).pctCustom->InnerWidthPixels();
        const double py = (y - v.Top) / (v.Bottom - v.Top) * TestAccess::Parts(*w).pctCustom->InnerHeightPixels();
        const int cx = static_cast<int>(std::floor(px + 0.5));
        const int cy = static_cast<int>(std::floor(py + 0.5));
        const QImage image = TestAccess::Parts(*w).pctCustom->Image();
        // Scans a 4 by 4 square from two pixels before the rounded position to one after it. This
        // tolerates rounding and spot size, and pixels outside the image are skipped.
        for (int yy = cy - 2; yy <= cy + 1; ++yy)
            for (int xx = cx - 2; xx <= cx + 1; ++xx)
                if (image.rect().contains(xx, yy) && image.pixelColor(xx, yy) == colour) return true;
        return false;
    }
    // A ColourValue holds red in its low byte, green in the next and blue in the third. So
    // 0xFF0000 gives QColor(0, 0, 255).
    static QColor Expected(ColourValue c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

    static void ExpectMarkerAt(CustomPlotWindow* w, QWidget* marker, float x, float y) {
        // The wanted place comes from the same PlaceCustomMarker rule the window uses, fed with
        // the marker's own size and the current view. The assertion requires the glass to be
        // inside the view.
        const CustomMarkerPlace want =
            PlaceCustomMarker(x, y, static_cast<float>(TestAccess::Parts(*w).pctCustom->ChildWidth(marker)),
                              static_cast<float>(TestAccess::Parts(*w).pctCustom->ChildHeight(marker)),
                              TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale);
        ASSERT_TRUE(want.inside);
        // The tolerance is just over one pixel expressed in data units. fabs covers an x axis
        // running high to low. pixelY takes Top minus Bottom as it stands, so it serves as a
        // tolerance for views whose Top is above Bottom, as every view here has.
        const float pixelX = std::fabs(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left -
                                       TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Right) /
                             TestAccess::Parts(*w).pctCustom->InnerWidthPixels();
        const float pixelY = (TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top -
                              TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Bottom) /
                             TestAccess::Parts(*w).pctCustom->InnerHeightPixels();
        EXPECT_NEAR(TestAccess::Parts(*w).pctCustom->ChildLeft(marker), want.left, 1.01f * pixelX);
        EXPECT_NEAR(TestAccess::Parts(*w).pctCustom->ChildTop(marker), want.top, 1.01f * pixelY);
    }
    static bool Parked(CustomPlotWindow* w, QWidget* marker) {
        // A marker counts as parked when its top lies beyond the view's Top, that is, placed off
        // the visible range rather than hidden.
        return TestAccess::Parts(*w).pctCustom->ChildTop(marker) >
               TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top;
    }

    // Down and up at the same point followed by PlotClick is the sequence a real click gives. The
    // window tells clicks from drags by the distance between the down and up positions.
    static void LeftClickAt(CustomPlotWindow* w, float x, float y) {
        w->PlotMouseDown(mouse::Left, x, y);
        w->PlotMouseUp(mouse::Left, x, y);
        w->PlotClick();
    }
    static void RightClickAt(CustomPlotWindow* w, float x, float y) {
        w->PlotMouseDown(mouse::Right, x, y);
        w->PlotMouseUp(mouse::Right, x, y);
        w->PlotClick();
    }
    // The move between down and up turns the gesture into a rubber band. PlotClick still follows,
    // as it does after a real drag, and the window must ignore it.
    static void Band(CustomPlotWindow* w, float x1, float y1, float x2, float y2) {
        w->PlotMouseDown(mouse::Left, x1, y1);
        w->PlotMouseMove(mouse::Left, x2, y2);
        w->PlotMouseUp(mouse::Left, x2, y2);
        w->PlotClick();
    }
    // Runs action on a modal dialog of the type once it shows.
    template <class D>
    static void WhenShown(std::function<void(D*)> action) {
        // singleShot(0) runs the action when the event loop next turns, which happens inside the
        // modal dialog's own loop. WhenShown must therefore be called before the click that opens
        // the dialog. The action is applied to the first visible dialog of type D; finding none is
        // recorded as a failure.
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<D*>(w); d && d->isVisible()) return action(d);
            ADD_FAILURE() << "no dialog shown";
        });
    }
};

TEST_F(CustomPlotWindowTest, OpensOnTheDefaultAxesLogsThemAndClosesFromTheMenu) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Opening checks the menu item. The caption puts the Y quantity first, so the Vd-up, nd-across
    // default reads "Vd : nd".
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Checked(graphitem::CustomPlot));
    EXPECT_GE(TestAccess::Parts<PlotWindow>(*w).RedrawCount, 1);
    EXPECT_EQ(w->Caption(), "Vd : nd");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale, View(1.4f, 2.1f, 95.0f, 20.0f));
    // The limit panels show the view's corners: 1.4 on the left of x and 95.0 at the top of y.
    EXPECT_EQ(TestAccess::Parts(*w).pnlX[1]->Caption(), "1.4");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).pnlY[1]->Caption(), "95.0");
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).lbl[1]->Caption().toStdString(), w->XAxisTitle());
    EXPECT_TRUE(TestAccess::Parts(*w).comPrint->isEnabled());
    // Opening logs the axes once in the history, and the flag there records that the window is
    // open.
    ASSERT_EQ(TheHistoryState().axisX.entries.size(), 1u);
    EXPECT_EQ(CurrentAxis(TheHistoryState().axisY).nAxisType, param::Abbe);
    EXPECT_TRUE(TheHistoryState().customPlotOpen);
    // The same menu command closes the open window, unchecks the item and clears the open flag.
    // The INI then holds the window's GraphCustom key.
    GraphMenuCommand(graphitem::CustomPlot);
    QApplication::processEvents();
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::CustomPlot));
    EXPECT_FALSE(TheHistoryState().customPlotOpen);
    EXPECT_NE(ReadFile(home / "Orvel.INI").find("GraphCustom="), std::string::npos);
}

TEST_F(CustomPlotWindowTest, StoredAxesAreCheckedAndKeptOverARestart) {
    // Out of range on every key: each falls back to its safe value.
    SaveUserSetting("CustomPlot", "AxisX", "99");
    SaveUserSetting("CustomPlot", "TransFieldY", "40");
    SaveUserSetting("CustomPlot", "AxisY", "11");
    SaveUserSetting("CustomPlot", "TransWidthY1", "-3");
    // "-1" reads as true for this flag, as the next part shows for X. bRelDisp therefore comes out
    // false because the axis check drops it for the total transmittance quantity, the same
    // quantity for which the options dialog clears the box.
    SaveUserSetting("CustomPlot", "RelParDispY1", "-1");
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TestAccess::Parts(*w).AxisX.nAxisType, param::Index);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.nAxisType, param::TotTrans);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.nTransField, 6);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.sTransWidth, 10.0f);
    EXPECT_FALSE(TestAccess::Parts(*w).AxisY.bRelDisp);
    // Closes the window so that the restart below opens it afresh from the stored keys.
    GraphMenuCommand(graphitem::CustomPlot);

    // Axes chosen in the options dialog are stored and come back at the next start.
    SaveUserSetting("CustomPlot", "AxisX", "8");
    SaveUserSetting("CustomPlot", "RelParDispX1", " 0");
    History().SaveAxisXSetting(Axis(8, true));
    History().SaveAxisYSetting(Axis(10, false, 5, 25.0f));
    EXPECT_EQ(GetUserSetting("CustomPlot", "RelParDispX1", ""), "-1");
    EXPECT_EQ(GetUserSetting("CustomPlot", "TransWidthY1", ""), " 25");
    // After a restart, the shell port and the offered windows must be set up again before the
    // window can open.
    ASSERT_TRUE(Restart());
    InstallMainShellPort();
    OfferWindows(CustomPlotMenuWindows());
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(TestAccess::Parts(*w).AxisX.nAxisType, 8);
    EXPECT_TRUE(TestAccess::Parts(*w).AxisX.bRelDisp);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.nAxisType, 10);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.nTransField, 5);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.sTransWidth, 25.0f);
    // With Y 10 and a relative X 8 the caption reads "Int. Trans : Rel PgF", still Y first.
    EXPECT_EQ(w->Caption(), "Int. Trans : Rel PgF");
    // A relative axis opens on its quantity's relative factory extent, not on the absolute one.
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left,
                    ParamCatalogueOf(8).Sets[scaleset::Factory].RelLeft);
}

TEST_F(CustomPlotWindowTest, EachStoredAxisKeyFallsBackToItsOwnDefault) {
    struct Case {
        const char* axis;
        const char* width;
        const char* flag;
        short quantity;
        float thickness;
        bool relative;
    };
    // Traced per case: the axis reads with trailing spaces, and "x" gives quantity 0. A width
    // takes a leading space or an "mm" suffix, but "abc", an empty string and "1e50" give 10. A
    // flag is true for "-1" or "True" and false for " 0", "False", "0" or "junk".
    const Case cases[] = {
        {"5", " 12.5", "-1", 5, 12.5f, true},   {"5", "12.5mm", " 0", 5, 12.5f, false},
        {"6 ", "abc", "True", 6, 10.0f, true},  {"x", " 25", "False", 0, 25.0f, false},
        {"7", "", "junk", 7, 10.0f, false},     {"8", "1e50", "0", 8, 10.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.axis << "|" << c.width << "|" << c.flag);
        SaveUserSetting("CustomPlot", "AxisX", c.axis);
        SaveUserSetting("CustomPlot", "TransWidthX1", c.width);
        SaveUserSetting("CustomPlot", "RelParDispX1", c.flag);
        // What the window takes on opening: the stored axis, checked.
        PlotAxisSpec stored;
        // Reads the raw stored axis and applies the same check the window applies on opening,
        // without opening a window.
        History().ReadAxisXSetting(stored);
        const PlotAxisSpec a = CheckedAxis(stored, 0);
        EXPECT_EQ(a.nAxisType, c.quantity);
        EXPECT_EQ(a.sTransWidth, c.thickness);
        EXPECT_EQ(a.bRelDisp, c.relative);
    }
}

TEST_F(CustomPlotWindowTest, PointsLandAtTheirPixelsEitherWayWithStrictEdges) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // A glass's point colour depends on its index in the glass list, so the expected colour is
    // looked up the same way.
    const QColor pointColour = Expected(GlassPlotColour(GlassIdIndex(kA)));
    Show(w, View(1.4f, 2.1f, 95.0f, 20.0f));
    EXPECT_TRUE(ColourAt(w, 1.60, 60.0, pointColour));
    // EXTRA's values at d are extrapolated, so its point is drawn in blue rather than in its list
    // colour. A's point, which is not extrapolated, shows no blue.
    EXPECT_TRUE(ColourAt(w, 1.65, 50.0, QColor(0, 0, 255)));   // extrapolated: blue
    EXPECT_FALSE(ColourAt(w, 1.60, 60.0, QColor(0, 0, 255)));
    // All eight glasses lie strictly inside the default view.
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).PointsDrawn, 8);
    // V across, running high to low.
    w->SetAxisX(Axis(param::Abbe));
    w->SetAxisY(Axis(param::Index));
    EXPECT_EQ(w->Caption(), "nd : Vd");
    // Swapping the axes swaps the view too, with Left 95 and Right 20, so V still runs high to low
    // across.
    Show(w, View(95.0f, 20.0f, 2.1f, 1.4f));
    EXPECT_TRUE(ColourAt(w, 60.0, 1.60, pointColour));
    // Glasses on an edge are not drawn: C on the left (70) and B on the top (1.70).
    Show(w, View(70.0f, 20.0f, 2.1f, 1.4f));
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).PointsDrawn, 7);
    Show(w, View(95.0f, 20.0f, 1.7f, 1.4f));
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).PointsDrawn, 7);
    // Names start at the dot: ink right of and below it that the picture without names lacks.
    Outer(w)->resize(Outer(w)->size() + QSize(700, 550));
    QApplication::processEvents();
    const ScaleSet view = View(95.0f, 20.0f, 2.1f, 1.4f);
    // Large spots: an extrapolated glass a hollow blue square, the others filled.
    TheShellState().largeSpotOption = true;
    Show(w, view);
    EXPECT_TRUE(ColourAt(w, 60.0, 1.60, pointColour));
    EXPECT_FALSE(ColourAt(w, 50.0, 1.65, QColor(0, 0, 255))) << "hollow at its centre";
    // 0.004 × 75 is 0.4% of the V span, or 0.3 in V. Since V runs high to low, 50.3 lies just left
    // of the hollow square's centre, on its outline.
    EXPECT_TRUE(ColourAt(w, 50.0 + 0.004 * 75, 1.65, QColor(0, 0, 255))) << "its left side";
    TheShellState().largeSpotOption = false;
    Show(w, view);
    const QImage without = TestAccess::Parts(*w).pctCustom->Image();
    TheShellState().glassNamesOption = true;
    Show(w, view);
    const QImage with = TestAccess::Parts(*w).pctCustom->Image();
    // The same mapping as ColourAt, truncated, gives A's dot. The comparison box then starts 2
    // pixels right of and 1 below it and spans 41 by 11 pixels.
    const int px = static_cast<int>((60.0 - 95) / (20 - 95.0) * TestAccess::Parts(*w).pctCustom->InnerWidthPixels());
    const int py = static_cast<int>((1.60 - 2.1) / (1.4 - 2.1) * TestAccess::Parts(*w).pctCustom->InnerHeightPixels());
    int changed = 0;
    for (int y = py + 1; y <= py + 11; ++y)
        for (int x = px + 2; x <= px + 42; ++x) changed += with.pixel(x, y) != without.pixel(x, y);
    EXPECT_GT(changed, 5);
}

TEST_F(CustomPlotWindowTest, MarkersFollowTheGlassesWithoutARedraw) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Recorded so that the marker moves below can be shown to happen without a redraw.
    const int redraws = TestAccess::Parts<PlotWindow>(*w).RedrawCount;
    ExpectMarkerAt(w, TestAccess::Parts<GlassPlotWindow>(*w).pctPointer, 1.60f, 60.0f);
    GoToGlassId(std::to_string(kB));
    ExpectMarkerAt(w, TestAccess::Parts<GlassPlotWindow>(*w).pctPointer, 1.70f, 40.0f);
    // Out of view the cross is parked; it comes back when the view holds the glass again.
    TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale = View(1.4f, 2.1f, 95.0f, 45.0f);
    w->PlaceGlassMarkers();
    EXPECT_TRUE(Parked(w, TestAccess::Parts<GlassPlotWindow>(*w).pctPointer));
    TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale = View(1.4f, 2.1f, 95.0f, 20.0f);
    // Restoring the view and posting UpdatePointer brings the cross back onto B. The bookmark
    // stays parked because no second glass is set.
    w->Post(ViewMessage::UpdatePointer);
    ExpectMarkerAt(w, TestAccess::Parts<GlassPlotWindow>(*w).pctPointer, 1.70f, 40.0f);
    EXPECT_TRUE(Parked(w, TestAccess::Parts<GlassPlotWindow>(*w).pctBookMark));

    // A tag slot: its square on the glass, moved by "40" alone; an empty slot hidden.
    TheCatalogueState().taggedGlasses[2] = TheCatalogueState().glassCache.Record(GlassIdIndex(kC));
    // The cross's top on B is saved. After moving to A, the cross is pushed back there, so a cross
    // left in that spot shows that the tag message did not move it.
    const float pointerTop = static_cast<float>(
        TestAccess::Parts(*w).pctCustom->ChildTop(TestAccess::Parts<GlassPlotWindow>(*w).pctPointer));
    GoToGlassId(std::to_string(kA));
    TestAccess::Parts(*w).pctCustom->SetChildTop(TestAccess::Parts<GlassPlotWindow>(*w).pctPointer,
                                                 pointerTop);  // where the cross was
    w->Post(ViewMessage::SmTaggedGlasses);
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*w).shpTagGlass[2]->isHidden());
    ExpectMarkerAt(w, TestAccess::Parts<GlassPlotWindow>(*w).shpTagGlass[2], 1.55f, 70.0f);
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*w).shpTagGlass[0]->isHidden());
    EXPECT_EQ(static_cast<float>(
                  TestAccess::Parts(*w).pctCustom->ChildTop(TestAccess::Parts<GlassPlotWindow>(*w).pctPointer)),
              pointerTop)
        << "40 moves only squares";
    // A message the window does not know stays unhandled.
    w->Post(ViewMessage::ShowCurrentGlass);
    // Unhandled holds the last message the window did not handle, so an unknown one shows up
    // there.
    EXPECT_EQ(w->Unhandled(), ViewMessage::ShowCurrentGlass);

    // A resize that keeps the picture's size re-places the markers and draws nothing.
    TestAccess::Parts(*w).pctCustom->SetChildTop(TestAccess::Parts<GlassPlotWindow>(*w).pctPointer, pointerTop);
    Outer(w)->resize(Outer(w)->size());
    w->resize(w->size());
    // A resize event whose old and new sizes are equal must still re-place the markers, here back
    // onto A, with the redraw count unchanged.
    QResizeEvent same(w->size(), w->size());
    QApplication::sendEvent(w, &same);
    ExpectMarkerAt(w, TestAccess::Parts<GlassPlotWindow>(*w).pctPointer, 1.60f, 60.0f);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*w).RedrawCount, redraws);

    // The crosses blink in step.
    w->BlinkTimer();
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).pctPointer->isHidden(),
              TestAccess::Parts<GlassPlotWindow>(*w).pctBookMark->isHidden());
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*w).RedrawCount, redraws);
}

TEST_F(CustomPlotWindowTest, ALeftClickMakesTheNearestGlassCurrentEverywhere) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const int redraws = TestAccess::Parts<PlotWindow>(*w).RedrawCount;
    // The click lands 0.001 in nd and 0.5 in Vd from B, making B current everywhere and moving the
    // cross onto it without a redraw.
    LeftClickAt(w, 1.701f, 40.5f);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, kB);
    ExpectMarkerAt(w, TestAccess::Parts<GlassPlotWindow>(*w).pctPointer, 1.70f, 40.0f);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*w).RedrawCount, redraws);
    // Equally near two glasses: the later in the selection.
    LeftClickAt(w, 1.60f, 60.75f);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, kTwinA);
    // Far from any glass nothing changes and no popup comes for the left button.
    std::vector<QWidget*> popups;
    ShellPortDouble port;
    // Each popup request made through the port is recorded with the widget it is for.
    port.graphPopup = [&](QWidget* p) { popups.push_back(p); };
    LeftClickAt(w, 1.9f, 85.0f);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassID, kTwinA);
    EXPECT_TRUE(popups.empty());
    // The right button in empty space asks for the graph popup, for the plot window itself.
    RightClickAt(w, 1.9f, 85.0f);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], w);
    // A right drag beyond the zoom limit is no click: no popup.
    w->PlotMouseDown(mouse::Right, 1.9f, 85.0f);
    // 0.2 in Vd between down and up counts as a drag, so PlotClick does not raise the popup.
    w->PlotMouseUp(mouse::Right, 1.9f, 85.2f);
    w->PlotClick();
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(CustomPlotWindowTest, ARightClickAsksForAUsablePowerOrDropsTheSecondGlass) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // The sentinel is compared by address, never by text, to tell an OK answer from typed text.
    static const char* const kOk = "<OK>";
    const std::string noNumber = "The doublet power must be a number.";
    const std::string outOfRange = DoubletPowerRangeMessage();
    struct Case {
        std::vector<const char*> answers;  // nullptr: Cancel
        bool comma;
        float power;  // 0: no doublet, the second glass cleared
        int boxes;
        std::string refusal;  // the message after the first answer, when it is refused
    };
    // Traced per case. "abc" is refused as no number; OK dismisses that, and Cancel ends with no
    // doublet. "1e40" and "1e308" are refused as out of range, and "3" is then taken. "1e-38" is
    // refused, and Cancel follows. "1e6" is taken. An empty answer or Cancel sets no power and
    // shows no further box.
    const Case cases[] = {
        {{"2"}, false, 2.0f, 1, ""},
        {{"0,5"}, true, 0.5f, 1, ""},
        {{"abc", kOk, nullptr}, false, 0.0f, 3, noNumber},
        {{"1e40", kOk, "3"}, false, 3.0f, 3, outOfRange},
        {{"1e308", kOk, "3"}, false, 3.0f, 3, outOfRange},
        {{"1e-38", kOk, nullptr}, false, 0.0f, 3, outOfRange},
        {{"1e6"}, false, 1e6f, 1, ""},
        {{""}, false, 0.0f, 1, ""},
        {{nullptr}, false, 0.0f, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.front() ? c.answers.front() : "Cancel");
        TheCatalogueState().doubletPower = 0.0f;
        ClearGlassRecord(TheCatalogueState().otherGlass);
        // Under a comma separator, "0,5" reads as 0.5. The invariant locale is restored after the
        // loop.
        UserNumberLocale() = c.comma ? NumberLocale::Separator(",") : NumberLocale::Invariant();
        // Fresh boxes per case. The answers are queued in the order the boxes consume them, before
        // the click that shows them.
        NewBoxes();
        for (const char* a : c.answers) {
            if (a == kOk)
                boxes->Answer(mb::OK);
            else if (a)
                boxes->AnswerText(a);
            else
                boxes->Answer(mb::Cancel);
        }
        RightClickAt(w, 1.70f, 40.0f);
        ASSERT_EQ(static_cast<int>(boxes->Shown().size()), c.boxes);
        EXPECT_EQ(boxes->Shown().front().text, "Enter power (K) for doublet");
        if (c.boxes == 3) {
            EXPECT_EQ(boxes->Shown()[1].text.toStdString(), c.refusal);
        }
        EXPECT_FLOAT_EQ(TheCatalogueState().doubletPower, c.power);
        // An accepted power makes B the second glass, shows the doublet group in the tools and
        // places the bookmark on B.
        if (c.power != 0.0f) {
            EXPECT_EQ(TheCatalogueState().otherGlass.GlassID, kB);
            EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpGraph(graphitem::DoubletGraph)->isHidden());
            ExpectMarkerAt(w, TestAccess::Parts<GlassPlotWindow>(*w).pctBookMark, 1.70f, 40.0f);
        } else {
            EXPECT_LT(TheCatalogueState().otherGlass.GlassID, 1) << "never a second glass without a power";
            EXPECT_TRUE(Parked(w, TestAccess::Parts<GlassPlotWindow>(*w).pctBookMark));
        }
    }
    UserNumberLocale() = NumberLocale::Invariant();
    // With a power set nothing is asked.
    TheCatalogueState().doubletPower = 2.0f;
    NewBoxes();
    RightClickAt(w, 1.60f, 60.0f);
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(TheCatalogueState().otherGlass.GlassID, kA);
    EXPECT_EQ(History().OtherGlassLog().front().GlassID, kA);
}

TEST_F(CustomPlotWindowTest, TheBandZoomsBeyondTheLimitsAndPanKeepsTheSpan) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const ScaleSet start = TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale;
    const int redraws = TestAccess::Parts<PlotWindow>(*w).RedrawCount;
    const QImage before = TestAccess::Parts(*w).pctCustom->Image();
    // 0.0009 wide in n (limit 0.001): a click at the release point, nothing there.
    Band(w, 1.80f, 80.0f, 1.8009f, 90.0f);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale, start);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*w).RedrawCount, redraws);
    EXPECT_EQ(TestAccess::Parts(*w).pctCustom->Shown(), before);
    EXPECT_FALSE(w->IsZoomed());
    // Drawn from right to left and bottom to top: the band's rectangle.
    Band(w, 1.75f, 45.0f, 1.5f, 65.0f);
    // The band's corners are sorted into the view, so dragging right to left and bottom to top
    // still gives Left 1.5, Right 1.75, Top 65 and Bottom 45.
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale, View(1.5f, 1.75f, 65.0f, 45.0f));
    EXPECT_TRUE(w->IsZoomed());
    // While zoomed, the Options button is hidden and the pan bars and zoom buttons show.
    EXPECT_TRUE(TestAccess::Parts(*w).comOptions->isHidden());
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*w).zoomPan->hscrPan->isHidden());
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*w).zoomPan->comZoomIn->isHidden());
    // A rescale while zoomed loads the default view but keeps the zoom controls.
    w->Post(ViewMessage::ReScale);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale, start);
    EXPECT_TRUE(w->IsZoomed());
    // Resize leaves the zoom.
    TestAccess::Parts<GlassPlotWindow>(*w).zoomPan->comResize->click();
    EXPECT_FALSE(w->IsZoomed());
    EXPECT_FALSE(TestAccess::Parts(*w).comOptions->isHidden());
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*w).zoomPan->hscrPan->isHidden());

    // With V across the zoomed axis still runs high to low.
    w->SetAxisX(Axis(param::Abbe));
    w->SetAxisY(Axis(param::Index));
    // With V across, a band from 45 to 65 keeps the axis high to low, giving Left 65 and Right 45.
    Band(w, 45.0f, 1.5f, 65.0f, 1.75f);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left, 65.0f);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Right, 45.0f);
    // Zoom in below the limit: the message and the view kept.
    w->ResizeClick();
    // A band 0.12 wide in V and 0.0012 high in n. After one zoom in, the next is refused: the view
    // is kept and the limit message is shown.
    Band(w, 60.0f, 1.6f, 60.12f, 1.6012f);
    ASSERT_TRUE(w->IsZoomed());
    w->ZoomInClick();
    const ScaleSet small = TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale;
    NewBoxes();
    w->ZoomInClick();
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale, small);
    ASSERT_FALSE(boxes->Shown().empty());
    EXPECT_EQ(boxes->Shown().back().text, "Limit on zoom in has been reached.");
    w->ResizeClick();

    // Relative PCs up: the bars move the view within the relative extents.
    w->SetAxisY(Axis(5, true));
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top, 0.028f);
    // A band from -0.03 to 0 makes the view 0.03 high.
    Band(w, 45.0f, -0.03f, 65.0f, 0.0f);
    ASSERT_TRUE(w->IsZoomed());
    // Vertical bar at 0 puts the view's Top at the extent's top, 0.028. At kPanBarMax the Bottom
    // reaches -0.071, and the 0.03 span is kept at both ends.
    TestAccess::Parts<GlassPlotWindow>(*w).zoomPan->vscrPan->setValue(0);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top, 0.028f);
    TestAccess::Parts<GlassPlotWindow>(*w).zoomPan->vscrPan->setValue(kPanBarMax);
    EXPECT_NEAR(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Bottom, -0.071f, 1e-6);
    EXPECT_NEAR(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top -
                    TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Bottom,
                0.03f, 1e-6);
    // Horizontal bar at 0 puts Left at 95, keeping the 20-wide V span of the band from 45 to 65.
    TestAccess::Parts<GlassPlotWindow>(*w).zoomPan->hscrPan->setValue(0);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left, 95.0f);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left -
                        TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Right,
                    20.0f);
}

// Zoomed, the horizontal title stays whole where it stood and the pan bar takes the room left of
// it; a long title (internal transmittance) included.
TEST_F(CustomPlotWindowTest, ZoomedTheHorizontalTitleKeepsItsPlaceAndRoomBesideThePanBar) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->SetAxisX(Axis(param::IntTrans));
    Band(w, 75.0f, 40.0f, 90.0f, 70.0f);
    ASSERT_TRUE(w->IsZoomed());
    const QString title = TestAccess::Parts<GlassPlotWindow>(*w).lbl[1]->Caption();
    ASSERT_EQ(title.toStdString(), w->XAxisTitle());
    // Checked at the window's own size and again at 1000 by 700.
    for (const QSize size : {Outer(w)->size(), QSize(1000, 700)}) {
        Outer(w)->resize(size);
        QApplication::processEvents();
        SCOPED_TRACE(w->width());
        const QRect t = TestAccess::Parts<GlassPlotWindow>(*w).lbl[1]->geometry();
        const QRect bar = TestAccess::Parts<GlassPlotWindow>(*w).zoomPan->hscrPan->geometry();
        // The gap runs from just right of the left x limit panel up to the right one, where the
        // unzoomed title spans the whole width.
        const int gapLeft = TestAccess::Parts(*w).pnlX[1]->geometry().right() + 1;
        const int gapRight = TestAccess::Parts(*w).pnlX[0]->x();
        EXPECT_GE(t.width(), NeededTextWidth(TestAccess::Parts<GlassPlotWindow>(*w).lbl[1], title))
            << "the title is whole";
        EXPECT_LE(t.right(), gapRight - 1) << "the title stays inside the gap";
        EXPECT_GE(bar.x(), gapLeft);
        EXPECT_LT(bar.right(), t.x()) << "the bar ends left of the title";
        // The pan bar stays at least about three times as wide as it is high.
        EXPECT_GE(bar.width(), 3 * bar.height() - 1);
        if (size.width() == 1000) {
            // Room enough: the title's centre is the gap's, where the unzoomed title has it.
            EXPECT_NEAR(t.center().x(), (gapLeft + gapRight) / 2.0, 1.5);
        }
    }
    // Back to the default view the title spans the whole gap again.
    w->ResizeClick();
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).lbl[1]->x(),
              TestAccess::Parts(*w).pnlX[1]->geometry().right() + 1);
    EXPECT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).lbl[1]->geometry().right() + 1,
              TestAccess::Parts(*w).pnlX[0]->x());
}

// Zoomed fine on nF-nC against Vd, by the rubber band or by six zooms in after it, the limit
// panels show their numbers whole: the picture gives them the room. Back at the default view the
// window has its designed layout.
TEST_F(CustomPlotWindowTest, AFineZoomShowsTheLimitNumbersWhole) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    w->SetAxisX(Axis(param::Abbe));
    w->SetAxisY(Axis(param::Dispersion));
    // References to the window's parts, taken once, stay valid across the cases.
    const auto& parts = TestAccess::Parts(*w);
    const auto& plotParts = TestAccess::Parts<GlassPlotWindow>(*w);
    // The design geometry is saved so that each case can check that leaving zoom restores it.
    const QRect designPlot = parts.pctCustom->geometry();
    const int designWidth = plotParts.pnlY[0]->width();
    struct Case {
        const char* what;
        float bandBottom, bandTop;  // the band from V 61.5 to 60.5
        int zoomsIn;
        const char* bottom;  // the lower limit panel's number
    };
    const Case cases[] = {
        {"a band 0.0002 high", 0.010035f, 0.010235f, 0, "0.010035"},
        {"six zooms in", 0.010035f, 0.012035f, 6, "0.010947"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The band runs from V 61.5 to 60.5 and from bandBottom to bandTop in nF-nC. The second
        // case is ten times as high and is then zoomed in six times.
        Band(w, 61.5f, c.bandBottom, 60.5f, c.bandTop);
        ASSERT_TRUE(w->IsZoomed());
        for (int i = 0; i < c.zoomsIn; ++i) w->ZoomInClick();
        // No limit message is shown, so all six zooms in the second case are taken.
        EXPECT_TRUE(boxes->Shown().empty());
        EXPECT_EQ(plotParts.pnlY[0]->Caption().toStdString(), c.bottom);
        // Every text that does not fit its control is reported as its own failure.
        for (const std::string& cut : TextsThatDoNotFit(w)) ADD_FAILURE() << cut;
        // The panels beside the plot, not over it.
        EXPECT_LT(plotParts.pnlY[1]->geometry().right(), parts.pctCustom->x());
        EXPECT_LE(parts.pnlX[1]->x(), parts.pctCustom->x());
        // Leaving zoom restores the panel width and the picture geometry before the next case.
        w->ResizeClick();
        EXPECT_EQ(plotParts.pnlY[0]->width(), designWidth);
        EXPECT_EQ(parts.pctCustom->geometry(), designPlot);
    }
}

TEST_F(CustomPlotWindowTest, HoverNamesTheGlassAndTipsOnlyWhenAsked) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // A move with no button reports the position in the status bar and starts the hover timer,
    // without naming a glass yet.
    w->PlotMouseMove(0, 1.701f, 40.2f);
    EXPECT_EQ(TestAccess::Parts(window->Status()).lblCurrX->Caption(), "40.2");
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrX->Caption(), "Vd");
    EXPECT_TRUE(TestAccess::Parts<GlassPlotWindow>(*w).Timer2->isActive());
    // The hover tick stops the timer and names the glass nearest the last move, here B.
    w->HoverTimer();
    EXPECT_FALSE(TestAccess::Parts<GlassPlotWindow>(*w).Timer2->isActive());
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "GLASS B");
    w->PlotMouseMove(0, 1.65f, 50.1f);
    w->HoverTimer();
    // An extrapolated glass gets "[Extrapolated]" after its name.
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "EXTRA [Extrapolated]");
    // The tooltip is set only when the glass tips option is -1. Far from any glass, both the name
    // and the tip are cleared.
    const bool tips = GlassTipsOption() == -1;
    EXPECT_EQ(TestAccess::Parts(*w).pctCustom->toolTip().isEmpty(), !tips);
    w->PlotMouseMove(0, 1.9f, 85.0f);
    w->HoverTimer();
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "");
    EXPECT_TRUE(TestAccess::Parts(*w).pctCustom->toolTip().isEmpty());
}

TEST_F(CustomPlotWindowTest, TheOptionsDialogChangesTheAxesOnlyWithOK) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const int redraws = TestAccess::Parts<PlotWindow>(*w).RedrawCount;
    // Cancel after changes: nothing changes.
    WhenShown<PopCustomOptions>([](PopCustomOptions* d) {
        TestAccess::Parts(*d).optAxisX[8]->setChecked(true);
        TestAccess::Parts(*d).comCancel->click();
    });
    TestAccess::Parts(*w).comOptions->click();
    EXPECT_EQ(TestAccess::Parts(*w).AxisX.nAxisType, param::Index);
    EXPECT_EQ(TestAccess::Parts<PlotWindow>(*w).RedrawCount, redraws);

    // OK: relative PgF across, total transmittance at T400nm and 25 mm up.
    WhenShown<PopCustomOptions>([](PopCustomOptions* d) {
        // The dialog opens on the window's axes. The default field 6 shows as list index 5,
        // T500nm, greyed out for a quantity that takes no wavelength.
        EXPECT_EQ(TestAccess::Parts(*d).txtWidthX->Text(), "10.0mm");
        EXPECT_EQ(TestAccess::Parts(*d).cmbWavX->ListIndex(), 5);  // T500nm
        EXPECT_FALSE(TestAccess::Parts(*d).cmbWavX->isEnabled());
        TestAccess::Parts(*d).optAxisX[8]->setChecked(true);
        TestAccess::Parts(*d).chkRelParDispX->click();
        TestAccess::Parts(*d).optAxisX[5]->setChecked(true);  // another partial dispersion keeps the box
        EXPECT_TRUE(TestAccess::Parts(*d).chkRelParDispX->isChecked());
        TestAccess::Parts(*d).optAxisX[8]->setChecked(true);
        // Choosing Y 11 enables the wavelength list. List index 4 gives nTransField 5, one above
        // the index, as field 6 showed at index 5.
        TestAccess::Parts(*d).optAxisY[11]->setChecked(true);
        EXPECT_TRUE(TestAccess::Parts(*d).cmbWavY->isEnabled());
        TestAccess::Parts(*d).cmbWavY->SetListIndex(4);
        TestAccess::Parts(*d).txtWidthY->SetText("25");
        // The typed width is applied before OK, so 25 reaches the axis.
        d->ThicknessApply(false);
        TestAccess::Parts(*d).comOK->click();
    });
    TestAccess::Parts(*w).comOptions->click();
    // OK applies both axes, redraws, opens relative PgF at its relative Left of -0.012, stores the
    // keys and logs the axes in the history.
    EXPECT_EQ(TestAccess::Parts(*w).AxisX.nAxisType, 8);
    EXPECT_TRUE(TestAccess::Parts(*w).AxisX.bRelDisp);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.nAxisType, param::TotTrans);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.nTransField, 5);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.sTransWidth, 25.0f);
    EXPECT_GT(TestAccess::Parts<PlotWindow>(*w).RedrawCount, redraws);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left, -0.012f);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Top, 100.0f);
    EXPECT_EQ(GetUserSetting("CustomPlot", "AxisY", ""), "11");
    EXPECT_EQ(GetUserSetting("CustomPlot", "RelParDispX1", ""), "-1");
    EXPECT_EQ(CurrentAxis(TheHistoryState().axisX).nAxisType, 8);
    EXPECT_EQ(CurrentAxis(TheHistoryState().axisY).nTransField, 5);

    // Thickness entries: 12mm reads 12; 1000 refused across with its message, taken up; V clears
    // the relative box; Esc does not close.
    WhenShown<PopCustomOptions>([this](PopCustomOptions* d) {
        // Selecting X 10 clears the relative box, which is why it is unchecked when 8 comes back.
        // "12mm" is then applied as 12.0mm.
        TestAccess::Parts(*d).optAxisX[10]->setChecked(true);
        TestAccess::Parts(*d).txtWidthX->SetText("12mm");
        d->ThicknessApply(true);
        EXPECT_EQ(TestAccess::Parts(*d).txtWidthX->Text(), "12.0mm");
        // 1000 is refused for X and shows its message, answered by the OK queued below, and the
        // box keeps 12.0mm. For Y, the call with false takes 1000 as 1000.0mm.
        TestAccess::Parts(*d).txtWidthX->SetText("1000");
        d->ThicknessApply(true);
        EXPECT_EQ(TestAccess::Parts(*d).txtWidthX->Text(), "12.0mm");
        TestAccess::Parts(*d).txtWidthY->SetText("1000");
        d->ThicknessApply(false);
        EXPECT_EQ(TestAccess::Parts(*d).txtWidthY->Text(), "1000.0mm");
        TestAccess::Parts(*d).optAxisX[8]->setChecked(true);
        EXPECT_FALSE(TestAccess::Parts(*d).chkRelParDispX->isChecked()) << "cleared by the transmittance";
        TestAccess::Parts(*d).chkRelParDispX->click();
        // Switching X to 3, which OK turns into Abbe, clears the relative box just checked.
        TestAccess::Parts(*d).optAxisX[3]->setChecked(true);
        EXPECT_FALSE(TestAccess::Parts(*d).chkRelParDispX->isChecked());
        // Escape leaves the dialog open, so only OK or Cancel end it.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d, &esc);
        EXPECT_TRUE(d->isVisible());
        TestAccess::Parts(*d).comOK->click();
    });
    NewBoxes();
    // The queued OK answers the thickness message raised inside the dialog.
    boxes->Answer(mb::OK);
    TestAccess::Parts(*w).comOptions->click();
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text, "Thickness must be >0mm and <1000mm.  Please try again.");
    EXPECT_EQ(TestAccess::Parts(*w).AxisX.nAxisType, param::Abbe);
    EXPECT_FALSE(TestAccess::Parts(*w).AxisX.bRelDisp);
    EXPECT_EQ(TestAccess::Parts(*w).AxisX.sTransWidth, 12.0f);
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.sTransWidth, 1000.0f);
}

TEST_F(CustomPlotWindowTest, TheOptionsDialogOpensOnUsableValuesAndCancelKeepsTheArguments) {
    // The axes given to the dialog have an unusable field and widths of 0 and -5.
    PlotAxisSpec x = Axis(param::IntTrans, false, 0, 0.0f);
    PlotAxisSpec y = Axis(param::TotTrans, false, 3, -5.0f);
    WhenShown<PopCustomOptions>([](PopCustomOptions* d) {
        // The dialog shows T500nm for field 0 and 10.0mm for width 0, but shows Y's -5 as it is.
        EXPECT_EQ(TestAccess::Parts(*d).cmbWavX->List(TestAccess::Parts(*d).cmbWavX->ListIndex()), "T500nm");
        EXPECT_EQ(TestAccess::Parts(*d).txtWidthX->Text(), "10.0mm");
        EXPECT_EQ(TestAccess::Parts(*d).txtWidthY->Text(), "-5.0mm");
        EXPECT_EQ(TestAccess::Parts(*d).optAxisY[0]->text(), "nd");
        EXPECT_EQ(TestAccess::Parts(*d).optAxisY[2]->text(), "nF-nC");
        EXPECT_EQ(TestAccess::Parts(*d).optAxisY[20]->text(), "PR");
        TestAccess::Parts(*d).comCancel->click();
    });
    // Display returns 0 for Cancel and leaves the arguments untouched.
    EXPECT_EQ(PopCustomOptions::Display(x, y), 0);
    EXPECT_EQ(x.nTransField, 0);
    EXPECT_EQ(x.sTransWidth, 0.0f);
    WhenShown<PopCustomOptions>([](PopCustomOptions* d) { TestAccess::Parts(*d).comOK->click(); });
    // It returns -1 for OK, which writes back X's field 6 and width 10 while Y keeps field 3 and
    // width -5.
    EXPECT_EQ(PopCustomOptions::Display(x, y), -1);
    EXPECT_EQ(x.nTransField, 6);
    EXPECT_EQ(x.sTransWidth, 10.0f);
    EXPECT_EQ(y.nTransField, 3);
    EXPECT_EQ(y.sTransWidth, -5.0f);
}

TEST_F(CustomPlotWindowTest, TheScalesDialogStoresUserScalesOnlyWithOK) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    // Internal transmittance at T500nm up: the glass without a coefficient there stays out of
    // the range, which the dialog shows under the frames.
    w->SetAxisY(Axis(param::IntTrans, false, 6, 10.0f));
    WhenShown<FrmScaleCustom>([](FrmScaleCustom* d) {
        EXPECT_EQ(TestAccess::Parts(*d).frmY->title(), "Int. Trans");
        EXPECT_EQ(TestAccess::Parts(*d).frmX->title(), "nd");
        const std::string range = TestAccess::Parts(*d).lblRange->Caption().toStdString();
        EXPECT_NE(range.find("Range of values for selected glasses"), std::string::npos);
        // The range caption holds no "-1", so the missing value does not show in it.
        EXPECT_EQ(range.find("-1"), std::string::npos) << range;
        TestAccess::Parts(*d).txtX[0]->SetText("1.5");
        d->ApplyBox(true, 0);
        // com[2] closes without storing: the Index axis keeps its factory scales and the view
        // keeps Left 1.4.
        TestAccess::Parts(*d).com[2]->click();
    });
    TestAccess::Parts<GlassPlotWindow>(*w).comScale->click();
    // The Y range taken for the dialog has a positive minimum.
    EXPECT_GT(ThePlotFrameworkState().plotDataRange.YMin, 0.0f);
    EXPECT_FALSE(ParamCatalogueOf(param::Index).UserDefault);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left, 1.4f);

    WhenShown<FrmScaleCustom>([](FrmScaleCustom* d) {
        TestAccess::Parts(*d).txtX[0]->SetText("1.5");
        d->ApplyBox(true, 0);
        // An upper x limit of 1.4, below the new lower limit of 1.5, is refused and the box shows
        // the held 2.1 again.
        TestAccess::Parts(*d).txtX[1]->SetText("1.4");  // would reverse the axis: refused, the held value shown
        d->ApplyBox(true, 1);
        EXPECT_EQ(TestAccess::Parts(*d).txtX[1]->Text(), "2.1");
        // com[0] stores the scales as the user default for Index and applies them, giving Left
        // 1.5.
        TestAccess::Parts(*d).com[0]->click();
    });
    TestAccess::Parts<GlassPlotWindow>(*w).comScale->click();
    EXPECT_TRUE(ParamCatalogueOf(param::Index).UserDefault);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left, 1.5f);
}

TEST_F(CustomPlotWindowTest, TheAxisSettersReachTheOpenWindowWithoutLoggingOrStoring) {
    // With no custom plot window open, the call changes nothing.
    CustomPlot().SetCustomPlotAxisX(Axis(3));  // no window: nothing happens
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const std::size_t logged = TheHistoryState().axisX.entries.size();
    // The setter changes the open window's axis and view directly: Density gives Left 2.0 and a
    // new caption.
    CustomPlot().SetCustomPlotAxisX(Axis(9));
    EXPECT_EQ(TestAccess::Parts(*w).AxisX.nAxisType, param::Density);
    EXPECT_FLOAT_EQ(TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale.Left, 2.0f);
    EXPECT_EQ(w->Caption(), "Vd : Density");
    // Y 25 passes through the check and falls back to Abbe, the Y default. Neither setter logs the
    // axes nor stores them in the settings.
    CustomPlot().SetCustomPlotAxisY(Axis(25));  // from outside: checked
    EXPECT_EQ(TestAccess::Parts(*w).AxisY.nAxisType, param::Abbe);
    EXPECT_EQ(TheHistoryState().axisX.entries.size(), logged);
    EXPECT_EQ(GetUserSetting("CustomPlot", "AxisX", "none"), "none");
}

TEST_F(CustomPlotWindowTest, PrintKeepsConfirmedSettingsWritesTheSectionAndPrintsThePlot) {
    CustomPlotWindow* w = Open();
    ASSERT_NE(w, nullptr);
    const fs::path pdfs = home / "pdf";
    ThePrinter().SetPdfFolder(QString::fromStdString(pdfs.string()));
    const std::string ini = SettingsFilePath();
    const ProfileFile file(ini);
    // Counts the files in the PDF folder, or 0 while the folder does not exist yet.
    auto pdfCount = [&] {
        return fs::exists(pdfs) ? std::distance(fs::directory_iterator(pdfs), fs::directory_iterator{}) : 0;
    };
    // Runs one press of the Print button answered by action.
    auto press = [&](std::function<void(PopCustomPrintout*)> action) {
        // The dialog action is scheduled before the click, so it runs inside the Print dialog's
        // modal loop.
        QTimer::singleShot(0, [action] {
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<PopCustomPrintout*>(t); d && d->isVisible()) return action(d);
            ADD_FAILURE() << "no dialog shown";
        });
        TestAccess::Parts(*w).comPrint->click();
    };

    // First print of the run: the defaults; Cancel writes and prints nothing.
    press([](PopCustomPrintout* d) {
        EXPECT_EQ(TestAccess::Parts(*d).txtPlotMarginHoriz->Text(), "20.0");
        EXPECT_EQ(d->Caption(), "Printer options: PDF");
        TestAccess::Parts(*d).comCancel->click();
    });
    EXPECT_FALSE(file.ReadValue("CustomPrintout", "Printer").has_value());
    EXPECT_EQ(pdfCount(), 0);

    // OK after a change: the section is written and the page printed with the selection's points.
    press([](PopCustomPrintout* d) {
        TestAccess::Parts(*d).txtPlotMarginHoriz->SetText(QStringLiteral("15"));
        d->ApplyMargin(true);
        TestAccess::Parts(*d).comOK->click();
    });
    // OK after a margin of 15 writes the section, storing 850.5 for it along with the axis font.
    // It prints one PDF holding the x axis title and the selection line, with no message boxes.
    EXPECT_EQ(file.ReadValue("CustomPrintout", "MargUserHoriz"), "850.5");
    EXPECT_EQ(file.ReadValue("CustomPrintout", "FontAxes"), "Arial|8|False|False|False|False|0");
    ASSERT_EQ(pdfCount(), 1);
    const QString text = PdfText(ThePrinter().LastDocumentFile());
    EXPECT_TRUE(text.contains(QString::fromStdString(w->XAxisTitle()))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("All glasses in database.")));
    EXPECT_TRUE(boxes->Shown().empty());

    // A second print starts from the confirmed settings, not from the file or the defaults.
    file.WriteString("CustomPrintout", "MargUserHoriz", "0");
    press([](PopCustomPrintout* d) {
        EXPECT_EQ(TestAccess::Parts(*d).txtPlotMarginHoriz->Text(), "15.0");
        TestAccess::Parts(*d).comCancel->click();
    });
    // Another printer since the last print: its geometry is read again.
    TheCustomPlotState().printSettings.Printer = "Former printer";
    TheCustomPlotState().printSettings.PaperWidth = 1;
    press([](PopCustomPrintout* d) {
        EXPECT_EQ(TestAccess::Parts(*d).Settings.Printer, "PDF");
        EXPECT_GT(TestAccess::Parts(*d).Settings.PaperWidth, TestAccess::Parts(*d).Settings.PaperHeight);
        TestAccess::Parts(*d).comCancel->click();
    });
    // The geometry read before the dialog stays with the records; the confirmed margin too.
    EXPECT_EQ(TheCustomPlotState().printSettings.Printer, "PDF");
    EXPECT_FLOAT_EQ(TheCustomPlotState().printSettings.MargUserHoriz, 850.5f);
    EXPECT_EQ(pdfCount(), 1);
}

}  // namespace
}  // namespace orv::test
