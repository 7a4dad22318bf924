#pragma once
// The selection spreadsheet "Glass Data SpreadSheet": every glass of the selection in a grid, one
// row per glass in selection order, four columns always shown and eight optional column groups
// ticked under the grid. The rows are read on demand from the selection's own record set (the
// main window's data control), so a large selection opens at once and nothing is queried again.
// The grid follows the current glass, and a click on a row makes its glass current. A single
// child window of the main window (Tables item 14).
#include "platform/ui/Form.h"
#include "tables/SelectionSheet.h"
#include "views/registry/ViewPort.h"

class QPushButton;

namespace orv {

class CheckBox3D;
class SpreadGrid;

// The window's notice state and controls: its own, reached from outside only by tests
// (TestAccess).
struct TableAllDataParts {
    // State: the notice being handled, so that one a handler causes is not handled within it.
    enum class MessageState { Idle = 0, UpdatingTable = 1, UpdatingCurrentGlass = 2, ShowingCurrentGlass = 3 };
    MessageState CurrentMessageState = MessageState::Idle;

    // Controls.
    SpreadGrid* ss = nullptr;
    QWidget* pctOptions = nullptr;
    CheckBox3D* chkOpt[kColumnGroups] = {};
    QPushButton* comPrint = nullptr;
};

class TableAllData : public Form, public ViewPort, protected TableAllDataParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = TableAllDataParts;

public:
    explicit TableAllData(QWidget* parent = nullptr);
    ~TableAllData() override;

    // Operations of the window.
    void RebuildSelectionGrid();
    void RequerySelectionGrid();
    void FormatSelectionGrid();
    void SelectGridRow(int row);
    void ShowCurrentGlassRow();
    // Hides or shows the grid around a change of the selection.
    void ShowGrid(bool shown);

    // Event handlers.
    void GridClick(int col, int row);
    void GridDblClick(int col, int row);
    void OptionClick(int index, bool value);
    void PrintClick();

protected:
    void OnLoad() override;
    void OnUnload() override;
    bool OnMessage(ViewMessage message) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnResized();
    void ShowPopup();
    void ClearCurrentGlassCaption();
    // The row of the main window's current glass (its position in the selection), 0 for none.
    int CurrentGlassRow() const;
    // Makes the glass of the GlassID text current by its position in the selection.
    void GoToRowGlass(const QString& idText);
    void ChemicalNote();

    SelectionSheetRows m_rows;
};

}  // namespace orv
