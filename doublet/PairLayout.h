#pragma once
// The pair list's layout, without a window: the 21 sort keys (box caption, order term, bound
// field, column format), the six column groups, the three priority labels of the chosen keys,
// the ORDER BY text of the chosen keys and the columns a layout binds.
#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <vector>
#include <QString>

#include "catalogue/SpectralLines.h"
#include "doublet/PairSheet.h"

namespace orv {

inline constexpr int kPairSortKeys = 21;
inline constexpr int kPairColumnGroups = 6;
inline constexpr int kMaxSortKeys = 3;

// The caption of key box 0 .. 20; keys 8 to 11 carry the names of the V Long, Long, Short and
// V Short analysis lines ("|df_C|"). Empty outside 0 .. 20.
QString PairKeyCaption(int key, const AnalysisWavelengths& lines);

// What key 0 .. 20 orders by: a column of the pair query's result, and whether its texts compare
// without regard to letter case (the text keys); nothing outside 0 .. 20.
struct PairOrderKey {
    const char* column;
    bool noCase;
};
std::optional<PairOrderKey> PairOrderColumn(int key);

// The order term of key 0 .. 20 ("[SumPower]", "[GlassName] COLLATE NOCASE"). Empty outside
// 0 .. 20: only these 21 terms ever reach the query.
std::string PairOrderTerm(int key);

// " ORDER BY " and the terms of the keys in priority order joined by ","; empty with no key.
std::string PairOrderBy(const std::vector<int>& keys);

// The column groups: box caption, keys in key order and the size that the provisional column
// count takes for a ticked group.
QString PairGroupCaption(int group);
const std::vector<int>& PairGroupKeys(int group);

using PairGroupSet = std::bitset<kPairColumnGroups>;

// The keys bound from column 5 on: the chosen keys other than 0 in priority order, then the keys
// of each ticked group in box order that are not chosen keys.
std::vector<int> PairLayoutKeys(const std::vector<int>& chosen, const PairGroupSet& groups);
// 4, plus the chosen keys other than 0, plus the full size of every ticked group.
int ProvisionalPairColumns(const std::vector<int>& chosen, const PairGroupSet& groups);

// The column of key 1 .. 20 (field, format, heading from the current analysis lines).
PairColumn PairKeyColumn(int key, const AnalysisWavelengths& lines);
// Columns 1 to 4 and then the layout's keys.
std::vector<PairColumn> PairLayoutColumns(const std::vector<int>& chosen, const PairGroupSet& groups,
                                          const AnalysisWavelengths& lines);

// The three priority labels: label i holds the caption the i-th chosen key's box had when it was
// chosen and, as its tag, the key; an empty label has an empty caption and the tag -1.
class SortKeyLabels {
public:
    SortKeyLabels();

    int Count() const { return m_count; }
    const QString& Caption(int label) const { return m_captions[static_cast<std::size_t>(label)]; }
    int Tag(int label) const { return m_tags[static_cast<std::size_t>(label)]; }
    // The chosen keys in priority order.
    std::vector<int> Keys() const;

    // Takes the key into the next free label; false when three keys are chosen already.
    bool Add(int key, const QString& caption);
    // Drops the last label holding the key and moves the later ones forward; with one key chosen
    // label 0 is cleared whatever it holds. Nothing while no key is chosen.
    void Remove(int key);

private:
    void Clear(int label);

    int m_count = 0;
    std::array<QString, kMaxSortKeys> m_captions;
    std::array<int, kMaxSortKeys> m_tags{};
};

}  // namespace orv
