#pragma once
// A small catalogue for the export tests: one glass of each formula code, "Scx" glasses with and
// without the terms beyond the six of the first formula, glasses the formats cannot carry, Null
// columns, a resistance class 52.3, names with a blank and of twelve characters, every status.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv::test {

using Points = std::vector<std::pair<int, double>>;

// A complete glass with the given formula and absorption points only.
inline CatalogueRow ExportGlass(long long id, const std::string& name, const std::string& polyType,
                                const std::vector<double>& c, const Points& points) {
    CatalogueRow row = fixtures::CompleteGlass(id, name, "QUILLMARSH");
    row.Set("PolyType", polyType);
    for (std::size_t k = 0; k < 10; ++k)
        row.Set("C" + std::to_string(k + 1), k < c.size() ? c[k] : 0.0);
    for (int nm : AbsorptionWavelengths()) row.SetNull("T" + std::to_string(nm));
    for (const auto& [nm, k] : points) row.Set("T" + std::to_string(nm), k);
    return row;
}

// The older six-term formula of a crown glass: n² = A0 + A1 λ² + A2 λ⁻² + ... + A5 λ⁻⁸.
inline const std::vector<double> kSchottTerms{2.2718929, -1.0108077e-2, 1.0592509e-2, 2.0816965e-4, -7.6472538e-6,
                                             4.9240991e-7};
inline const std::vector<double> kSellmeierTerms{1.03961212, 0.231792344, 1.01046945, 0.00600069867, 0.0200179144,
                                                103.560653};
inline const Points kThreePoints{{400, 0.0021}, {700, 0.0005}, {1060, 0.0}};

// The "Scx" form of the six-term formula: C1 λ⁻¹⁰, C2 λ⁻⁸ .. C5 λ⁻², C6, C7 λ², C8 λ⁴ .. C10 λ⁸.
inline std::vector<double> ScxTerms(double minus10, double plus4, double plus6, double plus8) {
    const auto& s = kSchottTerms;
    return {minus10, s[5], s[4], s[3], s[2], s[0], s[1], plus4, plus6, plus8};
}

inline CatalogueContent ExportContent() {
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(ExportGlass(1, "N-BK7", "Sel", kSellmeierTerms, kThreePoints)
                    .Set("Source", std::string("SCHOTT"))
                    .Set("CR", std::string("52.3"))
                    .SetNull("FR")
                    .SetNull("Price"));
    g.push_back(ExportGlass(2, "K 5 HT", "Sch", kSchottTerms, kThreePoints).Set("Status", std::string("O")));
    g.push_back(ExportGlass(3, "CAUCHY", "Cau", {2.25, 0.0115, 0.00012}, {{436, 0.01}, {546, 0.002}})
                    .Set("Status", std::string("A")));
    g.push_back(ExportGlass(4, "SCX-SIX", "Scx", ScxTerms(0, 0, 0, 0), kThreePoints).SetNull("Status"));
    g.push_back(ExportGlass(5, "SCX-TEN", "Scx", ScxTerms(3.0e-8, 0, 0, 0), kThreePoints)
                    .Set("Status", std::string(" r ")));
    g.push_back(ExportGlass(6, "SCX-UP", "Scx", ScxTerms(0, -2.0e-5, 4.0e-7, 0), kThreePoints)
                    .Set("Status", std::string("X")));
    g.push_back(ExportGlass(7, "SCX-ALL", "Scx", ScxTerms(3.0e-8, -2.0e-5, 4.0e-7, 1.0e-9), kThreePoints));
    g.push_back(ExportGlass(8, "ODD CODE", "Xyz", kSellmeierTerms, kThreePoints));
    g.push_back(ExportGlass(9, "NO CURVE", "Sel", kSellmeierTerms, {}));
    g.push_back(ExportGlass(10, "NO ND", "Sel", kSellmeierTerms, kThreePoints).SetNull("nd"));
    g.push_back(ExportGlass(11, "NO PGF", "Sel", kSellmeierTerms, kThreePoints).SetNull("PgF"));
    g.push_back(ExportGlass(12, "TWELVECHARSX", "Sch", kSchottTerms, kThreePoints));
    g.push_back(ExportGlass(13, "", "Sch", kSchottTerms, kThreePoints).SetNull("GlassName"));
    g.push_back(ExportGlass(14, "BARE", "Sel", kSellmeierTerms, {{400, 0.005}})
                    .SetNull("GlassCode")
                    .Set("nd", 1.62004)
                    .Set("Vd", 36.37)
                    .SetNull("a3070")
                    .SetNull("a20300")
                    .SetNull("Knoop")
                    .SetNull("Bubble")
                    .SetNull("CR")
                    .SetNull("SR")
                    .SetNull("AR")
                    .SetNull("PR")
                    .SetNull("Status")
                    .Set("Source", std::string("OHARA")));
    g.push_back(ExportGlass(15, "NO TYPE", "", kSellmeierTerms, kThreePoints).SetNull("PolyType"));
    // λ⁻¹⁰ beside λ⁴: only the third extended formula holds both.
    g.push_back(ExportGlass(16, "SCX-MIXED", "Scx", ScxTerms(3.0e-8, -2.0e-5, 0, 0), kThreePoints));
    return content;
}

// Names of the fixture glasses each format writes, in order.
inline const std::vector<std::string> kAgfWritten{"N-BK7",  "K_5_HT",       "CAUCHY", "SCX-SIX",  "SCX-TEN",
                                                  "SCX-UP", "TWELVECHARSX", "BARE",   "SCX-MIXED"};
inline const std::vector<std::string> kGlcWritten{"N-BK7", "K_5_HT", "CAUCHY", "SCX-SIX", "NO_PGF", "BARE"};

// The fixture catalogue opened, with a record set of GlassData in stored order.
class ExportCatalogue {
public:
    explicit ExportCatalogue(const CatalogueContent& content = ExportContent()) {
        folder = fixtures::FreshTempDir();
        const auto path = fixtures::BuildFixtureCatalogue(folder / "export.mdb", content);
        db = Database::Open(path.string(), true, true, fixtures::FixturePassword());
        rows = db.OpenRecordset("SELECT * FROM GlassData ORDER BY GlassID", RecordsetType::Dynaset, {"GlassData"});
    }
    ~ExportCatalogue() {
        rows.Close();
        db.Close();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    Database db;
    Recordset rows;
};

}  // namespace orv::test
