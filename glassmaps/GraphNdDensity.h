#pragma once
// The n:density glass map "GraphNdDensity": the index against the density, density growing to the
// right, no frame and no normal line, a fixed x-axis title centred under the plot. Its differences
// from the other maps are its MapKind row and the overrides below.
#include "glassmaps/GlassMapWindow.h"

namespace orv {

class GraphNdDensity : public GlassMapWindow {
    Q_OBJECT
public:
    explicit GraphNdDensity(QWidget* parent = nullptr);

    // The default view and its steps; at load the steps become 1, 0.2, 0.05 and 0.01.
    void LoadDefaultScale(ScaleSet& scale) override;
    int PlotType() const override { return plottype::NdDensity; }
    PointFunction Points() const override;
    short XQuantityCode() const override { return 9; }  // density
    short YQuantityCode() const override { return 0; }  // n
    float MinZoomSpanX() const override { return 0.01f; }
    float MinZoomSpanY() const override { return 0.001f; }
    void ReadoutNames(std::string& xName, std::string& yName) const override;
    void ShowAxisLimits() override;
    // The extents take the index at Mid whatever the n flag.
    void ComputeDataExtents() override;

protected:
    bool DrawsFrame() const override { return false; }
    const char* ReadoutFormatX() const override { return "#.###"; }
    bool OtherGlassPoint(int cachePos, float& x, float& y) const override;
    void LayoutExtraControls() override;
};

const MapKind& NdDensityKind();

}  // namespace orv
