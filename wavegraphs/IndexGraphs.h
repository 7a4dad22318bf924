#pragma once
// The index graphs: the refractive index (GraphNWave, view type 1), its first derivative
// (GraphNDWave, 2) and its second derivative (GraphNDDWave, 3) of the shown glass and the tagged
// glasses, sampled over the wavelength grid. They differ only by their quantity, texts, y title,
// legend corner and scales; the auto-scale switch is theirs alone.
#include <array>

#include "wavegraphs/WaveGraph.h"

class QRadioButton;

namespace orv {

// An index graph's curves, auto-scale switch and its buttons: the window's own, reached from
// outside only by tests (TestAccess).
struct IndexWaveGraphParts {
    // The shown glass's curve, recomputed at every redraw, and the tag slots' curves, recomputed
    // at load and when the tags change.
    WaveCurve ShownCurve;
    std::array<WaveCurve, 3> TagCurves;
    // The auto-scale switch: acts from the next redraw.
    bool AutoScaleOn = false;
    QRadioButton* optAuto[2] = {};  // (0) "On", (1) "Off"
};

class IndexWaveGraph : public WaveGraph, protected IndexWaveGraphParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = IndexWaveGraphParts;

public:
    void ComputeTaggedCurves();

protected:
    IndexWaveGraph(const WaveGraphTraits& traits, WaveQuantity quantity, QWidget* parent);

    void BuildSidePanel(double& width, double& height) override;
    void LoadGraph() override;
    void PrepareShown() override;
    void AutoScale(ScaleSet& view) override;
    void DrawTaggedCurves() override;
    void DrawShownCurve() override;
    ReadoutValue Readout(double x) override;
    void OnScaleAccepted() override;
    void FillDataRange(PlotDataRange& range) const override;
    void TaggedGlassesChanged() override { ComputeTaggedCurves(); }

private:
    void ComputeCurve(const GlassRecord& glass, WaveCurve& curve);
    void DrawGlassCurve(const GlassRecord& glass, const WaveCurve& curve, ColourValue colour);

    WaveQuantity m_quantity;
};

class GraphNWave : public IndexWaveGraph {
    Q_OBJECT
public:
    static constexpr int kFormType = 1;
    explicit GraphNWave(QWidget* parent = nullptr);
};

class GraphNDWave : public IndexWaveGraph {
    Q_OBJECT
public:
    static constexpr int kFormType = 2;
    explicit GraphNDWave(QWidget* parent = nullptr);

protected:
    QWidget* MakeYTitle(QFrame* frame) override;
};

class GraphNDDWave : public IndexWaveGraph {
    Q_OBJECT
public:
    static constexpr int kFormType = 3;
    explicit GraphNDDWave(QWidget* parent = nullptr);

protected:
    QWidget* MakeYTitle(QFrame* frame) override;
};

// The derivative graphs' y title: the quantity as a stacked fraction, black on RGB(191, 191, 191),
// 23 x 37 pixels ("dn" over "dλ", or "d²n" over "dλ²").
QImage FractionTitleImage(bool second);

}  // namespace orv
