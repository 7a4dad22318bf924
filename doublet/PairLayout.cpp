/*
 * Maps the 21 sort keys of the pair list onto box captions, ORDER BY terms and grid columns, and
 * keeps up to three chosen keys as priority labels. Two parallel tables indexed by key number hold
 * the display data and the order column. Each public function checks the key or group range first
 * and returns an empty result outside it. The chosen keys from SortKeyLabels::Keys feed
 * PairOrderBy for the query, and, together with the ticked column groups, PairLayoutColumns for
 * the grid, which appends key columns after the four fixed ones. Key 0 orders the query but never
 * becomes a column; the fixed Glass column already shows GlassName.
 */
#include "doublet/PairLayout.h"

#include <algorithm>

namespace orv {

namespace {

// How PairKeyColumn formats a key's cells: Number as a float with the entry's decimals, Text as
// right-aligned static text.
enum class Cell { Number, Text };

// One entry of kKeys. The array index is the key number, so kKeys, kOrderKeys and the lists in
// PairGroupKeys must keep the same key order.
struct KeyInfo {
    const char* box;     // box caption; nullptr for the df keys
    const char* field;   // result field; nullptr for key 0
    const char* header;  // column heading; nullptr: the box caption
    Cell cell;
    int decimals;
};

// Keys 0 to 20 in key order.
constexpr KeyInfo kKeys[kPairSortKeys] = {
    {"Glass Name", nullptr, nullptr, Cell::Text, 0},
    {"Nd", "nd", "Nd", Cell::Number, 5},
    {"Vd", "vd", "Vd", Cell::Number, 2},
    {"Schott name", "SchottName", "Schott", Cell::Text, 0},
    {"|Ka|", "PowerA", "|Ka|", Cell::Number, 3},
    {"|Kb|", "PowerB", "|Kb|", Cell::Number, 3},
    {"|Ka|+|Kb|", "SumPower", "|Ka|+|Kb|", Cell::Number, 3},
    {"Petsval", "Petzval", "Petzval", Cell::Number, 3},
    {nullptr, "df_s", nullptr, Cell::Number, 5},
    {nullptr, "df_C", nullptr, Cell::Number, 5},
    {nullptr, "df_F", nullptr, Cell::Number, 5},
    {nullptr, "df_g", nullptr, Cell::Number, 5},
    {"Density", "Density", "Density", Cell::Number, 2},
    {"Knoop", "Knoop", "Knoop", Cell::Number, 0},
    {"Tg", "Tg", "Tg", Cell::Number, 0},
    {"CR: climate", "CR", "CR", Cell::Text, 0},
    {"FR: stain", "FR", "FR", Cell::Text, 0},
    {"SR: acid", "SR", "SR", Cell::Text, 0},
    {"AR: alkali", "AR", "AR", Cell::Text, 0},
    {"Price", "Price", "Price", Cell::Number, 1},
    {"Availibility", "Status", "Availibility", Cell::Text, 0},
};

// What each key orders by: a column of the pair query's result, its texts compared without
// regard to letter case for the text keys.
constexpr PairOrderKey kOrderKeys[kPairSortKeys] = {
    {"GlassName", true}, {"nd", false},       {"vd", false},      {"SchottName", true}, {"PowerA", false},
    {"PowerB", false},   {"SumPower", false}, {"Petzval", false}, {"df_s", false},      {"df_C", false},
    {"df_F", false},     {"df_g", false},     {"Density", false}, {"Knoop", false},     {"Tg", false},
    {"CR", true},        {"FR", true},        {"SR", true},       {"AR", true},         {"Price", false},
    {"Status", true},
};

// Captions of the six groups, in the same order as the key lists in PairGroupKeys.
constexpr const char* kGroupCaptions[kPairColumnGroups] = {"General",   "Power",    "Colour",
                                                           "Mech/Temp", "Handling", "Other"};

bool ValidKey(int key) { return key >= 0 && key < kPairSortKeys; }

}  // namespace

QString PairKeyCaption(int key, const AnalysisWavelengths& lines) {
    if (!ValidKey(key)) return QString();
    // Keys 8 to 11 map in order to V Long, Long, Short and V Short; if Long is named C, key 9
    // reads "|df_C|". Their box caption in kKeys is nullptr, so they must return here before the
    // table is read.
    const SpectralLine* df[] = {&lines.VLong, &lines.Long, &lines.Short, &lines.VShort};
    if (key >= 8 && key <= 11)
        return QStringLiteral("|df_") + QString::fromStdString(df[key - 8]->Name) + QStringLiteral("|");
    return QString::fromLatin1(kKeys[key].box);
}

std::optional<PairOrderKey> PairOrderColumn(int key) {
    if (!ValidKey(key)) return std::nullopt;
    return kOrderKeys[key];
}

std::string PairOrderTerm(int key) {
    const std::optional<PairOrderKey> k = PairOrderColumn(key);
    if (!k) return std::string();
    // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) on "[" + std::string&&.
    std::string term = "[";
    term += k->column;
    term += ']';
    // Text keys sort without regard to case, so key 3 gives "[SchottName] COLLATE NOCASE".
    if (k->noCase) term += " COLLATE NOCASE";
    return term;
}

// Keys outside 0 .. 20 are skipped and do not end the clause. Keys {6, 0} give " ORDER BY
// [SumPower],[GlassName] COLLATE NOCASE". Keys that are all invalid give an empty string, so the
// query gets no ORDER BY.
std::string PairOrderBy(const std::vector<int>& keys) {
    std::string terms;
    for (const int key : keys) {
        const std::string term = PairOrderTerm(key);
        if (term.empty()) continue;
        if (!terms.empty()) terms += ',';
        terms += term;
    }
    return terms.empty() ? std::string() : " ORDER BY " + terms;
}

QString PairGroupCaption(int group) {
    return group >= 0 && group < kPairColumnGroups ? QString::fromLatin1(kGroupCaptions[group]) : QString();
}

// Function-local statics keep the returned reference valid for the life of the program, and an
// invalid group gets the shared empty list. Key 0 belongs to no group.
const std::vector<int>& PairGroupKeys(int group) {
    static const std::vector<int> groups[kPairColumnGroups] = {{1, 2, 3},    {4, 5, 6, 7},     {8, 9, 10, 11},
                                                               {12, 13, 14}, {15, 16, 17, 18}, {19, 20}};
    static const std::vector<int> none;
    return group >= 0 && group < kPairColumnGroups ? groups[group] : none;
}

// Chosen keys keep their priority order, and a group key that is already chosen is left out.
// Example: chosen {6, 1} with Power ticked gives 6, 1, 4, 5, 7.
std::vector<int> PairLayoutKeys(const std::vector<int>& chosen, const PairGroupSet& groups) {
    std::vector<int> keys;
    for (const int key : chosen)
        if (key >= 1 && key < kPairSortKeys) keys.push_back(key);
    for (int g = 0; g < kPairColumnGroups; ++g) {
        if (!groups.test(static_cast<std::size_t>(g))) continue;
        for (const int key : PairGroupKeys(g))
            if (std::find(chosen.begin(), chosen.end(), key) == chosen.end()) keys.push_back(key);
    }
    return keys;
}

// A ticked group counts in full here, even for keys that are also chosen. Chosen {6} with Power
// ticked gives 4 + 1 + 4 = 9, while PairLayoutColumns builds 8 columns.
int ProvisionalPairColumns(const std::vector<int>& chosen, const PairGroupSet& groups) {
    int count = kFixedPairColumns;
    for (const int key : chosen)
        if (key >= 1 && key < kPairSortKeys) ++count;
    for (int g = 0; g < kPairColumnGroups; ++g)
        if (groups.test(static_cast<std::size_t>(g))) count += static_cast<int>(PairGroupKeys(g).size());
    return count;
}

PairColumn PairKeyColumn(int key, const AnalysisWavelengths& lines) {
    PairColumn column;
    // Key 0 and out-of-range keys return a default PairColumn with an empty field.
    if (key < 1 || key >= kPairSortKeys) return column;
    const KeyInfo& k = kKeys[key];
    column.field = k.field;
    column.format = k.cell == Cell::Number ? ColumnFormat{CellKind::Float, k.decimals, HAlign::Default}
                                           : ColumnFormat{CellKind::StaticText, 0, HAlign::Right};
    // Only the df keys lack a header, so they take the caption that names the current analysis
    // line.
    column.heading = k.header ? QString::fromLatin1(k.header) : PairKeyCaption(key, lines);
    return column;
}

std::vector<PairColumn> PairLayoutColumns(const std::vector<int>& chosen, const PairGroupSet& groups,
                                          const AnalysisWavelengths& lines) {
    // The fixed columns come first, so key columns start after kFixedPairColumns.
    std::vector<PairColumn> columns = FixedPairColumns();
    for (const int key : PairLayoutKeys(chosen, groups)) columns.push_back(PairKeyColumn(key, lines));
    return columns;
}

// Unused labels hold tag -1, the same value Clear restores.
SortKeyLabels::SortKeyLabels() { m_tags.fill(-1); }

// Only the first m_count tags are in use.
std::vector<int> SortKeyLabels::Keys() const { return std::vector<int>(m_tags.begin(), m_tags.begin() + m_count); }

bool SortKeyLabels::Add(int key, const QString& caption) {
    // A fourth key is refused and the labels stay unchanged.
    if (m_count >= kMaxSortKeys) return false;
    m_captions[static_cast<std::size_t>(m_count)] = caption;
    m_tags[static_cast<std::size_t>(m_count)] = key;
    ++m_count;
    return true;
}

void SortKeyLabels::Remove(int key) {
    if (m_count == 0) return;
    // With two or three labels, the loop keeps the highest index holding the key, and later labels
    // shift forward one place. Example: tags 4, 9, 2 with 9 removed give 4, 2 and an empty third
    // label.
    if (m_count > 1) {
        int found = -1;
        for (int i = 0; i < m_count; ++i)
            if (m_tags[static_cast<std::size_t>(i)] == key) found = i;
        // A key no label holds removes nothing.
        if (found < 0) return;
        for (int i = found; i + 1 < m_count; ++i) {
            m_captions[static_cast<std::size_t>(i)] = m_captions[static_cast<std::size_t>(i + 1)];
            m_tags[static_cast<std::size_t>(i)] = m_tags[static_cast<std::size_t>(i + 1)];
        }
    }
    // With one label the search is skipped, so label 0 is emptied whatever key it holds. In every
    // case the freed last slot is reset to an empty caption and tag -1.
    --m_count;
    Clear(m_count);
}

void SortKeyLabels::Clear(int label) {
    m_captions[static_cast<std::size_t>(label)].clear();
    m_tags[static_cast<std::size_t>(label)] = -1;
}

}  // namespace orv
