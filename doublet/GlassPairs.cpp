#include "doublet/GlassPairs.h"

#include <optional>

#include "catalogue/GlassRowReader.h"
#include "catalogue/Reporting.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "doublet/PairEngine.h"
#include "platform/db/Database.h"
#include "platform/db/PreparedStatement.h"
#include "platform/db/Recordset.h"

namespace orv {

namespace {

constexpr const char* kInsertPair =
    "INSERT INTO GlassPair (Glass2ID, GlassID, PowerA, PowerB, SumPower, Petzval, df_s, df_C, df_F, df_g) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

// Rolls the transaction back when the scope ends without a commit.
class TransactionScope {
public:
    explicit TransactionScope(Database& db) : m_db(db) { m_db.BeginTrans(); }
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
    void Commit() {
        m_db.CommitTrans();
        m_committed = true;
    }

private:
    Database& m_db;
    bool m_committed = false;
};

}  // namespace

std::int32_t StoreGlassPairs(Database& db, const PairSearch& search, GlassRecord& lastRead) {
    // A glass whose formula the engine does not know is reported once, not at every wavelength.
    ReportOncePerGlass reportOnce;
    const AnalysisIndices a = IndicesAt(*search.glassA, search.lines);
    const double vA = PairAbbeNumber(a);
    Recordset copy = search.selection->Clone();
    std::int32_t stored = 0;
    {
        TransactionScope transaction(db);
        db.Execute(std::string("DELETE FROM ") + schema::GlassPair);
        PreparedStatement insert(db, kInsertPair);
        std::vector<FieldValue> row(10);
        for (bool more = !copy.IsEOF(); more; copy.MoveNext(), more = !copy.IsEOF()) {
            ReadGlassRecord(copy, lastRead, false);
            const std::optional<PairFigures> f =
                ComputePair(a, vA, IndicesAt(lastRead, search.lines), search.k, search.v);
            if (!f) continue;
            row[0] = FieldValue(static_cast<long long>(stored + 1));
            row[1] = FieldValue(static_cast<long long>(lastRead.GlassID));
            row[2] = FieldValue(f->powerA);
            row[3] = FieldValue(f->powerB);
            row[4] = FieldValue(f->sumPower);
            row[5] = FieldValue(f->petzval);
            row[6] = FieldValue(f->dfVLong);
            row[7] = FieldValue(f->dfLong);
            row[8] = FieldValue(f->dfShort);
            row[9] = FieldValue(f->dfVShort);
            insert.Run(row);
            ++stored;
        }
        transaction.Commit();
    }
    return stored;
}

std::vector<std::string> PairQueryTables() { return {schema::GlassPair, schema::GlassData}; }

std::string PairQueryText(const std::string& orderBy) {
    // GlassPair holds pairs of the selection's glasses only, so the rows need no filter; the
    // engine reads them in the order of storing.
    return "SELECT GlassPair.GlassID, GlassData.GlassName, GlassData.GlassCode, GlassData.Source, "
           "GlassPair.PowerA, GlassPair.PowerB, GlassPair.SumPower,"
           "GlassPair.Petzval, GlassData.nd, GlassData.vd, GlassData.SchottName, GlassData.density, GlassData.tg,"
           "GlassData.Knoop, GlassData.CR, GlassData.FR, GlassData.SR, GlassData.AR, GlassData.Price, GlassData.Status,"
           "GlassPair.df_s, GlassPair.df_C, GlassPair.df_F, GlassPair.df_g"
           " FROM GlassPair INNER JOIN GlassData ON GlassPair.GlassID = GlassData.GlassID" +
           // The order of storing breaks the ties of the chosen keys.
           (orderBy.empty() ? std::string() : orderBy + ",GlassPair.Glass2ID");
}

bool ReadGlassById(const Database& db, const Recordset* selection, std::int32_t glassId, GlassRecord& glass) {
    if (selection != nullptr) {
        const long row = SelectionRowOfGlass(*selection, glassId);
        if (row >= 0) {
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
