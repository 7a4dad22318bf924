#pragma once
// The wavelength graph window: the common body of the five graphs (index, its two derivatives,
// internal and total transmittance). It owns the controls, the view, the layout, the redraw in
// its fixed order of layers, the legend, the cross-hair read-out, the rubber-band zoom, the zoom
// buttons, the pan bars and the Scale and Resize buttons. A member graph says only what it draws
// and reads out (the hooks below) and, where it differs, its side panel and its y title.
//
// The persistent image holds grid, analysis-wavelength lines, curves and legend; the rubber band
// is drawn on the screen layer and the cross-hair by line controls, so a mouse move never
// redraws the plot.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/draw/ColourValue.h"
#include "views/plot/PlotDataRange.h"
#include "views/plot/PlotScales.h"
#include "views/widgets/GraphParts.h"
#include "views/widgets/RegistryViewForm.h"
#include "views/widgets/ZoomPanBlock.h"
#include "wavegraphs/WaveCurves.h"

class QFrame;
class QPushButton;

namespace orv {

class Label;
class Panel3D;
class PictureBox;
class PictureLine;

// What sets one member of the family apart.
struct WaveGraphTraits {
    int formType = 0;
    int plotType = 0;
    const char* positionKey = "";
    const char* designCaption = "";      // also after the glass name and maker, behind " - "
    double designWidth = 0.0;            // twips
    double designHeight = 0.0;
    const char* yTitle = "";             // the y title's text, where the title is a label
    const char* readoutName = "";        // the y quantity's name in pnlCurrY
    const char* readoutFormat = "#.######";
    float minSpanY = 0.01f;              // zoom-in refusal and smallest band height
    bool legendLeft = true;
    bool legendTop = false;
    const char* topFormat = "#.0##";     // the y-limit panels
    const char* bottomFormat = "#.0##";
    bool sideHouseFace = true;           // the side panel in the house face
};

// A wavelength graph's view, band and controls: the window's own, reached from outside only by
// tests (TestAccess).
struct WaveGraphParts {
    // The visible area (x in nm, y in the quantity) and its grid steps.
    ScaleSet ViewScale;
    GridSteps Steps;
    // The rubber band being dragged.
    GraphBand Band;

    // Controls.
    QFrame* frmGraph = nullptr;
    PictureBox* pctGraph = nullptr;
    Panel3D* pnlY[2] = {};            // (1) top, (0) bottom limit
    Panel3D* pnlWavelngth[2] = {};    // (1) left, (0) right limit
    QWidget* lblY = nullptr;          // the y title: a label, or a picture on the derivative graphs
    Label* lblHoriz = nullptr;
    QPushButton* comScale = nullptr;
    // The zoom buttons, pan bars and Resize button.
    std::unique_ptr<ZoomPanBlock> zoomPan;
    PictureLine* lneVert = nullptr;
    PictureLine* lneHoriz = nullptr;
    Panel3D* pnlSide = nullptr;       // the auto-scale panel or the thickness panel
};

class WaveGraph : public RegistryViewForm, protected WaveGraphParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = WaveGraphParts;

public:
    ~WaveGraph() override;

    int FormType() const override { return m_traits.formType; }
    void CursorsHide() override;
    const WaveGraphTraits& Traits() const { return m_traits; }

    // The full redraw: follow the current glass unless locked, recompute, draw every layer.
    void RedrawPlot();
    // The default (or user-default) view of the plot type and its grid steps.
    void LoadDefaultScale();
    void LayoutPlotWindow();
    void ShowCrossHair(double x, double y);

    // Event handlers (x, y in the picture's scale).
    void PlotMouseDown(int button, int shift, double x, double y);
    void PlotMouseMove(int button, int shift, double x, double y);
    void PlotMouseUp(int button, int shift, double x, double y);
    void ZoomInClick();
    void ZoomOutClick();
    void HPanChange();
    void VPanChange();
    void ScaleClick();
    void ResizeClick();
    void ShowPlotPopup(int button);

protected:
    WaveGraph(const WaveGraphTraits& traits, QWidget* parent);
    // The member's own controls (y title, side panel): the last class's constructor calls it.
    void FinishControls();

    // --- What a member says --------------------------------------------------------------
    // The y title in the frame: by default a label of the traits' text (the index and transmittance
    // graphs); the derivative graphs draw theirs.
    virtual QWidget* MakeYTitle(QFrame* frame);
    // The controls in pnlSide, and its size in twips.
    virtual void BuildSidePanel(double& width, double& height) = 0;
    // Its own load steps, after the house style and before the default scale.
    virtual void LoadGraph() {}
    // Recomputes what the redraw draws of the shown glass (after it followed the current glass).
    virtual void PrepareShown() {}
    // The auto-scale of the y range, where the graph has one.
    virtual void AutoScale(ScaleSet& view) {}
    // False while the plot is inert (a transmittance graph without data): no grid, and the mouse
    // does nothing on the picture.
    virtual bool PlotActive() const { return true; }
    // The tagged glasses' curves, then the shown glass's curve in red.
    virtual void DrawTaggedCurves() = 0;
    virtual void DrawShownCurve() = 0;
    // The caption routine's further texts (the thickness box).
    virtual void ShowExtraLimits() {}
    // The y value at x: its text, the cross-hair's height and whether the cross-hair shows.
    struct ReadoutValue {
        std::string Text;
        double Y = 0.0;
        bool Cross = false;
    };
    virtual ReadoutValue Readout(double x) = 0;
    // What the Scale button's OK does before message 2 (the index graphs switch auto-scale off).
    virtual void OnScaleAccepted() {}
    // The transmittance graphs drop a failing read-out silently and leave pnlCurrGlass alone.
    virtual bool QuietReadout() const { return false; }
    // The range of the shown values, for the Scales dialog.
    virtual void FillDataRange(PlotDataRange& range) const {}
    // Widens the range to hold a shown point.
    static void IncludeInRange(PlotDataRange& range, float x, float y);

    // Shows the evaluator's message about a glass's unknown formula code, once per glass for the
    // life of the window; false when the formula is known.
    bool ReportUnknownFormula(const GlassRecord& glass, WaveQuantity quantity);
    // Draws a polyline of (x, y) points in the colour; solid(i) tells whether the segment that
    // starts at point i is solid (thick with the thick-lines option) or dotted and one pixel.
    // The draw style is left as the last segment had it: the legend's stubs take it on.
    void DrawPolyline(const std::vector<PlotPoint>& points, ColourValue colour,
                      const std::function<bool(std::size_t)>& solid);

    void OnViewLoad() override;
    void OnViewUnload() override;
    void Refill() override { RedrawPlot(); }
    void RescaleToDefault() override { LoadDefaultScale(); }

    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FormResize();
    void ShowAxisLimits();
    void DrawPlotGrid();
    void DrawGraphLegend();
    // Grid, analysis-wavelength lines, curves and (when asked) the legend, for the view as it is.
    void DrawLayers(bool withLegend);

    WaveGraphTraits m_traits;
    // The size of the plot picture at its last drawing: a graph shown at another size (resized
    // while hidden behind a maximised window) lays itself out and draws again.
    QSize m_drawnSize;
    std::set<std::string> m_reportedGlasses;
};

// The colours of the curves (0x00BBGGRR): the shown glass and the tag slots 0 to 2.
inline constexpr ColourValue kShownColour = 0x0000FF;
inline constexpr ColourValue kTagColours[3] = {0xFF0000, 0x00FF00, 0xFF00FF};

}  // namespace orv
