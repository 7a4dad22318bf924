/*
 * Implements the two transmittance graphs on the WaveGraph frame. Both draw each glass's stored
 * transmission points that have a non-negative coefficient, turned into percent for the plate
 * thickness typed in the side panel's box. The total graph also multiplies each point by a surface
 * factor computed from the glass's refractive index, which needs a known formula. A glass with
 * fewer than two usable points gets a centred note instead of a curve, and these notes stack
 * downward when several glasses lack data. The thickness changes only on Enter with a valid
 * number, after which the plot redraws.
 */
#include "wavegraphs/TransmissionGraphs.h"

#include <algorithm>
#include <cmath>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "services/ui/DataEntry.h"
#include "services/core/ShellState.h"
#include "services/ui/WindowPositions.h"
#include "views/registry/ViewHost.h"

namespace orv {

namespace {

// Compared with the key code that TextBox::KeyDown delivers.
constexpr int kEnter = 13;

// The total graph copies these traits and changes only its identity, caption and design size, so
// both graphs share formats, legend side and side-panel face.
WaveGraphTraits InternalTraits() {
    WaveGraphTraits t;
    t.formType = GraphIntTran::kFormType;
    t.plotType = plottype::IntTrans;
    t.positionKey = "GraphIntTran";
    t.designCaption = "Internal Transmission : Wavelength";
    t.designWidth = 6555;
    t.designHeight = 4575;
    t.yTitle = "T%";
    t.readoutName = " T%";
    t.readoutFormat = "0.0";
    t.minSpanY = 1.0f;
    t.legendLeft = false;
    t.topFormat = "#.0";
    t.bottomFormat = "0.0";
    t.sideHouseFace = false;
    return t;
}

WaveGraphTraits TotalTraits() {
    WaveGraphTraits t = InternalTraits();
    t.formType = GraphTotTran::kFormType;
    t.plotType = plottype::TotTrans;
    t.positionKey = "GraphTotTran";
    t.designCaption = "Total Transmission : Wavelength";
    t.designWidth = 6765;
    t.designHeight = 4590;
    return t;
}

}  // namespace

TransmissionGraph::TransmissionGraph(const WaveGraphTraits& traits, QWidget* parent) : WaveGraph(traits, parent) {}

void TransmissionGraph::BuildSidePanel(double& width, double& height) {
    width = 795;
    height = 615;
    pnlSide->SetCaption(QStringLiteral("thick [mm]"));
    pnlSide->SetCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    txtThick = new TextBox(pnlSide);
    PlaceControl(txtThick, 60, 240, 675, 315);
    // Selecting all the text on focus lets a new number be typed over the old one.
    connect(txtThick, &TextBox::GotFocus, this, [this] { SelectAllText(*txtThick); });
    connect(txtThick, &TextBox::KeyDown, this, [this](int keyCode, int) { ThicknessKeyDown(keyCode); });
}

// Each load starts at 25 mm, whatever was typed before.
void TransmissionGraph::LoadGraph() { Thickness = 25.0f; }

void TransmissionGraph::ThicknessKeyDown(int keyCode) {
    if (keyCode != kEnter) return;
    // Text that is not a valid number leaves both Thickness and the plot unchanged.
    if (!IsValidNumber(*txtThick, false)) return;
    try {
        Thickness = CSng(txtThick->Text().toStdString(), UserNumberLocale());
    } catch (const RuntimeError&) {
        return;  // beyond the single range: as if no number had been typed
    }
    // The redraw happens only after a successful parse.
    RedrawPlot();
}

// The shown glass's usable points are kept for drawing, the read-out and the data range;
// PlotActive requires at least two of them.
void TransmissionGraph::PrepareShown() { m_shownUsable = UsableTransmission(ShownTransmission()); }

void TransmissionGraph::ShowExtraLimits() {
    // The thickness is shown with one decimal place; for example, 25 shows as "25.0".
    txtThick->SetText(QString::fromStdString(Format(Thickness, "0.0", UserNumberLocale())));
}

void TransmissionGraph::DrawGlassCurve(const GlassRecord& glass, const TransmissionCurve& usable, ColourValue colour) {
    // Nothing is drawn while the main window is still loading.
    if (Host().MainWindowLoading()) return;
    PictureBox& p = *pctGraph;
    // Without two points no line can be drawn. The note is centred in the plot, then moved down
    // 1.2 text heights for each note already printed; the third glass without data, for example,
    // lands 2.4 text heights below the centre.
    if (usable.Count() < 2) {
        const QString text = QString::fromStdString(glass.GlassName + ": Transmittance data not available");
        p.SetForeColor(colour);
        p.SetCurrentX(p.ScaleLeft() + p.ScaleWidth() / 2 - p.TextWidth(text) / 2);
        p.SetCurrentY(p.ScaleTop() + p.ScaleHeight() / 2 - p.TextHeight(text) / 2 +
                      m_missingNotes * 1.2 * p.TextHeight(text));
        ++m_missingNotes;
        p.Print(text);
        return;
    }
    std::vector<double> factors;
    // Only the total graph computes factors; for the internal graph the vector stays empty and
    // TransmittancePoints uses 1.0 for every point.
    if (UsesFormula()) {
        // When ReportUnknownFormula returns true, this glass draws no curve.
        if (ReportUnknownFormula(glass, WaveQuantity::Index)) return;
        factors.reserve(static_cast<std::size_t>(usable.Count()));
        for (const TransmissionPoint& point : usable.Points()) {
            double f = 1.0;
            try {
                // A failing factor becomes NaN, which TransmittancePercent turns into 0 percent,
                // so that one point drops to zero instead of ending the curve.
                Factor(glass, point.Wavelength, f);
            } catch (const RuntimeError&) {
                f = std::nan("");
            }
            factors.push_back(f);
        }
    }
    // Every segment of a transmittance curve is passed as solid.
    DrawPolyline(TransmittancePoints(usable, Thickness, factors), colour, [](std::size_t) { return true; });
    p.SetForeColor(0);
}

void TransmissionGraph::DrawTaggedCurves() {
    m_missingNotes = 0;  // the tagged curves come first in every drawing
    const CatalogueState& c = TheCatalogueState();
    for (std::size_t slot = 0; slot < 3; ++slot)
        if (!c.taggedGlasses[slot].GlassName.empty())
            DrawGlassCurve(c.taggedGlasses[slot], UsableTransmission(c.taggedTransmission[slot]), kTagColours[slot]);
}

void TransmissionGraph::DrawShownCurve() { DrawGlassCurve(ShownGlass(), m_shownUsable, kShownColour); }

WaveGraph::ReadoutValue TransmissionGraph::Readout(double x) {
    ReadoutValue out;
    // The internal transmittance at the pointer comes first. When the graph uses the formula, the
    // factor becomes NaN for an unknown formula, a non-positive wavelength or a failing Factor;
    // otherwise it stays 1.0.
    double t = InternalTransmittance(static_cast<float>(x), Thickness, m_shownUsable);
    double f = 1.0;
    if (UsesFormula() && (ParseFormulaCode(ShownGlass().PolyType) == FormulaCode::Unknown || x <= 0.0 ||
                          !Factor(ShownGlass(), x, f)))
        f = std::nan("");
    t *= f;
    out.Text = TransmittanceReadout(x, t, m_shownUsable);
    out.Y = t;
    // The cross is shown only for a finite value below 1e9 in magnitude.
    out.Cross = std::isfinite(t) && std::fabs(t) < 1e9;
    return out;
}

void TransmissionGraph::FillDataRange(PlotDataRange& range) const {
    // The range comes from the shown usable points at the current thickness, passed without the
    // per-point factors.
    for (const PlotPoint& point : TransmittancePoints(m_shownUsable, Thickness))
        IncludeInRange(range, static_cast<float>(point.X), static_cast<float>(point.Y));
}

GraphIntTran::GraphIntTran(QWidget* parent) : TransmissionGraph(InternalTraits(), parent) { FinishControls(); }

GraphTotTran::GraphTotTran(QWidget* parent) : TransmissionGraph(TotalTraits(), parent) { FinishControls(); }

// Returns false without touching factor when the formula is unknown. Otherwise it computes n at
// the wavelength and returns 2n/(n² + 1); for example, n = 1.5 gives 3/3.25 ≈ 0.923.
bool GraphTotTran::Factor(const GlassRecord& glass, double nm, double& factor) {
    if (ParseFormulaCode(glass.PolyType) == FormulaCode::Unknown) return false;
    SpectralLine line;
    MakeSpectralLine(static_cast<float>(nm), line);
    factor = ReflectionFactor(RefractiveIndex(line, glass));
    return true;
}

void GraphTotTran::LoadGraph() {
    // The base load runs first so the thickness is reset before the window is placed.
    TransmissionGraph::LoadGraph();
    // Until this window has a placement of its own it opens where the index graph was kept.
    const std::string own = ProfileFile(SettingsFilePath()).ReadString("Positions", Traits().positionKey, "", 80);
    // An empty own entry means no placement of its own has been saved.
    if (own.empty()) RestoreWindowPosition(this, "GraphNWave");
}

}  // namespace orv
