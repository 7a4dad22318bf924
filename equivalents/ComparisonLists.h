#pragma once
// The five glass lists of the glass comparison window: every glass of the catalogue, the ECO and
// the non-ECO glasses, the obsolete glasses and those that are not obsolete. Built once while the
// main window loads, from the rows of the whole table GlassData that start-up has read, in the
// order the record set delivers them, and only read afterwards: a list's count, the entry at a
// 1-based position, and the first entry in list order whose name begins with a typed text.
//
// The lists copy nothing of the rows: they keep a clone of the record set (sharing its rows) and,
// for each list but the list of all glasses, the positions of its rows. An entry is read from its
// row when it is asked for.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Recordset.h"

namespace orv {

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
    // The rows the lists were built from: a second cursor over the rows of the caller's record set.
    Recordset rows;
    // The ordinals in rows of GlassName, Source, GlassID, nd, Vd and GlassCode; -1 for a column
    // the rows lack (read as Null).
    std::array<int, 6> columns{-1, -1, -1, -1, -1, -1};
    // The list of all glasses: every row, in order.
    std::int32_t allCount = 0;
    // The other four lists (Eco .. NonObsolete): the 0-based positions of their rows, in order.
    std::array<std::vector<std::int32_t>, 4> positions;
};

// The lists of the running program; ResetComparisonLists empties them (tests).
ComparisonListsState& TheComparisonListsState();
void ResetComparisonLists();

// The record set's current row as an entry. A Null text reads as "", a Null number as 0 (a glass
// code of 0 is no code).
ComparisonGlass ReadComparisonGlass(const Recordset& recordset);

// Builds the lists from a record set over the whole table. Only its StatusECO and Status columns
// are read now; the cursor of the caller's record set does not move. A row is ECO when StatusECO
// is true (Null is not), obsolete when Status is exactly "O". Database errors go to the caller.
void LoadComparisonLists(const Recordset& recordset);

std::int32_t ListCount(GlassList list);
// A copy of the entry at position 1 .. ListCount; another position is a caller error
// (std::out_of_range).
ComparisonGlass ListEntry(GlassList list, std::int32_t position);
// Calls visit(entry) for every entry of a list in list order, for a caller that takes the whole
// list; the entry is valid during the call.
void ForEachListEntry(GlassList list, const std::function<void(const ComparisonGlass&)>& visit);
// The GlassID of the first entry in list order whose name, trimmed and upper-cased, begins with
// the text trimmed and upper-cased; -1 when the text is blank or nothing matches.
std::int32_t FindInList(GlassList list, const std::string& text);
// The 1-based position of the first entry with that GlassID, or 0.
std::int32_t PositionOfGlass(GlassList list, std::int32_t glassId);

}  // namespace orv
