#pragma once
// The in-memory glasses of the current selection and the map from a glass's identifier to its
// place among them.
//
// The catalogue values of a cached glass are not copied: they stay in the selection's record set,
// which holds every row once, and the cache keeps for each glass only its identifier, its row in
// that record set, the values derived from its formula and, in plain arrays, what deriving them
// reads (formula, coefficients, names, colour code, index range), so that a recompute reads no
// row. A full GlassRecord is built from the row when asked for.
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include "catalogue/GlassRecord.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

struct GlassColumns;

// What a cached glass adds to its row: the values derived at the analysis wavelengths and P(F,d).
struct DerivedGlassValues {
    double PFd = 0.0;
    double P0 = 0.0, P1 = 0.0, P2 = 0.0, P3 = 0.0;
    double dP0 = 0.0, dP1 = 0.0, dP2 = 0.0, dP3 = 0.0;
    float nMid = 0.0f;
    float VAnalysis = 0.0f;
    std::array<std::int16_t, 5> WithinData{};

    static DerivedGlassValues Of(const GlassRecord& glass);
    void CopyTo(GlassRecord& glass) const;
};

// The glasses of the selection, positions 1 to Count() in the selection's row order; each glass's
// CachePos is its position. There is no slot beyond the last glass. Any other position raises
// run-time error 9.
class GlassCache {
public:
    GlassCache();
    GlassCache(GlassCache&&) noexcept;
    GlassCache& operator=(GlassCache&&) noexcept;
    ~GlassCache();

    int Count() const { return static_cast<int>(m_entries.size()); }

    // The glass at a position as a whole record, built from its row and its derived values.
    GlassRecord Record(int pos) const;
    // Read in place, without building the record.
    std::int32_t GlassIdAt(int pos) const;
    DerivedGlassValues Derived(int pos) const;
    // The glass's name and maker as its row gave them, kept by the cache (valid until the next
    // Reset or load).
    std::string_view NameAt(int pos) const;
    std::string_view MakerAt(int pos) const;
    // The longest glass names by their number of characters, longest first, at most `most`: what
    // a control that shows any glass's name is told to fit (the fit measures them in its font).
    std::vector<std::string_view> LongestNames(std::size_t most = 6) const;
    // One catalogue field of every glass, index i for position i + 1, as Record would give it:
    // read from the loaded rows a whole column at a time by the row reader's rules, without
    // building records, for a pass over the selection that needs a few values of each glass. A
    // glass held whole gives its own value, a glass without a row that of an empty record. The
    // fields read by column are the catalogue's indices, dispersions, partial dispersions,
    // density, index range, status and kind code; any other field comes from whole records.
    void ReadColumn(float GlassRecord::*field, std::vector<float>& values) const;
    void ReadColumn(double GlassRecord::*field, std::vector<double>& values) const;
    void ReadColumn(std::int32_t GlassRecord::*field, std::vector<std::int32_t>& values) const;
    void ReadColumn(std::string GlassRecord::*field, std::vector<std::string>& values) const;
    // What deriving the glass's values reads, into glass: its identifier, name, maker, formula
    // code, coefficients, colour code and index range as the row reader reads them, with its
    // derived values (a glass held whole comes whole; a glass without a row as Record gives it).
    // For a pass over the selection that evaluates every glass's formula without reading rows.
    void ReadFormula(int pos, GlassRecord& glass) const;
    // The glass's position (0-based) in the record set the cache was loaded from, for moving that
    // record set to it without a search; -1 for a glass the load did not read.
    long RecordsetPosition(int pos) const { return m_entries[Slot(pos)].row; }

    // The glass at a position as a record that the caller may change in place. From then on the
    // cache holds that glass whole (until the next Reset), so this is for the rare caller that
    // edits a cached glass; readers use Record, GlassIdAt and Derived.
    GlassRecord& operator[](int pos);
    const GlassRecord& operator[](int pos) const;

    // Recomputes the derived values of the glasses at positions 1 to n, in position order: compute
    // gets each glass as a record holding its identity, maker, formula, colour code and index
    // range, as the row reader reads them (a glass held whole comes whole), and derives its
    // values in it, which the cache keeps. A position beyond Count() raises run-time error 9 when
    // reached.
    template <class Compute>
    void RecomputeFirst(int n, Compute&& compute) {
        GlassRecord scratch;  // each glass read into the same record, whose texts keep their room
        for (int pos = 1; pos <= n; ++pos) {
            Slot(pos);
            if (GlassRecord* held = Held(pos)) {
                compute(*held);
                continue;
            }
            BuildFormula(pos, scratch);
            compute(scratch);
            m_entries[Slot(pos)].derived = DerivedGlassValues::Of(scratch);
        }
    }
    // Sets the within-data flags of the glasses at positions 1 to n; a position beyond Count()
    // raises run-time error 9 when it is reached.
    void FillWithinData(int n, std::int16_t flag);

    // Iteration over the glasses in position order, each as a record held whole from then on (as
    // through operator[]): for tests and other callers that want whole records, not for a pass
    // over a large selection, which reads Record, GlassIdAt or Derived.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = GlassRecord;
        using difference_type = std::ptrdiff_t;
        using pointer = const GlassRecord*;
        using reference = const GlassRecord&;
        const_iterator() = default;
        const_iterator(const GlassCache* cache, int pos) : m_cache(cache), m_pos(pos) {}
        const GlassRecord& operator*() const { return (*m_cache)[m_pos]; }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++m_pos;
            return before;
        }
        const_iterator& operator++() {
            ++m_pos;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_pos == other.m_pos; }
        bool operator!=(const const_iterator& other) const { return m_pos != other.m_pos; }

    private:
        const GlassCache* m_cache = nullptr;
        int m_pos = 0;
    };
    const_iterator begin() const { return const_iterator(this, 1); }
    const_iterator end() const { return const_iterator(this, Count() + 1); }

    // n empty glasses (every number 0, every text empty), read from no record set.
    void Reset(int n);

    // Loading, for LoadGlassCache: the record set whose rows the glasses are read from (a clone
    // of it is kept), then each glass's identifier and, once read, its row and the glass as read
    // from it (its derived values and what deriving them reads are kept).
    void AttachRows(const Recordset& recordset, const GlassColumns& columns);
    void SetGlassId(int pos, std::int32_t glassId) { m_entries[Slot(pos)].glassId = glassId; }
    void SetLoaded(int pos, long recordsetPosition, const GlassRecord& glass);
    // A glass whose row could be read only in part is held as the record read so far.
    void HoldPartial(int pos, GlassRecord glass);

private:
    struct Entry {
        DerivedGlassValues derived;
        std::int32_t glassId = 0;
        std::int32_t row = -1;  // position in the attached record set; -1 when not read
    };
    // What deriving a loaded glass's values reads, as its row gave it; texts are handles into
    // m_formulaTexts.
    struct FormulaInputs {
        std::array<double, 12> C{};  // C1 .. C12
        float IndexWvMin = 0.0f;
        float IndexWvMax = 0.0f;
        std::uint32_t name = 0, source = 0, polyType = 0, colourCode = 0;
    };
    // The texts of the formula inputs, each a 32-bit length and its bytes. A maker, formula code or
    // colour code met lately is not stored again.
    class FormulaTexts {
    public:
        std::uint32_t Add(std::string_view text);
        std::uint32_t AddRepeated(std::string_view text);
        std::string_view Get(std::uint32_t handle) const {
            std::uint32_t n;
            std::memcpy(&n, m_bytes.data() + handle, sizeof n);
            return std::string_view(m_bytes.data() + handle + sizeof n, n);
        }
        void Clear();

    private:
        static constexpr std::size_t kRecent = 64;
        std::vector<char> m_bytes;
        std::array<std::uint32_t, kRecent> m_recent{};  // handle + 1, 0 for none
    };

    std::size_t Slot(int pos) const {
        if (pos < 1 || pos > Count()) RuntimeError::Raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(pos - 1);
    }
    GlassRecord* Held(int pos) const;
    // ReadColumn's pass: read(value, out) converts a row's value of the column at `ordinal`
    // (-1: a column the rows lack, read as Null) and returns false where only the whole record
    // gives the field.
    template <class T, class Read>
    void ReadColumnBy(T GlassRecord::*field, int ordinal, Read&& read, std::vector<T>& values) const;
    GlassRecord& Hold(int pos) const;
    void Build(int pos, GlassRecord& glass) const;
    void BuildFormula(int pos, GlassRecord& glass) const;

    std::vector<Entry> m_entries;
    std::vector<FormulaInputs> m_formulas;  // by slot, for the glasses with a row
    FormulaTexts m_formulaTexts;
    // A clone of the loaded record set, moved to a glass's row to build its record.
    mutable std::optional<Recordset> m_rows;
    std::unique_ptr<GlassColumns> m_columns;
    // Glasses held whole: changed in place through operator[], or read only in part.
    mutable std::unordered_map<int, std::unique_ptr<GlassRecord>> m_held;
};

// Cache position by GlassID for the identifiers 1 to Upper() (the highest GlassID of the
// catalogue); 0 for a glass outside the selection. An identifier outside 1 .. Upper() raises
// run-time error 9. Only the identifiers of the selection are held, sorted, so the memory follows
// the number of glasses and not the size of the identifiers; a lookup is a binary search.
class GlassIdMap {
public:
    int Upper() const { return m_upper; }
    std::int32_t operator[](int glassId) const;
    // Maps the identifier to a position (the last one set wins).
    void Set(int glassId, std::int32_t pos);
    // Identifiers 1 .. highest, each mapped to 0.
    void Reset(int highest);

private:
    void Check(int glassId) const {
        if (glassId < 1 || glassId > m_upper) RuntimeError::Raise(err::SubscriptOutOfRange);
    }
    void Sort() const;

    int m_upper = 0;
    // (identifier, position) pairs; sorted by identifier, one per identifier, once m_sorted.
    mutable std::vector<std::pair<std::int32_t, std::int32_t>> m_positions;
    mutable bool m_sorted = true;
};

}  // namespace orv
