/*
 * Implements the three index graphs on the shared WaveGraph frame. A traits builder for each graph
 * fills in the captions, design size, position key and read-out format; each derivative builder
 * starts from the one before it and overrides only what differs. IndexWaveGraph samples each
 * glass's quantity over the catalogue's wavelength grid. It keeps the tag slots' curves until the
 * tags change and recomputes the shown glass's curve in PrepareShown. The curves are drawn as
 * polylines, and the read-out evaluates the quantity at the pointer's wavelength. The auto-scale
 * radio pair sets AutoScaleOn for AutoScale to consult, and the derivative graphs replace the y
 * title with a painted fraction.
 */
#include "wavegraphs/IndexGraphs.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "catalogue/CatalogueState.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"
#include "views/style/HouseStyle.h"

namespace orv {

namespace {

// Traits fields not set here keep WaveGraphTraits' defaults, which the two derivative builders
// then inherit through their copies.
WaveGraphTraits IndexTraits() {
    WaveGraphTraits t;
    t.formType = GraphNWave::kFormType;
    t.plotType = plottype::NWave;
    t.positionKey = "GraphNWave";
    t.designCaption = "Refractive index : Wavelength";
    t.designWidth = 7020;
    t.designHeight = 4785;
    t.yTitle = "n";
    t.readoutName = " n";
    t.readoutFormat = "#.######";
    return t;
}

// Copies the index traits, so the y title text "n" and the six-place read-out format carry over;
// legendLeft false moves the legend off the left side.
WaveGraphTraits FirstDerivativeTraits() {
    WaveGraphTraits t = IndexTraits();
    t.formType = GraphNDWave::kFormType;
    t.plotType = plottype::NDWave;
    t.positionKey = "GraphNDWave";
    t.designCaption = "Refractive index (1st derivative) : Wavelength";
    t.designWidth = 6810;
    t.designHeight = 4710;
    t.readoutName = " dn/dw";
    t.legendLeft = false;
    return t;
}

// Builds on the first-derivative traits, so legendLeft stays false and legendTop is added. The
// read-out name has no leading space, and the format shows one place fewer than the other two.
WaveGraphTraits SecondDerivativeTraits() {
    WaveGraphTraits t = FirstDerivativeTraits();
    t.formType = GraphNDDWave::kFormType;
    t.plotType = plottype::NDDWave;
    t.positionKey = "GraphNDDWave";
    t.designCaption = "Refractive index (2nd derivative) : Wavelength";
    t.designWidth = 6960;
    t.designHeight = 4680;
    t.readoutName = "d2n/dw2";
    t.readoutFormat = "#.#####";
    t.legendTop = true;
    return t;
}

// The label is a child of the frame, fixed to the image's 23 by 37 pixels, and placed at the top,
// 240 twips from the frame's left.
QWidget* FractionTitle(QFrame* frame, bool second) {
    auto* label = new QLabel(frame);
    label->setPixmap(QPixmap::fromImage(FractionTitleImage(second)));
    label->setFixedSize(23, 37);
    label->move(TwipsToPixelsX(240), 0);
    return label;
}

}  // namespace

// The opaque image is filled with the grey first so the antialiased text blends against it. The
// numerator is bottom-aligned in rows 2 to 16, the rule runs along row 18 from x 3 to 19, and the
// denominator is top-aligned from row 20.
QImage FractionTitleImage(bool second) {
    QImage image(23, 37, QImage::Format_RGB32);
    image.fill(QColor(191, 191, 191));
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(12);
    f.setItalic(true);
    p.setFont(f);
    p.setPen(Qt::black);
    const QString top = second ? QStringLiteral("d\u00B2n") : QStringLiteral("dn");
    const QString bottom = second ? QStringLiteral("d\u03BB\u00B2") : QStringLiteral("d\u03BB");
    p.drawText(QRect(0, 2, 23, 15), Qt::AlignHCenter | Qt::AlignBottom, top);
    p.drawLine(3, 18, 19, 18);
    p.drawText(QRect(0, 20, 23, 15), Qt::AlignHCenter | Qt::AlignTop, bottom);
    return image;
}

// --- The family of sampled curves -----------------------------------------------------------------

IndexWaveGraph::IndexWaveGraph(const WaveGraphTraits& traits, WaveQuantity quantity, QWidget* parent)
    : WaveGraph(traits, parent), m_quantity(quantity) {}

// Hands the side panel's size back to the caller through width and height.
void IndexWaveGraph::BuildSidePanel(double& width, double& height) {
    width = 1095;
    height = 1035;
    pnlSide->SetCaption(QStringLiteral(" Auto Scale:"));
    pnlSide->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
    const char* captions[2] = {"On", "Off"};
    for (int i = 0; i < 2; ++i) {
        optAuto[i] = new QRadioButton(QString::fromLatin1(captions[i]), pnlSide);
        PlaceControl(optAuto[i], 120, 330 + 300 * i, 800, 285);
        // Selecting an option by code runs its click as the user's does.
        connect(optAuto[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // Only the option that turns on acts, so each change of choice sets the flag once:
            // index 0 ("On") sets it true and index 1 ("Off") sets it false.
            if (on) AutoScaleOn = (i == 0);
        });
    }
    // Checking Off fires toggled, which leaves AutoScaleOn false from the start.
    optAuto[1]->setChecked(true);
}

void IndexWaveGraph::LoadGraph() {
    // Each load begins with auto-scale off.
    AutoScaleOn = false;
    for (QRadioButton* option : optAuto) {
        option->setAutoFillBackground(true);
        QPalette palette = option->palette();
        const ColourValue accent = StyleAccentColour();
        // A ColourValue holds red in its low byte, then green, then blue, so the bytes are
        // unpacked in that order into QColor's red, green and blue.
        palette.setColor(QPalette::Window, QColor(accent & 0xFF, (accent >> 8) & 0xFF, (accent >> 16) & 0xFF));
        option->setPalette(palette);
    }
    // The tag curves are computed first, then the shown glass's curve; both read the catalogue's
    // wavelength grid.
    ComputeTaggedCurves();
    ComputeCurve(ShownGlass(), ShownCurve);
}

// The unknown-formula report comes first. ComputeCurveValues then leaves the curve empty and not
// Known for such a glass.
void IndexWaveGraph::ComputeCurve(const GlassRecord& glass, WaveCurve& curve) {
    ReportUnknownFormula(glass, m_quantity);
    ComputeCurveValues(m_quantity, glass, curve);
}

void IndexWaveGraph::ComputeTaggedCurves() {
    const CatalogueState& c = TheCatalogueState();
    // Only tag slots holding a glass name are computed; an empty slot keeps its old curve, which
    // DrawTaggedCurves also passes over.
    for (std::size_t slot = 0; slot < 3; ++slot)
        if (!c.taggedGlasses[slot].GlassName.empty()) ComputeCurve(c.taggedGlasses[slot], TagCurves[slot]);
}

void IndexWaveGraph::PrepareShown() { ComputeCurve(ShownGlass(), ShownCurve); }

void IndexWaveGraph::AutoScale(ScaleSet& view) {
    // With auto-scale off, the view's scales stay as they are.
    if (AutoScaleOn) AutoScaleY(m_quantity, ShownCurve, view);
}

void IndexWaveGraph::DrawGlassCurve(const GlassRecord& glass, const WaveCurve& curve, ColourValue colour) {
    // A curve whose formula is unknown draws nothing.
    if (!curve.Known) return;
    const WaveGrid& grid = TheCatalogueState().waveGrid;
    std::vector<PlotPoint> points;
    points.reserve(curve.Values.size());
    // The grid is indexed from 1, so Values[j] belongs to grid point j + 1; for example, Values[0]
    // plots at grid[1].Wave.
    for (std::size_t j = 0; j < curve.Values.size(); ++j)
        points.push_back({grid[static_cast<int>(j) + 1].Wave, curve.Values[j]});
    const float dataLimit = glass.IndexWvMax;
    // A segment counts as solid only while its start wavelength lies below the glass's IndexWvMax.
    DrawPolyline(points, colour, [&](std::size_t i) { return SegmentSolid(points[i].X, dataLimit); });
}

void IndexWaveGraph::DrawTaggedCurves() {
    const CatalogueState& c = TheCatalogueState();
    for (std::size_t slot = 0; slot < 3; ++slot)
        if (!c.taggedGlasses[slot].GlassName.empty())
            DrawGlassCurve(c.taggedGlasses[slot], TagCurves[slot], kTagColours[slot]);
}

void IndexWaveGraph::DrawShownCurve() { DrawGlassCurve(ShownGlass(), ShownCurve, kShownColour); }

WaveGraph::ReadoutValue IndexWaveGraph::Readout(double x) {
    const GlassRecord& glass = ShownGlass();
    const float uv = GraphUvLimit(glass);
    ReadoutValue out;
    out.Y = 1.0;
    // There is no value when the pointer lies below the glass's UV limit, at or below zero, or
    // when the formula is unknown; Y then stays 1.0.
    if (uv > x || x <= 0.0 || ParseFormulaCode(glass.PolyType) == FormulaCode::Unknown) {
        out.Text = kNoIndexValue;
        return out;
    }
    SpectralLine line;
    // The pointer's wavelength is turned into a spectral line, the same type the grid points pass
    // to EvaluateQuantity.
    MakeSpectralLine(static_cast<float>(x), line);
    const double value = EvaluateQuantity(m_quantity, glass, line);
    out.Text = IndexValueReadout(x, uv, value, Traits().readoutFormat);
    out.Y = value;
    // The cross is shown only for a finite value.
    out.Cross = std::isfinite(value);
    return out;
}

// Accepting scales checks Off, whose toggle clears AutoScaleOn, so the next redraw does not
// replace the accepted scales.
void IndexWaveGraph::OnScaleAccepted() { optAuto[1]->setChecked(true); }

void IndexWaveGraph::FillDataRange(PlotDataRange& range) const {
    const WaveGrid& grid = TheCatalogueState().waveGrid;
    for (std::size_t j = 0; j < ShownCurve.Values.size(); ++j) {
        const float v = ShownCurve.Values[j];
        // Only finite values enter the range, so the NaN breaks at failed points cannot stretch
        // it; Values[j] pairs with grid[j + 1].
        if (std::isfinite(v)) IncludeInRange(range, static_cast<float>(grid[static_cast<int>(j) + 1].Wave), v);
    }
}

// --- The three members ------------------------------------------------------------------------------

GraphNWave::GraphNWave(QWidget* parent) : IndexWaveGraph(IndexTraits(), WaveQuantity::Index, parent) {
    // FinishControls is called from each leaf constructor, where any virtual call it makes reaches
    // that class's overrides, such as MakeYTitle; from the WaveGraph constructor it would reach
    // only the base versions.
    FinishControls();
}

GraphNDWave::GraphNDWave(QWidget* parent)
    : IndexWaveGraph(FirstDerivativeTraits(), WaveQuantity::FirstDerivative, parent) {
    FinishControls();
}

QWidget* GraphNDWave::MakeYTitle(QFrame* frame) { return FractionTitle(frame, false); }

GraphNDDWave::GraphNDDWave(QWidget* parent)
    : IndexWaveGraph(SecondDerivativeTraits(), WaveQuantity::SecondDerivative, parent) {
    FinishControls();
}

QWidget* GraphNDDWave::MakeYTitle(QFrame* frame) { return FractionTitle(frame, true); }

}  // namespace orv
