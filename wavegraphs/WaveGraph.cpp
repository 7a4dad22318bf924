/*
 * Draws one wavelength graph of the shown glass and reacts to the mouse, buttons and pan bars
 * around it. The constructor builds the controls inside a hidden frame. FinishControls adds the y
 * title and side panel. OnViewLoad styles them and loads the stored default view. Each resize or
 * first showing runs FormResize, which lays the window out and redraws through RedrawPlot and
 * DrawLayers: grid, principal wavelength lines, tagged curves, shown curve, then legend. Mouse
 * moves over the plot give the read-out and cross-hair, and a left drag zooms by rubber band.
 * ViewScale, Steps and Band are the state every handler reads and changes.
 */
#include "wavegraphs/WaveGraph.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <exception>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "services/ui/WindowPositions.h"
#include "views/style/HouseStyle.h"
#include "views/widgets/PanBarWidgets.h"
#include "views/plot/AxisLabels.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotMarks.h"
#include "views/plot/PlotZoom.h"
#include "views/widgets/ScalesDialog.h"
#include "views/registry/ViewHost.h"
#include "views/widgets/WindowStyle.h"
#include "wavegraphs/WaveGraphsState.h"

namespace orv {

namespace {

// Grid colours: DrawPlotGrid draws every minor line before any major one, so where the two
// coincide the dark major line stays on top.
constexpr ColourValue kMajorGrid = 0x404040;  // RGB(64, 64, 64)
constexpr ColourValue kMinorGrid = 0xC8C8C8;  // RGB(200, 200, 200)
constexpr ColourValue kWhite = 0xFFFFFF;

// Places and sizes at design time, in twips.
constexpr double kLimitPanelWidth = 795, kLimitPanelHeight = 375;
constexpr double kWavePanelWidth = 735, kWavePanelHeight = 315;
constexpr double kPlotLeft = 900, kPlotTop = 180;
constexpr double kButtonLeft = 60;
constexpr double kScaleTop = 600, kButtonHeight = 300;
constexpr double kZoomTop = 930, kZoomSize = 270, kZoomOutLeft = 330;
constexpr double kVPanLeft = 590, kPanThickness = 255;

// Shown when the read-out throws on a mouse move; the graph then returns to its default view.
const char* const kMouseMoveWarning = "An error has occurred: graph will resize";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Read at each drawing, so a change of the option shows at the next redraw.
bool ThickLines() { return TheShellState().thickLinesOption; }

}  // namespace

// Mouse tracking is set on the form and each panel so moves arrive with no button held: the plot
// updates its read-out and every other surface hides the cross-hair.
WaveGraph::WaveGraph(const WaveGraphTraits& traits, QWidget* parent)
    : RegistryViewForm(traits.positionKey, parent), m_traits(traits) {
    SetCaption(QString::fromLatin1(traits.designCaption));
    SetClientSize(traits.designWidth, traits.designHeight);
    setMouseTracking(true);

    auto* frame = new Panel3D(this);
    frame->SetBevelOuter(Panel3D::Bevel::None);
    frame->setMouseTracking(true);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    frame->setFont(bold);
    // Kept hidden until a visible FormResize has drawn the graph; showEvent uses this to detect
    // the first drawing.
    frame->hide();
    frmGraph = frame;
    // A right press on the frame opens the graph popup, and a move over it hides the cross-hair
    // because the pointer has left the plot.
    connect(frame, &Panel3D::MouseDown, this, [this](int button, int, int, int) { ShowPlotPopup(button); });
    connect(frame, &Panel3D::MouseMove, this, [this](int, int, int, int) { CursorsHide(); });

    pctGraph = new PictureBox(frame);
    pctGraph->setMouseTracking(true);
    // Placed at design size only; LayOutGraphArea sets its real place and size.
    PlaceControl(pctGraph, kPlotLeft, kPlotTop, 4000, 3000);
    // The two dotted lines of the cross-hair stay hidden until ShowCrossHair places them.
    lneVert = pctGraph->AddLine();
    lneHoriz = pctGraph->AddLine();
    for (PictureLine* line : {lneVert, lneHoriz}) {
        line->SetColour(kShownColour);
        line->SetStyle(drawstyle::Dot);
        line->SetVisible(false);
    }
    connect(pctGraph, &PictureBox::MouseDown, this, &WaveGraph::PlotMouseDown);
    connect(pctGraph, &PictureBox::MouseMove, this, &WaveGraph::PlotMouseMove);
    connect(pctGraph, &PictureBox::MouseUp, this, &WaveGraph::PlotMouseUp);

    // Builds one limit panel; each one hides the cross-hair when the pointer crosses it.
    const auto limitPanel = [this, frame](const char* text, double w, double h) {
        auto* p = new Panel3D(frame);
        p->SetCaption(QString::fromLatin1(text));
        p->setMouseTracking(true);
        PlaceControl(p, 0, 0, w, h);
        connect(p, &Panel3D::MouseMove, this, [this](int, int, int, int) { CursorsHide(); });
        return p;
    };
    // Index 1 is the top or left limit and index 0 the bottom or right, as ShowAxisLimits fills
    // them.
    pnlY[1] = limitPanel("", kLimitPanelWidth, kLimitPanelHeight);
    pnlY[0] = limitPanel("", kLimitPanelWidth, kLimitPanelHeight);
    pnlWavelngth[1] = limitPanel("200", kWavePanelWidth, kWavePanelHeight);
    pnlWavelngth[0] = limitPanel("2500", kWavePanelWidth, kWavePanelHeight);
    // The wavelength panels hold the widest number their pattern gives (four digits, with a
    // decimal more for a fine zoom) whatever they show; the layout fits every limit panel to the
    // numbers it shows (FitLimitPanels).
    for (Panel3D* p : pnlWavelngth) SetLongestTexts(p, {QStringLiteral("8888.888")});
    PlaceControl(pnlY[1], kButtonLeft, kPlotTop, kLimitPanelWidth, kLimitPanelHeight);
    PlaceControl(pnlY[0], kButtonLeft, 3000, kLimitPanelWidth, kLimitPanelHeight);
    PlaceControl(pnlWavelngth[1], kPlotLeft, 3500, kWavePanelWidth, kWavePanelHeight);

    lblHoriz = new Label(frame);
    lblHoriz->SetCaption(QStringLiteral("wavelength [nm]"));
    lblHoriz->setAlignment(Qt::AlignCenter);
    lblHoriz->setTextFormat(Qt::PlainText);
    PlaceControl(lblHoriz, 2500, 3500, 1800, kWavePanelHeight);

    comScale = new QPushButton(QStringLiteral("Scale"), frame);
    PlaceControl(comScale, kButtonLeft, kScaleTop, kLimitPanelWidth, kButtonHeight);
    connect(comScale, &QPushButton::clicked, this, [this] { ScaleClick(); });

    ZoomPanPlaces places;
    places.zoomOutCaption = "\u2212";
    places.zoomIn = {kButtonLeft, kZoomTop, kZoomSize, kZoomSize};
    places.zoomOut = {kZoomOutLeft, kZoomTop, kZoomSize, kZoomSize};
    places.vscrPan = {kVPanLeft, kZoomTop, kPanThickness, 1500};
    places.hscrPan = {1680, 3500, 2000, kPanThickness};
    places.resize = {kButtonLeft, 3500, kLimitPanelWidth, kWavePanelHeight};
    // The block owns the zoom buttons, pan bars and reset button, and routes their events back to
    // the handlers below.
    zoomPan = std::make_unique<ZoomPanBlock>(
        frame, places,
        ZoomPanActions{[this] { ZoomInClick(); }, [this] { ZoomOutClick(); }, [this] { HPanChange(); },
                       [this] { VPanChange(); }, [this] { ResizeClick(); }});

    pnlSide = new Panel3D(this);
    pnlSide->setMouseTracking(true);
    connect(pnlSide, &Panel3D::MouseMove, this, [this](int, int, int, int) { CursorsHide(); });

    // Every resize of the form lays the window out again and redraws.
    connect(this, &Form::Resized, this, [this] { FormResize(); });
}

WaveGraph::~WaveGraph() = default;

// The y title is a centred text label from the traits. OnViewLoad also copes with a y title that
// is not a Label.
QWidget* WaveGraph::MakeYTitle(QFrame* frame) {
    auto* label = new Label(frame);
    label->SetCaption(QString::fromLatin1(m_traits.yTitle));
    label->setAlignment(Qt::AlignCenter);
    PlaceControl(label, 60, 1500, 795, 375);
    return label;
}

// BuildSidePanel reports the size the side panel needs. The panel is then placed at that size, and
// LayoutPlotWindow later moves it to the right of the frame.
void WaveGraph::FinishControls() {
    lblY = MakeYTitle(frmGraph);
    double w = 0.0, h = 0.0;
    BuildSidePanel(w, h);
    PlaceControl(pnlSide, 5000, 0, w, h);
}

// --- Load, resize, unload ------------------------------------------------------------------

void WaveGraph::OnViewLoad() {
    // Styles the plot parts first, then loads the graph and its stored default view, with the
    // hourglass shown meanwhile.
    SetMousePointer(pointer::Hourglass);
    ShellPort& shell = TheShellPort();
    shell.SetProgramIcon(this);
    StyledPlotParts parts;
    parts.window = this;
    parts.frame = frmGraph;
    parts.plot = pctGraph;
    auto* yLabel = qobject_cast<Label*>(lblY);
    // A y title that is a picture keeps its own grey; the styler gets the x title in its place.
    parts.labelA = yLabel ? yLabel : lblHoriz;
    parts.labelB = lblHoriz;
    parts.panels = {pnlWavelngth[0], pnlWavelngth[1], pnlY[0], pnlY[1]};
    ApplyStyleToGraphForm(parts, pnlSide, m_traits.sideHouseFace);
    LoadGraph();
    LoadDefaultScale();
    SetMousePointer(pointer::Default);
    shell.ShowNewMsg(1, true, 250.0f);
}

void WaveGraph::OnViewUnload() { CursorsHide(); }

void WaveGraph::showEvent(QShowEvent* event) {
    RegistryViewForm::showEvent(event);
    // The resize that showing brings is the first drawing; the frame shows from then on. A graph
    // resized while it was hidden (a drawing then is skipped) draws at its new size now.
    if (frmGraph->isHidden() || pctGraph->size() != m_drawnSize) FormResize();
}

// The frame is shown only while the window is visible. A hidden window keeps it hidden, so
// showEvent draws again once the window appears.
void WaveGraph::FormResize() {
    SetMousePointer(pointer::Hourglass);
    LayoutPlotWindow();
    RedrawPlot();
    if (isVisible()) frmGraph->show();
    SetMousePointer(pointer::Default);
}

void WaveGraph::LayoutPlotWindow() {
    // No layout while the window position is being restored.
    if (IsRestoringPosition()) return;
    CursorsHide();
    const int clientW = width();
    const int clientH = height();
    const GraphArea area{pctGraph, pnlY, pnlWavelngth, zoomPan->comResize, lblY, lblHoriz};
    // When the graph area does not fit the client size nothing is moved, and the pan bars keep
    // their visibility.
    if (!GraphAreaFits(area, clientW, clientH)) return;
    // The bars are hidden while laid out and shown again at the end only for a zoomed view.
    zoomPan->hscrPan->hide();
    zoomPan->vscrPan->hide();

    const int tpx = 1, tpy = 1;  // one pixel: the twips-per-pixel steps of the layout
    const int sideW = pnlSide->width();
    // The frame takes the client width less the side panel, at least 1 pixel. It starts 60 twips
    // above the client and is 3 pixels taller, so its top edge lies outside the window.
    const int frameW = std::max(1, clientW - sideW);
    const int frameH = clientH + 3 * tpy;
    frmGraph->setGeometry(0, -TwipsToPixelsY(60), frameW, frameH);
    pnlSide->move(frameW, 0);

    // LayOutGraphArea returns the top of the wavelength panels, which places the horizontal pan
    // bar.
    const int waveTop =
        LayOutGraphArea(area, QPoint(TwipsToPixelsX(kPlotLeft), TwipsToPixelsY(kPlotTop)), frameW, frameH);

    // The pan bars keep their old size where the new one would not be positive.
    const bool zoomed = zoomPan->Zoomed();
    zoomPan->hscrPan->move(pnlWavelngth[1]->x() + pnlWavelngth[1]->width() + 3 * tpx, waveTop + 2 * tpy);
    // Room between the two wavelength panels less 6 pixels. For example, left panel at x 60, right
    // panel at x 400 and width 49 give 400 − 109 − 6 = 285.
    const int barW = pnlWavelngth[0]->x() - (pnlWavelngth[1]->x() + pnlWavelngth[0]->width()) - 6 * tpx;
    if (barW > 0) zoomPan->hscrPan->resize(barW, zoomPan->hscrPan->height());
    // Room between the bottom of the Scale button and the lower y panel, less 3 pixels.
    const int barH = pnlY[0]->y() - (comScale->y() + comScale->height()) - 3 * tpy;
    if (barH > 0) zoomPan->vscrPan->resize(zoomPan->vscrPan->width(), barH);
    zoomPan->hscrPan->setVisible(zoomed);
    zoomPan->vscrPan->setVisible(zoomed);
    // The zoom buttons are only shown here; an unzoomed view leaves them as they are.
    if (zoomed) {
        zoomPan->comZoomIn->show();
        zoomPan->comZoomOut->show();
    }
}

// --- Drawing ------------------------------------------------------------------------------------

void WaveGraph::RedrawPlot() {
    // Nothing is drawn while the main window loads or this window is hidden; showEvent draws
    // later. The auto-scale runs after the shown glass and its curve are prepared, because it
    // reads that curve.
    CursorsHide();
    if (Host().MainWindowLoading() || !isVisible()) return;
    SetMousePointer(pointer::Hourglass);
    FollowCurrentGlass();
    PrepareShown();
    AutoScale(ViewScale);
    DrawLayers(true);
    SetMousePointer(pointer::Default);
}

// The scale is applied before the limit texts are written. A relayout can resize the picture, so
// all drawing follows it and uses the final size. The layers go bottom to top, with the shown
// curve over the tagged ones. The drawn size is kept for the check in showEvent.
void WaveGraph::DrawLayers(bool withLegend) {
    ApplyPlotScale(*pctGraph, ViewScale);
    ShowAxisLimits();
    // Limit panels too narrow (or wider than needed) for their new numbers: the window is laid out
    // again, and the plot drawn at the size it then has.
    if (!LimitPanelsFitted(pnlY, pnlWavelngth)) LayoutPlotWindow();
    pctGraph->SetAutoRedraw(true);
    DrawPlotGrid();
    DrawPrincipalWaveLines(*pctGraph, WavelengthAxis::Horizontal);
    DrawTaggedCurves();
    DrawShownCurve();
    if (withLegend) DrawGraphLegend();
    pctGraph->SetAutoRedraw(false);
    m_drawnSize = pctGraph->size();
}

// The caption reads "name maker - graph caption". Each limit is formatted against its axis span so
// a narrow zoom gets more decimals.
void WaveGraph::ShowAxisLimits() {
    const GlassRecord& glass = ShownGlass();
    SetViewCaption(Q(glass.GlassName + " " + GraphMakerName(glass.Source) + " - " + m_traits.designCaption));
    const NumberLocale& loc = UserNumberLocale();
    const double spanY = ViewScale.Top - ViewScale.Bottom;
    const double spanX = ViewScale.Right - ViewScale.Left;
    pnlY[1]->SetCaption(Q(AxisLimitText(ViewScale.Top, spanY, m_traits.topFormat, loc)));
    pnlY[0]->SetCaption(Q(AxisLimitText(ViewScale.Bottom, spanY, m_traits.bottomFormat, loc)));
    pnlWavelngth[1]->SetCaption(Q(AxisLimitText(ViewScale.Left, spanX, "##.0#", loc)));
    pnlWavelngth[0]->SetCaption(Q(AxisLimitText(ViewScale.Right, spanX, "##.0#", loc)));
    ShowExtraLimits();
}

// Cls clears the picture even when the plot is inactive, so an inactive plot shows empty.
void WaveGraph::DrawPlotGrid() {
    PictureBox& p = *pctGraph;
    p.SetDrawMode(drawmode::CopyPen);
    p.SetDrawWidth(1);
    p.SetDrawStyle(drawstyle::Solid);
    p.Cls();
    if (!PlotActive()) return;
    const GridLines lines = PlotGridLines(ViewScale, Steps, p.InnerWidthPixels(), p.InnerHeightPixels());
    for (double y : lines.MinorY) p.Line(ViewScale.Left, y, ViewScale.Right, y, kMinorGrid);
    for (double y : lines.MajorY) p.Line(ViewScale.Left, y, ViewScale.Right, y, kMajorGrid);
    for (double x : lines.MinorX) p.Line(x, ViewScale.Top, x, ViewScale.Bottom, kMinorGrid);
    for (double x : lines.MajorX) p.Line(x, ViewScale.Top, x, ViewScale.Bottom, kMajorGrid);
}

// Segment i−1 → i takes its style from solid(i−1), the index of its start point. A segment is
// skipped when either end is not finite, so one NaN point removes both segments that touch it.
// With NaN at index 2 of five points, segments 1–2 and 2–3 vanish. Width 2 applies only to solid
// segments with thick lines on. Fewer than two points draw nothing.
void WaveGraph::DrawPolyline(const std::vector<PlotPoint>& points, ColourValue colour,
                             const std::function<bool(std::size_t)>& solid) {
    if (Host().MainWindowLoading()) return;
    PictureBox& p = *pctGraph;
    p.SetDrawMode(drawmode::CopyPen);
    p.SetForeColor(colour);
    const bool thick = ThickLines();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PlotPoint& a = points[i - 1];
        const PlotPoint& b = points[i];
        const bool isSolid = solid(i - 1);
        p.SetDrawStyle(isSolid ? drawstyle::Solid : drawstyle::Dot);
        p.SetDrawWidth(isSolid && thick ? 2 : 1);
        if (!std::isfinite(a.Y) || !std::isfinite(b.Y)) continue;
        p.Line(a.X, a.Y, b.X, b.Y);
    }
    p.SetDrawWidth(1);
}

// The shown glass is always the first entry, so entries.front() exists; each of the three tag
// slots adds one more when it holds a name. The box is 1.2 times the widest text, with a gap of 4
// % of the box. A widest text of 1000 units gives a box of 1200 and a gap of 48. The box hangs
// from the view top or sits on the view bottom, at the left or right edge as the traits choose.
void WaveGraph::DrawGraphLegend() {
    if (!TheShellState().glassNamesOption) return;
    struct Entry {
        QString text;
        ColourValue colour;
    };
    std::vector<Entry> entries;
    const GlassRecord& shown = ShownGlass();
    entries.push_back({Q(shown.GlassName + " " + GraphMakerName(shown.Source)), kShownColour});
    const CatalogueState& c = TheCatalogueState();
    for (int slot = 0; slot < 3; ++slot) {
        const GlassRecord& tag = c.taggedGlasses[static_cast<std::size_t>(slot)];
        if (!tag.GlassName.empty()) entries.push_back({Q(tag.GlassName + " " + GraphMakerName(tag.Source)), kTagColours[slot]});
    }
    PictureBox& p = *pctGraph;
    p.SetFontBold(false);
    double w = 0.0;
    for (const Entry& e : entries) w = std::max(w, p.TextWidth(e.text));
    const double h = std::fabs(p.TextHeight(entries.front().text));
    const double boxW = 1.2 * w;
    const double left = m_traits.legendLeft ? ViewScale.Left : ViewScale.Right - boxW;
    const double right = left + boxW;
    const double gap = 0.04 * boxW;
    const double boxH = static_cast<double>(entries.size()) * h;
    const double top = m_traits.legendTop ? ViewScale.Top : ViewScale.Bottom + boxH;
    p.SetForeColor(0);
    p.SetDrawMode(drawmode::CopyPen);
    if (ThickLines()) p.SetDrawWidth(2);
    p.Line(left, top, right, top - boxH, kWhite, Box::Filled);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double lineTop = top - static_cast<double>(i) * h;
        const double middle = lineTop - h / 2.0;
        const double tw = p.TextWidth(entries[i].text);
        double textLeft = 0.0;
        // The coloured stub fills the side away from the graph's edge, in the curve's last style.
        if (m_traits.legendLeft) {
            // With the text at the left, the colour stub runs from two gaps past the text's end to
            // the box's right edge; the other branch mirrors this.
            p.Line(left + tw + 2.0 * gap, middle, right, middle, entries[i].colour);
            textLeft = left + gap;
        } else {
            p.Line(left, middle, right - tw - 2.0 * gap, middle, entries[i].colour);
            textLeft = right - tw - gap;
        }
        p.SetForeColor(0);
        p.SetCurrentX(textLeft);
        p.SetCurrentY(lineTop);
        p.Print(entries[i].text);
    }
    p.SetDrawWidth(1);
}

// Widens the range so it holds the point; a range from PlotDataRange::Start() grows to the points
// passed in.
void WaveGraph::IncludeInRange(PlotDataRange& range, float x, float y) {
    range.XMax = std::max(range.XMax, x);
    range.XMin = std::min(range.XMin, x);
    range.YMax = std::max(range.YMax, y);
    range.YMin = std::min(range.YMin, y);
}

// Returns true for an unknown formula code. The key joins ID, name and source with a unit
// separator so different fields cannot run together into the same key. The evaluation at grid
// point 1 gives the evaluator's message only the first time this window meets that glass.
bool WaveGraph::ReportUnknownFormula(const GlassRecord& glass, WaveQuantity quantity) {
    if (ParseFormulaCode(glass.PolyType) != FormulaCode::Unknown) return false;
    std::string key = std::to_string(glass.GlassID) + '\x1f' + glass.GlassName + '\x1f' + glass.Source;
    if (m_reportedGlasses.insert(std::move(key)).second) {
        // The evaluator's own message, once for this glass in this window.
        EvaluateQuantity(quantity, glass, TheCatalogueState().waveGrid[1]);
    }
    return true;
}

// The view resets to the stored set for this plot type, and the grid steps come from the same set.
void WaveGraph::LoadDefaultScale() {
    const ScaleSet& set = StoredSet(m_traits.plotType);
    ViewScale = set;
    Steps = GridStepsOf(set);
}

// --- Cross-hair and read-out --------------------------------------------------------------------

void WaveGraph::CursorsHide() {
    // Checked because move events can arrive before the lines exist.
    if (lneVert) lneVert->SetVisible(false);
    if (lneHoriz) lneHoriz->SetVisible(false);
}

void WaveGraph::ShowCrossHair(double x, double y) {
    // At or short of the shown glass's UV limit there is no curve value, so no cross-hair appears.
    if (GraphUvLimit(ShownGlass()) >= x) {
        CursorsHide();
        return;
    }
    const PictureBox& p = *pctGraph;
    const double top = p.ScaleTop(), bottom = p.ScaleTop() + p.ScaleHeight();
    const double left = p.ScaleLeft(), right = p.ScaleLeft() + p.ScaleWidth();
    lneVert->SetPoints(x, top, x, bottom);
    // The horizontal line moves only when its height changed or it was hidden.
    if (lneHoriz->Y1() != y || !lneHoriz->Visible()) lneHoriz->SetPoints(left, y, right, y);
    lneVert->SetVisible(true);
    lneHoriz->SetVisible(true);
}

// The read-out runs for every move. The cross-hair is drawn only when no band is being dragged,
// and the band follows the pointer only with the left button held. If the read-out throws, a quiet
// read-out ends silently; otherwise a warning appears and the view resets.
void WaveGraph::PlotMouseMove(int button, int shift, double x, double y) {
    if (!PlotActive()) return;
    ShellPort& shell = TheShellPort();
    try {
        if (!QuietReadout()) shell.SetCurrentGlassCaption("");
        const ReadoutValue value = Readout(x);
        if (!Band.Active()) {
            if (value.Cross)
                ShowCrossHair(x, value.Y);
            else
                CursorsHide();
        }
        shell.ShowReadout(WavelengthReadout(x), value.Text);
        // The names are set again only when another graph has replaced the second one.
        if (shell.ReadoutSecondName() != m_traits.readoutName) shell.ShowReadoutNames(" Wave", m_traits.readoutName);
    } catch (const std::exception&) {
        if (QuietReadout()) return;
        // The graph goes back to its default view rather than show the error.
        ClearPendingError();
        MsgBox(QString::fromLatin1(kMouseMoveWarning), mb::OKOnly + mb::Exclamation);
        ResizeClick();
        SetMousePointer(pointer::Default);
        return;
    }
    if ((button & mouse::Left) && Band.Active()) Band.Drag(*pctGraph, x, y);
}

// --- Rubber band --------------------------------------------------------------------------------

void WaveGraph::PlotMouseDown(int button, int shift, double x, double y) {
    if (!PlotActive()) return;
    Guarded("MouseDown", [&] {
        if (button == mouse::Left) {
            Band.Start(*pctGraph, x, y, 1.001, 1.001);
        } else if (button == mouse::Right) {
            ShowPlotPopup(button);
        }
    });
    SetMousePointer(pointer::Default);
}

// The band is ended before the new view is worked out. The new view must be at least 1 unit wide
// and minSpanY high, within the full extents, or the current view stays. A zoomed view is drawn
// without a legend, then the reset button and pan bars are shown for it.
void WaveGraph::PlotMouseUp(int button, int shift, double x, double y) {
    if (!PlotActive()) return;
    if (button != mouse::Left || !Band.Active()) return;
    Guarded("MouseUp", [&] {
        Band.End(*pctGraph);
        ScaleSet view = ViewScale;
        if (!BandView(Band.StartX(), Band.StartY(), x, y, 1.0f, m_traits.minSpanY,
                      PlotTypeFullExtents(m_traits.plotType), view))
            return;
        ViewScale = view;
        DrawLayers(false);
        zoomPan->comResize->show();
        zoomPan->Locked([this] { SetPanScales(m_traits.plotType, zoomPan->Pan(), ViewScale); });
        zoomPan->ShowZoomButtonsAndBars();
    });
    SetMousePointer(pointer::Default);
}

// --- Buttons and pan bars ---------------------------------------------------------------------

void WaveGraph::ZoomInClick() {
    // Redraws only when ZoomIn reports a changed view. The minimum spans are the same as for the
    // rubber band.
    Guarded("comZoomIn", [this] {
        zoomPan->Locked([this] {
            if (ZoomIn(m_traits.plotType, zoomPan->Pan(), ViewScale, 1.0f, m_traits.minSpanY)) RedrawPlot();
        });
    });
    SetMousePointer(pointer::Default);
}

void WaveGraph::ZoomOutClick() {
    Guarded("comZoomOut", [this] {
        zoomPan->Locked([this] {
            if (ZoomOut(m_traits.plotType, zoomPan->Pan(), ViewScale)) RedrawPlot();
        });
    });
    SetMousePointer(pointer::Default);
}

// The bar value moves the view across the room the full extents leave, then the graph is fully
// redrawn.
void WaveGraph::HPanChange() {
    PanHorizontal(ViewScale, zoomPan->hscrPan->value(), PlotTypeFullExtents(m_traits.plotType));
    RedrawPlot();
}

void WaveGraph::VPanChange() {
    PanVertical(ViewScale, zoomPan->vscrPan->value(), PlotTypeFullExtents(m_traits.plotType));
    RedrawPlot();
}

// The data range of the drawn curves is stored in the shared plot state before the dialog opens. A
// result of 1 takes the new scale and sends the rescale-default message to this form.
void WaveGraph::ScaleClick() {
    SetMousePointer(pointer::Hourglass);
    PlotDataRange range = PlotDataRange::Start();
    FillDataRange(range);
    ThePlotFrameworkState().plotDataRange = range;
    ShellPort& shell = TheShellPort();
    QWidget* main = shell.MainWindow();
    if (RunScalesDialog(main, m_traits.plotType) == 1) {
        OnScaleAccepted();
        SendMsgToForm(*this, ViewMessage::SmRescaleDefault);
    }
    SetMousePointer(pointer::Default);
}

// Hides the zoom controls and returns to the stored default view.
void WaveGraph::ResizeClick() {
    zoomPan->ShowZoomControls(false);
    LoadDefaultScale();
    RedrawPlot();
}

// --- Popup and the mouse outside the plot -------------------------------------------------------

void WaveGraph::ShowPlotPopup(int button) {
    if (button != mouse::Right) return;
    TheShellPort().ShowGraphPopup(this);
}

// A right press anywhere on the form opens the popup; the base handler still runs.
void WaveGraph::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) ShowPlotPopup(mouse::Right);
    RegistryViewForm::mousePressEvent(event);
}

// Moves over the form outside the plot hide the cross-hair.
void WaveGraph::mouseMoveEvent(QMouseEvent* event) {
    CursorsHide();
    RegistryViewForm::mouseMoveEvent(event);
}

}  // namespace orv
