/*
 * Builds and reads the five comparison lists held in one process-wide state. LoadComparisonLists
 * resets that state, clones the caller's record set and looks up the six entry columns once. It
 * then files each row by position as ECO or non-ECO, and as obsolete or not obsolete; the list of
 * all glasses is only a row count. Every reader maps a list position to a row through RowOf and
 * builds a ComparisonGlass from the clone only when asked. Readers therefore see empty lists until
 * a load, and a new load replaces everything.
 */
#include "equivalents/ComparisonLists.h"

#include <stdexcept>

#include "catalogue/schema/CatalogueSchema.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

// The columns of an entry, in the order of ComparisonListsState::columns.
constexpr std::array<std::string_view, 6> kEntryColumns{col::GlassName, col::Source, col::GlassID,
                                                        col::nd,        col::Vd,     col::GlassCode};
// Indices into kEntryColumns and ComparisonListsState::columns; both must keep this order.
enum EntryColumn { kName, kSource, kId, kNd, kVd, kCode };

// A shared Null returned by reference for absent columns, so callers can bind a const reference
// without a temporary.
const FieldValue& NullValue() {
    static const FieldValue null;
    return null;
}

std::string TextOf(const FieldValue& v) { return v.IsNull() ? std::string() : v.ToText(); }
// NumberOr gives 0 as the fallback, and the cast truncates toward zero, so 1234.9 becomes 1234.
std::int32_t WholeOf(const FieldValue& v) { return static_cast<std::int32_t>(v.NumberOr(0.0)); }
float SingleOf(const FieldValue& v) { return static_cast<float>(v.NumberOr(0.0)); }

// An entry from the values of its six columns, value(k) giving column k of kEntryColumns.
template <class Value>
ComparisonGlass EntryOf(Value&& value) {
    // The same template serves the held rows and a live record set's current row, so both map the
    // six columns identically.
    ComparisonGlass g;
    g.GlassName = TextOf(value(kName));
    g.Source = TextOf(value(kSource));
    g.GlassID = WholeOf(value(kId));
    g.nd = SingleOf(value(kNd));
    g.Vd = SingleOf(value(kVd));
    g.GlassCode = WholeOf(value(kCode));
    return g;
}

// The 0-based row of each position of a list.
std::int32_t RowOf(const ComparisonListsState& s, GlassList list, std::size_t index) {
    // The list of all glasses has no position vector: position i is row i.
    if (list == GlassList::All) return static_cast<std::int32_t>(index);
    // GlassList values 1 .. 4 map to positions 0 .. 3, so the enum order must match the positions
    // array.
    return s.positions[static_cast<std::size_t>(list) - 1][index];
}

// A column of a held row; Null for a column the rows lack.
const FieldValue& HeldValue(const ComparisonListsState& s, std::int32_t row, EntryColumn column) {
    const int ordinal = s.columns[column];
    return ordinal < 0 ? NullValue() : s.rows.ValueAt(row, ordinal);
}

ComparisonGlass HeldEntry(const ComparisonListsState& s, std::int32_t row) {
    return EntryOf([&](int k) -> const FieldValue& { return HeldValue(s, row, static_cast<EntryColumn>(k)); });
}

// Every value of the column at an ordinal of the rows, or Nulls for -1 (a column they lack).
std::vector<FieldValue> ColumnAt(const Recordset& rows, int ordinal) {
    std::vector<FieldValue> values;
    // Filled with Nulls up to the row count, so the load loop can index every row even when the
    // column is missing.
    if (ordinal < 0)
        values.resize(static_cast<std::size_t>(rows.RecordCount()));
    else
        rows.ReadColumn(ordinal, values);
    return values;
}

}  // namespace

// A function-local static, built on first use and shared by every function here.
ComparisonListsState& TheComparisonListsState() {
    static ComparisonListsState state;
    return state;
}

void ResetComparisonLists() { TheComparisonListsState() = ComparisonListsState{}; }

ComparisonGlass ReadComparisonGlass(const Recordset& recordset) {
    return EntryOf([&](int k) -> const FieldValue& {
        const int ordinal = recordset.FieldOrdinal(kEntryColumns[static_cast<std::size_t>(k)]);
        return ordinal < 0 ? NullValue() : recordset.Field(ordinal);
    });
}

void LoadComparisonLists(const Recordset& recordset) {
    ResetComparisonLists();
    ComparisonListsState& s = TheComparisonListsState();
    // A clone, so the caller's cursor does not move.
    s.rows = recordset.Clone();
    for (std::size_t k = 0; k < kEntryColumns.size(); ++k) s.columns[k] = s.rows.FieldOrdinal(kEntryColumns[k]);
    const std::vector<FieldValue> eco = ColumnAt(s.rows, s.rows.FieldOrdinal(col::StatusECO));
    const std::vector<FieldValue> status = ColumnAt(s.rows, s.rows.FieldOrdinal(col::Status));
    // The row count is the column's length, which ColumnAt fills with one value per row.
    s.allCount = static_cast<std::int32_t>(eco.size());
    // The binding follows the enum order Eco, NonEco, Obsolete, NonObsolete.
    auto& [ecoList, nonEcoList, obsoleteList, nonObsoleteList] = s.positions;
    for (std::int32_t row = 0; row < s.allCount; ++row) {
        const FieldValue& e = eco[static_cast<std::size_t>(row)];
        // A Null or non-numeric StatusECO files the row as non-ECO; only a non-zero number is ECO.
        const bool isEco = !e.IsNull() && e.IsNumeric() && e.ToDouble() != 0.0;
        (isEco ? ecoList : nonEcoList).push_back(row);
        const FieldValue& st = status[static_cast<std::size_t>(row)];
        // Only the exact text "O" is obsolete; "o", " O" or a number land in the non-obsolete
        // list.
        const bool obsolete = st.IsText() && st.TextView() == "O";
        (obsolete ? obsoleteList : nonObsoleteList).push_back(row);
    }
    // The lists are only read after loading, so spare capacity is released.
    for (auto& list : s.positions) list.shrink_to_fit();
}

std::int32_t ListCount(GlassList list) {
    const ComparisonListsState& s = TheComparisonListsState();
    if (list == GlassList::All) return s.allCount;
    return static_cast<std::int32_t>(s.positions[static_cast<std::size_t>(list) - 1].size());
}

ComparisonGlass ListEntry(GlassList list, std::int32_t position) {
    // Positions are 1-based; 0 or anything past the count throws.
    if (position < 1 || position > ListCount(list)) throw std::out_of_range("no comparison glass at this position");
    const ComparisonListsState& s = TheComparisonListsState();
    return HeldEntry(s, RowOf(s, list, static_cast<std::size_t>(position - 1)));
}

void ForEachListEntry(GlassList list, const std::function<void(const ComparisonGlass&)>& visit) {
    const ComparisonListsState& s = TheComparisonListsState();
    const auto count = static_cast<std::size_t>(ListCount(list));
    for (std::size_t i = 0; i < count; ++i) visit(HeldEntry(s, RowOf(s, list, i)));
}

std::int32_t FindInList(GlassList list, const std::string& text) {
    const std::string wanted = Trim(UCase(text));
    if (wanted.empty()) return -1;
    const ComparisonListsState& s = TheComparisonListsState();
    const auto count = static_cast<std::size_t>(ListCount(list));
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t row = RowOf(s, list, i);
        // Whole characters on both sides, so a byte prefix is a character prefix.
        if (Trim(UCase(TextOf(HeldValue(s, row, kName)))).starts_with(wanted)) return WholeOf(HeldValue(s, row, kId));
    }
    return -1;
}

std::int32_t PositionOfGlass(GlassList list, std::int32_t glassId) {
    const ComparisonListsState& s = TheComparisonListsState();
    const auto count = static_cast<std::size_t>(ListCount(list));
    for (std::size_t i = 0; i < count; ++i)
        if (WholeOf(HeldValue(s, RowOf(s, list, i), kId)) == glassId) return static_cast<std::int32_t>(i + 1);
    // 0 means not found, since positions start at 1; for a repeated GlassID the first position is
    // returned.
    return 0;
}

}  // namespace orv
