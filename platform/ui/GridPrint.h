#pragma once
// Printing a spreadsheet grid across pages on the program's printer: page header and footer with
// the layout codes "/l", "/c", "/r" (left, centred and right parts), "/p" (page number) and "/n"
// (new line); border, grid lines, column and row headings, colour or black and white, margins in
// twips. Wide and long sheets continue on further pages, down first and then across, with the
// headings repeated on every page.
#include <functional>
#include <optional>
#include <vector>
#include <QFont>
#include <QString>

#include "platform/draw/ColourValue.h"

class QWidget;

namespace orv {

class Printer;

struct GridPrintSettings {
    QString abortMessage;
    QString jobName;  // the print job's name, given by the program that prints
    QString header;
    QString footer;
    bool border = true;
    bool colHeaders = true;
    bool rowHeaders = true;
    bool colour = false;
    bool gridLines = true;
    bool shadows = false;            // shaded heading cells
    bool usedRangeOnly = false;      // stop at the last row and column holding data
    double marginTop = 500;
    double marginBottom = 0;
    double marginLeft = 720;
    double marginRight = 720;
};

// One line of a page header or footer.
struct HeaderFooterLine {
    QString left;
    QString centre;
    QString right;
    bool operator==(const HeaderFooterLine&) const = default;
};

// Resolves the layout codes for a page. Text before any alignment code, and each new line, starts
// in the left part. An empty text gives no line. "//" stands for one "/": double every "/" of a
// text from outside (a glass name) so that it cannot act as a code.
std::vector<HeaderFooterLine> ExpandHeaderFooter(const QString& codes, int page);

// What a grid print reads of a grid. Columns and rows are 1-based data cells; 0 is the heading
// column or row.
class GridPrintSource {
public:
    virtual ~GridPrintSource() = default;
    virtual int Cols() const = 0;
    virtual int Rows() const = 0;
    virtual QString CellText(int col, int row) const = 0;
    // Width of a column in twips; 0 for a column that is not printed (hidden).
    virtual double ColWidthTwips(int col) const = 0;
    virtual double RowHeightTwips(int row) const = 0;
    // Qt alignment flags of a cell's text.
    virtual int CellAlignment(int col, int row) const = 0;
    virtual std::optional<ColourValue> CellBackColour(int col, int row) const = 0;
    virtual QFont Font() const = 0;
};

// One printed page: a band of data columns and a band of data rows.
struct GridPrintPage {
    int firstCol = 1;
    int lastCol = 0;
    int firstRow = 1;
    int lastRow = 0;
    bool operator==(const GridPrintPage&) const = default;
};

// Splits the sheet into pages. widths[c] and heights[r] are indexed from 1 (element 0 unused); a
// width of 0 leaves the column out. Each page holds as many columns and rows as fit beside and
// under the headings (at least one of each).
std::vector<GridPrintPage> PaginateGrid(const std::vector<double>& widths, const std::vector<double>& heights,
                                        double headingColWidth, double headingRowHeight,
                                        double availableWidth, double availableHeight);

// What a grid print tells and asks as it goes.
struct GridPrintProgress {
    // The document has begun: the printer has its file (when it asked the user for a PDF file's
    // name, that dialog is closed) and the first page is about to be drawn.
    std::function<void(int pageCount)> started;
    // Asked after each page; true cancels the print.
    std::function<bool(int pagesDone, int pageCount)> cancelled;
};

// Called after each page of a grid's print with its abort box (SpreadGrid::SetPrintPageHook).
using GridPrintPageHook = std::function<void(int pagesDone, int pageCount, QWidget& abortBox)>;

// Prints the sheet as one document. A column prints at least as wide as the source gives it and
// wide enough for its texts in the printer's font: every value whole, a heading wrapped only
// between words, in a heading row as tall as the wrapped headings need. Returns false when
// cancelled, or when the user cancelled the PDF file's name (then no page is drawn); the document
// is discarded. The printer's job name and scale mode are as before afterwards, however the print
// ends.
bool PrintGrid(Printer& printer, const GridPrintSource& source, const GridPrintSettings& settings,
               const GridPrintProgress& progress = {});

}  // namespace orv
