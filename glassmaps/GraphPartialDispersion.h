#pragma once
// The partial-dispersion glass maps "GraphPCsVd", "GraphPdCVd" and "GraphPgFVd": one relative
// partial dispersion against the Abbe number, with its normal line. One design; the maps differ
// only by the rows of their table (PartialMap for the numbers, MapKind for the window).
#include <optional>

#include "glassmaps/GlassMapWindow.h"

namespace orv {

// What the map last drew of its own: reached from outside only by tests (TestAccess).
struct GraphPartialDispersionParts {
    // The normal line as last drawn, or none.
    std::optional<NormalLine> DrawnNormalLine;
};

class GraphPartialDispersion : public GlassMapWindow, protected GraphPartialDispersionParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = GraphPartialDispersionParts;

public:
    GraphPartialDispersion(const PartialMap& map, const MapKind& kind, QWidget* parent = nullptr);

    void LoadDefaultScale(ScaleSet& scale) override;
    int PlotType() const override { return m_map.plotType; }
    PointFunction Points() const override;
    short XQuantityCode() const override { return 3; }
    short YQuantityCode() const override { return m_map.yQuantity; }
    float MinZoomSpanX() const override { return 0.1f; }
    float MinZoomSpanY() const override { return 0.0001f; }
    void ReadoutNames(std::string& xName, std::string& yName) const override;

protected:
    void DrawOverGrid(bool dense) override;
    // The normal line the next drawing draws (the row's rule; a map of another rule overrides).
    virtual std::optional<NormalLine> NormalLineToDraw() const;

private:
    const PartialMap& m_map;
};

const MapKind& PCsVdKind();
const MapKind& PdCVdKind();
const MapKind& PgFVdKind();

// The three windows.
GraphPartialDispersion* NewGraphPCsVd(QWidget* parent = nullptr);
GraphPartialDispersion* NewGraphPdCVd(QWidget* parent = nullptr);
GraphPartialDispersion* NewGraphPgFVd(QWidget* parent = nullptr);

}  // namespace orv
