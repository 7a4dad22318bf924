/*
 * Keeps a compact per-position cache of loaded glasses, where each entry holds the glass
 * identifier, its row in a clone of the recordset and its derived values. The formula inputs and
 * the name, maker, formula and colour texts are packed into FormulaTexts. A full record is rebuilt
 * on demand by seeking the cloned rows (Build), unless a record is held, and a held record (from
 * HoldPartial or Hold) overrides its entry for every reader. Reset sizes and empties the cache
 * before SetLoaded fills slots, and AttachRows supplies the rows that Build reads. GlassIdMap maps
 * identifiers to positions and sorts itself lazily on the first lookup after an out-of-order Set.
 */
#include "catalogue/GlassCache.h"
#include <algorithm>
#include <limits>
#include <stdexcept>
#include "catalogue/GlassRowColumns.h"
#include "catalogue/schema/GlassRowRules.h"

namespace orv {

// Only the derived values are copied, so an entry need not keep the whole record; CopyTo writes
// back exactly this set, and the two lists must stay in step.
DerivedGlassValues DerivedGlassValues::Of(const GlassRecord& g) {
    DerivedGlassValues d;
    d.PFd = g.PFd;
    d.P0 = g.P0;
    d.P1 = g.P1;
    d.P2 = g.P2;
    d.P3 = g.P3;
    d.dP0 = g.dP0;
    d.dP1 = g.dP1;
    d.dP2 = g.dP2;
    d.dP3 = g.dP3;
    d.nMid = g.nMid;
    d.VAnalysis = g.VAnalysis;
    d.WithinData = g.WithinData;
    return d;
}

void DerivedGlassValues::CopyTo(GlassRecord& g) const {
    g.PFd = PFd;
    g.P0 = P0;
    g.P1 = P1;
    g.P2 = P2;
    g.P3 = P3;
    g.dP0 = dP0;
    g.dP1 = dP1;
    g.dP2 = dP2;
    g.dP3 = dP3;
    g.nMid = nMid;
    g.VAnalysis = VAnalysis;
    g.WithinData = WithinData;
}

GlassCache::GlassCache() = default;
GlassCache::GlassCache(GlassCache&&) noexcept = default;
GlassCache& GlassCache::operator=(GlassCache&&) noexcept = default;
GlassCache::~GlassCache() = default;

// ---- GlassCache::FormulaTexts ----

std::uint32_t GlassCache::FormulaTexts::Add(std::string_view text) {
    // Each text costs a 4-byte length prefix plus its bytes, and every offset and length must fit
    // in 32 bits.
    if (m_bytes.size() + sizeof(std::uint32_t) + text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("The glasses' texts are too large to hold.");
    // The handle is the byte offset of the length prefix.
    const auto handle = static_cast<std::uint32_t>(m_bytes.size());
    const auto n = static_cast<std::uint32_t>(text.size());
    m_bytes.resize(m_bytes.size() + sizeof n + text.size());
    std::memcpy(m_bytes.data() + handle, &n, sizeof n);
    if (n != 0) std::memcpy(m_bytes.data() + handle + sizeof n, text.data(), text.size());
    return handle;
}

std::uint32_t GlassCache::FormulaTexts::AddRepeated(std::string_view text) {
    // A hash of the text's bytes picks one of kRecent slots for the lookup.
    std::size_t hash = 1469598103934665603ull;
    for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    std::uint32_t& recent = m_recent[hash % kRecent];
    // Each slot stores handle + 1, so 0 marks an empty slot even though 0 is a valid offset. A hit
    // reuses the earlier handle; a different text in the same slot is simply replaced.
    if (recent != 0 && Get(recent - 1) == text) return recent - 1;
    const std::uint32_t handle = Add(text);
    recent = handle + 1;
    return handle;
}

void GlassCache::FormulaTexts::Clear() {
    // Swapping with an empty vector releases the storage, which clear alone would keep.
    std::vector<char>().swap(m_bytes);
    m_recent.fill(0);
}

// ---- GlassCache ----

void GlassCache::Reset(int n) {
    // A negative count gives an empty cache, and shrink_to_fit drops the capacity left by a larger
    // earlier load.
    m_entries.assign(static_cast<std::size_t>(n < 0 ? 0 : n), Entry{});
    m_entries.shrink_to_fit();
    // m_formulas is sized again on the first SetLoaded.
    std::vector<FormulaInputs>().swap(m_formulas);
    m_formulaTexts.Clear();
    m_held.clear();
    // With no rows attached, Build gives empty records until AttachRows is called.
    m_rows.reset();
    m_columns.reset();
}

void GlassCache::AttachRows(const Recordset& recordset, const GlassColumns& columns) {
    // The cache keeps its own clone of the recordset, and Build seeks that clone.
    m_rows.emplace(recordset.Clone());
    m_columns = std::make_unique<GlassColumns>(columns);
}

void GlassCache::SetLoaded(int pos, long recordsetPosition, const GlassRecord& glass) {
    const std::size_t slot = Slot(pos);
    if (m_formulas.empty()) m_formulas.resize(m_entries.size());
    FormulaInputs& formula = m_formulas[slot];
    // Only as many coefficients as FormulaInputs holds are copied.
    std::copy_n(glass.C.begin(), formula.C.size(), formula.C.begin());
    formula.IndexWvMin = glass.IndexWvMin;
    formula.IndexWvMax = glass.IndexWvMax;
    // Names are added without the recent-text lookup; maker, formula and colour code go through
    // AddRepeated.
    formula.name = m_formulaTexts.Add(glass.GlassName);
    formula.source = m_formulaTexts.AddRepeated(glass.Source);
    formula.polyType = m_formulaTexts.AddRepeated(glass.PolyType);
    formula.colourCode = m_formulaTexts.AddRepeated(glass.CC);
    Entry& entry = m_entries[slot];
    // A negative row means the glass has no row, which Build and the name readers check.
    entry.row = static_cast<std::int32_t>(recordsetPosition);
    entry.derived = DerivedGlassValues::Of(glass);
}

void GlassCache::HoldPartial(int pos, GlassRecord glass) {
    Slot(pos);
    // Replaces any record already held at this position.
    m_held[pos] = std::make_unique<GlassRecord>(std::move(glass));
}

GlassRecord* GlassCache::Held(int pos) const {
    if (m_held.empty()) return nullptr;
    auto it = m_held.find(pos);
    return it == m_held.end() ? nullptr : it->second.get();
}

// The record of a glass the load read: its row's catalogue values (the coefficients C6 .. C12 may
// be Null, as the load allows), its identifier and position, and its derived values. A glass
// without a row (after Reset, or one the load stopped at) is an empty record with its identifier.
void GlassCache::Build(int pos, GlassRecord& glass) const {
    const Entry& entry = m_entries[Slot(pos)];
    // With no row, the record is empty apart from its identifier and derived values, and CachePos
    // stays unset.
    if (entry.row < 0 || !m_rows) {
        glass = GlassRecord{};
        glass.GlassID = entry.glassId;
        entry.derived.CopyTo(glass);
        return;
    }
    // Seeking moves the cursor of the shared clone, so any read here changes its position.
    m_rows->SetAbsolutePosition(entry.row);
    ReadGlassColumns(*m_rows, *m_columns, glass);
    glass.GlassID = entry.glassId;
    glass.CachePos = pos;
    entry.derived.CopyTo(glass);
}

// The fields the recompute reads (identity, maker, formula, colour code, index range), from the
// formula inputs kept at the load.
void GlassCache::BuildFormula(int pos, GlassRecord& glass) const {
    const std::size_t slot = Slot(pos);
    const Entry& entry = m_entries[slot];
    if (entry.row < 0 || !m_rows) {
        Build(pos, glass);
        return;
    }
    const FormulaInputs& formula = m_formulas[slot];
    glass.GlassName = m_formulaTexts.Get(formula.name);
    glass.Source = m_formulaTexts.Get(formula.source);
    glass.PolyType = m_formulaTexts.Get(formula.polyType);
    std::copy(formula.C.begin(), formula.C.end(), glass.C.begin());
    glass.CC = m_formulaTexts.Get(formula.colourCode);
    glass.IndexWvMin = formula.IndexWvMin;
    glass.IndexWvMax = formula.IndexWvMax;
    glass.GlassID = entry.glassId;
    glass.CachePos = pos;
    entry.derived.CopyTo(glass);
}

void GlassCache::ReadFormula(int pos, GlassRecord& glass) const {
    // A held record is copied whole, not only its formula fields.
    if (const GlassRecord* held = Held(pos)) {
        glass = *held;
        return;
    }
    BuildFormula(pos, glass);
}

GlassRecord GlassCache::Record(int pos) const {
    Slot(pos);
    if (const GlassRecord* held = Held(pos)) return *held;
    GlassRecord glass;
    Build(pos, glass);
    return glass;
}

std::int32_t GlassCache::GlassIdAt(int pos) const {
    const Entry& entry = m_entries[Slot(pos)];
    if (const GlassRecord* held = Held(pos)) return held->GlassID;
    return entry.glassId;
}

DerivedGlassValues GlassCache::Derived(int pos) const {
    const Entry& entry = m_entries[Slot(pos)];
    // A held record's own derived values take precedence over the entry's.
    if (const GlassRecord* held = Held(pos)) return DerivedGlassValues::Of(*held);
    return entry.derived;
}

std::string_view GlassCache::NameAt(int pos) const {
    const std::size_t slot = Slot(pos);
    if (const GlassRecord* held = Held(pos)) return held->GlassName;
    // A glass with no row gives an empty name.
    if (m_entries[slot].row < 0 || !m_rows) return {};
    return m_formulaTexts.Get(m_formulas[slot].name);
}

std::vector<std::string_view> GlassCache::LongestNames(std::size_t most) const {
    std::vector<std::string_view> names;
    names.reserve(m_entries.size());
    for (int pos = 1; pos <= Count(); ++pos) names.push_back(NameAt(pos));
    const std::size_t keep = std::min(most, names.size());
    // Names are ordered by length, longest first, and at most `most` are kept; names of equal
    // length come in no set order.
    std::partial_sort(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(keep), names.end(),
                      [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    names.resize(keep);
    return names;
}

std::string_view GlassCache::MakerAt(int pos) const {
    const std::size_t slot = Slot(pos);
    if (const GlassRecord* held = Held(pos)) return held->Source;
    if (m_entries[slot].row < 0 || !m_rows) return {};
    return m_formulaTexts.Get(m_formulas[slot].source);
}

template <class T, class Read>
void GlassCache::ReadColumnBy(T GlassRecord::*field, int ordinal, Read&& read, std::vector<T>& values) const {
    // empty supplies each field's default value and null stands in when there is no column.
    static const GlassRecord empty;
    static const FieldValue null;
    const int n = Count();
    values.assign(static_cast<std::size_t>(n), empty.*field);
    std::vector<FieldValue> column;
    // The whole column is read once and indexed by each entry's row.
    if (m_rows && ordinal >= 0) m_rows->ReadColumn(ordinal, column);
    for (int pos = 1; pos <= n; ++pos) {
        T& value = values[static_cast<std::size_t>(pos - 1)];
        if (const GlassRecord* held = Held(pos)) {
            value = held->*field;
            continue;
        }
        const Entry& entry = m_entries[static_cast<std::size_t>(pos - 1)];
        if (entry.row < 0 || !m_rows) continue;
        const FieldValue& stored = ordinal >= 0 ? column[static_cast<std::size_t>(entry.row)] : null;
        // When the reader refuses a value, the glass falls back to a full row read through Record.
        if (!read(stored, value)) value = Record(pos).*field;
    }
}

// The columns read by column: a required number converts as the row reader converts it (a value
// it would refuse cannot belong to a loaded glass, and is left to the whole record); an optional
// catalogue value that cannot be read is missing, as the row reader has it; the status and the
// kind code read as their optional columns do.
void GlassCache::ReadColumn(float GlassRecord::*field, std::vector<float>& values) const {
    struct Column {
        float GlassRecord::*member;
        int GlassColumns::*ordinal;
        bool required;
    };
    // Maps each record field to its column ordinal; a required field falls back to the whole
    // record when it cannot be read.
    const Column columns[] = {{&GlassRecord::nd, &GlassColumns::nd, true},
                              {&GlassRecord::Vd, &GlassColumns::Vd, true},
                              {&GlassRecord::nF_nC, &GlassColumns::nF_nC, false},
                              {&GlassRecord::ne, &GlassColumns::ne, false},
                              {&GlassRecord::Ve, &GlassColumns::Ve, false},
                              {&GlassRecord::nFd_nCd, &GlassColumns::nFd_nCd, false},
                              {&GlassRecord::density, &GlassColumns::density, false},
                              {&GlassRecord::IndexWvMin, &GlassColumns::IndexWvMin, true},
                              {&GlassRecord::IndexWvMax, &GlassColumns::IndexWvMax, true}};
    auto required = [](const FieldValue& v, float& out) { return ReadSingle(v, out) == ValueFault::None; };
    auto optional = [](const FieldValue& v, float& out) {
        if (ReadSingle(v, out) != ValueFault::None) out = missing::Value;
        return true;
    };
    for (const Column& c : columns) {
        if (c.member != field) continue;
        const int ordinal = m_columns ? (*m_columns).*(c.ordinal) : -1;
        if (c.required) return ReadColumnBy(field, ordinal, required, values);
        return ReadColumnBy(field, ordinal, optional, values);
    }
    // A field not in the table reads nothing by column, so every glass with a row comes through
    // Record.
    ReadColumnBy(field, -1, [](const FieldValue&, float&) { return false; }, values);
}

void GlassCache::ReadColumn(double GlassRecord::*field, std::vector<double>& values) const {
    const std::pair<double GlassRecord::*, int GlassColumns::*> columns[] = {
        {&GlassRecord::PCs, &GlassColumns::PCs}, {&GlassRecord::PdC, &GlassColumns::PdC}, {&GlassRecord::PgF, &GlassColumns::PgF}};
    auto optional = [](const FieldValue& v, double& out) {
        if (ReadDouble(v, out) != ValueFault::None) out = missing::Value;
        return true;
    };
    for (const auto& [member, column] : columns)
        if (member == field) return ReadColumnBy(field, m_columns ? (*m_columns).*column : -1, optional, values);
    ReadColumnBy(field, -1, [](const FieldValue&, double&) { return false; }, values);
}

void GlassCache::ReadColumn(std::int32_t GlassRecord::*field, std::vector<std::int32_t>& values) const {
    if (field == &GlassRecord::S1) {
        auto read = [](const FieldValue& v, std::int32_t& out) {
            // Reads the leading whole number, or missing::KindCode when there is none.
            if (ReadLeadingWhole(v, out) != ValueFault::None) out = missing::KindCode;
            return true;
        };
        return ReadColumnBy(field, m_columns ? m_columns->S1 : -1, read, values);
    }
    ReadColumnBy(field, -1, [](const FieldValue&, std::int32_t&) { return false; }, values);
}

void GlassCache::ReadColumn(std::string GlassRecord::*field, std::vector<std::string>& values) const {
    if (field == &GlassRecord::Status) {
        auto read = [](const FieldValue& v, std::string& out) {
            // A Null status becomes an empty string.
            out = v.IsNull() ? std::string() : v.ToText();
            return true;
        };
        return ReadColumnBy(field, m_columns ? m_columns->Status : -1, read, values);
    }
    ReadColumnBy(field, -1, [](const FieldValue&, std::string&) { return false; }, values);
}

GlassRecord& GlassCache::Hold(int pos) const {
    Slot(pos);
    if (GlassRecord* held = Held(pos)) return *held;
    // The record is built once and kept; unique_ptr keeps the returned reference stable as the map
    // grows.
    auto glass = std::make_unique<GlassRecord>();
    Build(pos, *glass);
    GlassRecord& ref = *glass;
    m_held.emplace(pos, std::move(glass));
    return ref;
}

GlassRecord& GlassCache::operator[](int pos) { return Hold(pos); }

// Const indexing also holds a record, so it adds to m_held.
const GlassRecord& GlassCache::operator[](int pos) const { return Hold(pos); }

void GlassCache::FillWithinData(int n, std::int16_t flag) {
    for (int pos = 1; pos <= n; ++pos) {
        m_entries[Slot(pos)].derived.WithinData.fill(flag);
        // The entry and any held record get the same flag, so readers through either path agree.
        if (GlassRecord* held = Held(pos)) held->WithinData.fill(flag);
    }
}

// ---- GlassIdMap ----

void GlassIdMap::Reset(int highest) {
    m_upper = highest < 0 ? 0 : highest;
    m_positions.clear();
    m_sorted = true;
}

void GlassIdMap::Set(int glassId, std::int32_t pos) {
    Check(glassId);
    // An identifier not strictly above the last one clears the flag, so duplicates also cause a
    // Sort.
    if (m_sorted && !m_positions.empty() && m_positions.back().first >= glassId) m_sorted = false;
    m_positions.emplace_back(glassId, pos);
}

// Sorted by identifier; of several positions set for one identifier the last set stays.
void GlassIdMap::Sort() const {
    // stable_sort keeps the order in which positions were set, so the loop below keeps the last
    // position set for each identifier.
    std::stable_sort(m_positions.begin(), m_positions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::int32_t, std::int32_t>> unique;
    unique.reserve(m_positions.size());
    for (const auto& entry : m_positions) {
        if (!unique.empty() && unique.back().first == entry.first)
            unique.back() = entry;
        else
            unique.push_back(entry);
    }
    m_positions = std::move(unique);
    m_sorted = true;
}

std::int32_t GlassIdMap::operator[](int glassId) const {
    Check(glassId);
    if (!m_sorted) Sort();
    auto it = std::lower_bound(m_positions.begin(), m_positions.end(), glassId,
                               [](const auto& entry, int id) { return entry.first < id; });
    // An identifier never set gives 0.
    return it != m_positions.end() && it->first == glassId ? it->second : 0;
}

}  // namespace orv
