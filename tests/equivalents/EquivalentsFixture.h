#pragma once
// Small catalogues for the equivalents' tests: rows with the few columns the lists and the search
// read, written by the catalogue builder and opened as the program opens its catalogue.
#include <filesystem>
#include <optional>
#include <string>

#include "catalogue/CatalogueState.h"
#include "data/CatalogueBuilder.h"
#include "platform/db/Database.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv::test {

// A GlassData row with the columns the comparison lists and the equivalents search read.
inline CatalogueRow ListRow(long long id, const std::string& name, const std::string& source, double nd, double vd,
                            std::optional<std::string> status = std::string("R"), std::optional<long long> eco = 0LL,
                            std::optional<double> density = 2.5) {
    CatalogueRow row;
    row.Set("GlassID", id).Set("GlassName", name).Set("Source", source).Set("nd", nd).Set("Vd", vd);
    row.Set("GlassCode", static_cast<long long>(id * 1000 + 7));
    if (status) row.Set("Status", *status);
    if (eco) row.Set("StatusECO", *eco);
    if (density) row.Set("density", *density);
    return row;
}

// Writes the content to a fresh catalogue file and opens it as the catalogue database.
class OpenFixtureCatalogue {
public:
    explicit OpenFixtureCatalogue(const CatalogueContent& content) {
        const std::filesystem::path path =
            fixtures::BuildFixtureCatalogue(fixtures::FreshTempDir() / "catalogue.mdb", content);
        db = Database::Open(path.string(), true, false, fixtures::FixturePassword());
        TheCatalogueState().catalogueDb = &db;
    }
    ~OpenFixtureCatalogue() { TheCatalogueState().catalogueDb = nullptr; }
    OpenFixtureCatalogue(const OpenFixtureCatalogue&) = delete;
    OpenFixtureCatalogue& operator=(const OpenFixtureCatalogue&) = delete;

    Database db;
};

}  // namespace orv::test
