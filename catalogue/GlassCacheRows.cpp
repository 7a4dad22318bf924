#include "catalogue/GlassCacheRows.h"
#include <algorithm>
#include "catalogue/GlassRowColumns.h"
#include "catalogue/schema/GlassRowRules.h"
#include "platform/db/Recordset.h"

namespace orv {

namespace {

// Blanks (spaces only) off both ends, as Trim does.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One column of every row at a time, into values reused from column to column.
class ColumnReader {
public:
    ColumnReader(const Recordset& recordset, std::vector<GlassCacheRows::Row>& rows)
        : m_recordset(recordset), m_rows(rows) {}

    // Calls take(row, value) for every row; a column the record set lacks reads as Null. The
    // values are read into `values` (by default into values reused for the next column).
    template <class Take>
    void Each(int ordinal, Take&& take, std::vector<FieldValue>* values = nullptr) {
        if (ordinal < 0) {
            const FieldValue null;
            for (auto& row : m_rows) take(row, null);
            return;
        }
        std::vector<FieldValue>& read = values ? *values : m_values;
        m_recordset.ReadColumn(ordinal, read);
        for (std::size_t k = 0; k < m_rows.size(); ++k) take(m_rows[k], read[k]);
    }

    // A required column the cache does not keep: only checked by its conversion.
    template <class T>
    void Check(int ordinal, ValueFault (*read)(const FieldValue&, T&)) {
        Each(ordinal, [read](GlassCacheRows::Row& row, const FieldValue& value) {
            T v{};
            if (read(value, v) != ValueFault::None) row.rowRead = true;
        });
    }

private:
    const Recordset& m_recordset;
    std::vector<GlassCacheRows::Row>& m_rows;
    std::vector<FieldValue> m_values;
};

}  // namespace

GlassCacheRows::GlassCacheRows(const Recordset& recordset, const GlassColumns& col, std::int32_t highestGlassId)
    : m_rows(static_cast<std::size_t>(recordset.RecordCount())) {
    ColumnReader reader(recordset, m_rows);
    // The identifier as the map takes it: a whole number within 1 .. the highest GlassID.
    reader.Each(col.GlassID, [highestGlassId](Row& row, const FieldValue& value) {
        if (value.GetKind() == FieldValue::Kind::Integer && value.RawInteger() >= 1 && value.RawInteger() <= highestGlassId)
            row.glassId = static_cast<std::int32_t>(value.RawInteger());
        else
            row.rowRead = true;
    });
    // Required texts, kept as they are stored; a number there is left to the row reader's
    // conversion.
    auto text = [](std::string_view Row::*field) {
        return [field](Row& row, const FieldValue& value) {
            if (value.IsText()) row.*field = value.TextView();
            else row.rowRead = true;
        };
    };
    reader.Each(col.GlassName, text(&Row::name), &m_texts[0]);
    reader.Each(col.Source, text(&Row::source), &m_texts[1]);
    reader.Each(col.PolyType, text(&Row::polyType), &m_texts[2]);
    reader.Each(
        col.CC,
        [](Row& row, const FieldValue& value) {
            if (value.IsText()) row.colourCode = TrimBlanks(value.TextView());
            else if (!value.IsNull()) row.rowRead = true;
        },
        &m_texts[3]);
    // C1 .. C5 are required; C6 .. C12 read as 0 when missing or unreadable.
    for (std::size_t k = 0; k < 12; ++k) {
        reader.Each(col.C[k], [k](Row& row, const FieldValue& value) {
            double v = 0.0;
            if (ReadDouble(value, v) == ValueFault::None) row.C[k] = v;
            else if (k < 5) row.rowRead = true;
        });
    }
    auto single = [](float Row::*field) {
        return [field](Row& row, const FieldValue& value) {
            if (ReadSingle(value, row.*field) != ValueFault::None) row.rowRead = true;
        };
    };
    reader.Each(col.IndexWvMin, single(&Row::IndexWvMin));
    reader.Each(col.IndexWvMax, single(&Row::IndexWvMax));
    // The catalogue values only shown, compared and plotted are optional: a value that cannot be
    // read is missing, which the record's reading gives it.
    for (int ordinal : {col.nd, col.Vd}) reader.Check(ordinal, &ReadSingle);
}

void GlassCacheRows::Fill(std::size_t position, GlassRecord& glass) const {
    const Row& row = m_rows[position];
    glass.GlassID = row.glassId;
    glass.GlassName = row.name;
    glass.Source = row.source;
    glass.PolyType = row.polyType;
    std::copy(row.C.begin(), row.C.end(), glass.C.begin());
    glass.CC = row.colourCode;
    glass.IndexWvMin = row.IndexWvMin;
    glass.IndexWvMax = row.IndexWvMax;
}

}  // namespace orv
