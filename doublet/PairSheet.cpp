/*
 * Binds pair-list columns to a record set and turns its rows into cell texts. The constructor
 * resolves each column's field name to an ordinal once, so Row only indexes values; a field the
 * set lacks keeps -1 and reads as an empty cell. The sheet holds a pointer to the caller's record
 * set, which must outlive it.
 */
#include "doublet/PairSheet.h"

#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Recordset.h"

namespace orv {

std::vector<PairColumn> FixedPairColumns() {
    const ColumnFormat text{CellKind::StaticText, 0, HAlign::Right};
    return {
        {col::GlassID, {CellKind::Integer, 0, HAlign::Default}, QString(), true},
        {col::GlassName, text, QStringLiteral("Glass"), false},
        {col::GlassCode, {CellKind::Float, 0, HAlign::Default}, QStringLiteral("Code"), false},
        {col::Source, text, QStringLiteral("Supplier"), false},
    };
}

// Searches linearly from row 0, so when two rows carry the same GlassID the first wins. A result
// without a GlassID column gives -1.
long PairRowOfGlass(const Recordset& rows, std::int32_t glassId) {
    const int idColumn = rows.FieldOrdinal(col::GlassID);
    if (idColumn < 0) return -1;
    const long count = rows.RecordCount();
    for (long r = 0; r < count; ++r) {
        const FieldValue& id = rows.ValueAt(r, idColumn);
        if (!id.IsNull() && id.ToInteger() == glassId) return r;
    }
    return -1;
}

PairSheetRows::PairSheetRows(const Recordset& rows, std::vector<PairColumn> columns)
    : m_rows(&rows), m_columns(std::move(columns)) {
    m_ordinals.reserve(m_columns.size());
    for (const PairColumn& c : m_columns) m_ordinals.push_back(rows.FieldOrdinal(c.field));
}

long PairSheetRows::RowCount() const { return m_rows ? m_rows->RecordCount() : 0; }

QStringList PairSheetRows::Row(int r) const {
    QStringList texts;
    // Grid row 0 holds the headings, so grid row r reads record r - 1.
    if (!m_rows || r < 1 || r > RowCount()) return texts;
    texts.reserve(static_cast<qsizetype>(m_ordinals.size()));
    for (const int ordinal : m_ordinals)
        texts.push_back(ordinal < 0 ? QString() : StoredText(m_rows->ValueAt(r - 1, ordinal)));
    return texts;
}

}  // namespace orv
