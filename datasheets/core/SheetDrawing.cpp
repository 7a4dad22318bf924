/*
 * Draws sheet tables on a Canvas. DrawSheetTable lays rows and columns out from the table's Top,
 * Left, RowHeight and column widths, then calls PrintSheetCell for each cell. PrintSheetCell
 * places up to kRuns text runs side by side, each with its own face, size and vertical offset.
 * SheetCellRunsWidth measures those runs the same way, so that centred and right-aligned cells can
 * be placed before printing.
 */
#include "datasheets/core/SheetDrawing.h"

#include "platform/draw/Canvas.h"

namespace orv {

namespace {

const QString& SheetFont() {
    static const QString name = QString::fromLatin1(kSheetFont);
    return name;
}

const QString& SymbolFont() {
    static const QString name = QString::fromLatin1(kSheetSymbolFont);
    return name;
}

// Sub- and superscripts are 3 points smaller, and SizeDrop takes a further amount off: with
// cellSize 10, a subscript with SizeDrop 1 is set at 6.
double RunSize(const SheetCell& cell, std::size_t k, float cellSize) {
    const double size = cell.Script[k] == sheetscript::Normal ? cellSize : cellSize - 3.0;
    return size - cell.SizeDrop[k];
}

// Width of count blanks in the sheet font at cell size, which serves as the indent. A zero or
// negative count gives 0 without touching the font.
double Blanks(Canvas& page, int count, float cellSize) {
    if (count <= 0) return 0.0;
    page.SetFontName(SheetFont());
    page.SetFontBold(false);
    page.SetFontSize(cellSize);
    return page.TextWidth(QString(count, QLatin1Char(' ')));
}

}  // namespace

double SheetCellRunsWidth(Canvas& page, const SheetCell& cell, float cellSize) {
    double width = 0.0;
    for (std::size_t k = 0; k < SheetCell::kRuns; ++k) {
        if (cell.Text[k].isEmpty()) continue;
        page.SetFontBold(cell.Bold);
        if (cell.Symbol[k]) page.SetFontName(SymbolFont());
        page.SetFontSize(RunSize(cell, k, cellSize));
        width += page.TextWidth(cell.Text[k]);
        page.SetFontName(SheetFont());
        page.SetFontBold(false);
    }
    page.SetFontSize(cellSize);
    return width;
}

void PrintSheetCell(Canvas& page, const SheetCell& cell, double x, double baseY, double cellWidth,
                    double tableWidth, const SheetTable& table, float cellSize) {
    double startX = 0.0;
    switch (cell.Align) {
        case sheetalign::Left: startX = x + Blanks(page, cell.Indent, cellSize); break;
        // Centre centres the runs in the cell, while TableCentre centres them across the whole
        // table width measured from this cell's left edge. For example, x 1000, cellWidth 2000 and
        // runs 600 wide start at 1700.
        case sheetalign::Centre: startX = x + cellWidth / 2.0 - SheetCellRunsWidth(page, cell, cellSize) / 2.0; break;
        case sheetalign::TableCentre:
            startX = x + tableWidth / 2.0 - SheetCellRunsWidth(page, cell, cellSize) / 2.0;
            break;
        case sheetalign::Right: {
            const double runs = SheetCellRunsWidth(page, cell, cellSize);
            // Right alignment keeps the indent as blanks on the right: with x 0, cellWidth 2000,
            // runs 600 wide and an indent 100 wide, the text starts at 1300.
            startX = x + cellWidth - (runs + Blanks(page, cell.Indent, cellSize));
            break;
        }
        // An alignment not listed prints nothing.
        default: return;
    }

    page.SetFontName(SheetFont());
    page.SetFontBold(cell.Bold);
    page.SetFontSize(cellSize);
    // The heights of "a" at full and reduced size, in the cell's boldness, set the script offsets
    // used below.
    const double bigA = page.TextHeight(QStringLiteral("a"));
    page.SetFontSize(cellSize - 3.0);
    const double smallA = page.TextHeight(QStringLiteral("a"));
    // VShift is a fraction of the row height added to every run, so it can move the text into a
    // neighbouring row.
    const double shift = static_cast<double>(table.RowHeight) * cell.VShift;

    double offset = 0.0;
    for (std::size_t k = 0; k < SheetCell::kRuns; ++k) {
        if (cell.Text[k].isEmpty()) continue;
        if (cell.Symbol[k]) page.SetFontName(SymbolFont());
        page.SetFontSize(RunSize(cell, k, cellSize));
        double d = 0.0;
        // The top of a subscript goes down by bigA - 0.9 * smallA, so its bottom falls 0.1 of the
        // small height below that of full-size text. For example, bigA 200 and smallA 150 give 65
        // down. A superscript rises by 0.2 of the small height.
        if (cell.Script[k] == sheetscript::Subscript) d = bigA - 0.9 * smallA;
        else if (cell.Script[k] == sheetscript::Superscript) d = -0.2 * smallA;
        d += shift;
        page.SetCurrentX(startX + offset);
        page.SetCurrentY(baseY + d);
        offset += page.TextWidth(cell.Text[k]);
        page.Print(cell.Text[k], false);
        page.SetFontName(SheetFont());
    }
    page.SetFontBold(false);
}

void DrawSheetTable(Canvas& page, const SheetTable& table, float headingSize, float cellSize,
                    SheetColour textColour, short headingAlign, const QStringList& headings) {
    const double rowHeight = table.RowHeight;
    auto rowTop = [&](int row) { return static_cast<double>(table.Top) + (row - 1) * rowHeight; };
    auto colWidth = [&](int col) { return static_cast<double>(table.ColWidth(col)) * table.Width; };

    // 1. Fills: the heading band with its texts, then every body cell.
    for (int i = 1; i <= table.Rows; ++i) {
        const double y = rowTop(i);
        if (i <= table.HeadingRows) {
            page.Line(table.Left, y, static_cast<double>(table.Left) + table.Width, y + rowHeight,
                      table.HeadingColour, Box::Filled);
            // A heading row with no entry in headings still gets its filled band, only without
            // text.
            const QString text = i - 1 < headings.size() ? headings[i - 1] : QString();
            page.SetFontName(SheetFont());
            page.SetForeColor(kSheetWhite);
            page.SetFontSize(headingSize);
            double x = table.Left;
            if (headingAlign == sheetheading::Centred)
                x = table.Left + table.Width / 2.0 - page.TextWidth(text) / 2.0;
            page.SetCurrentX(x);
            page.SetCurrentY(y + rowHeight / 2.0 - page.TextHeight(text) / 2.0);
            if (!text.isEmpty()) page.Print(text, false);
            page.SetFontSize(cellSize);
            page.SetForeColor(kSheetBlack);
            continue;
        }
        double x = table.Left;
        for (int j = 1; j <= table.Cols; ++j) {
            const double w = colWidth(j);
            SheetColour fill = kSheetWhite;
            // A non-white row colour wins over the column colour; a cell stays white only when
            // both are white.
            if (table.RowColour(i) != kSheetWhite) fill = table.RowColour(i);
            else if (table.ColColour(j) != kSheetWhite) fill = table.ColColour(j);
            page.Line(x, y, x + w, y + rowHeight, fill, Box::Filled);
            x += w;
        }
    }

    // 2. Texts of every row, heading rows included.
    page.SetFontName(SheetFont());
    page.SetFontSize(cellSize);
    page.SetForeColor(textColour);
    // Half the height of "a" centres cell-size text vertically in each row, which makes baseY the
    // top of that text.
    const double halfA = page.TextHeight(QStringLiteral("a")) / 2.0;
    for (int i = 1; i <= table.Rows; ++i) {
        const double baseY = rowTop(i) + rowHeight / 2.0 - halfA;
        double x = table.Left;
        for (int j = 1; j <= table.Cols; ++j) {
            const double w = colWidth(j);
            PrintSheetCell(page, table.Cells(i, j), x, baseY, w, table.Width, table, cellSize);
            x += w;
        }
    }

    // 3. White separators of the body rows, by mode and flag.
    page.SetForeColor(kSheetWhite);
    for (int i = table.HeadingRows + 1; i <= table.Rows; ++i) {
        const double y = rowTop(i);
        double x = table.Left;
        for (int j = 1; j <= table.Cols; ++j) {
            const double w = colWidth(j);
            // The flag inverts the mode. With the mode on, a separator is drawn where the cell's
            // flag is unset; with the mode off, only where it is set. The vertical test below
            // works the same way.
            if (table.HLinesMode != (table.HLineFlags(i, j) != 0))
                page.Line(x, y + rowHeight, x + w, y + rowHeight, kSheetWhite);
            if (table.VLinesMode != (table.VLineFlags(i, j) != 0))
                page.Line(x + w, y, x + w, y + rowHeight, kSheetWhite);
            x += w;
        }
    }

    // 4. The outline.
    if (table.Border)
        page.Line(table.Left, table.Top, static_cast<double>(table.Left) + table.Width,
                  static_cast<double>(table.Top) + table.Height, kSheetBlack, Box::Outline);
}

}  // namespace orv
