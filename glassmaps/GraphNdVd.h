#pragma once
// The n:V glass map "GraphNdVd": every glass of the selection on one of five axis pairs of index
// and Abbe number, with the glass-family lines and labels on the first.
#include "glassmaps/GlassMapWindow.h"

namespace orv {

class ComboBox;

// The n:V map's graph type and its own control beyond the map's: reached from outside only by
// tests (TestAccess).
struct GraphNdVdParts {
    // State: the axis pair shown, 1 to 5 (PlotType).
    int GraphType = 1;

    // Controls.
    ComboBox* cmbGraphType = nullptr;
};

class GraphNdVd : public GlassMapWindow, protected GraphNdVdParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = GraphNdVdParts;

public:
    explicit GraphNdVd(QWidget* parent = nullptr);

    static const MapKind& Kind();

    // The combo's click: the picked type, stored, on its default view.
    void GraphTypeClick();
    void FillGraphTypeCombo();

    void LoadDefaultScale(ScaleSet& scale) override;
    int PlotType() const override { return GraphType; }
    PointFunction Points() const override;
    short XQuantityCode() const override;
    short YQuantityCode() const override;
    float MinZoomSpanX() const override;
    float MinZoomSpanY() const override;
    void ReadoutNames(std::string& xName, std::string& yName) const override;

protected:
    void BeforeDefaultScale() override;
    void DrawOverGrid(bool dense) override;
    void ShowZoomedControls(bool zoomed) override;
    void LayoutExtraControls() override;
    bool OtherGlassPoint(int cachePos, float& x, float& y) const override;
};

// The glass-family labels of the n:V map: text and its top-left corner (V, n).
struct FamilyLabel {
    const char* text;
    float V;
    float n;
};
const FamilyLabel* GlassFamilyLabels(int& count);

}  // namespace orv
