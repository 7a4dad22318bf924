#pragma once
// The in-memory glasses of the current selection and the map from a glass's identifier to its
// place among them.
#include <cstdint>
#include <vector>
#include "catalogue/GlassRecord.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

// One GlassRecord per glass of the selection, positions 1 to Count() in the selection's row
// order; each record's CachePos is its position. There is no slot beyond the last glass.
class GlassCache {
public:
    int Count() const { return static_cast<int>(m_glasses.size()); }
    // Position 1 .. Count(); any other position raises run-time error 9.
    GlassRecord& operator[](int pos) { return m_glasses[Slot(pos)]; }
    const GlassRecord& operator[](int pos) const { return m_glasses[Slot(pos)]; }

    auto begin() { return m_glasses.begin(); }
    auto end() { return m_glasses.end(); }
    auto begin() const { return m_glasses.begin(); }
    auto end() const { return m_glasses.end(); }

    // n empty records (every number 0, every text empty).
    void Reset(int n) { m_glasses.assign(static_cast<std::size_t>(n < 0 ? 0 : n), GlassRecord{}); }

private:
    std::size_t Slot(int pos) const {
        if (pos < 1 || pos > Count()) RuntimeError::Raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(pos - 1);
    }
    std::vector<GlassRecord> m_glasses;
};

// Cache position by GlassID for the identifiers 1 to Upper() (the highest GlassID of the
// catalogue); 0 for a glass outside the selection. An identifier outside 1 .. Upper() raises
// run-time error 9.
class GlassIdMap {
public:
    int Upper() const { return static_cast<int>(m_positions.size()); }
    std::int32_t operator[](int glassId) const { return m_positions[Slot(glassId)]; }
    void Set(int glassId, std::int32_t pos) { m_positions[Slot(glassId)] = pos; }
    // Identifiers 1 .. highest, each mapped to 0.
    void Reset(int highest) { m_positions.assign(static_cast<std::size_t>(highest < 0 ? 0 : highest), 0); }

private:
    std::size_t Slot(int glassId) const {
        if (glassId < 1 || glassId > Upper()) RuntimeError::Raise(err::SubscriptOutOfRange);
        return static_cast<std::size_t>(glassId - 1);
    }
    std::vector<std::int32_t> m_positions;
};

}  // namespace orv
