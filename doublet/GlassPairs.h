#pragma once
// The scratch table GlassPair of the catalogue file: the pairs of the last search, one row per
// partner glass (Glass2ID, GlassID, PowerA, PowerB, SumPower, Petzval, df_s, df_C, df_F, df_g),
// written through the one catalogue connection; the pair query that joins them with GlassData,
// its result put together from rows held in memory and its order; and the reading of one glass
// by its GlassID.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"
#include "doublet/PairEngine.h"
#include "platform/db/Recordset.h"

namespace orv {

class Database;
class GlassCache;

// What a pair search pairs: glass A, the glasses of the selection as the catalogue core holds
// them (in the selection's order), the total power k (not 0), the overall Abbe number v (0:
// achromat) and the analysis wavelengths.
struct PairSearch {
    const GlassRecord* glassA = nullptr;
    const GlassCache* selection = nullptr;
    float k = 0.0f;
    float v = 0.0f;
    AnalysisWavelengths lines;
};

// One stored pair: the partner glass and the figures stored for it.
struct StoredPair {
    std::int32_t glassId = 0;
    PairFigures figures;
};

// A glass of a search that has no Abbe number at the analysis wavelengths: its name, maker and
// indices there, and why.
struct GlassWithoutAbbe {
    std::string name;
    std::string source;
    AnalysisIndices n;
    AbbeGap gap = AbbeGap::None;
};

// What a search stored and what it could not pair.
struct PairSearchOutcome {
    // The pairs stored, in the order of storing.
    std::vector<StoredPair> pairs;
    // The selected glasses left out for want of an Abbe number, in the selection's order.
    std::vector<GlassWithoutAbbe> leftOut;
    // Glass A, when it has no Abbe number: then no pair can be made, and none is stored.
    std::optional<GlassWithoutAbbe> glassAWithoutAbbe;
};

// Replaces the rows of GlassPair by the pairs of glass A with every glass of the selection that
// has an Abbe number other than A's: one transaction deletes the old rows and inserts the new ones
// through one prepared insert, Glass2ID counting 1, 2, 3 ... in the selection's order. A selected
// glass without an Abbe number is left out, as one with A's is, and named in the outcome; when A
// has none, the old rows are deleted and nothing is stored. Each selected glass's formula is
// evaluated from what the glass cache holds of its row, no row being read again; after the search
// the last selected glass is read whole into lastRead. Any other failure (a zero divisor or
// overflow of a pair, a database error) rolls the transaction back, so the table keeps the rows
// it had, and goes on to the caller.
PairSearchOutcome StoreGlassPairs(Database& db, const PairSearch& search, GlassRecord& lastRead);

// The tables the pair query reads.
std::vector<std::string> PairQueryTables();
// The pair query: the stored pairs joined with their glasses' GlassData rows (GlassPair's
// Glass2ID among the columns), in the order of the ORDER BY text of the chosen sort keys
// (PairOrderBy) with the order of storing (Glass2ID) breaking their ties; without a key, in the
// order of storing.
std::string PairQueryText(const std::string& orderBy = {});

// The pair query's result for the pairs just stored, put together in memory from the rows that
// the selection's record set holds (each partner's GlassData row) and the stored figures, in the
// order of storing: the rows the query reads from the file, without reading them. Nothing when
// the selection's rows no longer hold a partner (the query then reads them).
std::optional<Recordset> HeldPairRows(const Recordset& selection, const std::vector<StoredPair>& pairs);

// The order of the pair query with these sort keys, as terms over the columns of its result (for
// Recordset::Ordered): each key's column and collation, then Glass2ID.
std::vector<Recordset::OrderTerm> PairRowOrder(const Recordset& rows, const std::vector<int>& keys);

// Reads the glass with that GlassID into glass: from the selection's rows when they hold it, else
// from table GlassData by the identifier as a bound parameter. False, with glass untouched, when
// the catalogue holds no such glass.
bool ReadGlassById(const Database& db, const Recordset* selection, std::int32_t glassId, GlassRecord& glass);

}  // namespace orv
