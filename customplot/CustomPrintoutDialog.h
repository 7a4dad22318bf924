#pragma once
// popCustomPrintout, "Printout options": the custom plot's full-page printout settings on copies
// (margins in mm, plot filling the frame or square at one side, three fonts, legend place) with a
// scaled preview of the landscape page in which the plot window draws the plot. Every change of
// margins or plot location recomputes the layout and redraws the whole preview; the legend bars
// move only the legend; a font change neither. OK (-1) hands both copies back, Cancel (0) nothing.
#include <functional>

#include "customplot/CustomPrintout.h"
#include "platform/ui/Form.h"

class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;

namespace orv {

class CCommonDialog;
class CommonDialog;
class Label;
class PictureBox;
class TextBox;

// What the dialog needs of its caller: the layout computed for the printer, and the plot drawn
// into the preview's plot picture.
struct PrintoutPreviewHooks {
    std::function<void(PrintoutSettings&, PrintLayout&)> computeLayout;
    std::function<void(PictureBox&)> drawPlot;
};

// The dialog's copies, previews and controls: its own, reached from outside only by tests and
// benchmarks (TestAccess).
struct CustomPrintoutParts {
    // State: the copies of the settings and the layout being edited, and the full previews drawn
    // since the dialog loaded.
    PrintoutSettings Settings;
    PrintLayout Layout;
    int FullPreviews = 0;

    // Controls.
    PictureBox* pctPaper = nullptr;
    PictureBox* pctPrintArea = nullptr;
    PictureBox* pctPlot = nullptr;
    PictureBox* pctLegend = nullptr;
    QPushButton* comCancel = nullptr;
    QPushButton* comOK = nullptr;
    QTabWidget* tabPrintOut = nullptr;
    TextBox* txtPlotMarginHoriz = nullptr;
    TextBox* txtPlotMarginVert = nullptr;
    QRadioButton* optPlotFillPaper[2] = {};
    QRadioButton* optPlotAlign[2] = {};
    Label* lblFontAxes = nullptr;
    Label* lblFontGlassNames = nullptr;
    Label* lblFontLegend = nullptr;
    QPushButton* comFontAxes = nullptr;
    QPushButton* comFontGlassNames = nullptr;
    QPushButton* comFontLegend = nullptr;
    QScrollBar* vscrLegend = nullptr;
    QScrollBar* hscrLegend = nullptr;
    QListWidget* lstLegAlignVert = nullptr;
    QListWidget* lstLegAlignHoriz = nullptr;
    QPushButton* comAlign = nullptr;
};

class PopCustomPrintout : public Form, protected CustomPrintoutParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = CustomPrintoutParts;

public:
    PopCustomPrintout(const PrintoutSettings& settings, const PrintLayout& layout, PrintoutPreviewHooks hooks,
                      QWidget* parent = nullptr);
    ~PopCustomPrintout() override;

    // Runs the dialog modally on copies; -1 after OK with both records replaced, else 0 and both
    // untouched.
    static int ShowPrintoutOptions(PrintoutSettings& settings, PrintLayout& layout, PrintoutPreviewHooks hooks,
                                   QWidget* owner = nullptr);

    // Event handlers.
    void ApplyMargin(bool horizontal);
    void PlotFillPaperClick(int index, bool value);
    void PlotAlignClick(int index, bool value);
    void FontClick(int which);  // 0 axes, 1 glass names, 2 legend
    void LegendBarChange(bool horizontal);
    void AlignClick();
    void ComOkClick();
    void ComCancelClick();

protected:
    void OnLoad() override;

private:
    void SetFontLabels();
    void DrawPagePreview(bool legendOnly);
    void Recompute();
    void ShowMargin(bool horizontal);

    PrintoutPreviewHooks m_hooks;
    int m_result = 0;
    bool m_loading = false;
    std::unique_ptr<CommonDialog> m_commonDialog;
    std::unique_ptr<CCommonDialog> m_fontDialog;
};

}  // namespace orv
