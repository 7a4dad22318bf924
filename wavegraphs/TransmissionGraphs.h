#pragma once
// The transmittance graphs: the internal transmittance (GraphIntTran, view type 4) and the total
// transmittance (GraphTotTran, 5) of a plate of the typed thickness, drawn through the glass's own
// transmission data points. The total graph differs only by the surface factor 2n/(n² + 1) at
// each point and in the read-out.
#include "catalogue/Transmission.h"
#include "wavegraphs/WaveGraph.h"

namespace orv {

class TextBox;

// A transmittance graph's thickness and its box: the window's own, reached from outside only by tests (TestAccess).
struct TransmissionGraphParts {
    // The thickness in mm of every curve of the window: 25.0 at load.
    float Thickness = 25.0f;
    TextBox* txtThick = nullptr;
};

class TransmissionGraph : public WaveGraph, protected TransmissionGraphParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = TransmissionGraphParts;

public:
    // The thickness box's Enter: a number (cleaned of a unit) becomes the thickness and the
    // window redraws; anything else changes nothing.
    void ThicknessKeyDown(int keyCode);
    bool KeepsTransmission() const override { return true; }

protected:
    TransmissionGraph(const WaveGraphTraits& traits, QWidget* parent);

    // The surface factor of a glass at a wavelength; false when the glass's formula is unknown.
    virtual bool Factor(const GlassRecord& glass, double nm, double& factor) {
        factor = 1.0;
        return true;
    }
    // Whether the curves of a glass need its formula (the total graph).
    virtual bool UsesFormula() const { return false; }

    void BuildSidePanel(double& width, double& height) override;
    void LoadGraph() override;
    void PrepareShown() override;
    bool PlotActive() const override { return m_shownUsable.Count() >= 2; }
    void DrawTaggedCurves() override;
    void DrawShownCurve() override;
    void ShowExtraLimits() override;
    ReadoutValue Readout(double x) override;
    bool QuietReadout() const override { return true; }
    void FillDataRange(PlotDataRange& range) const override;

private:
    void DrawGlassCurve(const GlassRecord& glass, const TransmissionCurve& usable, ColourValue colour);

    // The shown curve without the points that are no data.
    TransmissionCurve m_shownUsable;
    // The "no data" notes printed in the current drawing: each next one a line below the last.
    int m_missingNotes = 0;
};

class GraphIntTran : public TransmissionGraph {
    Q_OBJECT
public:
    static constexpr int kFormType = 4;
    explicit GraphIntTran(QWidget* parent = nullptr);
};

class GraphTotTran : public TransmissionGraph {
    Q_OBJECT
public:
    static constexpr int kFormType = 5;
    explicit GraphTotTran(QWidget* parent = nullptr);

protected:
    bool Factor(const GlassRecord& glass, double nm, double& factor) override;
    bool UsesFormula() const override { return true; }
    void LoadGraph() override;
};

}  // namespace orv
