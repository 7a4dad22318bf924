#pragma once
// The n:V glass map "GraphNdVd": every glass of the selection on one of five axis pairs of index
// and Abbe number, with the glass-family lines and labels on the first.
#include "glassmaps/GlassMapWindow.h"

namespace orv {

class ComboBox;

// The n:V map's own control beyond the map's: reached from outside only by tests (TestAccess).
struct GraphNdVdParts {
    ComboBox* cmbGraphType = nullptr;
};

class GraphNdVd : public GlassMapWindow, protected GraphNdVdParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = GraphNdVdParts;

public:
    explicit GraphNdVd(QWidget* parent = nullptr);

    static const MapKind& Kind();

    int CurrentGraphType() const { return m_graphType; }
    void SetCurrentGraphType(int type) { m_graphType = type; }
    // The combo's click: the picked type, stored, on its default view.
    void GraphTypeClick();
    void FillGraphTypeCombo();

    void LoadDefaultScale(ScaleSet& scale) override;
    int PlotType() const override { return m_graphType; }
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

private:
    int m_graphType = 1;
};

// The glass-family labels of the n:V map: text and its top-left corner (V, n).
struct FamilyLabel {
    const char* text;
    float V;
    float n;
};
const FamilyLabel* GlassFamilyLabels(int& count);

}  // namespace orv
