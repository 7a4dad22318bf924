// The five wavelength graphs over a running main window: opened from the Graphs menu through the
// view registry, what their images hold (curves, tags, legend, no band left over), the view
// messages, lock, clone and caption from the graph popup, the read-out, the rubber band, zoom and
// Resize, the Scales dialog, the thickness box, a glass without transmission data, an unknown
// formula, and the total graph's placement key.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>

#include "selection/QuickFinder.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "catalogue/TagSlots.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/runtime/Format.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/PopupMenus.h"
#include "wavegraphs/WaveGraphsMenuWindows.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellState.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "views/widgets/ScalesDialog.h"
#include "wavegraphs/IndexGraphs.h"
#include "wavegraphs/TransmissionGraphs.h"
#include "wavegraphs/WaveGraphsState.h"
#include "tests/support/TestAccess.h"
#include "tests/support/TextFitCheck.h"

namespace orv::test {
namespace {

constexpr int kBk7 = 3;      // CC "33/29", data 365 .. 2325 nm
constexpr int kUnknown = 4;  // PolyType "Xyz"
constexpr int kTwin = 5;     // maker CHENGDU
constexpr int kBare = 6;     // no transmission data
constexpr int kNegative = 7; // one negative absorption coefficient

CatalogueContent GraphCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    content.glasses.push_back(fixtures::CompleteGlass(kBk7, "N-BK7", "SCHOTT"));
    content.glasses.push_back(
        fixtures::CompleteGlass(kUnknown, "UNKNOWN", "QUILLMARSH").Set("PolyType", std::string("Xyz")));
    content.glasses.push_back(fixtures::CompleteGlass(kTwin, "TWIN", "CHENGDU"));
    CatalogueRow bare = fixtures::CompleteGlass(kBare, "BARE", "OHARA");
    CatalogueRow negative = fixtures::CompleteGlass(kNegative, "DIP", "OHARA");
    for (int nm : AbsorptionWavelengths()) {
        bare.SetNull("T" + std::to_string(nm));
        negative.SetNull("T" + std::to_string(nm));
    }
    negative.Set("T400", 0.002).Set("T500", -0.05).Set("T700", 0.001);
    content.glasses.push_back(bare);
    content.glasses.push_back(negative);
    return content;
}

int CountColour(const QImage& image, QRgb colour, QRect area = {}) {
    if (area.isNull()) area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// The pixels of a curve's colour, leaving out the dotted lines at the five analysis wavelengths
// (two of which are red and blue too).
int CurvePixels(const WaveGraph& v, QRgb colour, QRect area = {}) {
    const QImage image = TestAccess::Parts<WaveGraph>(v).pctGraph->Image();
    if (area.isNull()) area = image.rect();
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    std::vector<int> skip;
    for (const SpectralLine* line : {&a.VLong, &a.Long, &a.Mid, &a.Short, &a.VShort})
        skip.push_back(static_cast<int>(std::lround(TestAccess::Parts<WaveGraph>(v).pctGraph->ToPixelX(line->Wave))));
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            if (std::any_of(skip.begin(), skip.end(), [x](int c) { return std::abs(x - c) <= 1; })) continue;
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    return n;
}

// Pixels where what the picture shows differs from its persistent image (the screen layer).
int ScreenLayerPixels(const WaveGraph& v) {
    const QImage shown = TestAccess::Parts<WaveGraph>(v).pctGraph->Shown();
    const QImage image = TestAccess::Parts<WaveGraph>(v).pctGraph->Image();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (shown.pixel(x, y) & 0xFFFFFF) != (image.pixel(x, y) & 0xFFFFFF);
    return n;
}

constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kBlue = 0x0000FF;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kMajorGrey = 0x404040;

class WaveGraphsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(GraphCatalogue());
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        OfferWindows(WaveGraphsMenuWindows());
        GoTo(kBk7);
        boxes->Clear();
    }
    void TearDown() override {
        InstallShellPort(nullptr);
        ResetWaveGraphs();
        MainWindowTest::TearDown();
    }

    void GoTo(int glassId) {
        GoToGlassId(std::to_string(glassId));
        QApplication::processEvents();
    }
    template <class T>
    T* Window(int type, int n = 1) {
        return dynamic_cast<T*>(FormsRegistry().Node(static_cast<short>(type)).Group().ItemFInt(n));
    }
    template <class T>
    T* Open(int menuItem, int type) {
        GraphMenuCommand(menuItem);
        QApplication::processEvents();
        T* w = Window<T>(type);
        if (w) w->resize(700, 450);
        QApplication::processEvents();
        return w;
    }
    void Popup(WaveGraph* view, int item) {
        PrepareGraphPopup(view);
        TheMenuCodeState().PopupTargetForm = view;
        window->Menu(MainMenu::GraphPopup).Trigger(item);
        QApplication::processEvents();
    }
    static std::string Caption(const WaveGraph& v) { return v.Caption().toStdString(); }
    static std::string Panel(const Panel3D* p) { return p->Caption().toStdString(); }
    std::string ReadoutY() const { return TestAccess::Parts(window->Status()).lblCurrY->Caption().toStdString(); }
    std::string ReadoutX() const { return TestAccess::Parts(window->Status()).lblCurrX->Caption().toStdString(); }
    std::string ReadoutYName() const { return TestAccess::Parts(window->Status()).pnlCurrY->Caption().toStdString(); }
    int BoxesSaying(const QString& text) const {
        int n = 0;
        for (const BoxRequest& b : boxes->Shown()) n += b.text.contains(text);
        return n;
    }
    // Runs action on the Scales dialog once it shows.
    static void WhenScalesShown(std::function<void(FrmScales*)> action) {
        QTimer::singleShot(0, [action] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<FrmScales*>(w); d && d->isVisible()) return action(d);
            ADD_FAILURE() << "no Scales dialog shown";
        });
    }
    // The tag slot filled with a glass of the catalogue, as the tag panel does it.
    void Tag(int slot, int glassId) {
        GoTo(glassId);
        PutTaggedGlass(slot, TheCatalogueState().currentGlass, false);
        SendMsgToSM(1, ViewMessage::SmTaggedGlasses);
        SendMsgToSM(4, ViewMessage::SmTaggedGlasses);
    }
    void SendMsgToSM(int type, ViewMessage m) { FormsRegistry().SendMsgToSM(type, m); }
};

TEST_F(WaveGraphsTest, TheIndexGraphDrawsOnShowingAndFollowsTheCurrentGlass) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->FormType(), 1);
    EXPECT_TRUE(window->Menu(MainMenu::Graphs).Checked(graphitem::RefractiveIndex));
    EXPECT_TRUE(TestAccess::Parts<WaveGraph>(*v).frmGraph->isVisible());
    EXPECT_EQ(Caption(*v), "N-BK7 SCHOTT - Refractive index : Wavelength");
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*v).pnlY[1]), "2.1");
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*v).pnlY[0]), "1.4");
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*v).pnlWavelngth[1]), "150.0");
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*v).pnlWavelngth[0]), "2500.0");
    EXPECT_TRUE(TestAccess::Parts<WaveGraph>(*v).zoomPan->comResize->isHidden() &&
                TestAccess::Parts<WaveGraph>(*v).zoomPan->hscrPan->isHidden() &&
                TestAccess::Parts<WaveGraph>(*v).zoomPan->comZoomIn->isHidden());
    EXPECT_FALSE(TestAccess::Parts(*v).optAuto[0]->isChecked());
    EXPECT_TRUE(TestAccess::Parts(*v).optAuto[1]->isChecked());

    const QImage image = TestAccess::Parts<WaveGraph>(*v).pctGraph->Image();
    EXPECT_GT(CurvePixels(*v, kRed), 100) << "the shown glass's curve";
    EXPECT_GT(CountColour(image, kMajorGrey), 500) << "the grid";
    const QRect bottomLeft(0, image.height() * 3 / 4, image.width() / 3, image.height() / 4);
    EXPECT_GT(CountColour(image, kWhite, bottomLeft), 200) << "the legend, bottom left";
    ASSERT_EQ(TestAccess::Parts(*v).ShownCurve.Values.size(), 55u) << "down to 300 nm for a limit of 290";

    GoTo(kTwin);
    EXPECT_EQ(Caption(*v), "TWIN CDGM - Refractive index : Wavelength");
    EXPECT_EQ(v->ShownGlass().GlassName, "TWIN");
    EXPECT_TRUE(boxes->Shown().empty());

    // A clone opens beside it; the ticked menu item then closes both.
    Popup(v, graphpopupitem::CloneGraph);
    EXPECT_EQ(FormsRegistry().CountFormsType(1), 2);
    GraphMenuCommand(graphitem::RefractiveIndex);
    QApplication::processEvents();
    EXPECT_EQ(FormsRegistry().CountFormsType(1), 0);
    EXPECT_FALSE(window->Menu(MainMenu::Graphs).Checked(graphitem::RefractiveIndex));
}

TEST_F(WaveGraphsTest, MessagesTagsAndTheOptionsReachTheImage) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    Tag(0, 2);  // F2 in slot 0, then back to N-BK7
    GoTo(kBk7);
    QImage image = TestAccess::Parts<WaveGraph>(*v).pctGraph->Image();
    EXPECT_GT(CurvePixels(*v, kBlue), 100) << "slot 0 in blue";
    EXPECT_EQ(TestAccess::Parts(*v).TagCurves[0].Values.size(), 56u) << "F2 has no colour code: down to 290 nm";

    // Freed slots are not drawn; message 40 is the only one that recomputes the tag curves.
    FreeTaggedGlass(0);
    TestAccess::Parts(*v).TagCurves[0].Values.assign(3, 9.0f);
    v->Post(ViewMessage::SmRefresh);
    EXPECT_EQ(TestAccess::Parts(*v).TagCurves[0].Values.size(), 3u);
    EXPECT_EQ(CurvePixels(*v, kBlue), 0);

    // Glass names off: no legend; thick lines: a wider curve.
    const int thin = CurvePixels(*v, kRed);
    TheShellState().glassNamesOption = false;
    TheShellState().thickLinesOption = true;
    v->Post(ViewMessage::SmRefresh);
    image = TestAccess::Parts<WaveGraph>(*v).pctGraph->Image();
    EXPECT_EQ(CountColour(image, kWhite), 0);
    EXPECT_GT(CurvePixels(*v, kRed), thin * 3 / 2);

    // A text the window does not know is left unhandled.
    v->Post(ViewMessage::Update);
    EXPECT_EQ(v->Unhandled(), ViewMessage::Update);
    v->Post(ViewMessage::SmRefresh);
    EXPECT_EQ(v->Unhandled(), ViewMessage::None);
}

TEST_F(WaveGraphsTest, BandZoomLeavesNoTraceAndResizeGoesBackToTheDefaultView) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    v->PlotMouseDown(1, 0, 900, 1.6);
    EXPECT_TRUE(TestAccess::Parts<WaveGraph>(*v).Band.Active());
    EXPECT_GT(ScreenLayerPixels(*v), 0) << "the band shows while dragging";
    v->PlotMouseMove(1, 0, 700, 1.55);
    EXPECT_EQ(ReadoutX(), " 700.") << "the read-out follows the pointer while dragging";
    v->PlotMouseUp(1, 0, 500, 1.5);
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).Band.Active());
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Left, 500);
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Right, 900);
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Top, 1.6f);
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Bottom, 1.5f);
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*v).pnlWavelngth[1]), "500.0");
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).zoomPan->comResize->isHidden() ||
                 TestAccess::Parts<WaveGraph>(*v).zoomPan->hscrPan->isHidden() ||
                 TestAccess::Parts<WaveGraph>(*v).zoomPan->vscrPan->isHidden());
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).zoomPan->comZoomIn->isHidden() ||
                 TestAccess::Parts<WaveGraph>(*v).zoomPan->comZoomOut->isHidden());
    EXPECT_EQ(ScreenLayerPixels(*v), 0) << "no trace of the band";
    EXPECT_EQ(CountColour(TestAccess::Parts<WaveGraph>(*v).pctGraph->Image(), kWhite), 0)
        << "no legend until the next redraw";
    EXPECT_GE(TestAccess::Parts<WaveGraph>(*v).zoomPan->hscrPan->value(), 0);
    EXPECT_LE(TestAccess::Parts<WaveGraph>(*v).zoomPan->hscrPan->value(), 10000);

    // A click without dragging changes nothing.
    const ScaleSet zoomed = TestAccess::Parts<WaveGraph>(*v).ViewScale;
    v->PlotMouseDown(1, 0, 600, 1.55);
    v->PlotMouseUp(1, 0, 600, 1.55);
    EXPECT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale, zoomed);
    EXPECT_EQ(ScreenLayerPixels(*v), 0);

    // Message 2: the default scale, the zoom controls stay; a resize of the window keeps them.
    v->Post(ViewMessage::SmRescaleDefault);
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Left, 150);
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).zoomPan->comResize->isHidden());
    EXPECT_GT(CountColour(TestAccess::Parts<WaveGraph>(*v).pctGraph->Image(), kWhite), 0) << "the legend is back";
    v->resize(760, 480);
    QApplication::processEvents();
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).zoomPan->comResize->isHidden() ||
                 TestAccess::Parts<WaveGraph>(*v).zoomPan->hscrPan->isHidden() ||
                 TestAccess::Parts<WaveGraph>(*v).zoomPan->comZoomIn->isHidden());

    // Zoom in, then pan to the long-wave end, then Resize.
    TestAccess::Parts<WaveGraph>(*v).zoomPan->comZoomIn->click();
    EXPECT_LT(TestAccess::Parts<WaveGraph>(*v).ViewScale.Right - TestAccess::Parts<WaveGraph>(*v).ViewScale.Left,
              2350.0f);
    TestAccess::Parts<WaveGraph>(*v).zoomPan->hscrPan->setValue(10000);
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Right, 2500);
    TestAccess::Parts<WaveGraph>(*v).zoomPan->comResize->click();
    EXPECT_TRUE(TestAccess::Parts<WaveGraph>(*v).zoomPan->comResize->isHidden() &&
                TestAccess::Parts<WaveGraph>(*v).zoomPan->hscrPan->isHidden() &&
                TestAccess::Parts<WaveGraph>(*v).zoomPan->comZoomOut->isHidden());
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Left, 150);

    // A window too small to lay out keeps its layout and still draws.
    const QRect plot = TestAccess::Parts<WaveGraph>(*v).pctGraph->geometry();
    v->resize(60, 40);
    QApplication::processEvents();
    EXPECT_EQ(TestAccess::Parts<WaveGraph>(*v).pctGraph->geometry(), plot);
    EXPECT_TRUE(boxes->Shown().empty());
}

// Zoomed to four-digit wavelengths with two decimals, the wavelength panels show their numbers
// whole, with the pan bar between them.
TEST_F(WaveGraphsTest, WavelengthPanelsShowTheirNumbersWhole) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    v->PlotMouseDown(1, 0, 487.54, 1.6);
    v->PlotMouseUp(1, 0, 1162.41, 1.5);
    const auto& parts = TestAccess::Parts<WaveGraph>(*v);
    ASSERT_EQ(Panel(parts.pnlWavelngth[0]), "1162.41");
    for (Panel3D* p : parts.pnlWavelngth) EXPECT_TRUE(TextFits(p)) << Panel(p);
    EXPECT_LE(parts.pnlWavelngth[1]->geometry().right(), parts.zoomPan->hscrPan->x());
    EXPECT_LE(parts.zoomPan->hscrPan->geometry().right(), parts.pnlWavelngth[0]->x());
}

// Zoomed to the smallest spans, where the limit numbers take the most digits (a sign, four
// decimals), each index graph shows them whole.
TEST_F(WaveGraphsTest, AFineZoomShowsTheLimitNumbersWhole) {
    struct Case {
        int item, type;
        float bottom;  // of a band 0.0101 high, from 587.5618 to 588.6618 nm
    };
    const Case cases[] = {{graphitem::RefractiveIndex, GraphNWave::kFormType, 1.51234f},
                          {graphitem::FirstDerivative, GraphNDWave::kFormType, -0.12351f},
                          {graphitem::SecondDerivative, GraphNDDWave::kFormType, 5.12351f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto* v = Open<WaveGraph>(c.item, c.type);
        ASSERT_NE(v, nullptr);
        v->PlotMouseDown(1, 0, 587.5618, c.bottom);
        v->PlotMouseUp(1, 0, 588.6618, c.bottom + 0.0101f);
        ASSERT_TRUE(TestAccess::Parts<WaveGraph>(*v).zoomPan->Zoomed());
        EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*v).pnlY[0]), Format(c.bottom, "0.0000"));
        for (const std::string& cut : TextsThatDoNotFit(v)) ADD_FAILURE() << cut;
    }
}

TEST_F(WaveGraphsTest, ReadOutCrossHairAndAutoScale) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    v->PlotMouseMove(0, 0, 587.5618, 1.7);
    EXPECT_EQ(ReadoutX(), " 587.562");
    EXPECT_EQ(ReadoutY().substr(0, 6), "1.5168");
    EXPECT_EQ(ReadoutYName(), " n");
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrX->Caption().toStdString(), " Wave");
    EXPECT_TRUE(TestAccess::Parts<WaveGraph>(*v).lneVert->Visible() &&
                TestAccess::Parts<WaveGraph>(*v).lneHoriz->Visible());
    EXPECT_NEAR(TestAccess::Parts<WaveGraph>(*v).lneHoriz->Y1(), 1.5168, 1e-3)
        << "the cross-hair is on the curve, not at the pointer";
    // Left of the UV limit (290 nm): no value, no cross-hair; exactly at it: a value, no cross-hair.
    v->PlotMouseMove(0, 0, 250, 1.7);
    EXPECT_EQ(ReadoutY(), "   ?");
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).lneVert->Visible());
    v->PlotMouseMove(0, 0, 290, 1.7);
    EXPECT_NE(ReadoutY(), "   ?");
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).lneVert->Visible());

    // Auto-scale acts from the next redraw and then owns y.
    TestAccess::Parts(*v).optAuto[0]->click();
    EXPECT_TRUE(TestAccess::Parts(*v).AutoScaleOn);
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Top, 2.1f);
    v->Post(ViewMessage::SmRefresh);
    const float top = TestAccess::Parts<WaveGraph>(*v).ViewScale.Top;
    EXPECT_LT(top, 1.6f);
    EXPECT_GT(top, TestAccess::Parts(*v).ShownCurve.Values.back());
    EXPECT_LE(TestAccess::Parts<WaveGraph>(*v).ViewScale.Bottom, TestAccess::Parts(*v).ShownCurve.Values.front());

    // Scales dialog: Cancel changes nothing; OK selects "Off" and redraws at the default scale.
    WhenScalesShown([](FrmScales* d) { TestAccess::Parts(*d).com[2]->click(); });
    TestAccess::Parts<WaveGraph>(*v).comScale->click();
    EXPECT_TRUE(TestAccess::Parts(*v).AutoScaleOn);
    WhenScalesShown([](FrmScales* d) { TestAccess::Parts(*d).com[0]->click(); });
    TestAccess::Parts<WaveGraph>(*v).comScale->click();
    EXPECT_FALSE(TestAccess::Parts(*v).AutoScaleOn);
    EXPECT_TRUE(TestAccess::Parts(*v).optAuto[1]->isChecked());
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Top, 2.1f);
    EXPECT_EQ(ScalesPlotType(), 11);
}

TEST_F(WaveGraphsTest, LockCloneAndCaptionFromThePopup) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    PrepareGraphPopup(v);
    EXPECT_EQ(window->Menu(MainMenu::GraphPopup).Caption(graphpopupitem::AlwaysCurrent).toStdString(),
              "Always display glass N-BK7 [SCHOTT]");
    Popup(v, graphpopupitem::AlwaysCurrent);
    EXPECT_TRUE(v->IsLocked());
    EXPECT_EQ(Caption(*v), "*N-BK7 SCHOTT - Refractive index : Wavelength");
    GoTo(1);
    EXPECT_EQ(v->ShownGlass().GlassName, "N-BK7");

    // "Always display glass ..." answered Cancel: still locked on the glass it showed.
    TheFinderState().display = [](std::string&, std::int32_t&, std::int32_t&) { return false; };
    Popup(v, graphpopupitem::AlwaysSelected);
    EXPECT_TRUE(v->IsLocked());
    EXPECT_EQ(v->ShownGlass().GlassName, "N-BK7");
    // Answered with F2: locked on F2.
    TheFinderState().display = [](std::string&, std::int32_t& id, std::int32_t&) {
        id = 2;
        return true;
    };
    Popup(v, graphpopupitem::AlwaysSelected);
    EXPECT_EQ(Caption(*v), "*F2 SCHOTT - Refractive index : Wavelength");

    // A clone of the locked window opens unlocked on the current glass.
    Popup(v, graphpopupitem::CloneGraph);
    GraphNWave* clone = Window<GraphNWave>(1, 2);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->IsLocked());
    EXPECT_EQ(Caption(*clone), "K7 SCHOTT - Refractive index : Wavelength");

    // Unlocking brings the current glass back at once.
    Popup(v, graphpopupitem::AlwaysCurrent);
    EXPECT_FALSE(v->IsLocked());
    EXPECT_EQ(Caption(*v), "K7 SCHOTT - Refractive index : Wavelength");
}

TEST_F(WaveGraphsTest, AnUnknownFormulaIsReportedOncePerWindowAndDrawsNothing) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    GoTo(kUnknown);  // the main window has its own notice; the graph adds one
    ASSERT_GE(BoxesSaying("UNKNOWN QUILLMARSHNot yet implemented"), 1);
    EXPECT_FALSE(TestAccess::Parts(*v).ShownCurve.Known);
    TheShellState().glassNamesOption = false;  // (the legend has a red stub)
    v->Post(ViewMessage::SmRefresh);
    EXPECT_EQ(CurvePixels(*v, kRed), 0);
    boxes->Clear();
    v->PlotMouseMove(0, 0, 600, 1.5);
    EXPECT_EQ(ReadoutY(), "   ?");
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).lneVert->Visible());
    v->Post(ViewMessage::SmRefresh);
    v->resize(720, 460);
    QApplication::processEvents();
    EXPECT_TRUE(boxes->Shown().empty()) << "once per glass per window";
    // A clone is another window: it says so once for itself.
    Popup(v, graphpopupitem::CloneGraph);
    EXPECT_EQ(BoxesSaying("Not yet implemented"), 1);
}

TEST_F(WaveGraphsTest, AReadOutThatFailsWarnsAndGoesBackToTheDefaultView) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    v->PlotMouseDown(1, 0, 900, 1.6);
    v->PlotMouseUp(1, 0, 500, 1.5);
    ASSERT_FALSE(TestAccess::Parts<WaveGraph>(*v).zoomPan->comResize->isHidden());
    // A current glass whose formula overflows: the curve has no points, the read-out fails.
    GlassRecord& current = TheCatalogueState().currentGlass;
    current.PolyType = "Sch";
    current.C[0] = 1e308;
    current.C[1] = 1e308;
    current.C[2] = 1e308;
    v->Post(ViewMessage::SmRefresh);
    boxes->Clear();
    v->PlotMouseMove(0, 0, 700, 1.55);
    EXPECT_EQ(BoxesSaying("An error has occurred: graph will resize"), 1);
    EXPECT_TRUE(TestAccess::Parts<WaveGraph>(*v).zoomPan->comResize->isHidden());
    EXPECT_FLOAT_EQ(TestAccess::Parts<WaveGraph>(*v).ViewScale.Left, 150);
    EXPECT_FALSE(IsErrorPending());
}

TEST_F(WaveGraphsTest, TheDerivativeGraphsTheirPanelsNamesAndLegendCorners) {
    auto* first = Open<GraphNDWave>(graphitem::FirstDerivative, 2);
    auto* second = Open<GraphNDDWave>(graphitem::SecondDerivative, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*first).pnlY[1]), "0.0");
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*first).pnlY[0]), "-1.0");
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*second).pnlY[1]), "10.0");
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*second).pnlY[0]), "0.0");
    EXPECT_EQ(Caption(*first), "N-BK7 SCHOTT - Refractive index (1st derivative) : Wavelength");
    EXPECT_EQ(Caption(*second), "N-BK7 SCHOTT - Refractive index (2nd derivative) : Wavelength");
    EXPECT_LT(TestAccess::Parts(*first).ShownCurve.Values.front(), 0.0f);

    first->PlotMouseMove(0, 0, 1000, -0.5);
    EXPECT_EQ(ReadoutYName(), " dn/dw");
    EXPECT_EQ(ReadoutY().substr(0, 2), "-.");
    second->PlotMouseMove(0, 0, 1000, 5);
    EXPECT_EQ(ReadoutYName(), "d2n/dw2");
    GraphNWave* index = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    index->PlotMouseMove(0, 0, 1000, 1.5);
    EXPECT_EQ(ReadoutYName(), " n");

    const QImage a = TestAccess::Parts<WaveGraph>(*first).pctGraph->Image();
    const QImage b = TestAccess::Parts<WaveGraph>(*second).pctGraph->Image();
    EXPECT_GT(CountColour(a, kWhite, QRect(a.width() * 2 / 3, a.height() * 3 / 4, a.width() / 3, a.height() / 4)), 200)
        << "bottom right";
    EXPECT_GT(CountColour(b, kWhite, QRect(b.width() * 2 / 3, 0, b.width() / 3, b.height() / 4)), 200) << "top right";

    // The second derivative's auto-scale keeps a negative long-wave tail in view.
    TestAccess::Parts(*second).optAuto[0]->click();
    second->Post(ViewMessage::SmRefresh);
    EXPECT_LE(TestAccess::Parts<WaveGraph>(*second).ViewScale.Bottom,
              TestAccess::Parts(*second).ShownCurve.Values.front());
    EXPECT_GE(TestAccess::Parts<WaveGraph>(*second).ViewScale.Top, TestAccess::Parts(*second).ShownCurve.Values.back());
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(WaveGraphsTest, TheInternalTransmittanceGraphAndItsThicknessBox) {
    auto* v = Open<GraphIntTran>(graphitem::InternalTransmittance, 4);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*v).pnlY[1]), "100.0");
    EXPECT_EQ(Panel(TestAccess::Parts<WaveGraph>(*v).pnlY[0]), "0.0");
    EXPECT_EQ(TestAccess::Parts(*v).txtThick->Text(), "25.0");
    EXPECT_EQ(Caption(*v), "N-BK7 SCHOTT - Internal Transmission : Wavelength");
    EXPECT_GT(CurvePixels(*v, kRed), 100);

    const std::string before = Caption(*v);
    TestAccess::Parts(*v).txtThick->SetText(QStringLiteral("12mm"));
    v->ThicknessKeyDown(13);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*v).Thickness, 12.0f);
    EXPECT_EQ(TestAccess::Parts(*v).txtThick->Text(), "12.0");
    TestAccess::Parts(*v).txtThick->SetText(QStringLiteral("abc"));
    v->ThicknessKeyDown(13);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*v).Thickness, 12.0f);
    TestAccess::Parts(*v).txtThick->SetText(QStringLiteral("5"));
    v->ThicknessKeyDown(65);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*v).Thickness, 12.0f) << "only Enter acts";
    v->Post(ViewMessage::SmRefresh);
    EXPECT_EQ(TestAccess::Parts(*v).txtThick->Text(), "12.0") << "rewritten at every redraw";

    // Read-out: "0.0" left of the data, the value within, "?" right of it; pnlCurrGlass untouched.
    TestAccess::Parts(window->Status()).pnlCurrGlass->SetCaption(QStringLiteral("kept"));
    v->PlotMouseMove(0, 0, 200, 50);
    EXPECT_EQ(ReadoutY(), "0.0");
    EXPECT_EQ(ReadoutYName(), " T%");
    v->PlotMouseMove(0, 0, 2500, 50);
    EXPECT_NE(ReadoutY(), "?");
    v->PlotMouseMove(0, 0, 2501, 50);
    EXPECT_EQ(ReadoutY(), "?");
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlCurrGlass->Caption(), "kept");

    // A glass without data: the text in red at the centre, no grid, and the plot does nothing.
    TheShellState().glassNamesOption = false;
    GoTo(kBare);
    const QImage bare = TestAccess::Parts<WaveGraph>(*v).pctGraph->Image();
    EXPECT_EQ(CountColour(bare, kMajorGrey), 0);
    int reddish = 0;
    for (int y = bare.height() / 3; y < bare.height() * 2 / 3; ++y)
        for (int x = 0; x < bare.width(); ++x) {
            const QColor c = bare.pixelColor(x, y);
            reddish += c.red() > 160 && c.green() < 110 && c.blue() < 110;
        }
    EXPECT_GT(reddish, 40) << "BARE: Transmittance data not available";
    v->PlotMouseMove(0, 0, 600, 50);
    EXPECT_EQ(ReadoutY(), "?");
    v->PlotMouseDown(1, 0, 600, 50);
    EXPECT_FALSE(TestAccess::Parts<WaveGraph>(*v).Band.Active());

    // A negative coefficient is no data: the read-out at its wavelength lies on the line between
    // its neighbours (400 nm, k 0.002; 700 nm, k 0.001), not on a spike above 100.
    GoTo(kNegative);
    TestAccess::Parts(*v).txtThick->SetText(QStringLiteral("10"));
    v->ThicknessKeyDown(13);
    v->PlotMouseMove(0, 0, 500, 50);
    const double t400 = 100.0 * std::exp(-0.02), t700 = 100.0 * std::exp(-0.01);
    EXPECT_EQ(ReadoutY(), Format(t400 + (t700 - t400) / 3.0, "0.0"));
    // A negative thickness far beyond the exponential's range still draws and reads out.
    TestAccess::Parts(*v).txtThick->SetText(QStringLiteral("-100000"));
    v->ThicknessKeyDown(13);
    EXPECT_FLOAT_EQ(TestAccess::Parts(*v).Thickness, -100000.0f);
    EXPECT_EQ(TestAccess::Parts(*v).txtThick->Text(), "-100000.0");
    TestAccess::Parts(*v).txtThick->SetText(QStringLiteral("25"));
    v->ThicknessKeyDown(13);

    // Lock on a chosen glass: its curve comes with it; Cancel replaces neither.
    TheFinderState().display = [](std::string&, std::int32_t& id, std::int32_t&) {
        id = kBk7;
        return true;
    };
    Popup(v, graphpopupitem::AlwaysSelected);
    EXPECT_EQ(v->ShownGlass().GlassName, "N-BK7");
    EXPECT_GT(v->ShownTransmission().Count(), 10);
    TheFinderState().display = [](std::string&, std::int32_t&, std::int32_t&) { return false; };
    GoTo(kBare);
    Popup(v, graphpopupitem::AlwaysSelected);
    EXPECT_EQ(v->ShownGlass().GlassName, "N-BK7");
    EXPECT_GT(v->ShownTransmission().Count(), 10);
    // Locked, the read-out goes by the range of the glass shown (N-BK7's data reach 2500 nm; the
    // current glass DIP's end at 700 nm).
    GoTo(kNegative);
    v->PlotMouseMove(0, 0, 2400, 50);
    EXPECT_NE(ReadoutY(), "?");
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(WaveGraphsTest, TheTotalGraphMultipliesBySurfaceLossesAndDrawsThick) {
    auto* total = Open<GraphTotTran>(graphitem::TotalTransmission, 5);
    auto* internal = Open<GraphIntTran>(graphitem::InternalTransmittance, 4);
    ASSERT_NE(total, nullptr);
    ASSERT_NE(internal, nullptr);
    EXPECT_EQ(Caption(*total), "N-BK7 SCHOTT - Total Transmission : Wavelength");
    for (TransmissionGraph* g : {static_cast<TransmissionGraph*>(total), static_cast<TransmissionGraph*>(internal)}) {
        TestAccess::Parts(*g).txtThick->SetText(QStringLiteral("0"));
        g->ThicknessKeyDown(13);
    }
    internal->PlotMouseMove(0, 0, 1060, 50);
    EXPECT_EQ(ReadoutY(), "100.0");
    total->PlotMouseMove(0, 0, 1060, 50);
    SpectralLine line;
    MakeSpectralLine(1060, line);
    const double n = RefractiveIndex(line, total->ShownGlass());
    EXPECT_EQ(ReadoutY(), Format(100.0 * 2 * n / (n * n + 1), "0.0"));

    const int thin = CurvePixels(*total, kRed);
    TheShellState().thickLinesOption = true;
    total->Post(ViewMessage::SmRefresh);
    EXPECT_GT(CurvePixels(*total, kRed), thin * 3 / 2) << "two pixels over the whole length";

    // An unknown formula: one message for the window, no curve, however often it redraws.
    internal->ForceUnload();
    boxes->Clear();
    GoTo(kUnknown);
    const int first = BoxesSaying("Not yet implemented");
    EXPECT_GE(first, 1);
    boxes->Clear();
    total->Post(ViewMessage::SmRefresh);
    total->PlotMouseMove(0, 0, 1060, 50);
    total->PlotMouseMove(0, 0, 600, 50);
    EXPECT_TRUE(boxes->Shown().empty());
    EXPECT_EQ(ReadoutY(), "?");
    TheShellState().glassNamesOption = false;
    total->Post(ViewMessage::SmRefresh);
    EXPECT_EQ(CurvePixels(*total, kRed), 0);
}

TEST_F(WaveGraphsTest, TheTotalGraphKeepsItsOwnPlacementStartingFromTheIndexGraphs) {
    ProfileFile(SettingsFilePath()).WriteString("Positions", "GraphNWave", "1,600,450,7500,5000");
    GraphMenuCommand(graphitem::TotalTransmission);
    QApplication::processEvents();
    auto* total = Window<GraphTotTran>(5);
    ASSERT_NE(total, nullptr);
    // Without a key of its own it opens where the index graph was kept.
    EXPECT_NEAR(total->Left(), 600, 2 * TwipsPerPixelX());
    EXPECT_NEAR(total->Top(), 450, 2 * TwipsPerPixelY());
    total->Move(1200, 900, 6900, 4700);
    QApplication::processEvents();
    GraphMenuCommand(graphitem::TotalTransmission);  // closes it: its placement goes under its own key
    QApplication::processEvents();
    const std::string kept = ProfileFile(SettingsFilePath()).ReadString("Positions", "GraphTotTran", "", 80);
    EXPECT_NE(kept.find("1200"), std::string::npos) << kept;
    EXPECT_EQ(ProfileFile(SettingsFilePath()).ReadString("Positions", "GraphNWave", "", 80), "1,600,450,7500,5000");
    // Opened again, it takes its own place.
    GraphMenuCommand(graphitem::TotalTransmission);
    QApplication::processEvents();
    total = Window<GraphTotTran>(5);
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->Left(), 1200, 2 * TwipsPerPixelX());
}

// A graph resized while hidden (behind a maximised map) draws at its new size when it shows, as
// a fresh drawing would.
TEST_F(WaveGraphsTest, AGraphShownAtANewSizeDrawsAtThatSize) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    QWidget* outer = v->SubWindow();
    outer->hide();
    outer->resize(outer->size() + QSize(400, 300));
    QApplication::processEvents();
    outer->show();
    QApplication::processEvents();
    const QImage shown = TestAccess::Parts<WaveGraph>(*v).pctGraph->Image();
    v->Post(ViewMessage::SmRefresh);
    EXPECT_EQ(TestAccess::Parts<WaveGraph>(*v).pctGraph->Image(), shown);
    EXPECT_GT(CurvePixels(*v, kRed), 100);
}

// Windows without a saved place, and their clones stepped off them, lie wholly in the frame.
TEST_F(WaveGraphsTest, GraphsAndClonesOpenWhollyInsideTheFrame) {
    GraphNWave* v = Open<GraphNWave>(graphitem::RefractiveIndex, 1);
    ASSERT_NE(v, nullptr);
    const QRect area = v->SubWindow()->mdiArea()->viewport()->rect();
    // The first graph in the frame's bottom-right corner: each clone would step out of it.
    v->SubWindow()->move(area.width() - v->SubWindow()->width(), area.height() - v->SubWindow()->height());
    for (int i = 0; i < 3; ++i) {
        Popup(Window<GraphNWave>(1, 1), 6);
    }
    ASSERT_EQ(FormsRegistry().CountFormsType(1), 4);
    for (int n = 1; n <= 4; ++n) {
        auto* w = Window<GraphNWave>(1, n);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(area.contains(w->SubWindow()->geometry())) << n;
    }
}

}  // namespace
}  // namespace orv::test
