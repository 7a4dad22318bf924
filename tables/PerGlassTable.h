#pragma once
// The frame that the seven per-glass tables (view types 6 to 12) share: a registry view window
// holding one spreadsheet grid that fills its client area. It loads (icon, style, headings,
// values, what's-new note), opens wide enough for its title, refreshes on message 1 (caption and
// values for ShownGlass), keeps its type's minimum size, opens the table popup on a right-button
// press, blanks the main window's current-glass panel as the mouse passes, and writes its grid
// only in whole blocks with redraw off, so that a refresh repaints the grid once.
//
// A table derives from it, passes its TableSpec and writes UpdateValues (and Setup when it has
// fixed headings). Should the values fail, BlankValues empties the value cells before the error
// box shows, so that the caption and the values always concern the same glass.
#include <string>

#include "views/widgets/RegistryViewForm.h"

namespace orv {

class SpreadGrid;
struct GridBlock;

struct TableSpec {
    int formType = 0;
    const char* positionKey = "";
    const char* designCaption = "";
    const char* captionSuffix = "";
    double minWidth = 2000;   // twips
    double minHeight = 4000;  // twips
    double clientWidth = 5370;
    double clientHeight = 4890;
    int cols = 1;
    int rows = 1;
    // The procedure name under which a failing headings routine is recorded.
    const char* setupProcedure = "Setup";
    // Which grid event blanks the current-glass panel: the cell click, or the mouse moving.
    bool clearOnGridMove = false;
};

// The frame's grid: its own, reached from outside only by tests (TestAccess).
struct PerGlassTableParts {
    SpreadGrid* ss = nullptr;
};

class PerGlassTable : public RegistryViewForm, protected PerGlassTableParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = PerGlassTableParts;

public:
    int FormType() const override { return m_spec.formType; }
    const TableSpec& Spec() const { return m_spec; }

protected:
    explicit PerGlassTable(const TableSpec& spec, QWidget* parent = nullptr);

    SpreadGrid* Grid() const { return ss; }

    // The load's steps between the icon and the position: the style, then Setup and Update; a
    // table that orders them otherwise overrides it.
    virtual void LoadSteps();
    // The headings and fixed cells, once at load.
    virtual void Setup() {}
    // The table's values for ShownGlass (the caption is already set).
    virtual void UpdateValues() = 0;
    // Empties the value cells after a failed update.
    virtual void BlankValues() {}
    // Places the grid in the client area.
    virtual void LayoutControls();
    // At its default size, widens the window to show its title whole for the glass it shows and
    // for the selection's longest name and maker, locked ("*"); a size the user kept stays.
    void FitTitle();

    // Update: caption, then the values, under the error convention ("Update").
    void Refill() override;
    void OnViewLoad() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    // Caption from ShownGlass and the lock.
    void SetTableCaption();
    // Runs a routine under the error convention, labelled with its procedure name.
    void Guarded(const char* procedure, const std::function<void()>& body);
    // One block fill: text into the block, optionally locked; the caller holds redraw off.
    void FillBlock(const GridBlock& block, const std::string& text, bool lock = false);
    // Row 0 twice as high as row 1.
    void DoubleHeadingRow();
    // Reports a formula that the index evaluator does not know, once per glass for this window:
    // the evaluator's text (name, maker, "Not yet implemented") unless another is given.
    void ReportUnknownFormula(const std::string& text = {});
    void ShowTablePopup(int button);
    static void ClearCurrentGlassPanel();

private:
    void OnResized();

    TableSpec m_spec;
    std::string m_reportedGlass;
};

// Holds a grid's redraw off for a scope and switches it on again (one repaint).
class GridRedrawOff {
public:
    explicit GridRedrawOff(SpreadGrid& grid);
    ~GridRedrawOff();
    GridRedrawOff(const GridRedrawOff&) = delete;
    GridRedrawOff& operator=(const GridRedrawOff&) = delete;

private:
    SpreadGrid& m_grid;
};

}  // namespace orv
