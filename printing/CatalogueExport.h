#pragma once
// Export of glasses into the glass-catalogue files of two outside lens-design programs: AGF
// (format 1) and GLC (format 2). The glasses are read straight from the rows of a record set of
// GlassData (a clone of the selection's, so the current glass never moves); the transmission
// points are the non-Null columns from T250 to T2500, taken by position.
//
// Files are lines ended by CR LF in the Windows-1252 code page, numbers always with "." whatever
// the user's locale. Both formats carry a glass by a formula code and its coefficients:
//   "Sch"  code 1 with C1 .. C6;
//   "Sel"  code 2: AGF as C1 C4 C2 C5 C3 C6 (B1 C1 B2 C2 B3 C3), GLC as stored;
//   "Cau"  code 1 with C1, 0, C2, C3, 0, 0 (n² = C1 + C2/λ² + C3/λ⁴);
//   "Scx"  by the first AGF formula that holds its non-zero terms: code 1 (no λ⁻¹⁰ and no λ⁴ ..
//          λ⁸ term), 10 (λ⁻¹⁰ as well), 12 (λ⁴ and λ⁶ as well) or 13 (λ⁻¹⁰ and λ⁴ as well);
//          no AGF formula holds a λ⁸ term, or λ⁶ beside λ⁻¹⁰. GLC takes code 1 only.
// A glass the format cannot carry (no formula code or an unknown one, terms no formula of the
// format holds, no transmission point, a missing name, nd or Vd, for AGF a missing PgF, for GLC
// a name longer than its ten-character field, a name the code page cannot hold) is left out and
// named in the result; blanks in a name become "_". The file is written whole or not at all: a
// failure leaves the old file as it was. Before it writes, an export removes from the folder the
// temporary files that exports of processes no longer running left there (of AGF and GLC files,
// and of the file it writes).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime/SafeFile.h"

namespace orv {

class Recordset;

namespace exportformat {
inline constexpr short Agf = 1;
inline constexpr short Glc = 2;
}  // namespace exportformat

// A glass the file does not hold, and why ("it has no transmission data").
struct LeftOutGlass {
    std::string glass;  // "NAME (MAKER)", or "glass ID" when it has no name
    std::string reason;
};

struct ExportResult {
    short format = 0;
    FileWriteStatus file;
    int written = 0;
    std::vector<LeftOutGlass> leftOut;
    // GLC: glasses whose curve has one point, whose transmittance at 400 nm is that point's.
    std::vector<std::string> onePointCurves;
};

// Writes the glass on the record set's current row (wholeSet false), or every glass of the record
// set from its first row in its order (wholeSet true; the record set is moved), into the file.
// Any format other than AGF and GLC writes an empty file. Failures of the file are in the result;
// a record set without T250 or T2500 raises run-time error 3265 and writes nothing.
ExportResult ExportGlasses(Recordset& rows, bool wholeSet, short format, const std::filesystem::path& file);

// The one message that closes a run: "AGF file save: " or "GLC file save: " and what failed, or
// the glasses left out each with its reason; empty when every glass was written.
std::string ExportClosingMessage(const ExportResult& result);

// The text in Windows-1252, or false when a character has no place in it (or the text is not
// UTF-8).
bool ToWindows1252(std::string_view utf8, std::string& out);

}  // namespace orv
