/*
 * Turns the ticked column groups into a column layout and reads selection rows through it.
 * BuildSheetLayout appends the five fixed fields, then the fields of each ticked group in group
 * order, and records the 1-based column numbers of the transmittance, status, ECO and mould
 * columns. SelectionSheetRows resolves each column's field to a record-set ordinal once, in its
 * constructor. Row then reads each cell by ordinal and passes it through SelectionFillText, which
 * uses those recorded column numbers to choose a rule.
 */
#include "tables/SelectionSheet.h"

#include <cmath>

#include "platform/db/Recordset.h"

namespace orv {

namespace {

// A float cell with the given number of decimals and the default alignment.
ColumnFormat Number(int decimals) { return {CellKind::Float, decimals, HAlign::Default}; }
ColumnFormat RightText() { return {CellKind::StaticText, 0, HAlign::Right}; }

struct GroupField {
    const char* field;
    ColumnFormat format;
    const char* heading;  // nullptr: the field's own name
};

// The fields of each group in column order, with their formats; the fill flag is the group's.
const std::vector<GroupField>& GroupFields(int group) {
    // Built once, on the first call, and indexed by group 0 to 7. Each group's field count must
    // equal its kColumnGroupWidth entry, or the positions BuildSheetLayout records drift. Groups 6
    // and 7 bind the same fields and differ only in the thickness the fill rule applies.
    static const std::vector<GroupField> fields[kColumnGroups] = {
        {{"nd", Number(5), nullptr}, {"Vd", Number(2), nullptr}},
        {{"nF_nC", Number(6), nullptr}, {"PCs", Number(4), nullptr}, {"PdC", Number(4), nullptr},
         {"PgF", Number(4), nullptr}},
        {{"CR", RightText(), nullptr}, {"FR", RightText(), nullptr}, {"SR", RightText(), nullptr},
         {"AR", RightText(), nullptr}, {"PR", Number(1), nullptr}},
        {{"density", Number(2), nullptr}, {"EMod", Number(0), nullptr}, {"Poisson", Number(3), nullptr},
         {"Torsion", Number(2), nullptr}, {"Knoop", Number(0), nullptr}},
        {{"a3070", Number(1), nullptr}, {"a20300", Number(1), nullptr}, {"Tg", Number(0), nullptr},
         {"T1013", Number(0), nullptr}, {"T1076", Number(0), nullptr}, {"Cp", Number(3), nullptr},
         {"lambda", Number(3), nullptr}},
        {{"CC", RightText(), "ColorCode"}, {"Bubble", RightText(), "Bubble"}, {"Status", RightText(), "Status"},
         {"StatusECO", RightText(), "ECO"}, {"StatusMold", RightText(), "Moldable"}, {"Price", Number(1), "Price"}},
        {{"T250", Number(3), nullptr}, {"T300", Number(3), nullptr}, {"T350", Number(3), nullptr},
         {"T400", Number(3), nullptr}, {"T500", Number(3), nullptr}, {"T700", Number(3), nullptr},
         {"T1060", Number(3), nullptr}},
        {{"T250", Number(3), nullptr}, {"T300", Number(3), nullptr}, {"T350", Number(3), nullptr},
         {"T400", Number(3), nullptr}, {"T500", Number(3), nullptr}, {"T700", Number(3), nullptr},
         {"T1060", Number(3), nullptr}},
    };
    return fields[group];
}

// The fill flag is set for Chemical, Others, T[5mm] and T[25mm].
constexpr bool kGroupFill[kColumnGroups] = {false, false, true, false, false, true, true, true};

// A first column of 0 marks an unticked group, so no column ever falls within it.
bool Within(int col, int first, int last) { return first > 0 && col >= first && col <= last; }

// Only Null or an empty text counts as missing; a number never does.
bool IsMissing(const FieldValue& value) { return value.IsNull() || (value.IsText() && value.TextView().empty()); }

}  // namespace

SheetLayout BuildSheetLayout(const ColumnGroupTicks& ticked) {
    SheetLayout layout;
    for (const char* field : {"GlassID", "GlassName", "GlassCode", "Source", "SchottName"})
        layout.columns.push_back({field, false, ColumnFormat{}, QString()});
    // Group columns start right after the fixed five. With "Nd, Vd" and "Others" ticked, Others
    // starts at 8, so the status column is 10, ECO 11 and mould 12.
    int c = kFixedColumns + 1;
    for (int group = 0; group < kColumnGroups; ++group) {
        if (!ticked[group]) continue;
        // The offsets +2, +3 and +4 are the positions of Status, StatusECO and StatusMold in group
        // 5's field list.
        if (group == 5) {
            layout.statusCol = c + 2;
            layout.ecoCol = c + 3;
            layout.mouldCol = c + 4;
        } else if (group == 6) {
            // Each transmittance group covers seven columns, c to c + 6.
            layout.trans5First = c;
            layout.trans5Last = c + 6;
        } else if (group == 7) {
            layout.trans25First = c;
            layout.trans25Last = c + 6;
        }
        for (const GroupField& f : GroupFields(group))
            layout.columns.push_back(
                {f.field, kGroupFill[group], f.format, f.heading ? QString::fromLatin1(f.heading) : QString()});
        c += kColumnGroupWidth[group];
    }
    return layout;
}

std::optional<QString> SelectionFillText(const SheetLayout& layout, int col, const FieldValue& value) {
    // Out-of-range columns and columns without the fill flag get nullopt, so the stored value
    // shows.
    if (col < 1 || col > layout.MaxCols() || !layout.columns[col - 1].fill) return std::nullopt;
    const bool trans5 = Within(col, layout.trans5First, layout.trans5Last);
    if (trans5 || Within(col, layout.trans25First, layout.trans25Last)) {
        // The catalogue keeps a missing coefficient as Null; 0 is a clear glass (T = 1).
        if (value.IsNull()) return QStringLiteral("---");
        // A non-numeric value that is not Null, such as a text, keeps its stored form.
        if (!value.IsNumeric()) return std::nullopt;
        // The coefficient is narrowed to float before exp. For k = 0.01, d = 5 gives exp(-0.05) =
        // "0.951" and d = 25 gives "0.779".
        const float k = static_cast<float>(value.GetKind() == FieldValue::Kind::Integer
                                               ? static_cast<double>(value.RawInteger())
                                               : value.RawDouble());
        const double d = trans5 ? 5.0 : 25.0;
        return QString::number(std::exp(-d * static_cast<double>(k)), 'f', 3);
    }
    // Codes other than R, A and O, an empty text included, are returned unchanged, so the "---"
    // rule below never reaches this column.
    if (col == layout.statusCol) {
        const QString status = StoredText(value);
        if (status == QLatin1String("R")) return QStringLiteral("Recommend");
        if (status == QLatin1String("A")) return QStringLiteral("Available?");
        if (status == QLatin1String("O")) return QStringLiteral("Obsolete");
        return status;
    }
    if (col == layout.ecoCol || col == layout.mouldCol) {
        // A yes/no flag without a value is no "yes": it shows the missing mark.
        if (value.IsNull()) return QStringLiteral("---");
        // Only the text "0" reads as no; any other stored text, an empty one included, reads as
        // yes.
        const bool no = StoredText(value) == QLatin1String("0");
        if (col == layout.ecoCol) return no ? QStringLiteral("non-ECO") : QStringLiteral("ECO");
        return no ? QStringLiteral("non-Mold") : QStringLiteral("Moldable");
    }
    // The remaining filled columns (Chemical and the other Others fields) show "---" only when the
    // value is missing.
    if (IsMissing(value)) return QStringLiteral("---");
    return std::nullopt;
}

SelectionSheetRows::SelectionSheetRows(const Recordset& rows, SheetLayout layout)
    : m_rows(&rows), m_layout(std::move(layout)) {
    // m_ordinals runs parallel to the layout's columns. A negative ordinal marks a field the
    // record set lacks, and Heading and Row both test for it.
    m_ordinals.reserve(m_layout.columns.size());
    for (const SheetColumn& column : m_layout.columns) m_ordinals.push_back(rows.FieldOrdinal(column.field));
}

// With no bound record set, or a closed one, there are 0 rows, so Row returns an empty list.
long SelectionSheetRows::RowCount() const { return m_rows && m_rows->IsOpen() ? m_rows->RecordCount() : 0; }

QString SelectionSheetRows::Heading(int c) const {
    if (c < 1 || c > m_layout.MaxCols()) return QString();
    const SheetColumn& column = m_layout.columns[c - 1];
    if (!column.heading.isEmpty()) return column.heading;
    const int ordinal = m_ordinals[c - 1];
    // An unbound field falls back to the layout's own field name.
    return QString::fromStdString(ordinal >= 0 ? m_rows->FieldName(ordinal) : column.field);
}

QStringList SelectionSheetRows::Row(int r) const {
    QStringList cells;
    // r is 1-based; the record set is read at r - 1.
    if (r < 1 || r > RowCount()) return cells;
    const int cols = m_layout.MaxCols();
    cells.reserve(cols);
    for (int c = 1; c <= cols; ++c) {
        const int ordinal = m_ordinals[c - 1];
        // An unbound column still adds an empty cell, so every row has MaxCols cells.
        if (ordinal < 0) {
            cells.append(QString());
            continue;
        }
        const FieldValue& value = m_rows->ValueAt(r - 1, ordinal);
        std::optional<QString> filled = SelectionFillText(m_layout, c, value);
        cells.append(filled ? *std::move(filled) : StoredText(value));
    }
    return cells;
}

}  // namespace orv
