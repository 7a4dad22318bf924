#pragma once
// The scratch table GlassPair of the catalogue file: the pairs of the last search, one row per
// partner glass (Glass2ID, GlassID, PowerA, PowerB, SumPower, Petzval, df_s, df_C, df_F, df_g),
// written through the one catalogue connection; the pair query that joins them with GlassData;
// and the reading of one glass by its GlassID.
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"

namespace orv {

class Database;
class Recordset;

// What a pair search pairs: glass A, the selection's rows (read through a clone, in their order),
// the total power k (not 0), the overall Abbe number v (0: achromat) and the analysis wavelengths.
struct PairSearch {
    const GlassRecord* glassA = nullptr;
    const Recordset* selection = nullptr;
    float k = 0.0f;
    float v = 0.0f;
    AnalysisWavelengths lines;
};

// Replaces the rows of GlassPair by the pairs of glass A with every glass of the selection that
// has an Abbe number other than A's: one transaction deletes the old rows and inserts the new ones
// through one prepared insert, Glass2ID counting 1, 2, 3 ... in the selection's order. Every
// selected glass is read from its row into lastRead. Returns the number of rows stored. Any
// failure (a zero divisor or overflow at a glass, a database error) rolls the transaction back,
// so the table keeps the rows it had, and goes on to the caller.
std::int32_t StoreGlassPairs(Database& db, const PairSearch& search, GlassRecord& lastRead);

// The tables the pair query reads.
std::vector<std::string> PairQueryTables();
// The pair query: the stored pairs joined with their glasses' GlassData rows, followed by the
// ORDER BY text of the chosen sort keys (PairOrderBy), the order of storing breaking their ties;
// without one the rows come as the engine reads GlassPair, in the order of storing.
std::string PairQueryText(const std::string& orderBy = {});

// Reads the glass with that GlassID into glass: from the selection's rows when they hold it, else
// from table GlassData by the identifier as a bound parameter. False, with glass untouched, when
// the catalogue holds no such glass.
bool ReadGlassById(const Database& db, const Recordset* selection, std::int32_t glassId, GlassRecord& glass);

}  // namespace orv
