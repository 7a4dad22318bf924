/*
 * Builds and runs the custom plot window. The constructor creates the controls at their designed
 * places. OnLoad reads and checks the two axes from the history, loads their default scale and
 * only then registers the window as the open one; OnUnload and the destructor remove that
 * registration. A redraw rebuilds the plotted numbers only when DataStale is set or the
 * selection's size changed, draws the frame, grid and points into the picture's persistent image,
 * and then moves the marker controls over it. Every axis change goes through ApplyAxes, then
 * LoadDefaultScale, then RedrawPlot, in that order; zoom, pan and the rubber band replace
 * CurrentScale and redraw.
 */
#include "customplot/CustomPlotWindow.h"

#include <algorithm>
#include <cmath>

#include <QFrame>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowColumns.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "customplot/CustomOptionsDialog.h"
#include "customplot/CustomPlotState.h"
#include "customplot/CustomScalesDialog.h"
#include "history/HistoryService.h"
#include "platform/db/DataControl.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/IniFile.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "services/ui/WindowPositions.h"
#include "views/plot/AxisLabels.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotMarks.h"
#include "views/plot/PlotPicking.h"
#include "views/plot/PlotZoom.h"
#include "views/registry/ViewHost.h"
#include "views/registry/ViewNotification.h"
#include "views/style/GlassNameFont.h"
#include "views/style/HouseStyle.h"
#include "views/style/RotatedText.h"
#include "views/widgets/GlassPlotParts.h"
#include "views/widgets/GraphParts.h"
#include "views/widgets/PlotTips.h"
#include "views/widgets/TwipsBox.h"

namespace orv {

namespace {

// DrawGlassPoints uses this colour for an extrapolated glass instead of the glass's own colour.
constexpr ColourValue kBlue = 0xFF0000;     // RGB(0, 0, 255)
constexpr ColourValue kBlack = 0x000000;
// Where the window opens without a saved place (twips inside the frame).
constexpr double kDesignLeft = 10935, kDesignTop = 5415;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Runs a step of the load or of a marker placing; its failure does not stop the next step.
void Step(const std::function<void()>& body) {
    // Catches only std::exception, so a failed step may leave its work half done while the caller
    // goes on; anything else thrown still propagates.
    try {
        body();
    } catch (const std::exception&) {
    }
}

}  // namespace

// Controls are created at fixed designed places; LayoutPlotWindow later fits them to the window's
// actual size.
CustomPlotWindow::CustomPlotWindow(QWidget* parent) : GlassPlotWindow(parent) {
    SetCaption(QStringLiteral("Custom"));
    setProperty("Tag", QStringLiteral("Custom"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    // The designed size less 120 across and 420 down, giving a client area of 6210 by 4560.
    SetClientSize(6330 - 120, 4980 - 420);
    // The plot area with square markers for the tagged glasses.
    BuildGlassPlotArea(*this, ShapeMarker::Square,
                       {fraCustom, pctCustom, pctPointer, pctBookMark, shpTagGlass, pnlY, pnlX});

    BuildAxisTitles(fraCustom, lbl, {2580, 4200, 1185, 195}, {120, 1860, 600, 255});
    pctLabel = NewVerticalTitle(fraCustom, {240, 2280, 225, 1215});

    MakeScaleButton(fraCustom);
    comOptions = new QPushButton(QStringLiteral("Options.."), fraCustom);
    PlaceControl(comOptions, 60, 4080, 795, 315);
    // The buttons in the regular weight, so that "Options.." fits its designed width.
    QFont buttonFont = f;
    buttonFont.setBold(false);
    for (QPushButton* b : {comScale, comOptions}) b->setFont(buttonFont);
    comPrint = new QToolButton(fraCustom);
    comPrint->setText(QStringLiteral("P"));
    comPrint->setToolTip(QStringLiteral("Full page printout"));
    PlaceControl(comPrint, 60, 1380, 255, 305);
    ZoomPanPlaces places;
    // Both zoom buttons get a height of 235 before MakeZoomPan creates them from these places.
    places.zoomIn.height = places.zoomOut.height = 235;
    MakeZoomPan(fraCustom, places);
    // zoomPan exists only after MakeZoomPan, so its Resize button's font can be set only here.
    zoomPan->comResize->setFont(buttonFont);
    // Resize comes after Options in the tab order, as it takes Options' place while zoomed.
    setTabOrder(comOptions, zoomPan->comResize);

    UsePlotArea(fraCustom, pctCustom, true);
    // The timers must exist before OnLoad starts Timer1 and before the mouse handlers hand Timer2
    // on.
    MakeTimers(100);
    connect(comOptions, &QPushButton::clicked, this, [this] { Guarded("comOptions", [this] { OptionsClick(); }); });
    connect(comPrint, &QToolButton::clicked, this, [this] { Guarded("comPrint", [this] { PrintClick(); }); });
}

// Clears the registration only while it still points here, so a window that was never registered
// leaves another window's registration alone.
CustomPlotWindow::~CustomPlotWindow() {
    if (TheCustomPlotState().openWindow == this) TheCustomPlotState().openWindow = nullptr;
}

CustomPlotWindow* OpenCustomPlot() { return TheCustomPlotState().openWindow; }

// --- Names ------------------------------------------------------------------------------------

std::string CustomPlotWindow::XAxisShortName() const { return ParamShortName(AxisX.nAxisType, AxisX.bRelDisp); }
// The long titles below also take the transmission column and width, which the short names do not.
std::string CustomPlotWindow::YAxisShortName() const { return ParamShortName(AxisY.nAxisType, AxisY.bRelDisp); }
std::string CustomPlotWindow::XAxisTitle() const {
    return ParamAxisTitle(AxisX.nAxisType, AxisX.nTransField, AxisX.sTransWidth, AxisX.bRelDisp);
}
std::string CustomPlotWindow::YAxisTitle() const {
    return ParamAxisTitle(AxisY.nAxisType, AxisY.nTransField, AxisY.sTransWidth, AxisY.bRelDisp);
}

// --- Load, resize, unload ---------------------------------------------------------------------

void CustomPlotWindow::OnLoad() {
    // Each step below runs under Step, so a failure in one, such as reading the history, leaves
    // its values as they were while the load goes on; the loading flag and pointer are reset at
    // the end whatever failed.
    SetFormLoading(true);
    SetMousePointer(pointer::Hourglass);
    ShellPort& shell = TheShellPort();
    Step([&] { shell.SetProgramIcon(this); });
    Step([&] { StyleGlassPlot(this, fraCustom, pctCustom, lbl, pnlY, pnlX, *pctLabel); });
    Step([&] {
        PlotAxisSpec x;
        PlotAxisSpec y;
        History().ReadAxisXSetting(x);
        History().ReadAxisYSetting(y);
        // Stored or logged axes may be out of range; the checked ones fall back to n across and V
        // up, so everything after can index with them.
        AxisX = CheckedAxis(x, kDefaultQuantityX);
        AxisY = CheckedAxis(y, kDefaultQuantityY);
    });
    // Must follow the axes, because the default view comes from their quantities.
    Step([&] { LoadDefaultScale(); });
    Step([&] {
        // The mouse readout shows these names until the next redraw refreshes them.
        LastXAxisName = XAxisShortName();
        LastYAxisName = YAxisShortName();
    });
    Step([&] {
        // Red cross for the current glass, green cross for the second glass, as PlaceGlassMarkers
        // assigns them.
        PaintCrossMarker(*pctPointer, 255, 0, 0);
        PaintCrossMarker(*pctBookMark, 0, 255, 0);
    });
    Step([&] {
        // A place saved under GraphCustom wins; without one the window opens at its designed
        // place.
        if (!RestoreWindowPosition(this, "GraphCustom")) PlaceAtDesignedPlace(this, kDesignLeft, kDesignTop);
    });
    SetMousePointer(pointer::Default);
    Step([&] {
        // Logs the checked axes rather than the raw stored ones, so the history shows what the
        // plot actually uses.
        History().AddAxisXLogEntry(AxisX);
        History().AddAxisYLogEntry(AxisY);
        History().NotifyCustomPlotStatus(true);
    });
    // Registered only once loaded, so the history window's axis setters cannot reach a half-built
    // window.
    TheCustomPlotState().openWindow = this;
    SetFormLoading(false);
    // The blink starts only after registration and the end of loading.
    Timer1->start();
    Step([] { ShowGlassPlotKeysTip(); });
}

void CustomPlotWindow::OnUnload() {
    // Both timers stop first, so no blink or hover tick runs on a closing window.
    Timer1->stop();
    Timer2->stop();
    // Same guard as the destructor: only this window's own registration is removed.
    if (TheCustomPlotState().openWindow == this) TheCustomPlotState().openWindow = nullptr;
    Step([&] { SaveWindowPosition("GraphCustom", this); });
    Step([] { History().NotifyCustomPlotStatus(false); });
}

// Every resize, whatever sizeChanged, places the crosses again, since their positions are plot
// coordinates mapped onto the picture's new size.
void CustomPlotWindow::PlaceMarkersAfterResize(bool) { PlaceGlassMarkers(); }

void CustomPlotWindow::LayoutPlotWindow() {
    // Also returns early below whenever a shared layout step fails or a height would be negative,
    // leaving the remaining controls where they were.
    if (IsRestoringPosition()) return;
    const double innerW = PixelsToTwipsX(width());
    const double innerH = PixelsToTwipsY(height());
    const double tpx = TwipsPerPixelX();
    const double tpy = TwipsPerPixelY();
    if (!LayOutGlassPlotArea(fraCustom, pctCustom, pnlY, pnlX, zoomPan->comResize, innerW, innerH, tpy)) return;
    const TwipsBox p = BoxOf(pctCustom);
    TwipsBox l0 = BoxOf(lbl[0]);
    // lbl[0] is still centred beside the plot but kept hidden; the vertical title is drawn into
    // pctLabel instead.
    l0.top = p.top + p.height / 2 - l0.height / 2;
    PutBox(lbl[0], l0);
    lbl[0]->hide();
    const bool zoomed = IsZoomed();
    // The horizontal title keeps its place between the limit panels; while zoomed the pan bar
    // takes the room left of it.
    if (!PlaceHorizontalTitleAndPanBar(lbl[1], zoomPan->hscrPan, pnlX, zoomed, tpx, tpy)) return;
    if (zoomed) zoomPan->hscrPan->show();
    const TwipsBox sc = BoxOf(comScale);
    const TwipsBox y0 = BoxOf(pnlY[0]);
    // The pan bar keeps its designed top under the zoom buttons.
    TwipsBox v = BoxOf(zoomPan->vscrPan);
    // The bar keeps its top and reaches to 3 pixels above the upper Y limit panel: with the Scale
    // button's bottom at 1500, that panel's top at 3600 and 15 twips per pixel, the height is
    // 2055.
    v.height = y0.top - sc.Bottom() - 3 * tpy;
    if (v.height < 0) return;
    PutBox(zoomPan->vscrPan, v);
    // Read back, so the title below aligns with the box the bar actually got.
    v = BoxOf(zoomPan->vscrPan);
    // The vertical title beside the bar; while zoomed it starts below the zoom-out button.
    TwipsBox lb = BoxOf(pctLabel);
    // While zoomed the title starts below the zoom-out button: a bar at top 1500, height 2000, and
    // a button 235 high give a title from 1735 to 3500.
    const double zoomOutHeight = zoomed ? BoxOf(zoomPan->comZoomOut).height : 0.0;
    lb.top = v.top + zoomOutHeight;
    lb.height = v.height - zoomOutHeight;
    // The title sits 30 to the left of the bar.
    lb.left = v.left - lb.width - 30;
    PutBox(pctLabel, lb);
    TwipsBox pr = BoxOf(comPrint);
    lb = BoxOf(pctLabel);
    // The print button is centred on the vertical title.
    pr.top = lb.top + lb.height / 2 - pr.height / 2;
    PutBox(comPrint, pr);
    if (zoomed) {
        zoomPan->vscrPan->show();
        zoomPan->comZoomIn->show();
        zoomPan->comZoomOut->show();
    }
    // Options is put on Resize's box; ShowZoomedControls shows Options only while not zoomed, so
    // the two never show together.
    TwipsBox op = BoxOf(comOptions);
    op.top = BoxOf(zoomPan->comResize).top;
    op.left = BoxOf(zoomPan->comResize).left;
    PutBox(comOptions, op);
}

// --- Axes and scale ----------------------------------------------------------------------------

void CustomPlotWindow::LoadDefaultScale() { orv::LoadDefaultScale(AxisX, AxisY, CurrentScale, Steps); }

// Only checks and stores the axes; callers must still load the default scale and redraw, and
// DataStale makes that redraw rebuild the numbers for the new quantities.
void CustomPlotWindow::ApplyAxes(const PlotAxisSpec& x, const PlotAxisSpec& y) {
    AxisX = CheckedAxis(x, kDefaultQuantityX);
    AxisY = CheckedAxis(y, kDefaultQuantityY);
    DataStale = true;
}

// The other axis is passed back in and checked again; both scales return to their defaults,
// nothing is stored or logged.
void CustomPlotWindow::SetAxisX(const PlotAxisSpec& axis) {
    ApplyAxes(axis, AxisY);
    LoadDefaultScale();
    RedrawPlot();
}

void CustomPlotWindow::SetAxisY(const PlotAxisSpec& axis) {
    ApplyAxes(AxisX, axis);
    LoadDefaultScale();
    RedrawPlot();
}

void CustomPlotWindow::OptionsClick() {
    // The dialog edits copies, so any result other than -1 leaves the axes untouched.
    PlotAxisSpec x = AxisX;
    PlotAxisSpec y = AxisY;
    if (PopCustomOptions::Display(x, y, TheShellPort().MainWindow()) != -1) return;
    ApplyAxes(x, y);
    HistoryService& history = History();
    // Stores and logs the checked axes, so the next load reads exactly what this window shows.
    history.SaveAxisXSetting(AxisX);
    history.AddAxisXLogEntry(AxisX);
    history.SaveAxisYSetting(AxisY);
    history.AddAxisYLogEntry(AxisY);
    LoadDefaultScale();
    RedrawPlot();
}

void CustomPlotWindow::ScaleClick() {
    SetMousePointer(pointer::Hourglass);
    // The extents go into the shared plotDataRange before the Scales dialog opens, for the current
    // axes and selection.
    ComputeDataExtents();
    const int result = FrmScaleCustom::Display(AxisX.nAxisType, AxisX.bRelDisp, AxisY.nAxisType, AxisY.bRelDisp,
                                               TheShellPort().MainWindow());
    // A result of -1 sends ReScale through the view registry rather than redrawing here directly.
    if (result == -1) SendMsgToForm(*this, ViewMessage::ReScale);
    SetMousePointer(pointer::Default);
}

void CustomPlotWindow::ComputeDataExtents() {
    // Built first, so the range reflects the current axes; a value undefined on an axis does not
    // widen that axis's range.
    EnsureData();
    ThePlotFrameworkState().plotDataRange = CustomDataExtents(
        m_data.xs.data(), m_data.ys.data(), m_data.xDefined.data(), m_data.yDefined.data(), m_data.Count());
}

// --- Drawing -----------------------------------------------------------------------------------

void CustomPlotWindow::EnsureData() {
    // A selection of another size than the numbers were built for is a new selection.
    if (DataStale || m_data.Count() != TheCatalogueState().glassCache.Count()) {
        // Build reads both axes at once, so a change of either axis rebuilds both columns.
        m_data.Build(AxisX, AxisY);
        DataStale = false;
    }
}

void CustomPlotWindow::RedrawPlot() {
    // Nothing is drawn while the main window loads, and no missed redraw is noted then.
    if (Host().MainWindowLoading()) return;
    if (!isVisible()) {
        NoteRedrawMissed();  // drawn when it shows again
        return;
    }
    SetMousePointer(pointer::Hourglass);
    // Order matters: the data before the scale, the scale before anything placed in plot units,
    // the limit panels before the fit check, and the grid, which clears the picture, before the
    // points and markers.
    EnsureData();
    ApplyPlotScale(*pctCustom, CurrentScale);
    ShowAxisLimits();
    // Limit panels too narrow (or wider than needed) for their new numbers: the window is laid out
    // again, and the plot drawn at the size it then has.
    if (!LimitPanelsFitted(pnlY, pnlX)) LayoutPlotWindow();
    DrawPlotGrid(*pctCustom);
    DrawGlassPoints(*pctCustom);
    PlaceTaggedGlassMarkers();
    PlaceGlassMarkers();
    // The readout's axis names follow the axes only from here, so they always match the drawn
    // plot.
    LastXAxisName = XAxisShortName();
    LastYAxisName = YAxisShortName();
    NoteRedrawn();
    SetMousePointer(pointer::Default);
}

void CustomPlotWindow::ShowAxisLimits() {
    ShowLimitPanels(CurrentScale, pnlY, pnlX, "0.0##", "#0.0#");
    // The caption reads Y : X, with long titles when the full-captions option is non-zero, short
    // names otherwise.
    const bool full = FullCaptionsOption() != 0;
    SetCaption(Q((full ? YAxisTitle() : YAxisShortName()) + " : " + (full ? XAxisTitle() : XAxisShortName())));
    DrawVerticalText(Q(YAxisTitle()), *pctLabel);
    lbl[1]->SetCaption(Q(XAxisTitle()));
}

void CustomPlotWindow::DrawPlotGrid(PictureBox& target) {
    const ScaleSet& s = CurrentScale;
    // AutoRedraw on makes the frame and grid part of the persistent image; Cls first wipes the
    // previous points.
    target.SetAutoRedraw(true);
    target.Cls();
    target.SetDrawWidth(1);
    target.Line(s.Left, s.Top, s.Right, s.Bottom, kBlack, Box::Outline);
    DrawPlotGridLines(target, s, Steps.MajorX, Steps.MajorY, true);
    target.SetAutoRedraw(false);
}

void CustomPlotWindow::DrawGlassPoints(PictureBox& target) {
    if (Host().MainWindowLoading()) return;
    const ScaleSet& s = CurrentScale;
    // Left may exceed Right when the scale runs from high to low, so the x test uses the min and
    // max, and sign points the large spot's extra point toward the screen's right side.
    const float maxX = std::max(s.Left, s.Right);
    const float minX = std::min(s.Left, s.Right);
    const float sign = s.Left < s.Right ? 1.0f : -1.0f;
    // dx is 0.4% of the x span and dy the same share scaled by the picture's shape, so the spot is
    // square on screen: a span of 100 by 50 on a 400 by 200 picture gives dx 0.4 and dy
    // 400*0.004*50/200 = 0.4, each 1.6 pixels; max(1, height) keeps a collapsed picture from
    // dividing by zero.
    const float dx = 0.004f * (maxX - minX);
    const float dy = static_cast<float>(target.width()) * 0.004f * (s.Top - s.Bottom) /
                     static_cast<float>(std::max(1, target.height()));
    const bool large = TheShellState().largeSpotOption;
    const bool names = TheShellState().glassNamesOption;

    target.SetAutoRedraw(true);
    // Large spots are boxes drawn 1 wide; small spots are single points drawn 2 wide.
    target.SetDrawWidth(large ? 1 : 2);
    FontSpec remembered;
    GetPictureFont(target, remembered);
    FontSpec nameFont;
    GetGlassNameFont(nameFont);
    // The glass-name font is set for the loop; the picture's own font is put back afterwards.
    SetPictureFont(target, nameFont);
    const CustomPlotData& d = m_data;
    const int n = d.Count();
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const float x = d.xs[k];
        const float y = d.ys[k];
        // Only points strictly inside the view are drawn; a NaN fails every comparison, so it is
        // skipped as well.
        if (!(x > minX && x < maxX && y > s.Bottom && y < s.Top)) continue;
        try {
            const bool out = d.extrapolated[k] != 0;
            const ColourValue colour = out ? kBlue : d.colours[k];
            if (large) {
                // An outlined box for an extrapolated glass, a filled one otherwise, plus one
                // point at a corner.
                target.Line(x - dx, y - dy, x + dx, y + dy, colour, out ? Box::Outline : Box::Filled);
                target.PSet(x + sign * dx, y - dy, colour);
            } else {
                target.PSet(x, y, colour);
            }
            if (names) {
                target.SetForeColor(nameFont.Colour);
                target.Print(d.names[k], false);
            }
            ++drawn;
        } catch (const std::exception&) {
            // One glass that cannot be drawn does not stop the others.
        }
    }
    // Only the window's own picture updates PointsDrawn; drawing into the printout's preview
    // picture does not.
    if (&target == pctCustom) PointsDrawn = drawn;
    SetPictureFont(target, remembered);
    target.SetAutoRedraw(false);
    // Width and colour go back to 1 and black for whatever draws next.
    target.SetDrawWidth(1);
    target.SetForeColor(kBlack);
}

// --- Markers -----------------------------------------------------------------------------------

void CustomPlotWindow::PlaceCross(QWidget* marker, bool known, float x, float y) {
    const ScaleSet& scale = CurrentScale;
    if (known) {
        const CustomMarkerPlace m =
            PlaceCustomMarker(x, y, static_cast<float>(pctCustom->ChildWidth(marker)),
                              static_cast<float>(pctCustom->ChildHeight(marker)), scale);
        if (m.inside) {
            marker->hide();
            pctCustom->MoveChild(marker, m.left, m.top);
            // Shown, and the blink starts its shown phase for both crosses, so that they keep
            // blinking in step (a parked cross shows nothing).
            m_blinkShown = true;
            pctPointer->show();
            pctBookMark->show();
            return;
        }
    }
    // Parked above the plot, out of sight; the blink keeps toggling it.
    pctCustom->SetChildTop(marker, scale.Top + (scale.Top - scale.Bottom));
}

bool CustomPlotWindow::GlassPoint(int cachePos, float& x, float& y) const {
    // Positions are 1-based; inside the built numbers the plotted pair is used, beyond them the
    // record is read from the glass cache and its values taken without consulting the defined
    // flag, so any position from 1 up returns true.
    if (cachePos < 1) return false;
    if (cachePos <= m_data.Count()) {
        x = m_data.xs[static_cast<std::size_t>(cachePos - 1)];
        y = m_data.ys[static_cast<std::size_t>(cachePos - 1)];
        return true;
    }
    const GlassRecord glass = TheCatalogueState().glassCache.Record(cachePos);
    bool defined = false;
    x = ParamValue(AxisX, glass, defined);
    y = ParamValue(AxisY, glass, defined);
    return true;
}

void CustomPlotWindow::PlaceGlassMarkers() {
    if (Host().MainWindowLoading() || !isVisible()) return;
    // The current glass's cross and the second glass's cross are placed in separate steps, so a
    // failure for one still places the other.
    Step([&] {
        ApplyPlotScale(*pctCustom, CurrentScale);
        const int c = CurrentGlassCachePosition();
        float x = 0, y = 0;
        // A position below 1 means no current glass, and the cross is parked.
        const bool current = c >= 1 && GlassPoint(c, x, y);
        PlaceCross(pctPointer, current, x, y);
    });
    Step([&] {
        const int o = CachePositionOfGlass(TheCatalogueState().otherGlass.GlassID);
        float x = 0, y = 0;
        bool known = false;
        if (o >= 1) {
            bool defined = false;
            // The second glass's values are read by its cache position through
            // OtherGlassParamValue, not taken from the plotted numbers.
            x = OtherGlassParamValue(AxisX.nAxisType, AxisX.nTransField, AxisX.sTransWidth, AxisX.bRelDisp, o, defined);
            y = OtherGlassParamValue(AxisY.nAxisType, AxisY.nTransField, AxisY.sTransWidth, AxisY.bRelDisp, o, defined);
            known = true;
        }
        PlaceCross(pctBookMark, known, x, y);
    });
}

void CustomPlotWindow::PlaceTaggedGlassMarkers() {
    ApplyPlotScale(*pctCustom, CurrentScale);
    // Three tag slots; each shape is hidden first and shown only when its glass has a name and
    // falls inside the view, so an empty or out-of-view slot leaves no stale marker.
    for (int s = 0; s < 3; ++s) {
        ShapeMarker* shape = shpTagGlass[s];
        const GlassRecord& tagged = TheCatalogueState().taggedGlasses[static_cast<std::size_t>(s)];
        shape->hide();
        if (tagged.GlassName.empty()) continue;
        Step([&] {
            bool defined = false;
            const float x = ParamValue(AxisX, tagged, defined);
            const float y = ParamValue(AxisY, tagged, defined);
            const CustomMarkerPlace m =
                PlaceCustomMarker(x, y, static_cast<float>(pctCustom->ChildWidth(shape)),
                                  static_cast<float>(pctCustom->ChildHeight(shape)), CurrentScale);
            if (!m.inside) return;
            pctCustom->MoveChild(shape, m.left, m.top);
            shape->show();
        });
    }
}

void CustomPlotWindow::BlinkTimer() {
    // Both crosses share one phase; a parked cross is toggled too but stays out of sight.
    m_blinkShown = !m_blinkShown;
    pctPointer->setVisible(m_blinkShown);
    pctBookMark->setVisible(m_blinkShown);
}

// --- Picking -----------------------------------------------------------------------------------

std::int32_t CustomPlotWindow::NearestGlass(float x, float y) const {
    // Searches only the numbers of the last EnsureData, so it sees the same glasses the redraw
    // drew.
    return orv::NearestGlass(m_data.xs.data(), m_data.ys.data(), m_data.ids.data(), m_data.Count(), x, y, CurrentScale);
}

// --- Buttons and bars --------------------------------------------------------------------------

// Options takes Resize's place while zoomed.
void CustomPlotWindow::ShowZoomedControls(bool zoomed) { comOptions->setVisible(!zoomed); }

bool CustomPlotWindow::ZoomViewIn() {
    // Each quantity's zoom limit bounds how far in the view can go; PlotMouseUp uses the same
    // limits to tell a band from a click.
    return ZoomInParams(AxisX, AxisY, zoomPan->Pan(), CurrentScale, ParamZoomLimit(AxisX.nAxisType),
                        ParamZoomLimit(AxisY.nAxisType));
}

bool CustomPlotWindow::ZoomViewOut() { return ZoomOutParams(AxisX, AxisY, zoomPan->Pan(), CurrentScale); }

void CustomPlotWindow::HPanChange() {
    // The new view is drawn at once on every change of the bar.
    PanCustomHorizontal(CurrentScale, AxisX, zoomPan->hscrPan->value());
    RedrawPlot();
}

void CustomPlotWindow::VPanChange() {
    PanCustomVertical(CurrentScale, AxisY, zoomPan->vscrPan->value());
    RedrawPlot();
}

// --- The mouse on the plot ---------------------------------------------------------------------

void CustomPlotWindow::PlotMouseMove(int button, double x, double y) {
    // Uses the names saved at the last redraw, so the readout matches the plot on screen even
    // while a redraw is pending.
    m_mouse.Move(*pctCustom, button, x, y, {"#.######", "#.######"}, LastYAxisName, LastXAxisName, *Timer2,
                 [this] { ResizeClick(); });
}

void CustomPlotWindow::PlotMouseUp(int button, double x, double y) {
    Guarded("MouseUp", [&] {
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        const float minX = ParamZoomLimit(AxisX.nAxisType);
        const float minY = ParamZoomLimit(AxisY.nAxisType);
        // Goes on only when the release ends a zoom band; CustomBandIsClick decides from the two
        // zoom limits whether the band counts as a click.
        if (!m_mouse.ReleaseZooms(*pctCustom, button, fx, fy, minX, minY, CustomBandIsClick)) return;
        // With V across, left is the larger x: a band from (60, 1.5) to (40, 1.7) gives left 60,
        // right 40 and top 1.7.
        CurrentScale = CustomBandView(m_mouse.AnchorX(), m_mouse.AnchorY(), fx, fy, AxisX.nAxisType);
        RedrawPlot();
        zoomPan->Locked([this] {
            // The pan bars take positions that match the new view.
            SetPanScales(AxisX.nAxisType, AxisY.nAxisType, AxisX.bRelDisp, AxisY.bRelDisp, zoomPan->Pan(),
                         CurrentScale);
        });
        ShowZoomedControls(true);
        zoomPan->ShowZoomControls(true);
        // The titles make room for the zoom controls, the vertical title drawn at its new size.
        LayoutPlotWindow();
        ShowAxisLimits();
    });
}

void CustomPlotWindow::PlotClick() {
    Guarded("Click", [this] {
        // A drag ended a band, not a click.
        if (m_mouse.Dragged()) return;
        const std::int32_t id = NearestGlass(m_mouse.ClickX(), m_mouse.ClickY());
        // No glass near the click opens the popup for the pressed button.
        if (id == 0) {
            ShowPlotPopup(m_mouse.PressButton());
            return;
        }
        if (m_mouse.PressButton() == mouse::Right) {
            ChooseSecondGlass(id);
        } else {
            // Straight to the glass's row by its cache position; the move makes it current and
            // tells every view, this one included.
            GoToGlassInSelection(id);
        }
    });
}

void CustomPlotWindow::ChooseSecondGlass(std::int32_t id) {
    // Once the choice is made, the crosses are placed again, so the green cross moves at once.
    ChooseSecondGlassOnPlot(id, objectName().toStdString(), true, [this] { PlaceGlassMarkers(); });
}

void CustomPlotWindow::HoverTimer() {
    // Stopped on entry, so each pause of the mouse gives one tip until the mouse handler restarts
    // the timer.
    Timer2->stop();
    try {
        const std::int32_t id = NearestGlass(m_mouse.HoverX(), m_mouse.HoverY());
        std::string tip, name;
        bool extrapolated = false;
        if (id != 0) {
            const int p = CachePositionOfGlass(id);
            // A glass outside the built numbers gets no tip at all: the return skips ShowHoverTip.
            if (p < 1 || p > m_data.Count()) return;
            const std::size_t k = static_cast<std::size_t>(p - 1);
            // When the shell gives no tip text, the plotted name is used instead.
            if (!TheShellPort().GlassTipText(p, m_data.xs[k], m_data.ys[k], AxisX.nAxisType, AxisY.nAxisType, tip, name))
                name = m_data.names[k].toStdString();
            extrapolated = m_data.extrapolated[k] != 0;
        }
        // Shown with false when no glass is near the pointer.
        ShowHoverTip(*pctCustom, id != 0, tip, name, extrapolated);
    } catch (const std::exception&) {
    }
}

}  // namespace orv
