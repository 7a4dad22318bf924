#pragma once
// The selection waveband table "Data for current waveband [selected glasses]": one row for every
// glass of the selection, in selection order, with its indices at the five analysis wavelengths,
// their differences, the Abbe number, the partial dispersions and their deviations from the
// normal line. A click on a column heading sorts by that column; Print prints the grid. A single
// child window of the main window (Tables item 16), rebuilt on its Update notice only.
#include "platform/ui/Form.h"
#include "tables/WaveDataSel.h"
#include "views/registry/ViewPort.h"

class QPushButton;

namespace orv {

class Panel3D;
class SpreadGrid;

// The window's rows, sort and controls: its own, reached from outside only by tests and benchmarks
// (TestAccess).
struct TableIndexDataSelParts {
    // State: the rows the grid reads, and the column and direction of the last heading click.
    WaveDataTable Table;
    int LastSortColumn = 0;
    bool LastSortAscending = false;

    // Controls.
    SpreadGrid* ssRefind = nullptr;
    Panel3D* pnlTools = nullptr;
    QPushButton* comPrint = nullptr;
};

class TableIndexDataSel : public Form, public ViewPort, protected TableIndexDataSelParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = TableIndexDataSelParts;

public:
    explicit TableIndexDataSel(QWidget* parent = nullptr);
    ~TableIndexDataSel() override;

    void FillWaveDataHeadings();
    void FillWaveDataGrid();
    void SortWaveDataGrid(int col, bool ascending);
    // The grid's mouse-down: sorts on a heading, opens the popup on the right button.
    void GridMouseDown(int button, double xTwips, double yTwips);
    void PrintClick();

protected:
    void OnLoad() override;
    void OnUnload() override;
    bool OnMessage(ViewMessage message) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnResized();
    void ShowPopup();
};

}  // namespace orv
