/*
 * Fills the GlassPair table with glass A's pairs against every glass of the selection and reads
 * those pairs back as rows. StoreGlassPairs replaces the table's contents inside one transaction
 * and returns the stored figures. PairQueryText builds the SQL join, and HeldPairRows builds the
 * same rows in memory from the selection without querying. Both are driven by kPairResult, so
 * their columns match one for one. PairRowOrder sorts either kind of rows, and ReadGlassById
 * fetches a partner glass, from the selection first.
 */
#include "doublet/GlassPairs.h"

#include <iterator>
#include <optional>

#include "catalogue/GlassCache.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/Reporting.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "doublet/PairEngine.h"
#include "doublet/PairLayout.h"
#include "platform/db/Database.h"
#include "platform/db/PreparedStatement.h"
#include "platform/db/Recordset.h"

namespace orv {

namespace {

// Glass2ID receives the pair's 1-based storing order, not a glass ID; the ten placeholders take
// row[0]..row[9] in this order.
constexpr const char* kInsertPair =
    "INSERT INTO GlassPair (Glass2ID, GlassID, PowerA, PowerB, SumPower, Petzval, df_s, df_C, df_F, df_g) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Rolls the transaction back when the scope ends without a commit.
class TransactionScope {
public:
    explicit TransactionScope(Database& db) : m_db(db) { m_db.BeginTrans(); }
    // Rolls back only an uncommitted, still open transaction; swallowing the error keeps a throw
    // out of a destructor that may be running during unwinding.
    ~TransactionScope() {
        if (!m_committed && m_db.InTransaction()) {
            try {
                m_db.Rollback();
            } catch (...) {
                // The failure that ended the fill is the one reported.
            }
        }
    }
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;
    // m_committed is set only after CommitTrans returns, so a failing commit still gets its
    // rollback attempt.
    void Commit() {
        m_db.CommitTrans();
        m_committed = true;
    }

private:
    Database& m_db;
    bool m_committed = false;
};

// The columns of the pair query's result, in order: GlassData's, and GlassPair's with the value
// of a stored pair that each holds.
enum class From { Data, GlassId, Glass2Id, Figure };
// figure points into PairFigures only for From::Figure columns; it is null for every other column.
struct PairResultColumn {
    const char* name;
    From from;
    double PairFigures::*figure = nullptr;
};
constexpr const char* kGlass2Id = "Glass2ID";
// This order fixes the column order of both the SQL text and HeldPairRows' rows. Glass2ID comes
// last and serves as the tie-breaker in every ordering.
constexpr PairResultColumn kPairResult[] = {
    {"GlassID", From::GlassId},
    {"GlassName", From::Data},
    {"GlassCode", From::Data},
    {"Source", From::Data},
    {"PowerA", From::Figure, &PairFigures::powerA},
    {"PowerB", From::Figure, &PairFigures::powerB},
    {"SumPower", From::Figure, &PairFigures::sumPower},
    {"Petzval", From::Figure, &PairFigures::petzval},
    {"nd", From::Data},
    {"vd", From::Data},
    {"SchottName", From::Data},
    {"density", From::Data},
    {"tg", From::Data},
    {"Knoop", From::Data},
    {"CR", From::Data},
    {"FR", From::Data},
    {"SR", From::Data},
    {"AR", From::Data},
    {"Price", From::Data},
    {"Status", From::Data},
    {"df_s", From::Figure, &PairFigures::dfVLong},
    {"df_C", From::Figure, &PairFigures::dfLong},
    {"df_F", From::Figure, &PairFigures::dfShort},
    {"df_g", From::Figure, &PairFigures::dfVShort},
    {kGlass2Id, From::Glass2Id},
};

}  // namespace

// Returns the stored pairs in storing order, glass A's Abbe gap if any, and the partners left out
// for a missing Abbe number. DbError is rethrown with the table named, and the transaction then
// rolls the table back. lastRead is changed only when the search ran over at least one glass.
PairSearchOutcome StoreGlassPairs(Database& db, const PairSearch& search, GlassRecord& lastRead) {
    // A glass whose formula the engine does not know is reported once, not at every wavelength.
    ReportOncePerGlass reportOnce;
    const auto withoutAbbe = [](const GlassRecord& glass, const AnalysisIndices& n, AbbeGap gap) {
        return GlassWithoutAbbe{glass.GlassName, glass.Source, n, gap};
    };
    PairSearchOutcome outcome;
    const AnalysisIndices a = IndicesAt(*search.glassA, search.lines);
    const AbbeGap gapA = AbbeNumberGap(a);
    if (gapA != AbbeGap::None) outcome.glassAWithoutAbbe = withoutAbbe(*search.glassA, a, gapA);
    // vA is never used when gapA is set, because count is then 0.
    const double vA = gapA == AbbeGap::None ? PairAbbeNumber(a) : 0.0;
    const GlassCache& glasses = *search.selection;
    // Without glass A's Abbe number no pair can be made: the old pairs are only deleted.
    const int count = gapA == AbbeGap::None ? glasses.Count() : 0;
    std::vector<StoredPair>& stored = outcome.pairs;
    stored.reserve(static_cast<std::size_t>(count));
    try {
        TransactionScope transaction(db);
        // Every old pair is removed before any insert, so the table holds only this search's
        // pairs.
        db.Execute(std::string("DELETE FROM ") + schema::GlassPair);
        PreparedStatement insert(db, kInsertPair);
        // One row buffer is reused for every insert; all ten entries are overwritten each time.
        std::vector<FieldValue> row(10);
        GlassRecord partner;  // each glass read into the same record, whose texts keep their room
        for (int pos = 1; pos <= count; ++pos) {
            glasses.ReadFormula(pos, partner);
            const AnalysisIndices b = IndicesAt(partner, search.lines);
            if (const AbbeGap gap = AbbeNumberGap(b); gap != AbbeGap::None) {
                // Such a partner is listed in leftOut, while a partner for which ComputePair gives
                // nothing is dropped without a trace.
                outcome.leftOut.push_back(withoutAbbe(partner, b, gap));
                continue;
            }
            const std::optional<PairFigures> f = ComputePair(a, vA, b, search.k, search.v);
            if (!f) continue;
            // Numbering by stored.size() keeps Glass2ID gapless: with three glasses of which the
            // second is skipped, the stored IDs are 1 and 2.
            row[0] = FieldValue(static_cast<long long>(stored.size() + 1));
            row[1] = FieldValue(static_cast<long long>(partner.GlassID));
            row[2] = FieldValue(f->powerA);
            row[3] = FieldValue(f->powerB);
            row[4] = FieldValue(f->sumPower);
            row[5] = FieldValue(f->petzval);
            row[6] = FieldValue(f->dfVLong);
            row[7] = FieldValue(f->dfLong);
            row[8] = FieldValue(f->dfShort);
            row[9] = FieldValue(f->dfVShort);
            insert.Run(row);
            // The pair is appended only after its insert succeeds, so the vector and the table
            // agree.
            stored.push_back({partner.GlassID, *f});
        }
        transaction.Commit();
    } catch (const DbError& e) {
        // The user asked for a search, not a change: say where its pairs were to go.
        throw DbError(e.Number(), "The search cannot keep its pairs in the catalogue's table " +
                                      std::string(schema::GlassPair) + ". " + e.Description());
    }
    // This runs only after a successful commit. lastRead becomes the selection's last glass, the
    // one the loop read last.
    if (count > 0) lastRead = glasses.Record(count);
    return outcome;
}

std::vector<std::string> PairQueryTables() { return {schema::GlassPair, schema::GlassData}; }

// orderBy must be a whole clause starting with " ORDER BY". For example, " ORDER BY GlassData.nd"
// yields "... ORDER BY GlassData.nd,GlassPair.Glass2ID", and an empty orderBy yields Glass2ID
// order alone.
std::string PairQueryText(const std::string& orderBy) {
    std::string select = "SELECT ";
    for (std::size_t c = 0; c < std::size(kPairResult); ++c) {
        if (c > 0) select += ", ";
        select += std::string(kPairResult[c].from == From::Data ? schema::GlassData : schema::GlassPair) + "." +
                  kPairResult[c].name;
    }
    // GlassPair holds pairs of the selection's glasses only, so the rows need no filter. The
    // order of storing breaks the ties of the chosen keys.
    return select + " FROM GlassPair INNER JOIN GlassData ON GlassPair.GlassID = GlassData.GlassID" +
           (orderBy.empty() ? std::string(" ORDER BY GlassPair.Glass2ID") : orderBy + ",GlassPair.Glass2ID");
}

// Returns none when a partner has no row in the selection or a GlassData column is missing.
// Glass2ID is i + 1, the same numbering StoreGlassPairs gives, so the rows equal the query's when
// pairs are in storing order.
std::optional<Recordset> HeldPairRows(const Recordset& selection, const std::vector<StoredPair>& pairs) {
    // Each partner's row among the selection's rows: where the glass cache read it.
    std::vector<long> rows(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if ((rows[i] = SelectionRowOfGlass(selection, pairs[i].glassId)) < 0) return std::nullopt;
    // GlassData's columns, each read whole from the selection's rows.
    std::vector<std::string> names;
    // Entries for non-Data columns stay empty; their values come from the pair itself.
    std::vector<std::vector<FieldValue>> data(std::size(kPairResult));
    for (std::size_t c = 0; c < std::size(kPairResult); ++c) {
        names.emplace_back(kPairResult[c].name);
        if (kPairResult[c].from != From::Data) continue;
        const int ordinal = selection.FieldOrdinal(kPairResult[c].name);
        if (ordinal < 0) return std::nullopt;
        selection.ReadColumn(ordinal, data[c]);
    }
    RecordsetBuilder result(names);
    std::vector<FieldValue> values(names.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const StoredPair& pair = pairs[i];
        for (std::size_t c = 0; c < values.size(); ++c) {
            const PairResultColumn& column = kPairResult[c];
            switch (column.from) {
                // A partner's data is taken from its own selection row, which is found once per
                // pair above.
                case From::Data: values[c] = data[c][static_cast<std::size_t>(rows[i])]; break;
                case From::GlassId: values[c] = FieldValue(static_cast<long long>(pair.glassId)); break;
                case From::Glass2Id: values[c] = FieldValue(static_cast<long long>(i + 1)); break;
                case From::Figure: values[c] = FieldValue(pair.figures.*column.figure); break;
            }
        }
        result.AddRow(values);
    }
    // The rows are labelled with the unordered query text they stand in for.
    return result.Finish(PairQueryText());
}

// Keys that PairOrderColumn does not know are skipped; Glass2ID always comes last, so equal keys
// keep their storing order.
std::vector<Recordset::OrderTerm> PairRowOrder(const Recordset& rows, const std::vector<int>& keys) {
    std::vector<Recordset::OrderTerm> terms;
    for (const int key : keys) {
        const std::optional<PairOrderKey> k = PairOrderColumn(key);
        if (k) terms.push_back({rows.FieldOrdinal(k->column), false, k->noCase});
    }
    terms.push_back({rows.FieldOrdinal(kGlass2Id), false, false});
    return terms;
}

// Looks in the selection first, then queries GlassData by ID; returns false only when neither
// holds the glass, leaving glass as it was.
bool ReadGlassById(const Database& db, const Recordset* selection, std::int32_t glassId, GlassRecord& glass) {
    if (selection != nullptr) {
        const long row = SelectionRowOfGlass(*selection, glassId);
        if (row >= 0) {
            // Reading from a clone leaves the selection's own position where it was.
            Recordset copy = selection->Clone();
            copy.SetAbsolutePosition(row);
            ReadGlassRecord(copy, glass, false);
            return true;
        }
    }
    PreparedStatement find(db, std::string("SELECT * FROM ") + schema::GlassData + " WHERE GlassID = ?");
    const Recordset found = find.Query({FieldValue(static_cast<long long>(glassId))});
    if (found.IsEOF()) return false;
    ReadGlassRecord(found, glass, false);
    return true;
}

}  // namespace orv
