#include "doublet/GraphDoublet.h"

#include <QFrame>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <exception>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/DoubletPower.h"
#include "catalogue/Reporting.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "services/ui/WindowPositions.h"
#include "views/plot/PlotMarks.h"
#include "views/plot/PlotZoom.h"
#include "views/registry/ViewHost.h"
#include "views/registry/ViewNotification.h"
#include "views/widgets/PanBarWidgets.h"
#include "views/widgets/PlotTips.h"
#include "views/widgets/ScalesDialog.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kRed = 0x0000FF;      // RGB(255, 0, 0)
constexpr ColourValue kGreen = 0x00FF00;    // RGB(0, 255, 0)
constexpr ColourValue kBlue = 0xFF0000;     // RGB(0, 0, 255)
// f_Long and f_Short closer than this are one line (an achromat).
constexpr double kFocusApart = 0.00001;
// Left of every view the zoom and pan allow: where the vertical cursor goes for no value.
constexpr double kNoFocal = -10.0;
// Where the window opens without a saved place (twips inside the frame).
constexpr double kDesignLeft = 600, kDesignTop = 600;

QString Q(const std::string& s) { return QString::fromStdString(s); }

Panel3D* AxisPanel(QWidget* owner, double left, double top, double width, double height) {
    auto* p = new Panel3D(owner);
    p->SetBevelOuter(Panel3D::Bevel::Inset);
    p->setMouseTracking(true);
    PlaceControl(p, left, top, width, height);
    return p;
}

// The Abbe numbers of glass A (the current row) and glass B (the second glass) at the analysis
// wavelengths.
struct PairAbbeNumbers {
    double vA = 0.0;
    double vB = 0.0;
};
PairAbbeNumbers AbbeNumbers() {
    const CatalogueState& c = TheCatalogueState();
    const AnalysisWavelengths& a = c.analysis;
    PairAbbeNumbers v;
    v.vA = PairAbbe(RefractiveIndexFromRow(a.Long), RefractiveIndexFromRow(a.Mid), RefractiveIndexFromRow(a.Short));
    v.vB = PairAbbe(RefractiveIndex(a.Long, c.otherGlass), RefractiveIndex(a.Mid, c.otherGlass),
                    RefractiveIndex(a.Short, c.otherGlass));
    return v;
}

double FocalAtWavelength(float nm) { return DoubletRelativeFocalLength(MakeProbeLine(nm)); }

}  // namespace

GraphDoublet::GraphDoublet(QWidget* parent) : PlotWindow(parent) {
    SetCaption(QStringLiteral("Doublet focal length"));
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    setFont(bold);
    SetClientSize(5745, 4785);
    setMouseTracking(true);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setMouseTracking(true);
    PlaceControl(frame, 0, -60, 5595, 4395);
    frmDoublet = frame;

    pctDoublet = new PictureBox(frame);
    pctDoublet->setMouseTracking(true);
    PlaceControl(pctDoublet, 900, 180, 4575, 3735);
    m_plotPlace = pctDoublet->pos();
    lneVert = pctDoublet->AddLine();
    lneHoriz = pctDoublet->AddLine();
    for (PictureLine* line : {lneVert, lneHoriz}) {
        line->SetColour(kRed);
        line->SetStyle(drawstyle::Dot);
        line->SetVisible(false);
    }

    pnlWave[1] = AxisPanel(frame, 60, 180, 795, 375);
    pnlWave[0] = AxisPanel(frame, 60, 3540, 795, 375);
    pnlFocalLen[1] = AxisPanel(frame, 900, 3960, 735, 315);
    pnlFocalLen[0] = AxisPanel(frame, 4800, 3960, 735, 315);

    comScale = new QPushButton(QStringLiteral("Scale"), frame);
    PlaceControl(comScale, 60, 600, 795, 315);
    ZoomPanPlaces places;
    places.zoomOutCaption = "\u2212";
    zoomPan = std::make_unique<ZoomPanBlock>(
        frame, places,
        ZoomPanActions{[this] { ZoomInClick(); }, [this] { ZoomOutClick(); }, [this] { HPanChange(); },
                       [this] { VPanChange(); }, [this] { ResizeClick(); }});
    img = new Label(frame);
    img->SetCaption(QString(QChar(0x03BB)));  // λ
    img->setAlignment(Qt::AlignCenter);
    img->setTextFormat(Qt::PlainText);
    PlaceControl(img, 300, 1920, 270, 285);
    lbl1 = new Label(frame);
    lbl1->SetCaption(QStringLiteral("Focal Length"));
    lbl1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lbl1->setTextFormat(Qt::PlainText);
    PlaceControl(lbl1, 2460, 4020, 1275, 195);

    pnlPowerA = AxisPanel(this, 60, 4320, 2295, 315);
    pnlPowerB = AxisPanel(this, 2400, 4320, 2295, 315);
    pnlD_C = AxisPanel(this, 4740, 4320, 2295, 315);
    pctSpare = new PictureBox(frame);
    PlaceControl(pctSpare, 120, 2520, 375, 465);
    pctSpare->hide();

    connect(pctDoublet, &PictureBox::MouseDown, this,
            [this](int button, int, double x, double y) { PlotMouseDown(button, x, y); });
    connect(pctDoublet, &PictureBox::MouseMove, this,
            [this](int button, int, double x, double y) { PlotMouseMove(button, x, y); });
    connect(pctDoublet, &PictureBox::MouseUp, this,
            [this](int button, int, double x, double y) { PlotMouseUp(button, x, y); });
    for (Panel3D* p : {pnlWave[0], pnlWave[1], pnlFocalLen[0], pnlFocalLen[1], pnlPowerA})
        connect(p, &Panel3D::MouseMove, this, [this](int, int, int, int) { CursorsHide(); });
    connect(comScale, &QPushButton::clicked, this, [this] { ScaleClick(); });
}

GraphDoublet::~GraphDoublet() = default;

// --- Load, resize, unload ------------------------------------------------------------------------

void GraphDoublet::OnLoad() {
    SetFormLoading(true);
    SetMousePointer(pointer::Hourglass);
    TheShellPort().SetProgramIcon(this);
    StyledPlotParts parts;
    parts.window = this;
    parts.frame = frmDoublet;
    parts.plot = pctDoublet;
    parts.labelA = lbl1;
    parts.labelB = lbl1;
    parts.panels = {pnlFocalLen[0], pnlFocalLen[1], pnlWave[0], pnlWave[1]};
    ApplyStyleToPlotForm(parts, *pctSpare);
    // The axis-end panels hold the widest numbers their patterns give ("#.0##" of a wavelength,
    // "##.00#" of a relative focal length), in the style's fonts.
    for (Panel3D* p : pnlWave) SetLongestTexts(p, {QStringLiteral("8888.888")});
    for (Panel3D* p : pnlFocalLen) SetLongestTexts(p, {QStringLiteral("88.888")});
    FitToTexts();
    // The plot's place once the texts are fitted; the layout moves it right of that only as far
    // as the axis-end panels grow for the numbers they show.
    m_plotPlace = pctDoublet->pos();
    pctDoublet->show();
    SetDoubletDefaultScale();
    if (!RestoreWindowPosition(this, "GraphDoublet")) PlaceAtDesignedPlace(this, kDesignLeft, kDesignTop);
    SetMousePointer(pointer::Default);
    SetFormLoading(false);
    ShowThickCurvesTip();
}

void GraphDoublet::OnUnload() {
    CursorsHide();
    try {
        SaveWindowPosition("GraphDoublet", this);
    } catch (const std::exception&) {}
}

const QWidget* GraphDoublet::PlotPicture() const { return pctDoublet; }

void GraphDoublet::FormResize() {
    SetMousePointer(pointer::Hourglass);
    LayOutDoubletWindow();
    RedrawDoubletPlot();
    frmDoublet->show();
    SetMousePointer(pointer::Default);
}

void GraphDoublet::LayOutDoubletWindow() {
    if (IsRestoringPosition()) return;
    CursorsHide();
    const int innerW = width();
    const int innerH = height();
    const GraphArea area{pctDoublet, pnlWave, pnlFocalLen, zoomPan->comResize, img, lbl1};
    if (!GraphAreaFits(area, innerW, innerH)) return;
    const int px = 1;

    frmDoublet->resize(innerW, innerH - pnlPowerA->height());
    const int focalTop = LayOutGraphArea(area, m_plotPlace, frmDoublet->width(), frmDoublet->height());

    LayOutPanelRow();

    // The pan bars fill the gaps between the axis-end panels; a size that would not be positive
    // leaves a bar as it is.
    const int barW = pnlFocalLen[0]->x() - pnlFocalLen[1]->x() - pnlFocalLen[0]->width() - 6 * px;
    if (barW > 0)
        zoomPan->hscrPan->setGeometry(pnlFocalLen[1]->x() + pnlFocalLen[1]->width() + 3 * px, focalTop + 2 * px, barW,
                                      zoomPan->hscrPan->height());
    const int barH = pnlWave[0]->y() - (comScale->y() + comScale->height()) - 3 * px;
    if (barH > 0) zoomPan->vscrPan->resize(zoomPan->vscrPan->width(), barH);
    zoomPan->hscrPan->raise();
    if (zoomPan->Zoomed()) zoomPan->ShowZoomButtonsAndBars();
}

std::array<int, 3> GraphDoublet::PanelRowNeeds() const {
    std::array<int, 3> needed{};
    const Panel3D* panels[] = {pnlPowerA, pnlPowerB, pnlD_C};
    for (std::size_t i = 0; i < needed.size(); ++i) needed[i] = NeededTextWidth(panels[i], panels[i]->Caption());
    return needed;
}

void GraphDoublet::LayOutPanelRow() {
    const int px = 1;
    const int panelTop = frmDoublet->y() + frmDoublet->height() - 2 * px;
    const std::array<int, 3> w = ShareDoubletPanelRow(frmDoublet->width() - 2 * px, PanelRowNeeds());
    pnlPowerA->setGeometry(1 * px, panelTop, w[0], pnlPowerA->height());
    pnlPowerB->setGeometry(pnlPowerA->width() + 1 * px, panelTop, w[1], pnlPowerB->height());
    pnlD_C->setGeometry(pnlPowerB->x() + pnlPowerB->width() + 1 * px, panelTop, w[2], pnlD_C->height());
}

void GraphDoublet::FitPanelRow() {
    // The window keeps the room the three texts need side by side; a window too narrow for them
    // grows, which lays it out and draws it again. Texts as they were need nothing new.
    const QStringList captions{pnlPowerA->Caption(), pnlPowerB->Caption(), pnlD_C->Caption()};
    if (captions == m_fittedCaptions) return;
    m_fittedCaptions = captions;
    const std::array<int, 3> needed = PanelRowNeeds();
    const int least = needed[0] + needed[1] + needed[2] + 2 + (width() - frmDoublet->width());
    // The outer window grows first, so that the form grows inside it rather than past its edge.
    if (QMdiSubWindow* sub = SubWindow()) {
        const QMargins frame = sub->contentsMargins();
        sub->setMinimumWidth(least + frame.left() + frame.right());
        if (sub->width() < sub->minimumWidth()) sub->resize(sub->minimumWidth(), sub->height());
    }
    setMinimumWidth(least);
    LayOutPanelRow();
}

// --- Messages --------------------------------------------------------------------------------------

bool GraphDoublet::OnMessage(ViewMessage message) {
    switch (message) {
        case ViewMessage::Update: RedrawDoubletPlot(); return true;
        case ViewMessage::ReScale:
            // Back to the default view; the zoom controls and the pan bars stay as they are.
            SetDoubletDefaultScale();
            RedrawDoubletPlot();
            return true;
        default: return false;
    }
}

// --- Scale and drawing ---------------------------------------------------------------------------

void GraphDoublet::SetDoubletDefaultScale() {
    const ScaleSet& set = StoredSet(plottype::DoubletFocal);
    ViewScale.Left = set.Left;
    ViewScale.Right = set.Right;
    ViewScale.Top = set.Top;
    ViewScale.Bottom = set.Bottom;
    GridX = set.GridX;
    GridY = set.GridY;
}

DoubletLimits GraphDoublet::Limits() const {
    const CatalogueState& c = TheCatalogueState();
    DoubletLimits l;
    l.uvA = GetCurrentRowUvLimit();
    l.uvB = GetOtherGlassUvLimit();
    l.wvMaxA = c.currentGlass.IndexWvMax;
    l.wvMaxB = c.otherGlass.IndexWvMax;
    return l;
}

bool GraphDoublet::EqualAbbe() const {
    const PairAbbeNumbers v = AbbeNumbers();
    return v.vA == v.vB;
}

void GraphDoublet::RedrawDoubletPlot() {
    if (Host().MainWindowLoading() || !isVisible()) {
        NoteRedrawMissed();  // drawn when it shows
        return;
    }
    CursorsHide();
    SetMousePointer(pointer::Hourglass);
    ReportOncePerGlass reportOnce;
    try {
        // Two glasses of equal Abbe numbers at the analysis wavelengths make no doublet: no
        // curve, no focus lines, no read-out, until the next redraw.
        m_noDoublet = false;
        m_noDoublet = EqualAbbe();
        SampleDoubletCurve();
    } catch (const std::exception&) {
        // A glass whose formula fails in the range: no curve, the rest is drawn.
        ClearPendingError();
        FocalSamples.clear();
    }
    DrawLayers();
    NoteRedrawn();
    FitPanelRow();
    SetMousePointer(pointer::Default);
}

void GraphDoublet::DrawLayers() {
    ApplyPlotScale(*pctDoublet, ViewScale);
    // An arithmetic fault in a layer ends the drawing there, without a message.
    try {
        ShowDoubletLabels();
        // Axis-end panels too narrow (or wider than needed) for their new numbers: the window is
        // laid out again, and the plot drawn at the size it then has.
        if (!LimitPanelsFitted(pnlWave, pnlFocalLen)) LayOutDoubletWindow();
        DrawDoubletGrid();
        DrawPrincipalWaveLines(*pctDoublet, WavelengthAxis::Vertical);
        DrawDoubletCurve();
        DrawFocusLines();
    } catch (const std::exception&) {
        ClearPendingError();
    }
    PictureBox& p = *pctDoublet;
    p.SetAutoRedraw(false);
    p.SetDrawWidth(1);
    p.SetForeColor(kBlack);
}

void GraphDoublet::SampleDoubletCurve() {
    SampleLow = ViewScale.Bottom;
    SampleHigh = ViewScale.Top;
    const std::optional<SampleRange> range = FocalSampleRange(ViewScale.Bottom, ViewScale.Top, Limits());
    if (range) {
        SampleLow = range->low;
        SampleHigh = range->high;
    }
    FocalSamples.clear();
    if (!range || m_noDoublet) return;
    FocalSamples = SampleFocalCurve(range, kDoubletSampleCount, FocalAtWavelength);
}

void GraphDoublet::ShowDoubletLabels() {
    ShowLimitPanels(ViewScale, pnlWave, pnlFocalLen, "#.0##", "##.00#");
    const NumberLocale& loc = UserNumberLocale();
    const CatalogueState& c = TheCatalogueState();
    SetCaption(Q(DoubletCaption(c.currentGlass.GlassName, c.otherGlass.GlassName, c.doubletPower, c.doubletV, loc)));
    ShowElementPowers();
}

void GraphDoublet::ShowElementPowers() {
    pnlPowerA->SetCaption(QString());
    pnlPowerB->SetCaption(QString());
    const CatalogueState& c = TheCatalogueState();
    const PairAbbeNumbers v = AbbeNumbers();
    const std::optional<ElementPowers> k = SplitDoubletPower(v.vA, v.vB, c.doubletPower, c.doubletV);
    if (!k) return;
    // Shown from the double-precision split: within the power's range they are finite, and shown
    // whole with the power's text.
    pnlPowerA->SetCaption(Q("K(" + c.currentGlass.GlassName + "): " + DoubletPowerText(k->kA)));
    pnlPowerB->SetCaption(Q("K(" + c.otherGlass.GlassName + "): " + DoubletPowerText(k->kB)));
}

void GraphDoublet::DrawDoubletGrid() {
    PictureBox& p = *pctDoublet;
    p.SetAutoRedraw(true);
    p.Cls();
    p.SetDrawMode(drawmode::CopyPen);
    p.SetDrawStyle(drawstyle::Solid);
    p.SetDrawWidth(1);
    p.Line(ViewScale.Left, ViewScale.Top, ViewScale.Right, ViewScale.Bottom, kBlack, Box::Outline);
    // Lines too close for the picture's pixels are thinned, so any step draws in bounded time.
    DrawPlotGridLines(p, ViewScale, GridX, GridY, true);
    p.SetForeColor(kBlack);
}

void GraphDoublet::DrawDoubletCurve() {
    if (Host().MainWindowLoading()) return;
    PictureBox& p = *pctDoublet;
    p.SetAutoRedraw(true);
    p.SetDrawMode(drawmode::CopyPen);
    p.SetDrawStyle(drawstyle::Solid);
    // Width 2 whatever the thick-lines option says.
    p.SetDrawWidth(2);
    for (std::size_t i = 1; i < FocalSamples.size(); ++i) {
        const FocalSample& a = FocalSamples[i - 1];
        const FocalSample& b = FocalSamples[i];
        if (!std::isfinite(a.f) || !std::isfinite(b.f)) continue;
        try {
            p.Line(a.f, a.nm, b.f, b.nm, kRed);
        } catch (const std::exception&) {
            // A segment that cannot be drawn is left out.
        }
    }
    p.SetDrawWidth(1);
    p.SetForeColor(kBlack);
}

void GraphDoublet::DrawFocusLines() {
    DrawnFocusLines = FocusLines{};
    pnlD_C->SetCaption(QString());
    if (m_noDoublet) return;
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    FocusLines f;
    f.fMid = DoubletRelativeFocalLength(a.Mid);
    f.fLong = DoubletRelativeFocalLength(a.Long);
    f.fShort = DoubletRelativeFocalLength(a.Short);
    f.red = std::fabs(f.fLong - f.fShort) > kFocusApart;
    f.drawn = true;
    PictureBox& p = *pctDoublet;
    p.SetAutoRedraw(true);
    p.SetDrawMode(drawmode::CopyPen);
    p.SetDrawStyle(drawstyle::Solid);
    p.SetDrawWidth(1);
    if (f.red) p.Line(f.fLong, ViewScale.Top, f.fLong, ViewScale.Bottom, kRed);
    p.Line(f.fMid, ViewScale.Top, f.fMid, ViewScale.Bottom, kGreen);
    p.Line(f.fShort, ViewScale.Top, f.fShort, ViewScale.Bottom, kBlue);
    DrawnFocusLines = f;
    pnlD_C->SetCaption(Q(a.Mid.Name + "-" + a.Long.Name + ":  " +
                         Format(static_cast<float>(f.fMid - f.fLong), "#.00000", UserNumberLocale())));
}

// --- Cursor lines and read-out ---------------------------------------------------------------------

void GraphDoublet::CursorsHide() {
    if (lneVert) lneVert->SetVisible(false);
    if (lneHoriz) lneHoriz->SetVisible(false);
}

void GraphDoublet::PlaceDoubletCursors(double f, double y) {
    // Only glass A's limit hides them.
    if (GetCurrentRowUvLimit() >= y) {
        CursorsHide();
        return;
    }
    const PictureBox& p = *pctDoublet;
    if (lneVert->X1() != f) {
        lneVert->SetVisible(false);
        lneVert->SetPoints(f, p.ScaleTop(), f, p.ScaleTop() + p.ScaleHeight());
    }
    lneVert->SetVisible(true);
    if (lneHoriz->Y1() != y) {
        lneHoriz->SetVisible(false);
        lneHoriz->SetPoints(p.ScaleLeft(), y, p.ScaleLeft() + p.ScaleWidth(), y);
    }
    lneHoriz->SetVisible(true);
}

void GraphDoublet::PlotMouseMove(int button, double x, double y) {
    if (IsErrorPending()) return;
    ShellPort& shell = TheShellPort();
    if (shell.ReadoutSecondName() != " F") shell.ShowReadoutNames(" Wave", " F");
    shell.SetCurrentGlassCaption("");
    const NumberLocale& loc = UserNumberLocale();
    const float nm = static_cast<float>(y);
    double f = kNoFocal;
    std::string value = kNoFocalValue;
    if (FocalReadoutDefined(nm, Limits()) && !m_noDoublet) {
        try {
            const double computed = FocalAtWavelength(nm);
            if (std::isfinite(computed)) {
                f = computed;
                value = Format(static_cast<float>(f), " #.#####", loc);
            }
        } catch (const std::exception&) {
            // A formula failing here reads as no value; the view stays.
            ClearPendingError();
        }
    }
    shell.ShowReadout(Format(nm, "#.0#", loc), value);
    if (!Band.Active()) PlaceDoubletCursors(f, y);
    if (button == mouse::Left && Band.Active()) Band.Drag(*pctDoublet, x, y);
}

// --- Rubber band -----------------------------------------------------------------------------------

void GraphDoublet::PlotMouseDown(int button, double x, double y) {
    Guarded("MouseDown", [&] {
        if (button == mouse::Left) {
            Band.Start(*pctDoublet, x, y, 1.00001, 1.001);
        } else if (button == mouse::Right) {
            ShowPlotPopup(button);
        }
    });
    SetMousePointer(pointer::Default);
}

void GraphDoublet::PlotMouseUp(int button, double x, double y) {
    if (button != mouse::Left || !Band.Active()) return;
    Guarded("MouseUp", [&] {
        Band.End(*pctDoublet);
        const std::optional<ScaleSet> view = DoubletBandView(ViewScale, Band.StartX(), Band.StartY(), x, y);
        if (!view) return;
        ViewScale = *view;
        // Drawn from the samples of the previous view; the next redraw samples the new one.
        CursorsHide();
        DrawLayers();
        zoomPan->comResize->show();
        zoomPan->Locked([this] { SetPanScales(plottype::DoubletFocal, zoomPan->Pan(), ViewScale); });
        zoomPan->ShowZoomButtonsAndBars();
    });
    SetMousePointer(pointer::Default);
}

// --- Zoom, pan, Resize, Scale ----------------------------------------------------------------------

void GraphDoublet::ZoomInClick() {
    Guarded("comZoomIn", [this] {
        zoomPan->Locked([this] {
            if (ZoomIn(plottype::DoubletFocal, zoomPan->Pan(), ViewScale, kDoubletMinSpanX, kDoubletMinSpanY))
                RedrawDoubletPlot();
        });
    });
    SetMousePointer(pointer::Default);
}

void GraphDoublet::ZoomOutClick() {
    Guarded("comZoomOut", [this] {
        zoomPan->Locked([this] {
            if (ZoomOut(plottype::DoubletFocal, zoomPan->Pan(), ViewScale)) RedrawDoubletPlot();
        });
    });
    SetMousePointer(pointer::Default);
}

void GraphDoublet::HPanChange() {
    PanDoubletHorizontal(ViewScale, zoomPan->hscrPan->value(), PlotTypeFullExtents(plottype::DoubletFocal));
    RedrawDoubletPlot();
}

void GraphDoublet::VPanChange() {
    PanDoubletVertical(ViewScale, zoomPan->vscrPan->value(), PlotTypeFullExtents(plottype::DoubletFocal));
    RedrawDoubletPlot();
}

void GraphDoublet::ResizeClick() {
    zoomPan->ShowZoomControls(false);
    SetDoubletDefaultScale();
    RedrawDoubletPlot();
}

void GraphDoublet::ScaleClick() {
    SetMousePointer(pointer::Hourglass);
    SetScalesPlotType(plottype::DoubletFocal);
    if (RunScalesDialog(TheShellPort().MainWindow(), plottype::DoubletFocal) == 1) SendMsgToForm(*this, ViewMessage::ReScale);
    SetMousePointer(pointer::Default);
}

// --- The mouse outside the plot ----------------------------------------------------------------------

void GraphDoublet::mouseMoveEvent(QMouseEvent* event) {
    CursorsHide();
    PlotWindow::mouseMoveEvent(event);
}

}  // namespace orv
