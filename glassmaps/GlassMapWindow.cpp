#include "glassmaps/GlassMapWindow.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowColumns.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "glassmaps/GlassMapsState.h"
#include "platform/db/DataControl.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "services/core/ErrorCodes.h"
#include "services/core/IniFile.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "services/core/WindowPositions.h"
#include "views/style/GlassNameFont.h"
#include "views/style/HouseStyle.h"
#include "views/plot/AxisLabels.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotMarks.h"
#include "views/style/RotatedText.h"
#include "views/widgets/ScalesDialog.h"
#include "views/registry/ViewHost.h"
#include "views/registry/ViewNotification.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

constexpr ColourValue kBlue = 0xFF0000;     // RGB(0, 0, 255)
constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kMagenta = 0xFF00FF;  // RGB(255, 0, 255)
constexpr double kMarkerTwips = 135;
// The designed place of a map's window in the frame (twips).
constexpr double kDesignLeft = 10935, kDesignTop = 5415;
// The least inner size of a map (twips): the y title between the zoom buttons and the lower
// limit panel, and the pan bar and the x title between the x-limit panels.
constexpr double kLeastWidth = 3900, kLeastHeight = 2700;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The cache position of the main window's current glass; 0 when there is none or it lies
// outside the selection.
int CurrentGlassPosition() {
    try {
        if (!Catalogue().data1) return 0;
        const Recordset& rs = SelectionControl().GetRecordset();
        if (rs.IsEOF() || rs.IsBOF()) return 0;
        const double id = rs.Field("GlassID").NumberOr(0.0);
        if (id < 1 || id > GetHighestGlassId()) return 0;
        return GlassIdIndex(static_cast<int>(id));
    } catch (const std::exception&) {
        return 0;
    }
}

int PositionOfGlass(std::int32_t id) {
    if (id < 1 || id > GetHighestGlassId()) return 0;
    try {
        return GlassIdIndex(id);
    } catch (const std::exception&) {
        return 0;
    }
}

// A twips rectangle of a control, and setting its parts.
struct Twips {
    double left, top, width, height;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};
Twips RectOf(const QWidget* w) {
    const TwipsRect r = ControlRect(w);
    return {r.left, r.top, r.width, r.height};
}
void Put(QWidget* w, const Twips& r) {
    if (r.width < 0 || r.height < 0) return;  // a negative size skips the step
    PlaceControl(w, r.left, r.top, r.width, r.height);
}

}  // namespace

GlassMapWindow::GlassMapWindow(const MapKind& kind, QWidget* parent) : Form(parent), m_kind(kind) {
    SetCaption(QString::fromLatin1(kind.designCaption));
    setProperty("Tag", QString::fromLatin1(kind.tag));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    SetClientSize(5595, 4335);
    // The smallest map that still shows every control whole, the zoom controls included.
    setMinimumSize(TwipsToPixelsX(kLeastWidth), TwipsToPixelsY(kLeastHeight));
    setMouseTracking(true);

    frm = new QFrame(this);
    frm->setFrameShape(QFrame::NoFrame);
    frm->setMouseTracking(true);
    frm->installEventFilter(this);
    PlaceControl(frm, 0, -60, 5595, 4395);

    pct = new PictureBox(frm);
    pct->SetBackColor(0xFFFFFF);
    pct->setMouseTracking(true);
    PlaceControl(pct, 900, 180, 4575, 3675);

    auto cross = [this] {
        auto* p = new PictureBox(pct);
        p->SetBorderStyle(0);
        PlaceControl(p, 0, 0, kMarkerTwips, kMarkerTwips);
        p->setAttribute(Qt::WA_TransparentForMouseEvents);
        p->hide();
        return p;
    };
    pctPointer = cross();
    pctBookMark = cross();
    const ColourValue tagColours[3] = {0xFF0000, 0x00FF00, 0xFF00FF};
    for (int i = 0; i < 3; ++i) {
        shpTagGlass[i] = new ShapeMarker(pct);
        shpTagGlass[i]->SetShapeKind(ShapeMarker::CircleShape);
        shpTagGlass[i]->SetFillStyle(fillstyle::Solid);
        shpTagGlass[i]->SetFillColor(tagColours[i]);
        shpTagGlass[i]->SetBorderColor(tagColours[i]);
        shpTagGlass[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
        PlaceControl(shpTagGlass[i], 0, 0, kMarkerTwips, kMarkerTwips);
        shpTagGlass[i]->hide();
    }

    auto panel = [this](double l, double t, double w, double h) {
        auto* p = new Panel3D(frm);
        p->SetBevelOuter(Panel3D::Bevel::Inset);
        PlaceControl(p, l, t, w, h);
        return p;
    };
    pnlY[1] = panel(60, 180, 795, 375);
    pnlY[0] = panel(60, 3540, 795, 375);
    pnlVd[1] = panel(900, 3960, 735, 315);
    pnlVd[0] = panel(4740, 3960, 735, 315);

    comScale = new QPushButton(QStringLiteral("Scale"), frm);
    PlaceControl(comScale, 60, 600, 795, 315);
    comZoomIn = new QToolButton(frm);
    comZoomIn->setText(QStringLiteral("+"));
    comZoomIn->setToolTip(QStringLiteral("Zoom in"));
    PlaceControl(comZoomIn, 60, 930, 255, 255);
    comZoomIn->hide();
    comZoomOut = new QToolButton(frm);
    comZoomOut->setText(QStringLiteral("-"));
    comZoomOut->setToolTip(QStringLiteral("Zoom out"));
    PlaceControl(comZoomOut, 330, 930, 255, 255);
    comZoomOut->hide();
    vscrPan = new QScrollBar(Qt::Vertical, frm);
    vscrPan->setRange(0, kPanBarMax);
    PlaceControl(vscrPan, 590, 930, 250, 2655);
    vscrPan->hide();
    hscrPan = new QScrollBar(Qt::Horizontal, frm);
    hscrPan->setRange(0, kPanBarMax);
    PlaceControl(hscrPan, kind.hscrLeft, 3990, 3075, 250);
    hscrPan->hide();
    comResize = new QPushButton(QStringLiteral("Resize"), frm);
    PlaceControl(comResize, 60, 3960, 795, 315);
    comResize->hide();
    m_pan = new WidgetPanControls(hscrPan, vscrPan, comZoomOut);

    pctLabel = new PictureBox(frm);
    pctLabel->SetBorderStyle(0);
    pctLabel->SetFontName(QStringLiteral("MS Sans Serif"));
    pctLabel->SetFontSize(9.75);
    pctLabel->installEventFilter(this);
    PlaceControl(pctLabel, kind.pctLabelLeft, kind.pctLabelTop, 225, 1215);

    lbl[1] = new Label(frm);
    lbl[1]->setAlignment(Qt::AlignCenter);
    lbl[1]->setTextFormat(Qt::PlainText);
    PlaceControl(lbl[1], 2760, 4020, 675, 195);
    lbl[0] = new Label(frm);
    PlaceControl(lbl[0], 240, 1860, 495, 255);
    lbl[0]->hide();

    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    Timer2 = new QTimer(this);
    Timer2->setSingleShot(true);
    Timer2->setInterval(kind.hoverMs);

    connect(pct, &PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) { PlotMouseDown(button, x, y); });
    connect(pct, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { PlotMouseMove(button, x, y); });
    connect(pct, &PictureBox::MouseUp, this, [this](int button, int, double x, double y) { PlotMouseUp(button, x, y); });
    connect(pct, &PictureBox::Click, this, [this] { PlotClick(); });
    connect(Timer1, &QTimer::timeout, this, [this] { BlinkTimer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { HoverTimer(); });
    connect(comScale, &QPushButton::clicked, this, [this] { Guard("comScale", [this] { ScaleClick(); }); });
    connect(comResize, &QPushButton::clicked, this, [this] { Guard("comResize", [this] { ResizeClick(); }); });
    connect(comZoomIn, &QToolButton::clicked, this, [this] { ZoomInClick(); });
    connect(comZoomOut, &QToolButton::clicked, this, [this] { ZoomOutClick(); });
    connect(hscrPan, &QScrollBar::valueChanged, this, [this] { Guard("hscrPan", [this] { HPanChange(); }); });
    connect(vscrPan, &QScrollBar::valueChanged, this, [this] { Guard("vscrPan", [this] { VPanChange(); }); });
}

GlassMapWindow::~GlassMapWindow() { delete m_pan; }

void GlassMapWindow::Guard(const char* procedure, const std::function<void()>& body) { Guarded(procedure, body); }

bool GlassMapWindow::IsZoomed() const { return !comResize->isHidden(); }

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
    m_formLoading = true;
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
    step([&] {
        StyledPlotParts parts;
        parts.window = this;
        parts.frame = frm;
        parts.plot = pct;
        parts.labelA = lbl[0];
        parts.labelB = lbl[1];
        parts.panels = {pnlVd[0], pnlVd[1], pnlY[0], pnlY[1]};
        ApplyStyleToPlotForm(parts, *pctLabel);
    });
    step([&] { LoadDefaultScale(CurrentScale); });
    step([&] { ReadoutNames(LastXAxisName, LastYAxisName); });
    step([&] {
        PaintCrossMarker(*pctPointer, 255, 0, 0);
        PaintCrossMarker(*pctBookMark, 0, 255, 0);
    });
    step([&] {
        // A map without a saved place opens at its designed place, kept inside the frame.
        if (!RestoreWindowPosition(this, m_kind.positionKey)) PlaceAtDesignedPlace(this, kDesignLeft, kDesignTop);
    });
    SetMousePointer(pointer::Default);
    m_formLoading = false;
    Timer1->start();
    if (m_kind.hoverArmedAtLoad) Timer2->start();
    step([] { ShowGlassPlotKeysTip(); });
}

void GlassMapWindow::OnUnload() {
    Timer1->stop();
    Timer2->stop();
    try {
        SaveWindowPosition(m_kind.positionKey, this);
    } catch (const std::exception&) {
    }
}

void GlassMapWindow::resizeEvent(QResizeEvent* event) {
    Form::resizeEvent(event);
    if (!m_formLoading) FormResize();
}

void GlassMapWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The first drawing: whatever resizes the toolkit did or did not deliver while the window
    // was being shown, a window that has not drawn yet (or missed a redraw while hidden) lays
    // itself out and draws now.
    if (!m_drawn || pct->size() != m_drawnSize) FormResize();
}

void GlassMapWindow::FormResize() {
    SetMousePointer(pointer::Hourglass);
    setUpdatesEnabled(false);
    const QSize before = pct->size();
    LayoutPlotWindow();
    const bool changed = pct->size() != before;
    if (changed || !m_drawn || pct->size() != m_drawnSize) RedrawPlot();
    if (m_kind.markersOnEveryResize || changed) PlaceGlassMarkers(CurrentScale);
    setUpdatesEnabled(true);
    SetMousePointer(pointer::Default);
}

void GlassMapWindow::LayoutPlotWindow() {
    if (IsRestoringPosition()) return;
    const double innerW = PixelsToTwipsX(width());
    const double innerH = PixelsToTwipsY(height());
    const double tpx = TwipsPerPixelX();
    const double tpy = TwipsPerPixelY();
    if (2 * RectOf(pnlY[0]).height > innerH || 2 * RectOf(pnlVd[0]).width > innerW) return;

    Twips f = RectOf(frm);
    f.height = innerH + 3 * tpy;
    f.width = innerW;
    Put(frm, f);
    Twips p = RectOf(pct);
    p.width = f.width - 1.24 * RectOf(pnlY[0]).width;
    p.height = f.height - 2 * RectOf(pnlVd[0]).height;
    Put(pct, p);
    p = RectOf(pct);
    Twips y0 = RectOf(pnlY[0]);
    y0.top = p.Bottom() - y0.height;
    Put(pnlY[0], y0);
    for (Panel3D* panel : pnlVd) {
        Twips r = RectOf(panel);
        r.top = p.Bottom() + 0.2 * RectOf(pnlVd[0]).height;
        Put(panel, r);
    }
    Twips v0 = RectOf(pnlVd[0]);
    v0.left = p.Right() - v0.width;
    Put(pnlVd[0], v0);
    v0 = RectOf(pnlVd[0]);
    Twips rs = RectOf(comResize);
    rs.top = v0.top;
    Put(comResize, rs);
    const bool zoomed = IsZoomed();
    const Twips sc = RectOf(comScale);
    y0 = RectOf(pnlY[0]);
    Twips lb = RectOf(pctLabel);
    // While zoomed the y title starts below the zoom buttons, so that it covers neither.
    lb.top = zoomed ? std::max(sc.Bottom(), RectOf(comZoomIn).Bottom() + 2 * tpy) : sc.Bottom();
    lb.height = y0.top - lb.top;
    lb.left = 240;
    Put(pctLabel, lb);
    Twips l0 = RectOf(lbl[0]);
    l0.top = p.top + p.height / 2 - l0.height / 2;
    Put(lbl[0], l0);
    const Twips v1 = RectOf(pnlVd[1]);
    // The gap between the x-limit panels holds the x title; while zoomed it shares the gap with
    // the pan bar: the title keeps the width of its text at the right, the bar the rest.
    const double gap = v0.left - v1.Right();
    const double titleWidth =
        zoomed ? std::min(gap / 2, PixelsToTwipsX(NeededTextWidth(lbl[1], lbl[1]->Caption())) + 6 * tpx) : gap;
    Twips l1 = RectOf(lbl[1]);
    l1.left = v0.left - titleWidth;
    l1.width = titleWidth;
    l1.top = v1.top;
    Put(lbl[1], l1);

    Twips h = RectOf(hscrPan);
    h.top = v0.top + 2 * tpy;
    h.left = zoomed ? v1.Right() + 3 * tpx : h.left;
    h.width = gap - (zoomed ? titleWidth : 0) - 6 * tpx;
    if (h.width < 0) return;
    Put(hscrPan, h);
    if (zoomed) hscrPan->show();
    Twips v = RectOf(vscrPan);
    v.height = y0.top - sc.Bottom() - 3 * tpy;
    if (v.height < 0) return;
    Put(vscrPan, v);
    if (zoomed) {
        vscrPan->show();
        comZoomIn->show();
        comZoomOut->show();
    }
    LayoutExtraControls();
}

// --- Messages ----------------------------------------------------------------------------------

bool GlassMapWindow::OnMessage(ViewMessage message) {
    if (message == m_kind.updatePlot) {
        FreshMapData();
        RedrawPlot();
        return true;
    }
    if (message == m_kind.updatePointer) {
        PlaceGlassMarkers(CurrentScale);
        return true;
    }
    if (message == m_kind.rescalePlot) {
        FreshMapData();
        LoadDefaultScale(CurrentScale);
        RedrawPlot();
        return true;
    }
    if (message == ViewMessage::SmTaggedGlasses) {
        PlaceTaggedGlassMarkers(CurrentScale);
        return true;
    }
    return false;
}

// --- Drawing -----------------------------------------------------------------------------------

void GlassMapWindow::PreparePoints() {
    m_points = Points();
    const GlassMapData& data = MapData();
    const std::size_t n = static_cast<std::size_t>(data.Count());
    m_xs.resize(n);
    m_ys.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        m_xs[i] = m_points.x(data.values[i]);
        m_ys[i] = m_points.y(data.values[i]);
    }
}

void GlassMapWindow::RedrawPlot() {
    if (Host().MainWindowLoading()) return;
    if (!isVisible()) {
        m_drawn = false;  // drawn when it shows again
        return;
    }
    SetMousePointer(pointer::Hourglass);
    PreparePoints();
    ApplyPlotScale(*pct, CurrentScale);
    ShowAxisLimits();
    DrawPlotGrid();
    DrawGlassPoints();
    PlaceTaggedGlassMarkers(CurrentScale);
    PlaceGlassMarkers(CurrentScale);
    ReadoutNames(LastXAxisName, LastYAxisName);
    ++m_redrawCount;
    m_drawn = true;
    m_drawnSize = pct->size();
    SetMousePointer(pointer::Default);
}

void GlassMapWindow::ShowAxisLimits() {
    const NumberLocale& loc = UserNumberLocale();
    const ScaleSet& s = CurrentScale;
    const double spanY = s.Top - s.Bottom;
    const double spanX = s.Right - s.Left;
    pnlY[1]->SetCaption(Q(AxisLimitText(s.Top, spanY, "0.0##", loc)));
    pnlY[0]->SetCaption(Q(AxisLimitText(s.Bottom, spanY, "0.0##", loc)));
    pnlVd[1]->SetCaption(Q(AxisLimitText(s.Left, spanX, "#0.0#", loc)));
    pnlVd[0]->SetCaption(Q(AxisLimitText(s.Right, spanX, "#0.0#", loc)));
    SetCaption(Q(YAxisName() + " : " + XAxisName()));
    DrawVerticalText(Q(YAxisTitle()), *pctLabel);
    lbl[1]->SetCaption(Q(XAxisTitle()));
}

void GlassMapWindow::DrawPlotGrid() {
    const ScaleSet& s = CurrentScale;
    pct->SetAutoRedraw(true);
    pct->Cls();
    const bool dense = EnoughPixelsX(*pct, Steps.minorX) && EnoughPixelsY(*pct, Steps.minorY);
    pct->SetDrawWidth(1);
    if (DrawsFrame()) pct->Line(s.Left, s.Top, s.Right, s.Bottom, kBlack, Box::Outline);
    DrawPlotGridLines(*pct, s, Steps.majorX, Steps.majorY, true);
    DrawOverGrid(dense);
    pct->SetAutoRedraw(false);
}

void GlassMapWindow::DrawGlassPoints() {
    if (Host().MainWindowLoading()) return;
    const ScaleSet& s = CurrentScale;
    const GlassMapData& data = MapData();
    const float maxX = std::max(s.Left, s.Right);
    const float minX = std::min(s.Left, s.Right);
    const float sign = s.Left >= s.Right ? -1.0f : 1.0f;
    const float hx = 0.004f * (maxX - minX);
    const float hy = static_cast<float>(pct->width()) * 0.004f * (s.Top - s.Bottom) / static_cast<float>(std::max(1, pct->height()));
    const bool large = Shell().largeSpotOption;
    const bool names = Shell().glassNamesOption;

    pct->SetAutoRedraw(true);
    pct->SetDrawWidth(large ? 1 : 2);
    FontSpec remembered;
    GetPictureFont(*pct, remembered);
    FontSpec nameFont;
    GetGlassNameFont(nameFont);
    SetPictureFont(*pct, nameFont);
    const int n = std::min(data.Count(), static_cast<int>(m_xs.size()));
    m_pointsDrawn = 0;
    for (int i = 0; i < n; ++i) {
        const float x = m_xs[static_cast<std::size_t>(i)];
        const float y = m_ys[static_cast<std::size_t>(i)];
        if (!(x > minX && x < maxX && y > s.Bottom && y < s.Top)) continue;
        ++m_pointsDrawn;
        const bool out = m_points.Extrapolated(data.values[static_cast<std::size_t>(i)]);
        const ColourValue colour = out ? kBlue : data.colours[static_cast<std::size_t>(i)];
        if (large) {
            pct->Line(x - hx, y - hy, x + hx, y + hy, colour, out ? Box::Outline : Box::Filled);
            pct->PSet(x + sign * hx, y - hy, colour);
        } else {
            pct->PSet(x, y, colour);
        }
        if (names) {
            pct->SetForeColor(nameFont.Colour);
            pct->Print(data.names[static_cast<std::size_t>(i)], false);
        }
    }
    SetPictureFont(*pct, remembered);
    pct->SetAutoRedraw(false);
    pct->SetDrawWidth(1);
    pct->SetForeColor(kBlack);
}

// --- Markers -----------------------------------------------------------------------------------

void GlassMapWindow::PlaceCross(QWidget* marker, bool known, float x, float y, const ScaleSet& scale) {
    if (known) {
        const MarkerPlace m = PlaceMarker(x, y, static_cast<float>(pct->ChildWidth(marker)),
                                          static_cast<float>(pct->ChildHeight(marker)), scale);
        if (m.inside) {
            marker->hide();
            pct->MoveChild(marker, m.left, m.top);
            marker->show();
            return;
        }
    }
    // Parked above the plot, out of sight; the blink keeps toggling it.
    const double above = scale.Top > 0 ? 1.1 * scale.Top : scale.Top + (scale.Top - scale.Bottom);
    pct->SetChildTop(marker, above);
}

bool GlassMapWindow::OtherGlassPoint(int cachePos, float& x, float& y) const {
    const GlassMapData& data = MapData();
    if (cachePos < 1 || cachePos > data.Count()) return false;
    x = m_points.x(data.values[static_cast<std::size_t>(cachePos - 1)]);
    y = m_points.y(data.values[static_cast<std::size_t>(cachePos - 1)]);
    return true;
}

void GlassMapWindow::PlaceGlassMarkers(const ScaleSet& scale) {
    if (Host().MainWindowLoading() || !isVisible()) return;
    if (m_kind.markersWaitForSelection && Shell().selectionChanging) return;
    if (!m_points.x) m_points = Points();
    const GlassMapData& data = MapData();
    ApplyPlotScale(*pct, scale);
    const int c = CurrentGlassPosition();
    const bool current = c >= 1 && c <= data.Count();
    float x = 0, y = 0;
    if (current) {
        x = m_points.x(data.values[static_cast<std::size_t>(c - 1)]);
        y = m_points.y(data.values[static_cast<std::size_t>(c - 1)]);
    }
    PlaceCross(pctPointer, current, x, y, scale);
    const int o = PositionOfGlass(Catalogue().otherGlass.GlassID);
    const bool other = o >= 1 && OtherGlassPoint(o, x, y);
    PlaceCross(pctBookMark, other, x, y, scale);
}

void GlassMapWindow::PlaceTaggedGlassMarkers(const ScaleSet& scale) {
    if (!m_points.x) m_points = Points();
    ApplyPlotScale(*pct, scale);
    for (int s = 0; s < 3; ++s) {
        ShapeMarker* shape = shpTagGlass[s];
        const GlassRecord& tagged = Catalogue().taggedGlasses[static_cast<std::size_t>(s)];
        shape->hide();
        if (tagged.GlassName.empty()) continue;
        const PlotValues v = PlotValuesOf(tagged);
        const MarkerPlace m = PlaceMarker(m_points.x(v), m_points.y(v), static_cast<float>(pct->ChildWidth(shape)),
                                          static_cast<float>(pct->ChildHeight(shape)), scale);
        if (!m.inside) continue;
        pct->MoveChild(shape, m.left, m.top);
        shape->show();
    }
}

void GlassMapWindow::BlinkTimer() {
    pctPointer->setVisible(pctPointer->isHidden());
    pctBookMark->setVisible(pctBookMark->isHidden());
}

// --- Picking and the data range -----------------------------------------------------------------

std::int32_t GlassMapWindow::NearestGlassAt(float x, float y) const {
    const GlassMapData& data = MapData();
    const int n = std::min(data.Count(), static_cast<int>(m_xs.size()));
    return NearestGlass(m_xs.data(), m_ys.data(), data.ids.data(), n, x, y, CurrentScale);
}

void GlassMapWindow::ComputeDataExtents() {
    PreparePoints();
    const GlassMapData& data = MapData();
    const int n = std::min(data.Count(), static_cast<int>(m_xs.size()));
    PlotFramework().plotDataRange = DataExtents(m_xs.data(), m_ys.data(), data.values.data(), n, m_points);
}

// --- Buttons and bars --------------------------------------------------------------------------

void GlassMapWindow::ScaleClick() {
    ComputeDataExtents();
    ShellPort& shell = TheShellPort();
    QWidget* main = shell.MainWindow();
    if (RunScalesDialog(main, PlotType()) == 1) SendMsgToForm(*this, m_kind.rescalePlot);
}

void GlassMapWindow::ResizeClick() {
    comResize->hide();
    hscrPan->hide();
    vscrPan->hide();
    comZoomIn->hide();
    comZoomOut->hide();
    ShowZoomedControls(false);
    LayoutPlotWindow();  // the titles take back the room of the zoom controls
    LoadDefaultScale(CurrentScale);
    RedrawPlot();
}

void GlassMapWindow::ZoomInClick() {
    Guard("comZoomIn", [this] {
        m_panBusy = true;
        struct Clear {
            bool& flag;
            ~Clear() { flag = false; }
        } clear{m_panBusy};
        if (ZoomIn(PlotType(), *m_pan, CurrentScale, MinZoomSpanX(), MinZoomSpanY())) RedrawPlot();
    });
}

void GlassMapWindow::ZoomOutClick() {
    Guard("comZoomOut", [this] {
        m_panBusy = true;
        struct Clear {
            bool& flag;
            ~Clear() { flag = false; }
        } clear{m_panBusy};
        if (ZoomOut(PlotType(), *m_pan, CurrentScale)) RedrawPlot();
    });
}

void GlassMapWindow::HPanChange() {
    if (m_panBusy) return;
    const FullExtents full = PlotTypeFullExtents(PlotType());
    PanHorizontal(CurrentScale, full, hscrPan->value(), full.Left >= full.Right);
    RedrawPlot();
}

void GlassMapWindow::VPanChange() {
    if (m_panBusy) return;
    PanVertical(CurrentScale, PlotTypeFullExtents(PlotType()), vscrPan->value());
    RedrawPlot();
}

void GlassMapWindow::ShowPlotPopup(int button) {
    if (button != mouse::Right) return;
    TheShellPort().ShowGraphPopup(this);
}

// --- The mouse on the plot ---------------------------------------------------------------------

void GlassMapWindow::DrawBand() {
    pct->Line(m_anchorX, m_anchorY, m_cornerX, m_cornerY, kMagenta, Box::Outline);
}

void GlassMapWindow::PlotMouseDown(int button, double x, double y) {
    Guard("MouseDown", [&] {
        m_clickSuppressed = false;
        m_pressButton = button;
        if (button == mouse::Left) {
            m_bandActive = true;
            pct->SetAutoRedraw(false);
            pct->SetDrawMode(drawmode::XorPen);
            pct->SetDrawStyle(drawstyle::Dot);
            pct->SetDrawWidth(2);
            m_anchorX = static_cast<float>(x);
            m_anchorY = static_cast<float>(y);
            m_cornerX = 1.001f * m_anchorX;
            m_cornerY = 1.001f * m_anchorY;
            DrawBand();
        } else if (button == mouse::Right) {
            m_anchorX = static_cast<float>(x);
            m_anchorY = static_cast<float>(y);
        }
    });
}

void GlassMapWindow::PlotMouseMove(int button, double x, double y) {
    const bool ran = Guarded(
        "MouseMove",
        [&] {
            const NumberLocale& loc = UserNumberLocale();
            ShellPort& shell = TheShellPort();
            shell.ShowReadout(Format(static_cast<float>(y), "#.#####", loc),
                              Format(static_cast<float>(x), ReadoutFormatX(), loc));
            shell.ShowReadoutNames(LastYAxisName, LastXAxisName);
            if (button == mouse::Left) {
                if (!m_bandActive) return;
                DrawBand();
                m_cornerX = static_cast<float>(x);
                m_cornerY = static_cast<float>(y);
                DrawBand();
            }
            const float hx = static_cast<float>(x);
            const float hy = static_cast<float>(y);
            if (hx == m_hoverX && hy == m_hoverY) return;
            m_hoverX = hx;
            m_hoverY = hy;
            Timer2->start();
        },
        GuardKind::Drop);
    if (!ran && !IsErrorPending()) {
        // A failure while the mouse moves: the graph goes back to its default view.
        MsgBox(QStringLiteral("An error has occurred: graph will resize"), mb::OKOnly + mb::Exclamation);
        ResizeClick();
    }
}

void GlassMapWindow::PlotMouseUp(int button, double x, double y) {
    Guard("MouseUp", [&] {
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        if (button == mouse::Left) {
            if (!m_bandActive) return;
            m_bandActive = false;
            DrawBand();
            pct->SetDrawMode(drawmode::CopyPen);
            pct->SetDrawStyle(drawstyle::Solid);
            pct->SetDrawWidth(1);
            pct->SetForeColor(kBlack);
            m_clickX = fx;
            m_clickY = fy;
            if (BandIsClick(m_anchorX, m_anchorY, fx, fy, MinZoomSpanX(), MinZoomSpanY())) return;
            m_clickSuppressed = true;
            CurrentScale = BandView(m_anchorX, m_anchorY, fx, fy, XFallsToRight(CurrentScale),
                                    PlotTypeFullExtents(PlotType()));
            RedrawPlot();
            comResize->show();
            ShowZoomedControls(true);
            m_panBusy = true;
            SetPanScales(PlotType(), *m_pan, CurrentScale);
            m_panBusy = false;
            hscrPan->show();
            vscrPan->show();
            comZoomIn->show();
            comZoomOut->show();
            // The titles make room for the zoom controls, the y title drawn again at its new size.
            LayoutPlotWindow();
            ShowAxisLimits();
        } else if (button == mouse::Right) {
            if (std::fabs(m_anchorX - fx) > MinZoomSpanX() || std::fabs(m_anchorY - fy) > MinZoomSpanY())
                m_clickSuppressed = true;
            m_clickX = fx;
            m_clickY = fy;
        }
    });
}

void GlassMapWindow::PlotClick() {
    Guard("Click", [this] {
        if (m_clickSuppressed) return;
        const std::int32_t id = NearestGlassAt(m_clickX, m_clickY);
        if (id == 0) {
            ShowPlotPopup(m_pressButton);
            return;
        }
        if (m_pressButton == mouse::Left) {
            // Straight to the glass's row by its cache position; the move makes it current and
            // tells every view.
            GoToGlassInSelection(id);
        } else if (m_pressButton == mouse::Right) {
            ChooseSecondGlass(id);
        }
    });
}

void GlassMapWindow::ChooseSecondGlass(std::int32_t id) {
    CatalogueState& c = Catalogue();
    ShellPort& shell = TheShellPort();
    struct Pointer {
        ~Pointer() { SetMousePointer(pointer::Default); }
    } restore;
    if (m_kind.hourglassBeforePower) SetMousePointer(pointer::Hourglass);
    Recordset copy = SelectionControl().GetRecordset().Clone();
    if (copy.RecordCount() == 0) return;
    copy.MoveFirst();
    if (!copy.FindFirst(find::FieldEquals(col::GlassID, FieldValue(static_cast<long long>(id))))) return;
    ReadGlassRecord(copy, c.otherGlass, false);
    UpdateOtherGlassUvLimit();
    while (c.doubletPower == 0.0f) {
        const QString text = InputBox(QStringLiteral("Enter power (K) for doublet"), ApplicationTitle(), QString());
        const PowerAnswer answer = ReadPowerAnswer(text.toStdString(), UserNumberLocale());
        if (answer.kind == PowerAnswer::AskAgain) {
            MsgBox(QStringLiteral("The doublet power must be a number."), mb::OKOnly + mb::Exclamation);
            continue;
        }
        if (answer.kind == PowerAnswer::GivenUp) {
            // No doublet: the second glass goes, and every view that showed one hears of it.
            c.doubletV = 0.0f;
            ClearGlassRecord(c.otherGlass);
            shell.ShowHideOtherGlassLog();
            NotifySecondGlassChanged();
            shell.UpdateDoubletPanel();
            return;
        }
        c.doubletPower = answer.power;
        SetMousePointer(pointer::Hourglass);
        FillOtherGlassCombo(&SelectionControl().GetRecordset());
    }
    shell.ShowHideOtherGlassLog();
    shell.LogOtherGlass();
    PlaceGlassMarkers(CurrentScale);
    shell.OfferDoubletGraph();
    NotifySecondGlassChanged(m_kind.view);
    shell.UpdateDoubletPanel();
    shell.SelectOtherGlassInCombo();
}

void GlassMapWindow::HoverTimer() {
    Timer2->stop();
    try {
        const std::int32_t id = NearestGlassAt(m_hoverX, m_hoverY);
        ShellPort& shell = TheShellPort();
        std::string tip;
        if (id != 0) {
            const int p = PositionOfGlass(id);
            const GlassMapData& data = MapData();
            if (p < 1 || p > data.Count()) return;
            std::string name;
            if (!shell.GlassTipText(p, m_xs[static_cast<std::size_t>(p - 1)], m_ys[static_cast<std::size_t>(p - 1)],
                                    XQuantityCode(), YQuantityCode(), tip, name))
                name = data.names[static_cast<std::size_t>(p - 1)].toStdString();
            if (m_points.Extrapolated(data.values[static_cast<std::size_t>(p - 1)])) {
                tip += " [Extrapolated]";
                name += " [Extrapolated]";
            }
            shell.SetCurrentGlassCaption(name);
        } else {
            shell.SetCurrentGlassCaption("");
        }
        // Catalogue text shown as plain text, never as markup.
        const bool show = id != 0 && GlassTipsOption() == -1;
        pct->SetToolTipText(show ? QStringLiteral("<p style='white-space:pre'>") + Q(tip).toHtmlEscaped() + QStringLiteral("</p>")
                                 : QString());
    } catch (const std::exception&) {
    }
}

// --- Off the plot ------------------------------------------------------------------------------

void GlassMapWindow::mousePressEvent(QMouseEvent* event) {
    ShowPlotPopup(MouseButtonCode(event->button()));
    Form::mousePressEvent(event);
}

void GlassMapWindow::mouseMoveEvent(QMouseEvent* event) {
    TheShellPort().SetCurrentGlassCaption("");
    Form::mouseMoveEvent(event);
}

void GlassMapWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        TheShellPort().SetCurrentGlassCaption("");
    Form::changeEvent(event);
}

bool GlassMapWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && (watched == frm || (watched == pctLabel && m_kind.popupOnLabel)))
        ShowPlotPopup(MouseButtonCode(static_cast<QMouseEvent*>(event)->button()));
    if (event->type() == QEvent::MouseMove && watched == frm)
        TheShellPort().SetCurrentGlassCaption("");
    return Form::eventFilter(watched, event);
}

}  // namespace orv
