#pragma once
// Internal to the catalogue core: what the glass cache keeps of every row of a record set over
// GlassData, read a whole column at a time rather than a field at a time, with every required
// column of the row reader checked by the same rules.
//
// A row that this reading cannot take as it stands (a required value that is Null, no number or
// out of range, a number where a text is read, an identifier outside 1 .. the highest GlassID)
// is marked to be read through the row reader, which raises as it does for any row. The texts are
// views into the values read (a short text is held in its value, a longer one in the record
// set's rows): the record set stays open while they are used.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>
#include "catalogue/GlassRecord.h"
#include "platform/db/FieldValue.h"

namespace orv {

class Recordset;
struct GlassColumns;

class GlassCacheRows {
public:
    GlassCacheRows(const Recordset& recordset, const GlassColumns& columns, std::int32_t highestGlassId);
    // The rows' texts point into the values held here.
    GlassCacheRows(const GlassCacheRows&) = delete;
    GlassCacheRows& operator=(const GlassCacheRows&) = delete;

    std::size_t Count() const { return m_rows.size(); }
    // True when the row at that position must be read through the row reader.
    bool NeedsRowRead(std::size_t position) const { return m_rows[position].rowRead; }
    // For a row read here: its GlassID, and the fields the cache keeps and derives from
    // (identifier, name, maker, formula code, C1 .. C12, colour code, index range) into the glass,
    // as the row reader reads them; the glass's other fields stay as they are.
    std::int32_t GlassId(std::size_t position) const { return m_rows[position].glassId; }
    void Fill(std::size_t position, GlassRecord& glass) const;

    // What is kept of a row while the columns are read.
    struct Row {
        std::array<double, 12> C{};
        float IndexWvMin = 0.0f;
        float IndexWvMax = 0.0f;
        std::int32_t glassId = 0;
        bool rowRead = false;
        std::string_view name, source, polyType, colourCode;
    };

private:
    std::vector<Row> m_rows;
    // The values of the text columns read: name, maker, formula code, colour code.
    std::array<std::vector<FieldValue>, 4> m_texts;
};

}  // namespace orv
