#pragma once
// The five glass lists of the glass comparison window: every glass of the catalogue, the ECO and
// the non-ECO glasses, the obsolete glasses and those that are not obsolete. Built once while the
// main window loads, from the whole table GlassData in the order the record set delivers it, and
// only read afterwards: a list's count, the entry at a 1-based position, and the first entry in
// list order whose name begins with a typed text.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orv {

class Recordset;

// One list entry, a copy of six columns of a catalogue row.
struct ComparisonGlass {
    std::string GlassName;
    std::string Source;
    std::int32_t GlassID = 0;
    float nd = 0.0f;
    float Vd = 0.0f;
    std::int32_t GlassCode = 0;
};

enum class GlassList { All = 0, Eco, NonEco, Obsolete, NonObsolete };

struct ComparisonListsState {
    std::array<std::vector<ComparisonGlass>, 5> lists;
};

// The lists of the running program; ResetComparisonLists empties them (tests).
ComparisonListsState& ComparisonLists();
void ResetComparisonLists();

// The record set's current row as an entry. A Null text reads as "", a Null number as 0.
ComparisonGlass ReadComparisonGlass(const Recordset& recordset);

// Builds the lists from a record set over the whole table (through a clone, so the caller's
// position stays). A row is ECO when StatusECO is true (Null is not), obsolete when Status is
// exactly "O". Database errors go to the caller.
void LoadComparisonLists(const Recordset& recordset);

std::int32_t ListCount(GlassList list);
// A copy of the entry at position 1 .. ListCount; another position is a caller error
// (std::out_of_range).
ComparisonGlass ListEntry(GlassList list, std::int32_t position);
// The GlassID of the first entry in list order whose name, trimmed and upper-cased, begins with
// the text trimmed and upper-cased; -1 when the text is blank or nothing matches.
std::int32_t FindInList(GlassList list, const std::string& text);
// The 1-based position of the first entry with that GlassID, or 0.
std::int32_t PositionOfGlass(GlassList list, std::int32_t glassId);

}  // namespace orv
