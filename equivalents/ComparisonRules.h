#pragma once
// The rules of the glass comparison window that need no window: the fixed-width lines of its two
// pick lists, the pair queries of its four modes, and the texts its grids show for status,
// ECO, mould and absorption values.
#include <cstdint>
#include <string>
#include <vector>

#include "equivalents/ComparisonLists.h"
#include "platform/db/FieldValue.h"

namespace orv {

// The sort types of the pick lists, in the order of their combo boxes.
enum class ListSort { Name = 0, Code = 1, Index = 2, VValue = 3 };

// The line of an entry: fields left-aligned in fixed widths (name 10, maker 7 holding the first
// 6 characters of the maker, code 8, nd 8 as "0.0000", Vd 7 as "000.00"), padded or cut on the
// right, in the order of the sort type, then the identifier as "  0000" (at least four digits).
std::string FormatListLine(const ComparisonGlass& glass, ListSort sort);

// "ASC" when a sorts before b or equal to it without regard to case, else "DESC".
std::string NameOrderDirection(const std::string& a, const std::string& b);
// "ASC" when a <= b, else "DESC".
std::string IdOrderDirection(std::int32_t a, std::int32_t b);

// The ECO name of a conventional glass: the maker's prefix ("E-" for HIKARI and HOYA, "N-" for
// SCHOTT, "S-" for OHARA, "K-" for SUMITA, the maker compared in upper case) before the name;
// empty for any other maker.
std::string EcoNameOf(const std::string& name, const std::string& maker);
// The conventional name of an ECO glass: the name without its first two characters (empty for a
// shorter name).
std::string ConventionalNameOf(const std::string& ecoName);

// A pair query: a SELECT over GlassData with its bound values (names and makers never go into
// the text). Names and makers compare without regard to case.
struct PairQuery {
    std::string sql;
    std::vector<FieldValue> parameters;
};

// Mode 0: the ECO glass and the glass of the same maker named without its prefix, the ECO glass
// in the top row.
PairQuery EcoPairQuery(const ComparisonGlass& ecoGlass);
// Mode 1: the conventional glass and the ECO glass of its maker, the ECO glass in the top row.
PairQuery NonEcoPairQuery(const ComparisonGlass& glass);
// Modes 2 and 3: the two glasses by name and maker, the first in the top row.
PairQuery TwoGlassQuery(const ComparisonGlass& first, const ComparisonGlass& second);

// The shown texts of the converted grid cells.
// Status: "A" "Available", "O" "Obsolete", "R" "Recommended" (exact letters), otherwise "".
std::string StatusCellText(const FieldValue& stored);
// StatusECO: true "ECO", anything else "nonECO"; StatusMold: "Moldable" / "nonMoldable".
std::string EcoCellText(const FieldValue& stored);
std::string MouldCellText(const FieldValue& stored);
// An absorption coefficient per mm k: "" for 0 or Null, else the internal transmittance of 5 mm,
// exp(-5k), as "0.000"; a text value is shown as stored.
std::string TransmissionCellText(const FieldValue& stored);

}  // namespace orv
