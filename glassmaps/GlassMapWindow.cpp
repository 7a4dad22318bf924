// The glass map window: its controls, load and unload, and the layout. Its drawing, markers and
// hover tip, and mouse interaction sit in GlassMapDrawing.cpp, GlassMapMarkers.cpp and
// GlassMapMouse.cpp.
#include "glassmaps/GlassMapWindow.h"

#include <algorithm>

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "glassmaps/GlassMapWindowParts.h"
#include "glassmaps/GlassMapsState.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/IniFile.h"
#include "services/core/ShellPort.h"
#include "services/ui/WindowPositions.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotMarks.h"
#include "views/widgets/GlassPlotParts.h"
#include "views/widgets/PlotTips.h"
#include "views/widgets/TwipsBox.h"

namespace orv {

namespace {

// The designed place of a map's window in the frame (twips).
constexpr double kDesignLeft = 10935, kDesignTop = 5415;

}  // namespace

GlassMapWindow::GlassMapWindow(const MapKind& kind, QWidget* parent) : GlassPlotWindow(parent) {
    Kind = &kind;
    SetCaption(QString::fromLatin1(kind.designCaption));
    setProperty("Tag", QString::fromLatin1(kind.tag));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    SetClientSize(5595, 4335);
    // The plot area with round markers for the tagged glasses.
    BuildGlassPlotArea(*this, ShapeMarker::CircleShape, {frm, pct, pctPointer, pctBookMark, shpTagGlass, pnlY, pnlVd});

    MakeScaleButton(frm);
    ZoomPanPlaces places;
    places.hscrPan.left = kind.hscrLeft;
    MakeZoomPan(frm, places);

    pctLabel = NewVerticalTitle(frm, {kind.pctLabelLeft, kind.pctLabelTop, 225, 1215});
    BuildAxisTitles(frm, lbl, {2760, 4020, 675, 195}, {240, 1860, 495, 255});

    UsePlotArea(frm, pct, kind.popupOnLabel);
    MakeTimers(kind.hoverMs);
}

GlassMapWindow::~GlassMapWindow() = default;

void GlassMapWindow::Guard(const char* procedure, const std::function<void()>& body) { Guarded(procedure, body); }

// --- Names ------------------------------------------------------------------------------------

std::string GlassMapWindow::XAxisName() const {
    return FullCaptionsOption() ? ParamAxisTitle(XQuantityCode(), 0, 0.0f, false) : ParamShortName(XQuantityCode(), false);
}
std::string GlassMapWindow::YAxisName() const {
    return FullCaptionsOption() ? ParamAxisTitle(YQuantityCode(), 0, 0.0f, false) : ParamShortName(YQuantityCode(), false);
}
std::string GlassMapWindow::XAxisTitle() const { return ParamAxisTitle(XQuantityCode(), 0, 0.0f, false); }
std::string GlassMapWindow::YAxisTitle() const { return ParamAxisTitle(YQuantityCode(), 0, 0.0f, false); }

// --- Load, resize, unload ---------------------------------------------------------------------

void GlassMapWindow::OnLoad() {
    SetFormLoading(true);
    SetMousePointer(pointer::Hourglass);
    ShellPort& shell = TheShellPort();
    auto step = [](const std::function<void()>& body) {
        try {
            body();
        } catch (const std::exception&) {
        }
    };
    step([&] {
        shell.SetProgramIcon(this);
    });
    step([&] { BeforeDefaultScale(); });
    step([&] { StyleGlassPlot(this, frm, pct, lbl, pnlY, pnlVd, *pctLabel); });
    step([&] { LoadDefaultScale(CurrentScale); });
    step([&] { ReadoutNames(LastXAxisName, LastYAxisName); });
    step([&] {
        PaintCrossMarker(*pctPointer, 255, 0, 0);
        PaintCrossMarker(*pctBookMark, 0, 255, 0);
    });
    step([&] {
        // A map without a saved place opens at its designed place, kept inside the frame.
        if (!RestoreWindowPosition(this, Kind->positionKey)) PlaceAtDesignedPlace(this, kDesignLeft, kDesignTop);
    });
    SetMousePointer(pointer::Default);
    SetFormLoading(false);
    Timer1->start();
    if (Kind->hoverArmedAtLoad) Timer2->start();
    step([] { ShowGlassPlotKeysTip(); });
}

void GlassMapWindow::OnUnload() {
    Timer1->stop();
    Timer2->stop();
    try {
        SaveWindowPosition(Kind->positionKey, this);
    } catch (const std::exception&) {
    }
}

void GlassMapWindow::PlotDataChanged() { FreshMapData(); }

void GlassMapWindow::PlaceMarkersAfterResize(bool sizeChanged) {
    if (Kind->markersOnEveryResize || sizeChanged) PlaceGlassMarkers(CurrentScale);
}

void GlassMapWindow::LayoutPlotWindow() {
    if (IsRestoringPosition()) return;
    const double innerW = PixelsToTwipsX(width());
    const double innerH = PixelsToTwipsY(height());
    const double tpx = TwipsPerPixelX();
    const double tpy = TwipsPerPixelY();
    if (!LayOutGlassPlotArea(frm, pct, pnlY, pnlVd, zoomPan->comResize, innerW, innerH, tpy)) return;
    const TwipsBox p = BoxOf(pct);
    const bool zoomed = IsZoomed();
    const TwipsBox sc = BoxOf(comScale);
    const TwipsBox y0 = BoxOf(pnlY[0]);
    TwipsBox lb = BoxOf(pctLabel);
    // While zoomed the y title starts below the zoom buttons, so that it covers neither.
    lb.top = zoomed ? std::max(sc.Bottom(), BoxOf(zoomPan->comZoomIn).Bottom() + 2 * tpy) : sc.Bottom();
    lb.height = y0.top - lb.top;
    lb.left = 240;
    PutBox(pctLabel, lb);
    TwipsBox l0 = BoxOf(lbl[0]);
    l0.top = p.top + p.height / 2 - l0.height / 2;
    PutBox(lbl[0], l0);
    // The x title keeps its place between the x-limit panels; while zoomed the pan bar takes the
    // room left of it.
    if (!PlaceHorizontalTitleAndPanBar(lbl[1], zoomPan->hscrPan, pnlVd, zoomed, tpx, tpy)) return;
    if (zoomed) zoomPan->hscrPan->show();
    TwipsBox v = BoxOf(zoomPan->vscrPan);
    v.height = y0.top - sc.Bottom() - 3 * tpy;
    if (v.height < 0) return;
    PutBox(zoomPan->vscrPan, v);
    if (zoomed) {
        zoomPan->vscrPan->show();
        zoomPan->comZoomIn->show();
        zoomPan->comZoomOut->show();
    }
    LayoutExtraControls();
}

}  // namespace orv
