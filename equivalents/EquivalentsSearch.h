#pragma once
// The nearest available equivalents of a glass given by nd and Vd: one pass over the catalogue's
// glasses that keeps the n nearest by a weighted nd and Vd distance, and the texts of the ranked
// rows as the obsolete-glass window's result grid and its printout show them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/FieldValue.h"

namespace orv {

class Database;
class Recordset;

inline constexpr int kMaxEquivalents = 20;
inline constexpr int kWeightingMax = 10;

// One ranked row: a catalogue glass, or a placeholder that no glass reached (empty name).
struct EquivalentRow {
    std::string name;
    std::string source;
    float nd = 0.0f;
    float Vd = 0.0f;
    std::optional<float> density;  // none when the glass has no density
    bool placeholder = true;
};

struct EquivalentSearch {
    float nd0 = 0.0f;
    float Vd0 = 0.0f;
    int count = 5;             // n, 1 to 20
    int weighting = 5;         // w, 0 (nd alone) to kWeightingMax (Vd alone)
    int maxWeighting = kWeightingMax;
    bool recommendedOnly = false;  // filter 1: only status "R"
};

// Rows 0 (the glass searched for) to 21; a search uses rows 0 to n.
struct EquivalentTable {
    std::array<EquivalentRow, kMaxEquivalents + 2> rows;
};

// The weighted distance of (nd, Vd) from the glass searched for: dV = (Vd0 - Vd) / 70 and
// dN = (nd0 - nd) / 0.65 and their squares in single precision, the weights w² and (M - w)² and
// the sum in double.
double EquivalentDistance(const EquivalentSearch& search, float nd, float Vd);

// The rows of a scan: name, maker, nd, Vd, density and status of each catalogue glass, in the
// table's stored order. Reads GlassData of the database.
Recordset OpenEquivalentCandidates(const Database& db);

// Ranks the glasses of the record set (columns GlassName, Source, nd, Vd, Density, Status): a
// status "O" is skipped, and with recommendedOnly every status other than "R"; a glass whose nd
// or Vd is missing or cannot be held in single precision is skipped, and a density that cannot
// counts as none; a glass at distance 0 (nd and Vd equal to those searched for) is never listed;
// among equal distances the glass met later ranks first. Rows 0 to n of the table are rewritten.
void FindNearestEquivalents(const Recordset& candidates, const EquivalentSearch& search, EquivalentTable& table);

// What keeps a search from starting at a glass with these stored nd and Vd: "" when nothing does,
// else a sentence naming the glass, the value and its fault, for instance "No equivalents can be
// searched for OLDX: its nd 1E+308 is out of range."
std::string SearchValueFault(const std::string& glass, const FieldValue& nd, const FieldValue& vd);

// The five texts of each row 1 to n: name, maker, nd "0.0000" with "   [" the difference nd0 - nd
// ("+.0000" from -0.00005 up, else ".0000") "]", Vd "0.00" with "   [" Vd0 - Vd ("+0.00" from
// -0.005 up, else "0.00") "]", density " 0.00" (blank without one). A placeholder row is blank.
std::vector<std::array<std::string, 5>> EquivalentTexts(const EquivalentTable& table, const EquivalentSearch& search);
// The same as block text for a grid: TAB between cells, CR LF after each row.
std::string EquivalentsBlock(const std::vector<std::array<std::string, 5>>& texts);

// The printout's weighting line for slider position w of maximum m: the weights (m - w)² and w²
// written as whole numbers with no forced digit, so that 0 writes nothing.
std::string WeightingLine(int w, int m);

}  // namespace orv
