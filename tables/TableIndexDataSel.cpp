/*
 * Runs the selection waveband table. On load and on each Update notice, the headings and rows are
 * rebuilt from the catalogue's glass cache and analysis settings into a WaveDataTable, which the
 * grid reads as virtual rows. Sorting reorders that table and refreshes the grid without
 * rebuilding it. The last heading clicked and its direction live in LastSortColumn and
 * LastSortAscending, and a rebuild keeps them. A right press on the grid or the window opens the
 * shell's table popup, and Print prints the grid.
 */
#include "tables/TableIndexDataSel.h"

#include <QMouseEvent>
#include <QPushButton>

#include "catalogue/CatalogueState.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/TextFit.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "services/ui/WindowPositions.h"
#include "tables/TablesState.h"
#include "views/widgets/PrintSpreadGrid.h"

namespace orv {

namespace {

constexpr const char* kPositionKey = "TableIndexDataSel";
// Where the window opens while it has no saved place (twips in the frame's inner area).
constexpr double kDesignedLeft = 720, kDesignedTop = 720;
// The height of the bottom panel that holds Print; the grid fills the space above it.
constexpr double kToolsHeight = 495;
// Minimum window size, enforced by OnResized only after the window has loaded.
constexpr double kMinWidth = 2000;
constexpr double kMinHeight = 4000;

}  // namespace

TableIndexDataSel::TableIndexDataSel(QWidget* parent) : Form(parent) {
    SetCaption(QStringLiteral("Data for current waveband [selected glasses]"));
    SetClientSize(6585, 4740);

    ssRefind = new SpreadGrid(this);
    ssRefind->SetMaxCols(kWaveDataCols);
    ssRefind->SetMaxRows(0);
    PlaceControl(ssRefind, 0, 0, 4755, 3645);

    pnlTools = new Panel3D(this);
    comPrint = new QPushButton(QStringLiteral("Print"), pnlTools);
    PlaceControl(comPrint, 90, 90, 855, 285);
    FitTexts(pnlTools);
    connect(comPrint, &QPushButton::clicked, this, [this] { PrintClick(); });

    connect(ssRefind, &SpreadGrid::MouseDown, this,
            [this](int button, int, double x, double y) { GridMouseDown(button, x, y); });
    connect(this, &Form::Resized, this, [this] { OnResized(); });
    // Lays out the controls once before any Resized notice arrives.
    OnResized();
}

TableIndexDataSel::~TableIndexDataSel() = default;

void TableIndexDataSel::OnLoad() {
    SetMousePointer(pointer::Hourglass);
    TheShellPort().SetProgramIcon(this);
    FillWaveDataHeadings();
    FillWaveDataGrid();
    // The place is restored after the grid is filled.
    if (!RestoreWindowPosition(this, kPositionKey)) PlaceAtDesignedPlace(this, kDesignedLeft, kDesignedTop);
    SetMousePointer(pointer::Default);
}

void TableIndexDataSel::OnUnload() { SaveWindowPosition(kPositionKey, this); }

bool TableIndexDataSel::OnMessage(ViewMessage message) {
    if (message != ViewMessage::Update) return false;
    // Rebuilt in selection order; the sort state stays.
    FillWaveDataHeadings();
    FillWaveDataGrid();
    return true;
}

void TableIndexDataSel::FillWaveDataHeadings() {
    // Skipped entirely while a tables error is pending.
    if (TablesErrorPending()) return;
    Guarded("Setup", [this] {
        const QStringList headings = WaveDataHeadings(TheCatalogueState().analysis);
        ssRefind->SetReDraw(false);
        // Row 1's height is the grid's row height; an empty grid has a row 1 for the moment.
        if (ssRefind->MaxRows() < 1) ssRefind->SetMaxRows(1);
        // Makes the heading row three times as tall as row 1, which is why row 1 must exist first.
        ssRefind->SetRowHeight(0, 3.0 * ssRefind->RowHeight(1));
        for (int c = 1; c <= kWaveDataCols; ++c) ssRefind->SetText(c, 0, headings[c - 1]);
        // Locks the heading row. The three leading columns stay frozen when the grid scrolls
        // sideways.
        ssRefind->SetLock({1, 0, kWaveDataCols, 0}, true);
        ssRefind->SetColsFrozen(3);
        ssRefind->SetReDraw(true);
    });
    // Turned on again outside Guarded, so drawing resumes even when the guarded block stops early.
    ssRefind->SetReDraw(true);
    SetMousePointer(pointer::Default);
}

void TableIndexDataSel::FillWaveDataGrid() {
    const CatalogueState& cat = TheCatalogueState();
    // The two reference glasses that define the normal line from which the deviations are
    // measured.
    const NormalLineGlasses reference{cat.referenceGlasses[0], cat.referenceGlasses[1]};
    // Fill gets the record count and a reader that fetches each record by its position in the
    // cache.
    Table.Fill(
        cat.glassCache.Count(), [&cat](int pos) { return cat.glassCache.Record(pos); }, cat.analysis, reference);
    ssRefind->SetReDraw(false);
    ssRefind->SetMaxCols(kWaveDataCols);
    // Rows are formatted as they come into view, in the table's present order.
    ssRefind->SetVirtualRows(Table.Rows(), [this](int row) { return Table.RowTexts(row); });
    // Column widths are fitted to the first rows only, not to the whole selection.
    ssRefind->FitColsToFirstRows(1, kWaveDataCols);
    ssRefind->SetReDraw(true);
}

void TableIndexDataSel::SortWaveDataGrid(int col, bool ascending) {
    Table.Sort(col, ascending);
    // A refresh is enough because only the table's order changed, not its rows.
    ssRefind->RefreshVirtualRows();
}

void TableIndexDataSel::GridMouseDown(int button, double xTwips, double yTwips) {
    // The right button opens the popup, wherever it is pressed.
    if (button == mouse::Right) {
        ShowPopup();
        return;
    }
    const auto [c, r] = ssRefind->CellFromPoint(xTwips, yTwips);
    // A press outside any cell does nothing.
    if (c < 0 || r < 0) return;
    if (c == 0) {
        // A press in the row-header column sorts column 1 descending without touching the
        // remembered sort.
        SortWaveDataGrid(1, false);
        return;
    }
    if (r != 0) return;
    // Clicking the same heading flips the direction, and a new heading starts descending. For
    // example, clicking column 4 gives descending, clicking it again ascending, and then clicking
    // column 5 descending.
    LastSortAscending = c == LastSortColumn ? !LastSortAscending : false;
    LastSortColumn = c;
    SortWaveDataGrid(c, LastSortAscending);
}

void TableIndexDataSel::PrintClick() {
    SetMousePointer(pointer::Hourglass);
    Guarded("comPrint", [this] {
        PrintSpreadGrid(*ssRefind, QStringLiteral("/l Index data for Glass Selection /rPage /p/n"),
                        QStringLiteral("/c Orvane"));
    });
    SetMousePointer(pointer::Default);
}

void TableIndexDataSel::OnResized() {
    // Nothing is laid out while minimised.
    if (Form::State() == WindowState::Minimized) return;
    // The IsLoaded test lets the construction-time call lay out the controls without forcing the
    // minimum size.
    if (IsLoaded() && (Width() < kMinWidth || Height() < kMinHeight)) {
        // The new size raises Resized again, which places the grid.
        Move(Left(), Top(), std::max(Width(), kMinWidth), std::max(Height(), kMinHeight));
        return;
    }
    const int toolsHeight = TwipsToPixelsY(kToolsHeight);
    pnlTools->setGeometry(0, std::max(0, height() - toolsHeight), width(), toolsHeight);
    ssRefind->setGeometry(0, 0, width(), std::max(0, height() - toolsHeight));
}

void TableIndexDataSel::ShowPopup() {
    TheShellPort().ShowTablePopup(this, ssRefind);
}

void TableIndexDataSel::mousePressEvent(QMouseEvent* event) {
    // A right press on the window's surface outside the grid also opens the popup, and the event
    // still reaches Form.
    if (event->button() == Qt::RightButton) ShowPopup();
    Form::mousePressEvent(event);
}

}  // namespace orv
