/*
 * Builds the program's fixed grid print settings around a caller's header and footer, prints a
 * grid with them, and escapes outside text before it goes into those layout codes.
 */
#include "views/widgets/PrintSpreadGrid.h"

#include "platform/ui/GridPrint.h"
#include "platform/ui/SpreadGrid.h"

namespace orv {

GridPrintSettings SpreadGridPrintSettings(const QString& header, const QString& footer) {
    GridPrintSettings s;
    s.abortMessage = QStringLiteral("Printing SpreadSheet - Click Cancel to abort");
    s.jobName = QStringLiteral("Orvane");
    s.header = header;
    s.footer = footer;
    s.border = true;
    s.colHeaders = true;
    s.rowHeaders = true;
    s.gridLines = true;
    s.colour = false;
    s.shadows = false;
    s.usedRangeOnly = false;
    s.marginTop = 500;
    s.marginBottom = 0;
    s.marginLeft = 720;
    s.marginRight = 720;
    return s;
}

bool PrintSpreadGrid(SpreadGrid& grid, const QString& header, const QString& footer) {
    // PrintSheet's result is returned as it is.
    return grid.PrintSheet(SpreadGridPrintSettings(header, footer));
}

QString EscapePrintCodes(const QString& text) {
    QString escaped = text;
    // For example, a glass name holding "a/p" becomes "a//p", which prints as "a/p" instead of
    // taking "/p" as a page number.
    escaped.replace(QLatin1Char('/'), QStringLiteral("//"));
    return escaped;
}

}  // namespace orv
