#pragma once
// Two small catalogue files for the copy tool's tests: a current file "CalyxExA.mdb" whose
// identifiers have gaps (1, 2, 7, 40: four rows, highest 40) and an older file "Calyx.mdb" that
// holds three glasses the current file lacks among glasses it already has under other spellings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "copytool/CopyGlasses.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/runtime/Strings.h"
#include "platform/settings/CataloguePassword.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv::copytest {

namespace fs = std::filesystem;

// The glasses of the older file that the current file lacks, in the older table's order.
struct Listed {
    std::int32_t id;
    const char* name;
    const char* maker;
};
inline const std::vector<Listed> kListed = {{9, "MYGLASS", "USER"}, {6, "H-K9L", "HOYA"}, {12, "LABGLASS 2", "QUILLMARSH"}};

inline std::vector<CatalogueRow> CurrentRows() {
    using fixtures::CompleteGlass;
    return {fixtures::SchottK7(1), CompleteGlass(2, "N-BK7", "SCHOTT"), CompleteGlass(7, "H-K9L", "CDGM"),
            fixtures::SchottF2(40)};
}

// Present in the current file by key: K7, N-BK7 with blanks and in other cases, H-K9L of
// CHENGDU (CDGM there). Missing: the three of kListed, in that stored order (not by id).
inline std::vector<CatalogueRow> OlderRows() {
    using fixtures::CompleteGlass;
    return {fixtures::SchottK7(1),
            CompleteGlass(3, "N-BK7 ", "schott"),
            CompleteGlass(9, "MYGLASS", "USER").Set("nd", 1.6).Set("Remark", std::string("my own melt")),
            CompleteGlass(4, " n-bk7", "Schott"),
            CompleteGlass(5, "H-K9L", "Chengdu"),
            CompleteGlass(6, "H-K9L", "HOYA").Set("Price", 3.5),
            CompleteGlass(12, "LABGLASS 2", "QUILLMARSH").Set("GlassCode", 600400LL)};
}

// Sets the catalogue password setting to the fixtures' password for the test's lifetime.
class FixturePasswordSetting {
public:
    FixturePasswordSetting() { ::setenv(kCataloguePasswordVariable, fixtures::FixturePassword().c_str(), 1); }
    ~FixturePasswordSetting() { ResetCataloguePassword(); }
};

// A fresh folder holding both files, removed afterwards.
class CopyToolFiles {
public:
    CopyToolFiles() : folder(fixtures::FreshTempDir()) {
        BuildCurrent(CurrentRows());
        BuildOlder(OlderRows());
    }
    ~CopyToolFiles() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    CopyToolFiles(const CopyToolFiles&) = delete;
    CopyToolFiles& operator=(const CopyToolFiles&) = delete;

    fs::path Current() const { return folder / kNewDbFileName; }
    fs::path Older() const { return folder / kOldDbFileName; }
    std::string Folder() const { return folder.string() + "/"; }
    void BuildCurrent(const std::vector<CatalogueRow>& rows) const { BuildCatalogue(Current(), fixtures::FixturePassword(), rows); }
    void BuildOlder(const std::vector<CatalogueRow>& rows) const { BuildCatalogue(Older(), fixtures::FixturePassword(), rows); }

    fixtures::TableDump CurrentTable() const {
        return fixtures::ReadCatalogueTable(Current(), fixtures::FixturePassword(), "GlassData");
    }

    fs::path folder;
};

// The row of a dump with that GlassID, or nullptr.
inline const std::vector<CatalogueValue>* RowWithId(const fixtures::TableDump& dump, long long id) {
    const int column = dump.Column("GlassID");
    for (const auto& row : dump.rows)
        if (const auto* v = std::get_if<long long>(&row[static_cast<std::size_t>(column)]); v && *v == id) return &row;
    return nullptr;
}

// The rows' values by column name, GlassID left out, for comparing a copy with its source.
inline std::map<std::string, CatalogueValue> ValuesByName(const fixtures::TableDump& dump,
                                                          const std::vector<CatalogueValue>& row) {
    std::map<std::string, CatalogueValue> values;
    for (std::size_t i = 0; i < dump.columns.size(); ++i)
        if (!SameName(dump.columns[i], "GlassID")) values[UCase(dump.columns[i])] = row[i];
    return values;
}

}  // namespace orv::copytest
