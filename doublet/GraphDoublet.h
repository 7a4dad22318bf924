#pragma once
// The doublet focal-length graph "GraphDoublet": the focal length of the main window's doublet
// (glass A the current glass, glass B the second glass, total power K, target Abbe number V)
// relative to that at the Mid analysis wavelength, against the wavelength running upward. It
// shows the element powers and the Mid-Long focal difference, the foci of the Long, Mid and Short
// analysis wavelengths and the five analysis wavelengths, with the mouse read-out, the rubber-band
// zoom, the zoom buttons, the pan bars and the Resize and Scale buttons.
//
// Grid, analysis-wavelength lines, curve and focus lines go into the plot's persistent image; the
// rubber band is drawn on the screen layer and the cursor lines are line controls, so a mouse
// move never redraws the plot.
#include <array>
#include <memory>
#include <vector>
#include <QPoint>
#include <QStringList>

#include "doublet/DoubletFocal.h"
#include "views/plot/PlotScales.h"
#include "views/widgets/GraphParts.h"
#include "views/widgets/PlotWindow.h"
#include "views/widgets/ZoomPanBlock.h"

class QFrame;
class QPushButton;

namespace orv {

class Label;
class Panel3D;
class PictureBox;
class PictureLine;

// The focal-length graph's view, samples, band, focus lines and controls: the window's own,
// reached from outside only by tests (TestAccess).
struct GraphDoubletParts {
    // The visible area: x the relative focal length (Left < Right), y the wavelength in nm (Top >
    // Bottom); the major grid steps (each minor step a fifth of its major step).
    ScaleSet ViewScale;
    float GridX = 0.0f;
    float GridY = 0.0f;
    // The samples of the last redraw (increasing wavelength) and the range they cover.
    std::vector<FocalSample> FocalSamples;
    float SampleLow = 0.0f, SampleHigh = 0.0f;
    // The rubber band being dragged.
    GraphBand Band;
    // What the last drawing of the focus lines drew; none while the two glasses have equal Abbe
    // numbers at the analysis wavelengths or the drawing failed.
    struct FocusLines {
        bool drawn = false;
        bool red = false;  // f_Long apart from f_Short
        double fLong = 0.0, fMid = 0.0, fShort = 0.0;
    };
    FocusLines DrawnFocusLines;

    // Controls.
    QFrame* frmDoublet = nullptr;
    PictureBox* pctDoublet = nullptr;
    Panel3D* pnlWave[2] = {};      // (1) top, (0) bottom wavelength
    Panel3D* pnlFocalLen[2] = {};  // (1) left, (0) right focal length
    QPushButton* comScale = nullptr;
    // The zoom buttons, pan bars and Resize button.
    std::unique_ptr<ZoomPanBlock> zoomPan;
    Label* img = nullptr;   // the vertical axis caption
    Label* lbl1 = nullptr;  // "Focal Length"
    PictureLine* lneVert = nullptr;
    PictureLine* lneHoriz = nullptr;
    Panel3D* pnlPowerA = nullptr;
    Panel3D* pnlPowerB = nullptr;
    Panel3D* pnlD_C = nullptr;
    PictureBox* pctSpare = nullptr;
};

class GraphDoublet : public PlotWindow, protected GraphDoubletParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = GraphDoubletParts;

public:
    explicit GraphDoublet(QWidget* parent = nullptr);
    ~GraphDoublet() override;

    // Hides both cursor lines.
    void CursorsHide();

    // Routines.
    void RedrawDoubletPlot();
    void SetDoubletDefaultScale();
    void LayOutDoubletWindow();

    // Event handlers; x, y in the plot's scale.
    void PlotMouseMove(int button, double x, double y);
    void PlotMouseDown(int button, double x, double y);
    void PlotMouseUp(int button, double x, double y);
    void ZoomInClick();
    void ZoomOutClick();
    void HPanChange();
    void VPanChange();
    void ResizeClick();
    void ScaleClick();

protected:
    void OnLoad() override;
    void OnUnload() override;
    bool OnMessage(ViewMessage message) override;
    const QWidget* PlotPicture() const override;
    void FormResize() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SampleDoubletCurve();
    void ShowDoubletLabels();
    void ShowElementPowers();
    void DrawDoubletGrid();
    void DrawDoubletCurve();
    void DrawFocusLines();
    // The layers drawn from the samples as they are.
    void DrawLayers();
    void PlaceDoubletCursors(double f, double y);
    DoubletLimits Limits() const;
    // The three panels under the plot: the widths their texts need, their places in the row, and
    // the window's least width that keeps their texts whole.
    std::array<int, 3> PanelRowNeeds() const;
    void LayOutPanelRow();
    void FitPanelRow();
    // Whether the two glasses make a doublet (Abbe numbers at the analysis wavelengths differ).
    bool EqualAbbe() const;

    // The glasses have equal Abbe numbers (no doublet), as the last redraw found.
    bool m_noDoublet = false;
    // The texts of the three panels under the plot when the row was last fitted to them.
    QStringList m_fittedCaptions;
    // The plot's place as built and fitted to the texts at load (pixels in the frame).
    QPoint m_plotPlace;
};

}  // namespace orv
