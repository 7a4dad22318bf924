#pragma once
// The style pages' tests: a small fixture catalogue of glasses for the cases the pages must
// print (complete glasses of each maker, a short curve, no curve, Null columns, an unknown formula
// code, a formula without dispersion), the catalogue's line tables and reference glasses, and
// readers of a filled table's cells.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <QString>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "datasheets/core/SheetTable.h"
#include "datasheets/styles/SheetGlass.h"
#include "datasheets/styles/SheetPage.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/NumberLocale.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv::test {

// GlassIDs of the fixture glasses.
namespace glass {
inline constexpr long long K7 = 1;
inline constexpr long long F2 = 2;
inline constexpr long long Schott = 3;        // N-BK7 of maker SCHOTT, every column filled
inline constexpr long long ThreePairs = 4;    // SCHOTT: three points, TT2 Null, zeros, long texts
inline constexpr long long NoCurve = 5;       // SCHOTT, no absorption value
inline constexpr long long Unknown = 6;       // SCHOTT, formula code "Xyz"
inline constexpr long long NoDispersion = 7;  // SCHOTT, a Cauchy formula of one constant term
inline constexpr long long Ohara = 8;         // maker " ohara ", Sellmeier
inline constexpr long long OharaSch = 9;      // OHARA, formula code "Sch"
inline constexpr long long Quillmarsh = 10;   // QUILLMARSH
inline constexpr long long Hoya = 11;         // HOYA, no SchottName
inline constexpr long long Bare = 12;         // OHARA, every optional column Null
inline constexpr long long FullCurve = 13;    // SCHOTT, all 33 absorption columns hold a value
inline constexpr long long UnknownOhara = 14; // OHARA, formula code "Xyz"
inline constexpr long long UnknownHoya = 15;  // HOYA, formula code "Xyz"
inline constexpr long long DeepUv = 16;       // HOYA, a formula with n squared below 0 at 248.3 nm
}  // namespace glass

inline CatalogueContent StylePageContent() {
    using fixtures::CompleteGlass;
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(glass::K7));
    g.push_back(fixtures::SchottF2(glass::F2));
    g.push_back(CompleteGlass(glass::Schott, "N-BK7", "SCHOTT"));

    CatalogueRow three = CompleteGlass(glass::ThreePairs, "n-sk16", "schott");
    for (int nm : AbsorptionWavelengths()) three.SetNull("T" + std::to_string(nm));
    three.Set("T400", 0.01).Set("T500", 0.001).Set("T700", 0.0005);
    three.Set("TT1", std::string(" 1;2;3;4;5;6;7;8 ")).SetNull("TT2").Set("TT3", std::string("1.1;2.2;3.3"));
    three.SetNull("a3070").Set("a20300", 8.1).Set("T1013", 0.0).Set("T1076", 0.0).Set("Tg", 0.0);
    three.Set("Bubble", std::string("1-2")).Set("CR", std::string("A1")).Set("SR", std::string(" 52.3 "));
    three.SetNull("CC").Set("GlassCode", 620603LL);
    g.push_back(three);

    CatalogueRow none = CompleteGlass(glass::NoCurve, "F2 NONE", "SCHOTT");
    for (int nm : AbsorptionWavelengths()) none.SetNull("T" + std::to_string(nm));
    g.push_back(none);

    g.push_back(CompleteGlass(glass::Unknown, "N-KZFS4", "SCHOTT").Set("PolyType", std::string("Xyz")));
    CatalogueRow flat = CompleteGlass(glass::NoDispersion, "FLAT", "SCHOTT").Set("PolyType", std::string("Cau"));
    flat.Set("C1", 2.25);
    for (int k = 2; k <= 6; ++k) flat.Set("C" + std::to_string(k), 0.0);
    g.push_back(flat);

    g.push_back(CompleteGlass(glass::Ohara, "S-BSL7", " ohara "));
    g.push_back(CompleteGlass(glass::OharaSch, "S-SCH", "OHARA")
                    .Set("PolyType", std::string("Sch"))
                    .Set("C1", 2.2718929)
                    .Set("C2", -1.0108077e-2)
                    .Set("C3", 1.0592509e-2)
                    .Set("C4", 2.0816965e-4)
                    .Set("C5", -7.6472538e-6)
                    .Set("C6", 4.9240991e-7));
    g.push_back(CompleteGlass(glass::Quillmarsh, "QBK1", "Quillmarsh"));
    g.push_back(CompleteGlass(glass::Hoya, "BSC7", "HOYA").SetNull("SchottName"));

    CatalogueRow bare = CompleteGlass(glass::Bare, "BARE", "OHARA");
    for (const CatalogueColumn& column : GlassDataTable().columns)
        if (!column.required) bare.SetNull(column.name);
    g.push_back(bare);

    CatalogueRow full = CompleteGlass(glass::FullCurve, "FULL CURVE", "SCHOTT");
    for (int nm : AbsorptionWavelengths()) full.Set("T" + std::to_string(nm), 0.001);
    g.push_back(full);
    g.push_back(CompleteGlass(glass::UnknownOhara, "S-XYZ", "OHARA").Set("PolyType", std::string("Xyz")));
    g.push_back(CompleteGlass(glass::UnknownHoya, "H-XYZ", "HOYA").Set("PolyType", std::string("Xyz")));
    CatalogueRow deep = CompleteGlass(glass::DeepUv, "DEEP UV", "HOYA").Set("PolyType", std::string("Cau"));
    deep.Set("C1", 2.25).Set("C2", 0.0).Set("C3", -0.01).Set("C4", 0.0).Set("C5", 0.0).Set("C6", 0.0);
    g.push_back(deep);
    return content;
}

// The fixture catalogue opened with its rows in GlassID order, the line tables built and the
// reference glasses read; At(id) makes that glass the one a page reads.
class StylePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
        TheCatalogueState().messageSink = [this](const std::string& text) { messages.push_back(text); };
        keptLocale = UserNumberLocale();
        UserNumberLocale() = NumberLocale::Invariant();
        folder = fixtures::FreshTempDir();
        const auto path = fixtures::BuildFixtureCatalogue(folder / "styles.mdb", StylePageContent());
        db = Database::Open(path.string(), true, true, fixtures::FixturePassword());
        rows = db.OpenRecordset("SELECT * FROM GlassData ORDER BY GlassID", RecordsetType::Dynaset, {"GlassData"});
        LoadReferenceGlasses(rows);
    }
    void TearDown() override {
        rows.Close();
        db.Close();
        ResetCatalogue();
        UserNumberLocale() = keptLocale;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    SheetGlass At(long long id) {
        EXPECT_TRUE(rows.FindFirst(find::FieldEquals("GlassID", FieldValue(id))));
        ReadGlassRecord(rows, record, false);
        ReadTransmissionCurve(rows, curve);
        return SheetGlass(record, curve, rows, ReadRowFormula(rows));
    }

    std::filesystem::path folder;
    Database db;
    Recordset rows;
    GlassRecord record;
    TransmissionCurve curve;
    std::vector<std::string> messages;
    NumberLocale keptLocale;
};

// The runs of a cell joined, marked: "_x" a subscript run, "^x" a superscript, "{x}" a Symbol run.
inline QString Marked(const SheetCell& cell) {
    QString out;
    for (int k = 0; k < SheetCell::kRuns; ++k) {
        const QString& t = cell.Text[static_cast<std::size_t>(k)];
        if (t.isEmpty()) continue;
        QString run = cell.Symbol[static_cast<std::size_t>(k)] ? QStringLiteral("{") + t + QStringLiteral("}") : t;
        if (cell.Script[static_cast<std::size_t>(k)] == sheetscript::Subscript) run.prepend(QLatin1Char('_'));
        if (cell.Script[static_cast<std::size_t>(k)] == sheetscript::Superscript) run.prepend(QLatin1Char('^'));
        out += run;
    }
    return out;
}

// The plain text of a cell's runs.
inline QString Plain(const SheetCell& cell) {
    QString out;
    for (const QString& t : cell.Text) out += t;
    return out;
}

// Every run text of a table's body, for "nothing is printed here" checks.
inline QString BodyText(const SheetTable& t) {
    QString out;
    for (int r = t.HeadingRows + 1; r <= t.Rows; ++r)
        for (int c = 1; c <= t.Cols; ++c) out += Plain(t.Cells(r, c));
    return out;
}

}  // namespace orv::test
