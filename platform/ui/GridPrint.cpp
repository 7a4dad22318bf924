/*
 * Prints a grid as one document across as many pages as it needs. PrintGrid first fixes the
 * printed range, collects the column widths and row heights, and widens them with FitPrintedTexts
 * so texts fit in the printer's font. It then reads the page size in twips and leaves room for the
 * header and footer that ExpandHeaderFooter resolves. PaginateGrid turns what is left into column
 * bands times row bands, and a PageDrawer paints each page between BeginDocument and EndDoc or
 * KillDoc. The printer's job name and scale mode are changed only for the print and then set back.
 */
#include "platform/ui/GridPrint.h"

#include <algorithm>
#include <cmath>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include "platform/ui/Printer.h"

namespace orv {

std::vector<HeaderFooterLine> ExpandHeaderFooter(const QString& codes, int page) {
    std::vector<HeaderFooterLine> lines;
    if (codes.isEmpty()) return lines;
    // A nonempty text always gives at least one line, and text before any code goes into its left
    // part.
    lines.emplace_back();
    QString* part = &lines.back().left;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const QChar ch = codes[i];
        // A slash at the very end, or one followed by an unknown letter, is kept as text: "/x"
        // prints "/x".
        if (ch == u'/' && i + 1 < codes.size()) {
            const QChar code = codes[i + 1];
            bool known = true;
            switch (code.unicode()) {
                case u'l': part = &lines.back().left; break;
                case u'c': part = &lines.back().centre; break;
                case u'r': part = &lines.back().right; break;
                // Example: "/lPage /p/rTotal" on page 3 gives left "Page 3" and right "Total".
                case u'p': *part += QString::number(page); break;
                case u'/': *part += u'/'; break;  // "//" prints one slash
                case u'n':
                    // part is pointed at the new line right after emplace_back, because growing
                    // the vector may move its elements and leave the old pointer dangling.
                    lines.emplace_back();
                    part = &lines.back().left;
                    break;
                default: known = false; break;
            }
            if (known) {
                // Skips the code letter so that it is not printed as text.
                ++i;
                continue;
            }
        }
        *part += ch;
    }
    return lines;
}

std::vector<GridPrintPage> PaginateGrid(const std::vector<double>& widths, const std::vector<double>& heights,
                                        double headingColWidth, double headingRowHeight,
                                        double availableWidth, double availableHeight) {
    // Bands of consecutive printed columns (rows) that fit the room beside (under) the headings.
    const auto bands = [](const std::vector<double>& sizes, double room) {
        std::vector<std::pair<int, int>> out;
        // Element 0 is never read; an empty vector gives n = -1 and no bands.
        const int n = static_cast<int>(sizes.size()) - 1;
        int first = 0;
        double used = 0;
        int last = 0;
        for (int i = 1; i <= n; ++i) {
            const double s = sizes[i];
            if (s <= 0) continue;
            // The first != 0 test lets a column taller or wider than the room still form a band of
            // its own, so every page holds at least one. Example: widths 1000, 2000, 1500 with
            // room 3000 give bands (1,2) and (3,3).
            if (first != 0 && used + s > room) {
                out.emplace_back(first, last);
                first = 0;
                used = 0;
            }
            if (first == 0) first = i;
            used += s;
            last = i;
        }
        if (first != 0) out.emplace_back(first, last);
        return out;
    };
    const auto colBands = bands(widths, availableWidth - headingColWidth);
    const auto rowBands = bands(heights, availableHeight - headingRowHeight);
    std::vector<GridPrintPage> pages;
    // No printed columns means no pages, and PrintGrid then never calls BeginDocument.
    if (colBands.empty()) return pages;
    if (rowBands.empty()) {
        // A sheet without rows still prints its headings.
        for (const auto& c : colBands) pages.push_back({c.first, c.second, 1, 0});
        return pages;
    }
    // Column bands are the outer loop, so all row bands of one column band come first: down, then
    // across.
    for (const auto& c : colBands)
        for (const auto& r : rowBands) pages.push_back({c.first, c.second, r.first, r.second});
    return pages;
}

namespace {

// The room a printed cell leaves on either side of its text, in twips.
constexpr double kCellPad = 40;
// Rounding of text widths and the grid line's share of a cell, in twips.
constexpr double kCellSlack = 10;

// The widest word of a heading, which wraps only between words.
double WidestWord(const QFontMetricsF& fm, const QString& text) {
    double widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, fm.horizontalAdvance(word));
    return widest;
}

// The printer's font is not the screen's, so a column as wide as on screen can be too narrow on
// paper: every printed column is widened to hold its widest value whole (a cut number is a wrong
// number) and its heading's longest word, the row headings' column likewise; then the heading row
// is made tall enough for every heading wrapped at its column's width. Widths and heights are in
// twips; fm measures in the printer's pixels, pxPerTwip of them to a twip.
void FitPrintedTexts(const QFontMetricsF& fm, double pxPerTwip, const GridPrintSource& source,
                     const GridPrintSettings& settings, int lastRow, std::vector<double>& widths,
                     double& headingColWidth, double& headingRowHeight) {
    // Converts printer pixels to twips and adds both paddings and the slack. Example: at 0.5
    // pixels per twip, 300 px needs 600 + 80 + 10 = 690 twips.
    const auto need = [&](double pixels) { return pixels / pxPerTwip + 2 * kCellPad + kCellSlack; };
    const int lastCol = static_cast<int>(widths.size()) - 1;
    std::vector<int> printed;
    // Index 0 stands for the row-heading column, and it is measured only when it prints and has a
    // width.
    if (settings.rowHeaders && headingColWidth > 0) printed.push_back(0);
    for (int c = 1; c <= lastCol; ++c)
        if (widths[static_cast<std::size_t>(c)] > 0) printed.push_back(c);
    for (const int c : printed) {
        // A reference, so widening writes straight back into widths or headingColWidth.
        double& width = c == 0 ? headingColWidth : widths[static_cast<std::size_t>(c)];
        double widest = 0;
        // Data rows only; the heading text of row 0 is measured by its widest word just below.
        for (int r = 1; r <= lastRow; ++r) {
            const QString text = source.CellText(c, r);
            if (!text.isEmpty()) widest = std::max(widest, fm.horizontalAdvance(text));
        }
        // Widths only grow, so a column never prints narrower than the source gives it.
        if (widest > 0) width = std::max(width, need(widest));
        if (settings.colHeaders) {
            const double word = WidestWord(fm, source.CellText(c, 0));
            if (word > 0) width = std::max(width, need(word));
        }
    }
    if (!settings.colHeaders) return;
    for (const int c : printed) {
        const QString heading = source.CellText(c, 0);
        if (heading.trimmed().isEmpty()) continue;
        const double width = c == 0 ? headingColWidth : widths[static_cast<std::size_t>(c)];
        // The wrap width in printer pixels is the column without its padding. The tall 1e6 box
        // lets boundingRect report the full wrapped height.
        const double inner = (width - 2 * kCellPad) * pxPerTwip;
        const QRectF wrapped = fm.boundingRect(QRectF(0, 0, inner, 1e6), Qt::AlignHCenter | Qt::TextWordWrap, heading);
        headingRowHeight = std::max(headingRowHeight, wrapped.height() / pxPerTwip + 2 * kCellSlack);
    }
}

// Keeps references to the printer, source and settings, so these must outlive the drawer. m_k
// comes from the X scale only and serves both axes.
class PageDrawer {
public:
    PageDrawer(Printer& printer, const GridPrintSource& source, const GridPrintSettings& settings)
        : m_printer(printer), m_source(source), m_settings(settings),
          m_k(1.0 / printer.TwipsPerPixelX()), m_font(source.Font()) {}

    double LineHeightTwips() const {
        // The height of one line of the grid's font on the printer, in twips, used for header and
        // footer lines.
        return QFontMetricsF(m_font, &m_printer.Device()).height() / m_k;
    }

    // widths: the printed widths of the columns, indexed from 1.
    void Draw(QPainter& p, const GridPrintPage& page, int pageNumber, double pageWidth, double pageHeight,
              const std::vector<double>& widths, double headingColWidth, double headingRowHeight, double headerHeight) {
        p.setFont(m_font);
        p.setRenderHint(QPainter::Antialiasing, false);
        const double lineH = LineHeightTwips();
        const double left = m_settings.marginLeft, right = pageWidth - m_settings.marginRight;

        // Page header from the top margin down, footer up from the bottom margin.
        double y = m_settings.marginTop;
        for (const auto& line : ExpandHeaderFooter(m_settings.header, pageNumber)) {
            TextLine(p, line, left, right, y, lineH);
            y += lineH;
        }
        const auto footer = ExpandHeaderFooter(m_settings.footer, pageNumber);
        double fy = pageHeight - m_settings.marginBottom - lineH * static_cast<double>(footer.size());
        for (const auto& line : footer) {
            TextLine(p, line, left, right, fy, lineH);
            fy += lineH;
        }

        // headerHeight comes from PrintGrid with the gap already added, or 0 without a header.
        const double x0 = left, y0 = m_settings.marginTop + headerHeight;
        // Column positions of this page.
        std::vector<std::pair<int, double>> cols;  // column, left edge
        // Data columns start right of the heading column. Hidden columns are skipped without
        // taking any room.
        double x = x0 + headingColWidth;
        for (int c = page.firstCol; c <= page.lastCol; ++c) {
            const double w = widths[static_cast<std::size_t>(c)];
            if (w <= 0) continue;
            cols.emplace_back(c, x);
            x += w;
        }
        const double blockRight = x;
        std::vector<std::pair<int, double>> rows;
        double yy = y0 + headingRowHeight;
        // Row positions add up the source's row heights, the same ones PaginateGrid used to fit
        // the band.
        for (int r = page.firstRow; r <= page.lastRow; ++r) {
            rows.emplace_back(r, yy);
            yy += m_source.RowHeightTwips(r);
        }
        const double blockBottom = yy;

        if (m_settings.colHeaders) {
            // The corner cell prints only when both the column headings and the row headings do.
            if (m_settings.rowHeaders) Cell(p, 0, 0, x0, y0, headingColWidth, headingRowHeight, true);
            for (const auto& [c, cx] : cols) Cell(p, c, 0, cx, y0, widths[static_cast<std::size_t>(c)], headingRowHeight, true);
        }
        for (const auto& [r, ry] : rows) {
            const double h = m_source.RowHeightTwips(r);
            if (m_settings.rowHeaders) Cell(p, 0, r, x0, ry, headingColWidth, h, true);
            for (const auto& [c, cx] : cols) Cell(p, c, r, cx, ry, widths[static_cast<std::size_t>(c)], h, false);
        }
        if (m_settings.border) {
            QPen pen(Qt::black);
            // 20 twips make one point. The width is held to at least one device pixel so the line
            // never vanishes.
            pen.setWidthF(std::max(1.0, 20 * m_k));  // about one point
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(Px(QRectF(QPointF(x0, y0), QPointF(blockRight, blockBottom))));
        }
    }

private:
    // Scales each coordinate by m_k, from twips to device pixels.
    QRectF Px(const QRectF& twips) const {
        return QRectF(twips.left() * m_k, twips.top() * m_k, twips.width() * m_k, twips.height() * m_k);
    }

    // All three parts share the same rectangle and differ only in alignment.
    void TextLine(QPainter& p, const HeaderFooterLine& line, double left, double right, double top, double h) {
        p.setPen(Qt::black);
        const QRectF r = Px(QRectF(left, top, right - left, h));
        if (!line.left.isEmpty()) p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, line.left);
        if (!line.centre.isEmpty()) p.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, line.centre);
        if (!line.right.isEmpty()) p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, line.right);
    }

    // Paints the fill first, then the grid line, then the text, so the text lies over both.
    // Headings are centred, and data cells use the source's alignment.
    void Cell(QPainter& p, int col, int row, double x, double y, double w, double h, bool heading) {
        const QRectF r = Px(QRectF(x, y, w, h));
        if (heading && m_settings.shadows) p.fillRect(r, QColor(0xD4, 0xD0, 0xC8));
        if (!heading && m_settings.colour) {
            if (const auto back = m_source.CellBackColour(col, row)) p.fillRect(r, ToQColor(*back));
        }
        if (m_settings.gridLines) {
            QPen pen(Qt::black);
            // Grid lines are 5 twips, thinner than the border, with a one-pixel minimum.
            pen.setWidthF(std::max(1.0, 5 * m_k));
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
        }
        const QString text = m_source.CellText(col, row);
        if (text.isEmpty()) return;
        p.setPen(Qt::black);
        const double pad = kCellPad * m_k;
        const QRectF inner = r.adjusted(pad, 0, -pad, 0);
        const int align = heading ? int(Qt::AlignCenter) : m_source.CellAlignment(col, row);
        // save and restore keep the clip to this cell, so text never spills into its neighbours or
        // later cells.
        p.save();
        p.setClipRect(r);
        p.drawText(inner, align | Qt::AlignVCenter | Qt::TextWordWrap, text);
        p.restore();
    }

    Printer& m_printer;
    const GridPrintSource& m_source;
    const GridPrintSettings& m_settings;
    double m_k;  // device pixels per twip
    QFont m_font;
};

}  // namespace

bool PrintGrid(Printer& printer, const GridPrintSource& source, const GridPrintSettings& settings,
               const GridPrintProgress& progress) {
    int lastCol = source.Cols(), lastRow = source.Rows();
    // Finds the last column and the last row holding text, each on its own. A sheet with no text
    // gives 0 for both, and so no pages.
    if (settings.usedRangeOnly) {
        int usedCol = 0, usedRow = 0;
        for (int r = 1; r <= lastRow; ++r)
            for (int c = 1; c <= lastCol; ++c)
                if (!source.CellText(c, r).isEmpty()) {
                    usedCol = std::max(usedCol, c);
                    usedRow = std::max(usedRow, r);
                }
        lastCol = usedCol;
        lastRow = usedRow;
    }
    // Sized last + 1 with element 0 unused, to match PaginateGrid's 1-based indexing.
    std::vector<double> widths(static_cast<std::size_t>(lastCol + 1), 0.0);
    std::vector<double> heights(static_cast<std::size_t>(lastRow + 1), 0.0);
    for (int c = 1; c <= lastCol; ++c) widths[c] = source.ColWidthTwips(c);
    for (int r = 1; r <= lastRow; ++r) heights[r] = source.RowHeightTwips(r);
    double headingColWidth = settings.rowHeaders ? source.ColWidthTwips(0) : 0.0;
    double headingRowHeight = settings.colHeaders ? source.RowHeightTwips(0) : 0.0;
    FitPrintedTexts(QFontMetricsF(source.Font(), &printer.Device()), 1.0 / printer.TwipsPerPixelX(), source, settings,
                    lastRow, widths, headingColWidth, headingRowHeight);

    // The old name is kept so it can be restored on every way out, the exception path included.
    const QString previousName = printer.DocumentName();
    printer.SetDocumentName(settings.jobName);
    PageDrawer drawer(printer, source, settings);
    const double lineH = drawer.LineHeightTwips();
    // Twips mode is set only to read the page size and is restored at once.
    const int scaleMode = printer.ScaleMode();
    printer.SetScaleMode(scalemode::Twips);
    const double pageWidth = printer.ScaleWidth(), pageHeight = printer.ScaleHeight();
    printer.SetScaleMode(scaleMode);
    // Header and footer line counts do not change from page to page (only the number does).
    const double headerHeight = lineH * static_cast<double>(ExpandHeaderFooter(settings.header, 1).size());
    const double footerHeight = lineH * static_cast<double>(ExpandHeaderFooter(settings.footer, 1).size());
    // A half-line gap separates the grid from the header and from the footer, and is counted only
    // when that part exists.
    const double gap = lineH / 2;
    const double availableWidth = pageWidth - settings.marginLeft - settings.marginRight;
    const double availableHeight = pageHeight - settings.marginTop - settings.marginBottom - headerHeight -
                                   footerHeight - (headerHeight > 0 ? gap : 0) - (footerHeight > 0 ? gap : 0);
    const auto pages = PaginateGrid(widths, heights, headingColWidth, headingRowHeight, availableWidth,
                                    availableHeight);

    bool completed = true;
    const int pageCount = static_cast<int>(pages.size());
    try {
        // When BeginDocument fails, completed is false before any page is drawn, and the document
        // is killed.
        if (!pages.empty() && !printer.BeginDocument()) completed = false;
        for (std::size_t i = 0; completed && i < pages.size(); ++i) {
            // Every page after the first needs a NewPage before its painter is fetched.
            if (i > 0) printer.NewPage();
            QPainter* p = printer.PagePainter();
            // started runs once, before the first page is drawn, with the full page count.
            if (i == 0 && progress.started) progress.started(pageCount);
            drawer.Draw(*p, pages[i], static_cast<int>(i) + 1, pageWidth, pageHeight, widths, headingColWidth,
                        headingRowHeight, headerHeight > 0 ? headerHeight + gap : 0.0);
            // cancelled is asked after each page with the pages done so far. True stops the print,
            // and the document is killed.
            if (progress.cancelled && progress.cancelled(static_cast<int>(i) + 1, pageCount)) {
                completed = false;
                break;
            }
        }
        if (completed) printer.EndDoc();
        else printer.KillDoc();
    } catch (...) {
        // On any exception the document is killed and the name restored before it is rethrown. The
        // scale mode was already restored before printing began.
        printer.KillDoc();
        printer.SetDocumentName(previousName);
        throw;
    }
    printer.SetDocumentName(previousName);
    return completed;
}

}  // namespace orv
