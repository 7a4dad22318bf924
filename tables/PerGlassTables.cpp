/*
 * Defines six per-glass tables, each by a TableSpec and its own Setup, UpdateValues and
 * BlankValues. All of them write text from PerGlassContent through FillBlock with redraw held off.
 * Three tables change the base load order. The waveband table writes its headings before the
 * style, and the transmission table fills everything in Setup and skips Refill at load. The
 * temperature table rebuilds its layout at the start of every Refill, because its values are sized
 * from the stored layout.
 */
#include "tables/PerGlassTables.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/SpreadGrid.h"
#include "tables/PerGlassContent.h"
#include "tables/TablesState.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

// This grey is the background of the partial dispersion table's heading rows and label column.
constexpr ColourValue kHeadingGrey = 0xC0C0C0;  // RGB(192, 192, 192)

// This spec keeps the default minimum and client sizes. Of its 30 grid rows, those beyond
// LineTable::Upper() are left untouched by Setup and UpdateValues.
TableSpec RefIndSpec() {
    TableSpec s;
    s.formType = TableRefInd::kFormType;
    s.positionKey = "TableRefInd";
    s.designCaption = "Table Refractive Indices";
    s.captionSuffix = " - Refractive indices";
    s.cols = 5;
    s.rows = 30;
    return s;
}

TableSpec IndexDataSpec() {
    TableSpec s;
    s.formType = TableIndexData::kFormType;
    s.positionKey = "TableIndexData";
    s.designCaption = "Data for current waveband";
    s.captionSuffix = " - data for current waveband";
    s.cols = 3;
    s.rows = 23;
    return s;
}

// This spec has a smaller minimum size than the defaults, and here the mouse moving over the grid,
// not a click, blanks the current-glass panel.
TableSpec PartDispSpec() {
    TableSpec s;
    s.formType = TablePartDisp::kFormType;
    s.positionKey = "TABLE_INI_KEY";
    s.designCaption = "Relative Partial Dispersion Values";
    s.captionSuffix = " - Relative Partial Dispersions";
    s.minWidth = 3000;
    s.minHeight = 3000;
    s.clientWidth = 5865;
    s.clientHeight = 2610;
    s.cols = kPartDispCols;
    s.rows = kPartDispRows;
    s.clearOnGridMove = true;
    return s;
}

TableSpec IntTransSpec() {
    TableSpec s;
    s.formType = TableIntTrans::kFormType;
    s.positionKey = "TableIntTrans";
    s.designCaption = "Table Internal Transmission";
    s.captionSuffix = " - Transmsission [Internal]";
    s.cols = 4;
    s.rows = 30;
    return s;
}

TableSpec TempSpec() {
    TableSpec s;
    s.formType = TableTemp::kFormType;
    s.positionKey = "TableTemp";
    s.designCaption = "Temperature coefficients of refractive index";
    s.captionSuffix = " - Temp Coeffs: Refractive indices";
    s.minWidth = 3000;
    s.minHeight = 3000;
    s.clientWidth = 5865;
    s.clientHeight = 3960;
    s.cols = 3;
    s.rows = 6;
    s.clearOnGridMove = true;
    return s;
}

TableSpec OtherSpec() {
    TableSpec s;
    s.formType = TableOther::kFormType;
    s.positionKey = "TableOther";
    s.designCaption = "Chemical/Mechanical/Thermal Properties";
    s.captionSuffix = " - Chem/Mech/Thermal properties";
    s.minWidth = 3000;
    s.minHeight = 3000;
    s.clientWidth = 5865;
    s.clientHeight = 2610;
    s.cols = 3;
    s.rows = kOtherRows;
    // A failing Setup of this table is recorded under "Click".
    s.setupProcedure = "Click";
    s.clearOnGridMove = true;
    return s;
}

// The width is the widest text in the column times factor, plus extra. For example, a widest text
// of 9 gives 9.9 with factor 1.1, and 11 with factor 1.0 and extra 2.0.
void FitColumn(SpreadGrid& grid, int col, double factor, double extra = 0.0) {
    grid.SetColWidth(col, grid.MaxTextColWidth(col) * factor + extra);
}

}  // namespace

// --- Refractive index table ---------------------------------------------------------------

TableRefInd::TableRefInd(QWidget* parent) : PerGlassTable(RefIndSpec(), parent) {
    SpreadGrid& grid = *Grid();
    // Columns 1 to 5 get fixed widths, while column 0 keeps the grid's own width.
    grid.SetColWidth(1, 7);
    grid.SetColWidth(2, 11);
    grid.SetColWidth(3, 10);
    grid.SetColWidth(4, 11);
    grid.SetColWidth(5, 10);
}

void TableRefInd::Setup() {
    SpreadGrid& grid = *Grid();
    GridRedrawOff redraw(grid);
    DoubleHeadingRow();
    const LineTable& lines = TheCatalogueState().lineTable;
    // The headings cover columns 1 to MaxCols of rows 0 to lines.Upper(), and they are locked
    // against editing.
    FillBlock({1, 0, grid.MaxCols(), lines.Upper()}, RefIndexHeadingText(lines), true);
}

void TableRefInd::UpdateValues() {
    // The report comes before the fill, and for such a glass the cells themselves show kNoValue.
    ReportUnknownFormula();
    const CatalogueState& c = TheCatalogueState();
    const GlassRecord& glass = ShownGlass();
    // The text is built before redraw goes off, so a throw leaves the grid untouched for
    // BlankValues.
    const std::string text = RefIndexValuesText(glass, ShownUvLimit(glass), c.lineTable, c.namedLines);
    GridRedrawOff redraw(*Grid());
    // This block is columns 3 to 5 (MaxCols is 5) of rows 1 to Upper(), the same 3-column block
    // that BlankValues empties.
    FillBlock({3, 1, Grid()->MaxCols(), LineTable::Upper()}, text);
}

void TableRefInd::BlankValues() {
    GridRedrawOff redraw(*Grid());
    FillBlock({3, 1, Grid()->MaxCols(), LineTable::Upper()}, EmptyBlockText(3, LineTable::Upper()));
}

// --- Waveband data table ------------------------------------------------------------------

TableIndexData::TableIndexData(QWidget* parent) : PerGlassTable(IndexDataSpec(), parent) {}

// Here Setup runs before ApplyStyleToTableForm, the reverse of the base order.
void TableIndexData::LoadSteps() {
    Guarded("Setup", [this] {
        if (!TablesErrorPending()) Setup();
    });
    ApplyStyleToTableForm(*this, *Grid());
    Refill();
}

void TableIndexData::Setup() {
    GridRedrawOff redraw(*Grid());
    DoubleHeadingRow();
    // Only row 0 is a heading, and the value rows start at 1.
    FillBlock({1, 0, Grid()->MaxCols(), 0}, IndexDataHeadingText(), true);
}

void TableIndexData::UpdateValues() {
    ReportUnknownFormula();
    const CatalogueState& c = TheCatalogueState();
    const GlassRecord& glass = ShownGlass();
    const std::string text =
        IndexDataValuesText(glass, ShownUvLimit(glass), c.analysis,
                            ReferenceValuesOf(c.referenceGlasses[0], c.referenceGlasses[1]));
    SpreadGrid& grid = *Grid();
    GridRedrawOff redraw(grid);
    FillBlock({1, 1, grid.MaxCols(), grid.MaxRows()}, text);
    // The columns are refitted on each update, so their widths follow the text of the glass shown.
    for (int col = 1; col <= grid.MaxCols(); ++col) FitColumn(grid, col, 1.0, 2.0);
}

void TableIndexData::BlankValues() {
    GridRedrawOff redraw(*Grid());
    // Only column 2 is emptied, as a one-column block of MaxRows cells.
    FillBlock({2, 1, 2, Grid()->MaxRows()}, EmptyBlockText(1, Grid()->MaxRows()));
}

// --- Partial dispersion table -------------------------------------------------------------

TablePartDisp::TablePartDisp(QWidget* parent) : PerGlassTable(PartDispSpec(), parent) {
    SpreadGrid& grid = *Grid();
    // The grid's own headers are hidden, and rows 1 and 6 and column 1, written by Setup, take
    // their place.
    grid.SetDisplayColHeaders(false);
    grid.SetDisplayRowHeaders(false);
    for (int col = 2; col <= kPartDispCols; ++col) grid.SetColWidth(col, 10);
}

void TablePartDisp::Setup() {
    SpreadGrid& grid = *Grid();
    GridRedrawOff redraw(grid);
    const int lastCol = grid.MaxCols();
    // Row 1 holds the d headings and rows 2 to 4 the d values. Row 6 holds the e headings and rows
    // 7 to 9 the e values. The labels are in column 1, and row 5 stays empty.
    FillBlock({1, 1, lastCol, 1}, PartDispDHeadingText());
    FillBlock({1, 6, lastCol, 6}, PartDispEHeadingText());
    FillBlock({1, 2, 1, 4}, PartDispDLabelsText());
    FillBlock({1, 7, 1, 9}, PartDispELabelsText());
    grid.SetBlockBackColor({1, 1, lastCol, 1}, kHeadingGrey);
    grid.SetBlockBackColor({1, 6, lastCol, 6}, kHeadingGrey);
    // Column 1 is grey over all nine rows, row 5 included.
    grid.SetBlockBackColor({1, 1, 1, grid.MaxRows()}, kHeadingGrey);
}

void TablePartDisp::UpdateValues() {
    ReportUnknownFormula();
    const CatalogueState& c = TheCatalogueState();
    const PartDispValues values = PartDispValuesText(ShownGlass(), c.namedLines, c.lineTable);
    SpreadGrid& grid = *Grid();
    GridRedrawOff redraw(grid);
    // Each basis fills columns 2 to 12 of three rows, a block of 11 by 3 cells.
    FillBlock({2, 2, grid.MaxCols(), 4}, values.dBasis);
    FillBlock({2, 7, grid.MaxCols(), grid.MaxRows()}, values.eBasis);
    FitColumn(grid, 1, 1.1);
}

void TablePartDisp::BlankValues() {
    SpreadGrid& grid = *Grid();
    GridRedrawOff redraw(grid);
    // One 11-by-3 empty text (MaxCols minus 1 columns) serves both value blocks.
    const std::string empty = EmptyBlockText(grid.MaxCols() - 1, 3);
    FillBlock({2, 2, grid.MaxCols(), 4}, empty);
    FillBlock({2, 7, grid.MaxCols(), grid.MaxRows()}, empty);
}

// --- Transmission data table --------------------------------------------------------------

TableIntTrans::TableIntTrans(QWidget* parent) : PerGlassTable(IntTransSpec(), parent) {
    SpreadGrid& grid = *Grid();
    grid.SetColWidth(1, 11);
    grid.SetColWidth(2, 8);
    grid.SetColWidth(3, 8);
    grid.SetColWidth(4, 9);
}

// There is no Refill at load, because Setup writes the caption, headings and values itself, so
// FitTitle still measures a current caption.
void TableIntTrans::LoadSteps() {
    ApplyStyleToTableForm(*this, *Grid());
    Guarded("Setup", [this] {
        if (!TablesErrorPending()) Setup();
    });
}

void TableIntTrans::Setup() {
    SetTableCaption();
    SpreadGrid& grid = *Grid();
    const TransmissionCurve& curve = ShownTransmission();
    // The heading line and every point form one text for rows 0 to Count.
    const std::string text = IntTransHeadingLine() + IntTransValuesText(curve);
    GridRedrawOff redraw(grid);
    DoubleHeadingRow();
    // The grid gets exactly one row per curve point below the heading, so the rows of a longer
    // earlier curve go.
    grid.SetMaxRows(curve.Count());
    FillBlock({1, 0, grid.MaxCols(), curve.Count()}, text);
}

void TableIntTrans::UpdateValues() {
    SpreadGrid& grid = *Grid();
    const TransmissionCurve& curve = ShownTransmission();
    // Only the value rows are rewritten, and the heading row from Setup stays. This table makes no
    // formula report.
    const std::string text = IntTransValuesText(curve);
    GridRedrawOff redraw(grid);
    grid.SetMaxRows(curve.Count());
    FillBlock({1, 1, grid.MaxCols(), curve.Count()}, text);
}

void TableIntTrans::BlankValues() {
    SpreadGrid& grid = *Grid();
    GridRedrawOff redraw(grid);
    // Every row the grid now has is emptied.
    FillBlock({1, 1, grid.MaxCols(), grid.MaxRows()}, EmptyBlockText(grid.MaxCols(), grid.MaxRows()));
}

// --- Temperature coefficient table --------------------------------------------------------

TableTemp::TableTemp(QWidget* parent) : PerGlassTable(TempSpec(), parent) {}

void TableTemp::OnViewLoad() {
    // By this point the base load's Refill has already built the layout for the shown glass.
    PerGlassTable::OnViewLoad();
    // The first message after the load builds the layout again, even for the same glass.
    LayoutSource.clear();
}

void TableTemp::Refill() {
    // The layout is settled before the base Refill, so that UpdateValues fills it for the same
    // glass. Setup is skipped while a tables error is pending.
    Guarded("Setup", [this] {
        if (!TablesErrorPending()) Setup();
    });
    PerGlassTable::Refill();
}

void TableTemp::Setup() {
    const GlassRecord& glass = ShownGlass();
    // Only a change of maker or of S1 rebuilds the layout; otherwise the headings and widths stay.
    if (glass.Source == LayoutSource && glass.S1 == LayoutKind) return;
    const TempLayout layout = TempLayoutFor(glass.Source, glass.S1);
    SpreadGrid& grid = *Grid();
    {
        GridRedrawOff redraw(grid);
        DoubleHeadingRow();
        // The grid size is set before the headings so that their blocks fit.
        grid.SetMaxRows(layout.rows);
        grid.SetMaxCols(layout.cols);
        // Every heading cell is written, so no heading of the previous layout stays.
        FillBlock({0, 0, layout.cols, 0}, TempColumnHeadingText(layout), true);
        // The row headings are padded or cut to rows + 1 lines (the corner plus the rows), since
        // an empty row-heading list yields fewer lines. For example, 6 rows give 7 lines.
        FillBlock({0, 0, 0, layout.rows}, FitBlockText(TempRowHeadingText(layout), 1, layout.rows + 1), true);
        // Fitted to the new headings, so that a range heading never lands in a zero-width column.
        grid.SetColWidth(0, grid.MaxTextColWidth(0) * 2.0);
        // Each value column is the widest text plus 1, but never less than 8.
        for (int col = 1; col <= layout.cols; ++col) grid.SetColWidth(col, std::max(8.0, grid.MaxTextColWidth(col) + 1));
    }
    // These values are stored only after a build that did not throw. UpdateValues and BlankValues
    // size their blocks from LayoutRows and LayoutCols, and LayoutBuilds counts the builds.
    LayoutRows = layout.rows;
    LayoutCols = layout.cols;
    LayoutSource = glass.Source;
    LayoutKind = glass.S1;
    ++LayoutBuilds;
}

void TableTemp::UpdateValues() {
    // The values are fitted to the layout, since the six TT lines need not match its rows and
    // columns. Extra cells are cut, and missing ones are written empty.
    const std::string text = FitBlockText(TempValuesText(ShownGlass()), LayoutCols, LayoutRows);
    GridRedrawOff redraw(*Grid());
    FillBlock({1, 1, LayoutCols, LayoutRows}, text);
}

void TableTemp::BlankValues() {
    GridRedrawOff redraw(*Grid());
    FillBlock({1, 1, LayoutCols, LayoutRows}, EmptyBlockText(LayoutCols, LayoutRows));
}

// --- Other properties table ---------------------------------------------------------------

TableOther::TableOther(QWidget* parent) : PerGlassTable(OtherSpec(), parent) {}

void TableOther::Setup() {
    SpreadGrid& grid = *Grid();
    GridRedrawOff redraw(grid);
    // The fixed texts fill columns 1 and 3 of all 28 rows and are locked. Column 2 is written
    // empty here and filled by UpdateValues.
    FillBlock({1, 1, 3, kOtherRows}, OtherFixedText(), true);
    FitColumn(grid, 1, 1.1);
    FitColumn(grid, 3, 1.1);
}

void TableOther::UpdateValues() {
    // The glass's own row of GlassData: a glass of the current selection from the selection's
    // rows (read from GlassData by the search), any other by its whole-number GlassID (a value
    // from memory, written as digits, never text from outside). A glass outside the selection
    // shows its own row, a glass the catalogue no longer holds shows empty cells.
    const std::int32_t glassId = ShownGlass().GlassID;
    // An empty reader makes OtherValuesText write every cell empty.
    OtherColumnReader reader;
    // The row is declared outside the branches because the reader captures it by reference and is
    // called after them, in OtherValuesText.
    Recordset row;
    const DataControl& data1 = SelectionControl();
    // The result is -1 when there is no selection recordset or the glass is not in it.
    const long selected = data1.HasRecordset() ? SelectionRowOfGlass(data1.GetRecordset(), glassId) : -1;
    if (selected >= 0) {
        const Recordset& rows = data1.GetRecordset();
        reader = [&rows, selected](std::string_view column) {
            // The column's ordinal is looked up by name on each read.
            return rows.ValueAt(selected, rows.FieldOrdinal(column));
        };
    } else {
        // For example, GlassID 42 gives a WHERE clause ending in "= 42".
        const std::string sql = std::string("SELECT * FROM ") + schema::GlassData + " WHERE " + col::GlassID +
                                " = " + std::to_string(glassId);
        row = CatalogueDatabase().OpenRecordset(sql, RecordsetType::Dynaset, {schema::GlassData});
        // When no row matches, the reader stays empty.
        if (!row.IsEOF()) reader = [&row](std::string_view column) { return row.Field(column); };
    }
    const std::string text = OtherValuesText(reader);
    SpreadGrid& grid = *Grid();
    GridRedrawOff redraw(grid);
    // The values stay locked, like the fixed columns.
    FillBlock({2, 1, 2, kOtherRows}, text, true);
    FitColumn(grid, 2, 1.1);
}

void TableOther::BlankValues() {
    GridRedrawOff redraw(*Grid());
    // This blanks the same locked column 2 that UpdateValues fills.
    FillBlock({2, 1, 2, kOtherRows}, EmptyBlockText(1, kOtherRows), true);
}

}  // namespace orv
