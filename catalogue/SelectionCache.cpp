#include "catalogue/SelectionCache.h"
#include <charconv>
#include <limits>
#include <optional>
#include <vector>
#include "catalogue/CatalogueState.h"
#include "catalogue/DerivedValues.h"
#include "catalogue/GlassCacheRows.h"
#include "catalogue/GlassRowColumns.h"
#include "catalogue/Reporting.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

Recordset& SelectionRecordset() { return SelectionControl().GetRecordset(); }

std::int32_t CountToInt32(long n) {
    if (n > std::numeric_limits<std::int32_t>::max()) RuntimeError::Raise(err::Overflow);
    return static_cast<std::int32_t>(n);
}

std::int32_t GlassIdOf(const FieldValue& value) {
    const std::int64_t id = value.ToInteger();
    if (id < std::numeric_limits<std::int32_t>::min() || id > std::numeric_limits<std::int32_t>::max())
        RuntimeError::Raise(err::Overflow);
    return static_cast<std::int32_t>(id);
}

// A whole number with an optional sign, blanks around it allowed; nothing else.
std::optional<std::int32_t> ParseGlassId(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::int32_t id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return id;
}

// Sets a flag or counter back however the enclosing call ends.
template <class T>
class RestoreOnExit {
public:
    RestoreOnExit(T& target, T value) : m_target(target), m_value(value) {}
    ~RestoreOnExit() { m_target = m_value; }
    RestoreOnExit(const RestoreOnExit&) = delete;
    RestoreOnExit& operator=(const RestoreOnExit&) = delete;

private:
    T& m_target;
    T m_value;
};

// Adds every row of the copy, from its first, to the combo box: the name as text, the
// identifier as item data. The two columns are read whole and the items handed over in one step;
// a row that cannot be read stops the fill with the rows before it added.
void FillFrom(Recordset& copy, GlassComboList& combo) {
    GlassComboItems items;
    try {
        copy.MoveFirst();
        const int name = copy.FieldOrdinal(col::GlassName);
        const int id = copy.FieldOrdinal(col::GlassID);
        std::vector<FieldValue> names, ids;
        copy.ReadColumn(name, names);
        if (id >= 0) copy.ReadColumn(id, ids);
        items.Reserve(names.size(), names.size() * 12);
        for (std::size_t row = 0; row < names.size(); ++row) {
            const FieldValue& nameValue = names[row];
            if (nameValue.IsNull()) throw DbError(dberr::InvalidUseOfNull, "Invalid use of Null");
            // A record set without the column fails on its first row, as a field read does.
            const std::int32_t glassId = GlassIdOf(id >= 0 ? ids[row] : copy.Field(id));
            if (nameValue.IsText()) items.Add(nameValue.TextView(), glassId);
            else items.Add(nameValue.ToText(), glassId);
        }
    } catch (...) {
        combo.AddItems(items);
        throw;
    }
    combo.AddItems(items);
}

void ShowMessage(const std::string& text) {
    const MessageSink& sink = TheCatalogueState().messageSink;
    if (sink) sink(text);
}

}  // namespace

void LoadGlassCache(const Recordset& recordset) {
    CatalogueState& state = TheCatalogueState();
    Recordset copy = recordset.Clone();
    copy.MoveLast();
    const std::int32_t n = CountToInt32(copy.RecordCount());
    state.glassCache.Reset(n);
    state.glassIdIndex.Reset(state.highestGlassId);
    copy.MoveFirst();
    const GlassColumns columns(copy);
    state.glassCache.AttachRows(copy, columns);
    ReportOncePerGlass scope;
    // The kept columns are read a column at a time; a row they cannot take as it stands is read
    // through the row reader, which raises where the row cannot be read.
    const GlassCacheRows rows(copy, columns, state.highestGlassId);
    // Each row is read into the same record (its texts keep their room); the cache keeps the
    // glass's identifier, its row and what is derived from it.
    GlassRecord glass;
    for (std::size_t row = 0; row < rows.Count(); ++row) {
        const auto pos = static_cast<std::int32_t>(row + 1);
        if (!rows.NeedsRowRead(row)) {
            const std::int32_t id = rows.GlassId(row);
            state.glassCache.SetGlassId(pos, id);
            state.glassIdIndex.Set(id, pos);
            rows.Fill(row, glass);
        } else {
            copy.SetAbsolutePosition(static_cast<long>(row));
            // The identifier and its index entry first: an identifier the map cannot hold stops
            // the load before the rest of the row is read.
            const std::int32_t id = GlassIdOf(copy.Field(columns.GlassID));
            state.glassCache.SetGlassId(pos, id);
            state.glassIdIndex.Set(id, pos);
            try {
                ReadGlassColumns(copy, columns, glass);
            } catch (...) {
                // The glass keeps the columns read before the one that failed.
                GlassRecord partial;
                partial.GlassID = id;
                partial.CachePos = pos;
                try {
                    ReadGlassColumns(copy, columns, partial);
                } catch (...) {
                }
                state.glassCache.HoldPartial(pos, std::move(partial));
                throw;
            }
        }
        ComputeFixedLineValues(glass);
        state.glassCache.SetLoaded(pos, static_cast<long>(row), glass);
    }
}

void RecomputeAllGlasses() {
    CatalogueState& state = TheCatalogueState();
    ReportOncePerGlass scope;
    ComputeDispersionProperties(state.referenceGlasses[0], true);
    ComputeDispersionProperties(state.referenceGlasses[1], true);
    state.glassCache.RecomputeFirst(GetSelectionCount(), [](GlassRecord& glass) { ComputeDispersionProperties(glass, false); });
    ComputeDispersionProperties(state.currentGlass, false);
    for (GlassRecord& tagged : state.taggedGlasses) {
        if (!tagged.GlassName.empty()) ComputeDispersionProperties(tagged, false);
    }
}

std::int32_t GetSelectionCount() { return TheCatalogueState().selectionSize; }

std::int32_t SetSelectionCount() {
    const std::int32_t n = SelectionCount();
    TheCatalogueState().selectionSize = n;
    return n;
}

std::int32_t GetCatalogueCount() { return TheCatalogueState().catalogueCount; }

std::int32_t GetHighestGlassId() { return TheCatalogueState().highestGlassId; }

std::int32_t GlassIdIndex(int glassId) { return TheCatalogueState().glassIdIndex[glassId]; }

std::int32_t CachePositionOfGlass(std::int32_t glassId) {
    if (glassId < 1 || glassId > GetHighestGlassId()) return 0;
    try {
        return GlassIdIndex(glassId);
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t CurrentGlassCachePosition() {
    try {
        if (!TheCatalogueState().data1) return 0;
        const Recordset& rs = SelectionControl().GetRecordset();
        if (rs.IsEOF() || rs.IsBOF()) return 0;
        const double id = rs.Field("GlassID").NumberOr(0.0);
        if (id < 1 || id > GetHighestGlassId()) return 0;
        return GlassIdIndex(static_cast<int>(id));
    } catch (const std::exception&) {
        return 0;
    }
}

bool IsSelectionEmpty() {
    const DataControl* data1 = TheCatalogueState().data1;
    if (data1 == nullptr || !data1->HasRecordset()) return true;
    try {
        Recordset copy = data1->GetRecordset().Clone();
        copy.MoveLast();
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

bool HasWildcard(std::string_view text) { return text.find_first_of("*?#") != std::string_view::npos; }

void SetDoubletPairsValid(bool valid) { TheCatalogueState().doubletPairsValid = valid; }

bool GetDoubletPairsValid() { return TheCatalogueState().doubletPairsValid; }

void GoToGlassId(std::string_view idText) {
    CatalogueState& state = TheCatalogueState();
    if (++state.goToGlassIdDepth >= 2) {
        state.goToGlassIdDepth = 0;
        return;
    }
    RestoreOnExit<int> resetDepth(state.goToGlassIdDepth, 0);
    const std::optional<std::int32_t> id = ParseGlassId(idText);
    bool found = false;
    if (id) found = MoveToGlass(SelectionRecordset(), *id);
    if (!found) ShowMessage("no match");
}

long SelectionRowOfGlass(const Recordset& rows, std::int32_t glassId) {
    const CatalogueState& state = TheCatalogueState();
    if (glassId < 1 || glassId > state.highestGlassId) return -1;
    const std::int32_t pos = state.glassIdIndex[glassId];
    const int idColumn = rows.FieldOrdinal(col::GlassID);
    if (pos < 1 || pos > state.glassCache.Count() || idColumn < 0) return -1;
    const long row = state.glassCache.RecordsetPosition(pos);
    if (row < 0 || row >= rows.RecordCount()) return -1;
    const FieldValue& id = rows.ValueAt(row, idColumn);
    return !id.IsNull() && id.ToInteger() == glassId ? row : -1;
}

bool MoveToGlass(Recordset& rows, std::int32_t glassId) {
    const long row = SelectionRowOfGlass(rows, glassId);
    if (row >= 0) {
        rows.SetAbsolutePosition(row);
        return true;
    }
    return rows.FindFirst(find::FieldEquals(col::GlassID, FieldValue(static_cast<long long>(glassId))));
}

bool GoToGlassInSelection(std::int32_t glassId) {
    const CatalogueState& state = TheCatalogueState();
    if (glassId < 1 || glassId > state.highestGlassId) return false;
    const std::int32_t pos = state.glassIdIndex[glassId];
    if (pos < 1 || pos > state.glassCache.Count()) return false;
    return MoveToGlass(SelectionRecordset(), glassId);
}

void FillCurrentGlassCombo(GlassComboList& combo, const Recordset& recordset) {
    CatalogueState& state = TheCatalogueState();
    state.comboRefilling = true;
    RestoreOnExit<bool> clearFlag(state.comboRefilling, false);
    Recordset copy = recordset.Clone();
    combo.Clear();
    FillFrom(copy, combo);
}

void FillOtherGlassCombo(GlassComboList& combo, const Recordset* recordset) {
    CatalogueState& state = TheCatalogueState();
    state.comboRefilling = true;
    RestoreOnExit<bool> clearFlag(state.comboRefilling, false);
    std::optional<Recordset> copy;
    try {
        if (recordset == nullptr) return;
        copy.emplace(recordset->Clone());
        combo.Clear();
    } catch (const std::exception&) {
        return;
    }
    FillFrom(*copy, combo);
}

void FindHighestGlassId() {
    CatalogueState& state = TheCatalogueState();
    state.highestGlassId = 0;
    // One row from the engine rather than every identifier; an empty table gives Null, so 0 stays.
    const std::string table(GlassDataTable().name);
    const Recordset highest = CatalogueDatabase().OpenRecordset("SELECT MAX(GlassID) FROM " + table,
                                                                RecordsetType::Dynaset, {table});
    const FieldValue& id = highest.ValueAt(0, 0);
    if (!id.IsNull()) state.highestGlassId = GlassIdOf(id);
}

std::int32_t SelectionCount() {
    Recordset copy = SelectionRecordset().Clone();
    copy.MoveLast();
    return CountToInt32(copy.RecordCount());
}

}  // namespace orv
