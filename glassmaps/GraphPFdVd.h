#pragma once
// The P(F,d):V glass map "GraphPFdVd": P(F,d) against the Abbe number, with the normal line
// through K7 and F2 at the analysis wavelengths. Its differences from the other maps are its
// MapKind row and the overrides below.
#include "glassmaps/GlassMapWindow.h"

namespace orv {

class GraphPFdVd : public GlassMapWindow {
    Q_OBJECT
public:
    explicit GraphPFdVd(QWidget* parent = nullptr);

    void LoadDefaultScale(ScaleSet& scale) override;
    int PlotType() const override { return plottype::PFdVd; }
    PointFunction Points() const override;
    short XQuantityCode() const override { return 3; }  // V
    short YQuantityCode() const override { return 7; }  // P(F,d)
    float MinZoomSpanX() const override { return 0.1f; }
    float MinZoomSpanY() const override { return 0.0001f; }
    void ReadoutNames(std::string& xName, std::string& yName) const override;

    // The normal line as last drawn, or none.
    const std::optional<NormalLine>& DrawnNormalLine() const { return m_normal; }

protected:
    void DrawOverGrid(bool dense) override;

private:
    std::optional<NormalLine> m_normal;
};

const MapKind& PFdVdKind();

}  // namespace orv
