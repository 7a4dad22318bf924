#include "equivalents/ComparisonLists.h"

#include <stdexcept>

#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

std::vector<ComparisonGlass>& Of(GlassList list) {
    return ComparisonLists().lists[static_cast<std::size_t>(list)];
}

std::string TextOf(const FieldValue& v) { return v.IsNull() ? std::string() : v.ToText(); }

// A column that an older catalogue may lack reads as Null.
const FieldValue& FieldOrNull(const Recordset& rows, std::string_view name) {
    static const FieldValue null;
    const int ordinal = rows.FieldOrdinal(name);
    return ordinal < 0 ? null : rows.Field(ordinal);
}

}  // namespace

ComparisonListsState& ComparisonLists() {
    static ComparisonListsState state;
    return state;
}

void ResetComparisonLists() { ComparisonLists() = ComparisonListsState{}; }

ComparisonGlass ReadComparisonGlass(const Recordset& recordset) {
    ComparisonGlass g;
    g.GlassName = TextOf(FieldOrNull(recordset, col::GlassName));
    g.Source = TextOf(FieldOrNull(recordset, col::Source));
    g.GlassID = static_cast<std::int32_t>(FieldOrNull(recordset, col::GlassID).NumberOr(0.0));
    g.nd = static_cast<float>(FieldOrNull(recordset, col::nd).NumberOr(0.0));
    g.Vd = static_cast<float>(FieldOrNull(recordset, col::Vd).NumberOr(0.0));
    g.GlassCode = static_cast<std::int32_t>(FieldOrNull(recordset, col::GlassCode).NumberOr(0.0));
    return g;
}

void LoadComparisonLists(const Recordset& recordset) {
    ResetComparisonLists();
    Recordset rows = recordset.Clone();
    if (rows.RecordCount() == 0) return;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const ComparisonGlass g = ReadComparisonGlass(rows);
        Of(GlassList::All).push_back(g);
        const FieldValue& eco = FieldOrNull(rows, col::StatusECO);
        const bool isEco = !eco.IsNull() && eco.IsNumeric() && eco.ToDouble() != 0.0;
        Of(isEco ? GlassList::Eco : GlassList::NonEco).push_back(g);
        const FieldValue& status = FieldOrNull(rows, col::Status);
        const bool obsolete = status.IsText() && status.TextView() == "O";
        Of(obsolete ? GlassList::Obsolete : GlassList::NonObsolete).push_back(g);
    }
}

std::int32_t ListCount(GlassList list) { return static_cast<std::int32_t>(Of(list).size()); }

ComparisonGlass ListEntry(GlassList list, std::int32_t position) {
    const auto& entries = Of(list);
    if (position < 1 || position > static_cast<std::int32_t>(entries.size()))
        throw std::out_of_range("no comparison glass at this position");
    return entries[static_cast<std::size_t>(position - 1)];
}

std::int32_t FindInList(GlassList list, const std::string& text) {
    const std::string wanted = Trim(UCase(text));
    if (wanted.empty()) return -1;
    for (const ComparisonGlass& g : Of(list)) {
        // Whole characters on both sides, so a byte prefix is a character prefix.
        if (Trim(UCase(g.GlassName)).starts_with(wanted)) return g.GlassID;
    }
    return -1;
}

std::int32_t PositionOfGlass(GlassList list, std::int32_t glassId) {
    const auto& entries = Of(list);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].GlassID == glassId) return static_cast<std::int32_t>(i + 1);
    return 0;
}

}  // namespace orv
