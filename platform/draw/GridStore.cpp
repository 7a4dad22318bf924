/*
 * Keeps a grid's cell texts in one row-major vector of (MaxCols+1)*(MaxRows+1) strings, with a
 * parallel byte of lock and heading flags per cell. Colours live in sparse maps keyed by packed
 * (row, col), while widths, formats and heights live in per-column and per-row vectors. Relayout
 * is the only place the flat layout changes. Text, SetText, SetClip and Sort call EnsureRow first,
 * so in virtual mode a row's texts come from the provider when it is first touched. Block
 * operations go through Clamped, so callers may pass corners in any order or beyond the grid.
 */
#include "platform/draw/GridStore.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <QLocale>
#include <QStringView>
#include <string_view>

#include "platform/db/FieldValue.h"

namespace orv {

namespace {

const QString& EmptyText() {
    static const QString empty;
    return empty;
}

// Tries the C locale first, so texts with "." (as StoredText writes them) parse under any user
// locale, then the default locale for texts typed with its own separator. A text that parses to an
// infinity or NaN counts as not a number, so it sorts and shows as text.
std::optional<double> ParseNumber(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok) v = QLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Sort classes: numbers, then texts, then empty cells, in either order of the sort.
int SortClass(const QString& text) {
    // Whitespace-only is tested before parsing, so a blank cell never lands in the number class.
    if (text.trimmed().isEmpty()) return 2;
    return ParseNumber(text) ? 0 : 1;
}

// -1, 0 or 1 within one sort class, ascending.
int CompareWithinClass(const QString& a, const QString& b, int sortClass) {
    if (sortClass == 0) {
        // Only reached for class 0, where SortClass has already found that both texts parse, so
        // both dereferences hold.
        const double na = *ParseNumber(a), nb = *ParseNumber(b);
        return na < nb ? -1 : (na > nb ? 1 : 0);
    }
    // Texts compare trimmed and without case, so " abc" and "ABC" tie and keep their order under
    // the stable sort.
    const int c = QString::compare(a.trimmed(), b.trimmed(), Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The default locale's numbers without digit grouping ("1000", as every other number of a sheet
// shows), remade only when the default locale changes.
const QLocale& UngroupedLocale() {
    // base starts as the default locale of the first call. Comparing it with a fresh QLocale on
    // each call catches a QLocale::setDefault made between calls, and only then is ungrouped
    // rebuilt.
    static QLocale base;
    static QLocale ungrouped = [] {
        QLocale l;
        l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
        return l;
    }();
    if (const QLocale now; now != base) {
        base = now;
        ungrouped = now;
        ungrouped.setNumberOptions(now.numberOptions() | QLocale::OmitGroupSeparator);
    }
    return ungrouped;
}

}  // namespace

// Starts from a 0x0 grid holding only the corner cell (0,0), so Relayout's copy loops have valid
// source vectors; negative sizes become 0.
GridStore::GridStore(int maxCols, int maxRows) : m_maxCols(0), m_maxRows(0) {
    m_cells.resize(1);
    m_flags.resize(1);
    m_colWidth.assign(1, DefaultColWidth);
    m_colHidden.assign(1, false);
    m_format.assign(1, ColumnFormat{});
    m_rowHeight.assign(1, -1.0);
    Relayout(std::max(maxCols, 0), std::max(maxRows, 0));
}

void GridStore::Relayout(int cols, int rows) {
    if (cols != m_maxCols) {
        // A new column count changes the row stride, so the cells are copied row by row into fresh
        // vectors, and columns beyond the new count are dropped. For example, going from 3 to 5
        // columns, cell (2,1) moves from 1*4+2=6 to 1*6+2=8.
        std::vector<QString> cells(static_cast<std::size_t>(cols + 1) * static_cast<std::size_t>(m_maxRows + 1));
        std::vector<std::uint8_t> flags(cells.size(), 0);
        const int keep = std::min(cols, m_maxCols);
        for (int r = 0; r <= m_maxRows; ++r) {
            for (int c = 0; c <= keep; ++c) {
                const std::size_t to = static_cast<std::size_t>(r) * (cols + 1) + c;
                // Index still uses the old m_maxCols here, which is why m_maxCols changes only
                // after the copy.
                cells[to] = std::move(m_cells[Index(c, r)]);
                flags[to] = m_flags[Index(c, r)];
            }
        }
        m_cells = std::move(cells);
        m_flags = std::move(flags);
        m_maxCols = cols;
        m_colWidth.resize(cols + 1, DefaultColWidth);
        m_colHidden.resize(cols + 1, false);
        m_format.resize(cols + 1, ColumnFormat{});
    }
    // Rows are last in the layout, so resizing the end adds or drops trailing rows without moving
    // the rest. This step runs after the column step, so size uses the new column count.
    if (rows != m_maxRows) {
        const std::size_t size = static_cast<std::size_t>(m_maxCols + 1) * static_cast<std::size_t>(rows + 1);
        m_cells.resize(size);
        m_flags.resize(size, 0);
        m_maxRows = rows;
        m_rowHeight.resize(rows + 1, -1.0);
        // m_rowRead exists only while a provider is set; added rows start unread.
        if (m_provider) m_rowRead.resize(rows + 1, false);
    }
}

void GridStore::SetMaxCols(int cols) { Relayout(std::max(cols, 0), m_maxRows); }
void GridStore::SetMaxRows(int rows) { Relayout(m_maxCols, std::max(rows, 0)); }

// Const because readers call it; m_cells and m_rowRead are mutable. The row is marked read before
// the provider runs. Provider fields beyond MaxCols are ignored, and missing ones leave their
// cells as they were. Row 0 and column 0 are never filled from the provider.
void GridStore::EnsureRow(int row) const {
    if (!m_provider || row < 1 || row > m_maxRows || m_rowRead[row]) return;
    m_rowRead[row] = true;
    const QStringList cells = m_provider(row);
    const int n = std::min<int>(cells.size(), m_maxCols);
    for (int c = 1; c <= n; ++c) m_cells[Index(c, row)] = cells[c - 1];
}

const QString& GridStore::Text(int col, int row) const {
    if (!InRange(col, row)) return EmptyText();
    EnsureRow(row);
    return m_cells[Index(col, row)];
}

// Compares before writing, so an unchanged cell reports false. A heading cell also needs
// HeadingFlag, so writing an empty text to a never-written heading still counts as a change: its
// shown text switches from the row number to the written one.
bool GridStore::WriteCell(int col, int row, QStringView text) {
    const std::size_t i = Index(col, row);
    const bool heading = col == 0 || row == 0;
    if (m_cells[i] == text && (!heading || (m_flags[i] & HeadingFlag))) return false;
    m_cells[i] = text.toString();
    if (heading) m_flags[i] |= HeadingFlag;
    return true;
}

bool GridStore::SetText(int col, int row, const QString& text) {
    if (!InRange(col, row)) return false;
    EnsureRow(row);
    return WriteCell(col, row, text);
}

bool GridStore::HeadingWritten(int col, int row) const {
    return InRange(col, row) && (m_flags[Index(col, row)] & HeadingFlag);
}

QString GridStore::ShownText(int col, int row) const {
    if (!InRange(col, row)) return QString();
    // Headings skip Text and EnsureRow and read the flag and stored text directly.
    if (row == 0 || col == 0) {
        if (HeadingWritten(col, row)) return m_cells[Index(col, row)];
        // An unset column heading stays blank; the heading column numbers the rows.
        if (row == 0) return QString();
        return QString::number(row);
    }
    const QString& text = Text(col, row);
    const ColumnFormat& f = Format(col);
    // A text that does not parse is shown as stored. Integer rounds half away from zero (2.5 -> 3,
    // -2.5 -> -3). Float shows f.decimals places, treating a negative count as 0, so 3.14159 with
    // 2 decimals shows 3.14.
    if (f.kind == CellKind::Float || f.kind == CellKind::Integer) {
        const auto v = ParseNumber(text);
        if (!v) return text;
        const QLocale& locale = UngroupedLocale();
        if (f.kind == CellKind::Integer) return locale.toString(static_cast<qlonglong>(std::llround(*v)));
        return locale.toString(*v, 'f', std::max(f.decimals, 0));
    }
    return text;
}

GridBlock GridStore::Clamped(GridBlock b) const {
    // Swapping before clamping turns a reversed block such as columns 5..2 into 2..5. A block
    // wholly outside is pulled to the edge (columns 20..30 with MaxCols 10 become 10..10), so the
    // result is never empty.
    if (b.col > b.col2) std::swap(b.col, b.col2);
    if (b.row > b.row2) std::swap(b.row, b.row2);
    b.col = std::clamp(b.col, 0, m_maxCols);
    b.col2 = std::clamp(b.col2, 0, m_maxCols);
    b.row = std::clamp(b.row, 0, m_maxRows);
    b.row2 = std::clamp(b.row2, 0, m_maxRows);
    return b;
}

std::optional<GridBlock> GridStore::SetClip(const GridBlock& block, const QString& text) {
    const GridBlock b = Clamped(block);
    std::optional<GridBlock> changed;
    const QStringView all(text);
    qsizetype pos = 0;
    const qsizetype end = all.size();
    // pos walks the text once, taking one line per block row. Rows after the text has run out get
    // an empty line, so their cells are emptied.
    for (int r = b.row; r <= b.row2; ++r) {
        EnsureRow(r);
        // The text's line for this row (empty once the text has run out).
        qsizetype lineEnd = pos;
        while (lineEnd < end && all[lineEnd] != u'\n' && all[lineEnd] != u'\r') ++lineEnd;
        QStringView line = pos < end ? all.mid(pos, lineEnd - pos) : QStringView();
        if (lineEnd < end) {
            // A CR LF pair is skipped as one break, and a lone CR or LF as one, so "a\r\nb" gives
            // the lines "a" and "b".
            pos = lineEnd + ((all[lineEnd] == u'\r' && lineEnd + 1 < end && all[lineEnd + 1] == u'\n') ? 2 : 1);
        } else {
            pos = end;
        }
        qsizetype cellStart = 0;
        // Once a line has no more TABs, the remaining cells get empty values, so "x\ty" over three
        // columns writes "x", "y" and "".
        bool lineDone = line.isEmpty();
        for (int c = b.col; c <= b.col2; ++c) {
            QStringView value;
            if (!lineDone) {
                qsizetype tab = line.indexOf(u'\t', cellStart);
                if (tab < 0) {
                    value = line.mid(cellStart);
                    lineDone = true;
                } else {
                    value = line.mid(cellStart, tab - cellStart);
                    cellStart = tab + 1;
                }
            }
            if (!WriteCell(c, r, value)) continue;
            // Rows only increase in this loop, so row keeps the first changed row and row2 = r is
            // enough, while columns take min and max.
            if (!changed) {
                changed = GridBlock{c, r, c, r};
            } else {
                changed->col = std::min(changed->col, c);
                changed->col2 = std::max(changed->col2, c);
                changed->row2 = r;
            }
        }
    }
    return changed;
}

// Every row ends with CR LF, including the last, so a one-cell block holding "a" gives "a\r\n".
// Texts come from ShownText, so formatted numbers and heading defaults are copied as they are
// seen.
QString GridStore::Clip(const GridBlock& block, const std::function<bool(int)>& includeCol) const {
    const GridBlock b = Clamped(block);
    QString out;
    for (int r = b.row; r <= b.row2; ++r) {
        bool first = true;
        for (int c = b.col; c <= b.col2; ++c) {
            if (includeCol && !includeCol(c)) continue;
            if (!first) out += QLatin1Char('\t');
            out += ShownText(c, r);
            first = false;
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

bool GridStore::Locked(int col, int row) const {
    return InRange(col, row) && (m_flags[Index(col, row)] & LockedFlag);
}

void GridStore::SetLocked(const GridBlock& block, bool locked) {
    const GridBlock b = Clamped(block);
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c) {
            auto& f = m_flags[Index(c, r)];
            // Only the LockedFlag bit changes; HeadingFlag in the same byte is kept.
            f = locked ? (f | LockedFlag) : (f & ~LockedFlag);
        }
}

std::optional<ColourValue> GridStore::BackColour(int col, int row) const {
    auto it = m_back.find(Key(col, row));
    if (it == m_back.end()) return std::nullopt;
    return it->second;
}

std::optional<ColourValue> GridStore::ForeColour(int col, int row) const {
    auto it = m_fore.find(Key(col, row));
    if (it == m_fore.end()) return std::nullopt;
    return it->second;
}

void GridStore::SetBackColour(const GridBlock& block, ColourValue colour) {
    const GridBlock b = Clamped(block);
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c) m_back[Key(c, r)] = colour;
}

void GridStore::SetForeColour(const GridBlock& block, ColourValue colour) {
    const GridBlock b = Clamped(block);
    for (int r = b.row; r <= b.row2; ++r)
        for (int c = b.col; c <= b.col2; ++c) m_fore[Key(c, r)] = colour;
}

double GridStore::ColWidth(int col) const {
    // A column outside the grid reads as the default width, not hidden, and with a plain format.
    return col >= 0 && col <= m_maxCols ? m_colWidth[col] : DefaultColWidth;
}
void GridStore::SetColWidth(int col, double chars) {
    // A negative width becomes 0, which hides the column through ColShown.
    if (col >= 0 && col <= m_maxCols) m_colWidth[col] = std::max(chars, 0.0);
}
bool GridStore::ColHidden(int col) const { return col >= 0 && col <= m_maxCols && m_colHidden[col]; }
void GridStore::SetColHidden(int col, bool hidden) {
    if (col >= 0 && col <= m_maxCols) m_colHidden[col] = hidden;
}
bool GridStore::ColShown(int col) const { return !ColHidden(col) && ColWidth(col) > 0; }

const ColumnFormat& GridStore::Format(int col) const {
    static const ColumnFormat plain;
    return col >= 0 && col <= m_maxCols ? m_format[col] : plain;
}
void GridStore::SetFormat(int col, const ColumnFormat& format) {
    if (col >= 0 && col <= m_maxCols) m_format[col] = format;
}

double GridStore::RowHeight(int row) const {
    return row >= 0 && row <= m_maxRows ? m_rowHeight[row] : -1.0;
}
void GridStore::SetRowHeight(int row, double twips) {
    if (row >= 0 && row <= m_maxRows) m_rowHeight[row] = twips;
}

// Sorts a vector of row numbers, then copies each column of the block through moved in that order.
// Columns outside the block, flags, colours and row heights stay where they are.
void GridStore::Sort(const GridBlock& block, const std::vector<SortKey>& keys) {
    const GridBlock b = Clamped(block);
    // A block of one row, or an empty key list, is left alone.
    if (keys.empty() || b.row2 <= b.row) return;
    // Every row is read first because the comparator reads m_cells directly.
    for (int r = b.row; r <= b.row2; ++r) EnsureRow(r);
    std::vector<int> order(static_cast<std::size_t>(b.row2 - b.row + 1));
    std::iota(order.begin(), order.end(), b.row);
    std::vector<SortKey> usable;
    // Key columns outside the grid are dropped; a key column need not lie inside the block.
    for (const SortKey& k : keys)
        if (k.col >= 0 && k.col <= m_maxCols) usable.push_back(k);
    std::stable_sort(order.begin(), order.end(), [&](int ra, int rb) {
        for (const SortKey& k : usable) {
            const QString& a = m_cells[Index(k.col, ra)];
            const QString& bb = m_cells[Index(k.col, rb)];
            const int ka = SortClass(a), kb = SortClass(bb);
            // The class decides before the direction, so a descending sort of 5, "b", "", 9 gives
            // 9, 5, "b", "". Two empties tie on this key, and the next key decides.
            if (ka != kb) return ka < kb;
            if (ka == 2) continue;
            const int c = CompareWithinClass(a, bb, ka);
            if (c != 0) return k.ascending ? c < 0 : c > 0;
        }
        return false;
    });
    std::vector<QString> moved(order.size());
    for (int c = b.col; c <= b.col2; ++c) {
        for (std::size_t i = 0; i < order.size(); ++i) moved[i] = m_cells[Index(c, order[i])];
        for (std::size_t i = 0; i < order.size(); ++i) m_cells[Index(c, b.row + static_cast<int>(i))] = std::move(moved[i]);
    }
}

void GridStore::SetVirtual(int rowCount, RowProvider provider) {
    m_provider = std::move(provider);
    // m_rowRead is sized before SetMaxRows, so Relayout has a vector to resize. ClearVirtualRows
    // then empties the data cells and marks every row unread.
    m_rowRead.assign(static_cast<std::size_t>(m_maxRows + 1), false);
    SetMaxRows(rowCount);
    ClearVirtualRows();
}

void GridStore::ClearVirtualRows() {
    if (!m_provider) return;
    // Row 0 and column 0 keep their texts; only cells 1..MaxCols by 1..MaxRows are emptied.
    m_rowRead.assign(static_cast<std::size_t>(m_maxRows + 1), false);
    for (int r = 1; r <= m_maxRows; ++r)
        for (int c = 1; c <= m_maxCols; ++c) m_cells[Index(c, r)].clear();
}

void GridStore::EndVirtual() {
    // Rows already read stay in the cells as ordinary text.
    m_provider = nullptr;
    m_rowRead.clear();
}

QString StoredText(const FieldValue& value) {
    switch (value.GetKind()) {
        case FieldValue::Kind::Null: return QString();
        case FieldValue::Kind::Integer: return QString::number(value.RawInteger());
        // Fifteen significant digits with 'g' give "0.1" rather than a long binary expansion, and
        // the "." decimal point reads back through ParseNumber's C-locale attempt.
        case FieldValue::Kind::Double: return QString::number(value.RawDouble(), 'g', 15);
        case FieldValue::Kind::Text: {
            const std::string_view t = value.TextView();
            return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        }
    }
    return QString();
}

}  // namespace orv
