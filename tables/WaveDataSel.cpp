/*
 * Builds the rows of the selection waveband table, formats their cells and sorts them, with no
 * window involved. Fill calls MakeWaveDataRow for positions 1 to count. That function evaluates
 * the five analysis-wavelength indices once per glass and derives every other number from them:
 * differences, dispersion, V, P and the deviation from the K7 to F2 normal line. Each value cell
 * stores a number and a WaveCell kind. WaveDataCellText turns the pair into text only when a row
 * is shown. Sort reorders only the m_order index vector and never moves m_rows.
 */
#include "tables/WaveDataSel.h"

#include <algorithm>
#include <exception>

#include "catalogue/Dispersion.h"
#include "catalogue/WaveNames.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "views/plot/AxisLabels.h"
#include "views/style/GlassStatus.h"

namespace orv {

namespace {

// Value columns by group: 5..9 indices, 10..13 differences, 14 dispersion, 15 V, 16..19 P, 20..23 dP.
struct Formats {
    const char* full;
    const char* shrt;
};
// Column 5..14 values (indices, differences, dispersion) get six decimals full and four short; V
// gets four and two; the P and dP columns 16..23 get five and three.
Formats FormatsOf(int col) {
    if (col <= 14) return {"0.000000", "0.0000"};
    if (col == 15) return {"0.0000", "0.00"};
    return {"0.00000", "0.000"};
}

QString LineLabel(const SpectralLine& line) {
    return QStringLiteral(" n") + QString::fromStdString(ShortWavelengthLabel(static_cast<float>(line.Wave)));
}

QString Text(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Worked cases: "BK" has no slash, so 280. "33/38" takes "38", giving 380. "12/3a" stops at 'a',
// giving 30. "x/5" takes "/5", whose first character is not a digit, giving 0.
float WaveDataUvLimit(const std::string& colourCode) {
    if (colourCode.find('/') == std::string::npos) return 280.0f;
    const std::string last = colourCode.size() >= 2 ? colourCode.substr(colourCode.size() - 2) : colourCode;
    int value = 0;
    for (char ch : last) {
        if (ch < '0' || ch > '9') break;
        value = value * 10 + (ch - '0');
    }
    return 10.0f * static_cast<float>(value);
}

QStringList WaveDataHeadings(const AnalysisWavelengths& a) {
    const QString vl = LineLabel(a.VLong), l = LineLabel(a.Long), m = LineLabel(a.Mid), s = LineLabel(a.Short),
                  vs = LineLabel(a.VShort);
    const QString dash = QStringLiteral(" - ");
    QStringList h{QStringLiteral("#"), QStringLiteral("Glass"), QStringLiteral("Maker"), QStringLiteral("Status"),
                  vl, l, m, s, vs, l + dash + vl, m + dash + l, s + dash + m, vs + dash + s, s + dash + l,
                  QStringLiteral(" ") + Text(AbbeLabel(true))};
    for (int q = 5; q <= 8; ++q) h << QStringLiteral(" ") + Text(PartialDispersionLabel(q, true));
    for (int q = 5; q <= 8; ++q) h << QStringLiteral(" d") + Text(PartialDispersionLabel(q, true));
    return h;
}

bool MakeWaveDataRow(int position, const GlassRecord& g, const AnalysisWavelengths& a,
                     const NormalLineGlasses& reference, WaveDataRow& row) {
    // The check trims the name, so a name made only of blanks also yields no row.
    if (QString::fromStdString(g.GlassName).trimmed().isEmpty()) return false;
    // Fill passes the same row object again after moving it out, so the row must be reset here
    // before it is filled.
    row = WaveDataRow{};
    row.position = position;
    row.name = Text(g.GlassName);
    row.source = Text(g.Source);
    row.status = Text(GlassStatusText(g.Status, static_cast<short>(g.S1), g.StatusMelt));
    // Every cell starts as "---", so each early return below leaves all unset cells missing.
    row.kind.fill(WaveCell::Missing);

    const float u = WaveDataUvLimit(g.CC);
    const SpectralLine* lines[5] = {&a.VLong, &a.Long, &a.Mid, &a.Short, &a.VShort};
    double n[5] = {};
    bool w[5] = {};
    // An unknown formula is still evaluated once at Mid so that the index routine gives its
    // report; the result is discarded and the row is kept with all cells missing.
    if (ParseFormulaCode(g.PolyType) == FormulaCode::Unknown) {
        RefractiveIndex(a.Mid, g);  // its report, once for the glass
        return true;
    }
    // Any std::exception in the five evaluations keeps the row, with all values "---".
    try {
        for (int x = 0; x < 5; ++x) n[x] = RefractiveIndex(*lines[x], g);
    } catch (const std::exception&) {
        return true;
    }
    auto set = [&row](int col, double value, bool within) {
        row.value[col - kFirstValueCol] = value;
        row.kind[col - kFirstValueCol] = within ? WaveCell::Full : WaveCell::Short;
    };
    for (int x = 0; x < 5; ++x) {
        const float lambda = static_cast<float>(lines[x]->Wave);
        // A wavelength is within only if it is above the UV limit and inside the formula's
        // IndexWvMin..IndexWvMax range.
        w[x] = lambda > u && g.IndexWvMin <= lambda && lambda <= g.IndexWvMax;
        // An index at or below the UV limit shows blank, yet its value still feeds the
        // differences, dispersion and P, which then show bracketed because w is false.
        if (lambda <= u)
            row.kind[x] = WaveCell::Blank;
        else
            set(kFirstValueCol + x, n[x], w[x]);
    }
    // Columns 10..13 take each neighbour step along VLong, Long, Mid, Short, VShort; a cell is
    // full only when both of its ends are within.
    for (int x = 0; x < 4; ++x) set(10 + x, n[x + 1] - n[x], w[x] && w[x + 1]);
    const double d = n[3] - n[1];
    const bool band = w[1] && w[3];
    set(14, d, band);
    // A zero dispersion stops here, leaving V, P and dP as "---" rather than dividing by zero.
    if (d == 0.0) return true;
    // Example: nMid 1.5168 and d 0.008054 give 0.5168 / 0.008054, about 64.17.
    const double v = (n[2] - 1.0) / d;
    set(15, v, band);
    double p[4];
    for (int j = 0; j < 4; ++j) {
        p[j] = (n[j + 1] - n[j]) / d;
        set(16 + j, p[j], w[j] && w[j + 1] && band);
    }
    const GlassRecord& k7 = reference.k7;
    const GlassRecord& f2 = reference.f2;
    // The normal line passes through K7's and F2's (V, P) points, so equal V values leave no line
    // and the dP cells stay "---".
    const double deltaV = static_cast<double>(k7.VAnalysis) - static_cast<double>(f2.VAnalysis);
    if (deltaV == 0.0) return true;
    const double pK7[4] = {k7.P0, k7.P1, k7.P2, k7.P3};
    const double pF2[4] = {f2.P0, f2.P1, f2.P2, f2.P3};
    for (int j = 0; j < 4; ++j) {
        // Example: K7 at (60, 0.5) and F2 at (40, 0.6) give b -0.005 and an intercept of 0.8. A
        // glass at V 50 with P 0.56 then lies 0.56 - 0.55 = 0.01 off the line.
        const double b = (pK7[j] - pF2[j]) / deltaV;
        const double intercept = pK7[j] - static_cast<double>(k7.VAnalysis) * b;
        set(20 + j, p[j] - (b * v + intercept), w[j] && w[j + 1] && band);
    }
    return true;
}

QString WaveDataCellText(const WaveDataRow& row, int col) {
    switch (col) {
        case 1: return QString::number(row.position);
        case 2: return row.name;
        case 3: return row.source;
        case 4: return row.status;
        default: break;
    }
    // Column 0, negative columns and columns past 23 give an empty string.
    if (col < kFirstValueCol || col > kWaveDataCols) return QString();
    const int i = col - kFirstValueCol;
    const Formats f = FormatsOf(col);
    switch (row.kind[i]) {
        // Numbers use the user's number locale, so the decimal separator follows that setting.
        case WaveCell::Full: return QString::fromStdString(Format(row.value[i], f.full, UserNumberLocale()));
        case WaveCell::Short:
            return QStringLiteral("[") + QString::fromStdString(Format(row.value[i], f.shrt, UserNumberLocale())) +
                   QStringLiteral("]");
        case WaveCell::Blank: return QStringLiteral(" ");
        case WaveCell::Missing: return QStringLiteral("---");
    }
    return QString();
}

void WaveDataTable::Fill(int count, const std::function<GlassRecord(int)>& glassAt, const AnalysisWavelengths& lines,
                         const NormalLineGlasses& reference) {
    m_rows.clear();
    // A negative count reserves nothing, and the loop then runs zero times.
    m_rows.reserve(static_cast<std::size_t>(std::max(count, 0)));
    WaveDataRow row;
    for (int pos = 1; pos <= count; ++pos)
        if (MakeWaveDataRow(pos, glassAt(pos), lines, reference, row)) m_rows.push_back(std::move(row));
    m_order.resize(m_rows.size());
    // Sets the starting order to the identity, so row r shows m_rows[r-1] until a Sort.
    for (std::size_t i = 0; i < m_order.size(); ++i) m_order[i] = static_cast<int>(i);
}

QStringList WaveDataTable::RowTexts(int r) const {
    QStringList cells;
    // A place outside 1..Rows() gives an empty list rather than indexing past m_order.
    if (r < 1 || r > Rows()) return cells;
    const WaveDataRow& row = ShownRow(r);
    cells.reserve(kWaveDataCols);
    for (int c = 1; c <= kWaveDataCols; ++c) cells << WaveDataCellText(row, c);
    return cells;
}

// A column outside 1..23 leaves the order unchanged.
void WaveDataTable::Sort(int col, bool ascending) {
    if (col < 1 || col > kWaveDataCols) return;
    // Ties keep selection order: the rows' own order is the last key.
    std::sort(m_order.begin(), m_order.end(), [&](int ia, int ib) {
        const WaveDataRow& a = m_rows[ia];
        const WaveDataRow& b = m_rows[ib];
        int c = 0;
        if (col == 1) {
            c = a.position < b.position ? -1 : (a.position > b.position ? 1 : 0);
        } else if (col <= 4) {
            const QString& ta = col == 2 ? a.name : (col == 3 ? a.source : a.status);
            const QString& tb = col == 2 ? b.name : (col == 3 ? b.source : b.status);
            const bool ea = ta.trimmed().isEmpty(), eb = tb.trimmed().isEmpty();
            // A blank text sorts after a nonblank one before the direction is applied, so blanks
            // stay last in both orders.
            if (ea != eb) return eb;
            if (!ea) c = QString::compare(ta, tb, Qt::CaseInsensitive);
        } else {
            const int i = col - kFirstValueCol;
            const bool na = a.kind[i] == WaveCell::Full || a.kind[i] == WaveCell::Short;
            const bool nb = b.kind[i] == WaveCell::Full || b.kind[i] == WaveCell::Short;
            // A numeric cell (full or bracketed) sorts before a blank or "---" one in both
            // directions.
            if (na != nb) return na;
            if (na) c = a.value[i] < b.value[i] ? -1 : (a.value[i] > b.value[i] ? 1 : 0);
        }
        if (c != 0) return ascending ? c < 0 : c > 0;
        // Ties fall back to the row's index in m_rows, which is selection order. This keeps the
        // comparison a strict ordering that std::sort can use.
        return ia < ib;
    });
}

}  // namespace orv
