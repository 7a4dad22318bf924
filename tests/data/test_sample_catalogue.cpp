// The shipped sample catalogue as the build wrote it: every glass agrees with its own formula,
// the sample holds the kinds of glasses the program needs, and its absorption columns hold the
// makers' published data.
#include "data/CatalogueBuilder.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "tests/data/CatalogueFixtures.h"
#include "tests/data/GlassConsistency.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <utility>

namespace orv {
namespace {

using fixtures::TableDump;
using GlassKey = std::pair<std::string, std::string>;  // maker and name as the sample writes them

// The published absorption data (tests/data/absorption.csv): per glass, the coefficient per mm of
// every absorption column, Null where the maker publishes nothing.
struct AbsorptionData {
    // The header minus its first two cells, which hold maker and name.
    std::vector<std::string> columns;  // T250 .. T2500 as the file's header names them
    // Keyed by maker and name. Each vector lines up with columns, and an empty cell is stored as
    // Null.
    std::map<GlassKey, std::vector<CatalogueValue>> glasses;

    // An exact, case-sensitive match, unlike TableDump::Column.
    int Column(const std::string& name) const {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == name) return static_cast<int>(i);
        return -1;
    }
};

// getline yields no cell after a final comma, so one is added: "a,b," gives a, b and an empty
// cell, three in all, as the header counts. An empty line gives no cells.
std::vector<std::string> SplitCommas(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, ',')) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.emplace_back();
    return cells;
}

AbsorptionData ReadAbsorptionData(const std::filesystem::path& file) {
    AbsorptionData data;
    std::ifstream in(file);
    std::string line;
    // An unreadable or empty file records one failure and returns no columns, which the size
    // assertion in the test then stops at.
    if (!std::getline(in, line)) {
        ADD_FAILURE() << "cannot read " << file;
        return data;
    }
    const std::vector<std::string> header = SplitCommas(line);
    data.columns.assign(header.begin() + 2, header.end());
    while (std::getline(in, line)) {
        const std::vector<std::string> cells = SplitCommas(line);
        // A row whose cell count differs from the header is reported and skipped, keeping every
        // value vector aligned with columns.
        if (cells.size() != header.size()) {
            ADD_FAILURE() << "a row of " << cells.size() << " cells: " << line;
            continue;
        }
        std::vector<CatalogueValue>& values = data.glasses[{cells[0], cells[1]}];
        for (std::size_t i = 2; i < cells.size(); ++i) {
            double value = 0;
            const char* end = cells[i].data() + cells[i].size();
            const auto [ptr, ec] = std::from_chars(cells[i].data(), end, value);
            // A cell is a number only if from_chars consumes all of it: "0.5" passes, while "0.5x"
            // and " 0.5" do not.
            if (!cells[i].empty() && ec == std::errc() && ptr == end) {
                values.emplace_back(value);
                continue;
            }
            // An empty cell becomes Null quietly; any other unreadable cell is reported and also
            // stored as Null.
            if (!cells[i].empty()) ADD_FAILURE() << "\"" << cells[i] << "\" is not a number";
            values.emplace_back(std::monostate{});
        }
    }
    return data;
}

// Formats a value for failure messages: Null, whole numbers, the shortest text that reads back as
// the same double, or quoted text.
std::string Shown(const CatalogueValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return "Null";
    if (const auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&value)) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, *d).ptr);
    }
    return "\"" + std::get<std::string>(value) + "\"";
}

class SampleCatalogue : public ::testing::Test {
protected:
    // Runs once for the suite. Every test shares the three dumps read from the shipped file with
    // the key file's password.
    static void SetUpTestSuite() {
        const std::string password = ReadPasswordFile(ORVANE_SOURCE_DIR "/data/catalogue.key");
        const std::filesystem::path file = ORVANE_SHIPPED_DIR "/CalyxExA.mdb";
        s_glasses = fixtures::ReadCatalogueTable(file, password, "GlassData");
        s_obsolete = fixtures::ReadCatalogueTable(file, password, "XGlass");
        s_pairs = fixtures::ReadCatalogueTable(file, password, "GlassPair");
    }

    // Empty for Null or a non-text cell.
    static std::string Text(const std::vector<CatalogueValue>& row, const char* column) {
        const auto* s = std::get_if<std::string>(&row[s_glasses.Column(column)]);
        return s ? *s : std::string();
    }
    static const CatalogueValue& Cell(const std::vector<CatalogueValue>& row, const char* column) {
        return row[s_glasses.Column(column)];
    }

    static TableDump s_glasses, s_obsolete, s_pairs;
};
TableDump SampleCatalogue::s_glasses, SampleCatalogue::s_obsolete, SampleCatalogue::s_pairs;

TEST_F(SampleCatalogue, EveryGlassAgreesWithItsFormulaAndGlassCode) {
    // Requires at least 120 glasses, so an empty or truncated file fails here instead of passing
    // the loop trivially.
    ASSERT_GE(s_glasses.rows.size(), 120u);
    std::vector<std::string> failures;
    // Collects every problem of every row, prefixed with name and maker, so one run lists them
    // all.
    for (const auto& row : s_glasses.rows) {
        for (const std::string& problem : fixtures::FormulaDisagreements(s_glasses, row))
            failures.push_back(Text(row, "GlassName") + " (" + Text(row, "Source") + "): " + problem);
    }
    EXPECT_THAT(failures, ::testing::IsEmpty());
}

TEST_F(SampleCatalogue, RequiredColumnsAreFilledAndYesNoColumnsHoldMinusOneOrZero) {
    std::vector<std::string> failures;
    for (const auto& row : s_glasses.rows) {
        for (const CatalogueColumn& column : GlassDataTable().columns) {
            const CatalogueValue& v = row[s_glasses.Column(std::string(column.name))];
            if (column.required && std::holds_alternative<std::monostate>(v))
                failures.push_back(Text(row, "GlassName") + ": " + std::string(column.name) + " is Null");
            // A yes/no column may be Null, but when filled it must be -1 or 0.
            if (column.kind == ColumnKind::YesNo && !std::holds_alternative<std::monostate>(v) &&
                v != CatalogueValue(-1LL) && v != CatalogueValue(0LL))
                failures.push_back(Text(row, "GlassName") + ": " + std::string(column.name) + " is not -1 or 0");
        }
    }
    EXPECT_THAT(failures, ::testing::IsEmpty());
}

TEST_F(SampleCatalogue, HoldsTheReferenceGlassesAndEveryKindOfGlass) {
    std::map<std::string, int> schottNames, codes, statuses, makers;
    std::set<long long> ids;
    long long highest = 0;
    int eco = 0, nonEco = 0, mould = 0, user = 0, melt = 0;
    for (const auto& row : s_glasses.rows) {
        if (Text(row, "Source") == "SCHOTT")
            ++schottNames[Text(row, "GlassName")];
        ++codes[Text(row, "PolyType")];
        ++statuses[Text(row, "Status")];
        ++makers[Text(row, "Source")];
        const long long id = std::get<long long>(Cell(row, "GlassID"));
        EXPECT_TRUE(ids.insert(id).second) << "GlassID " << id << " twice";
        highest = std::max(highest, id);
        (Cell(row, "StatusECO") == CatalogueValue(-1LL) ? eco : nonEco) += 1;
        // A glass counts as eco only when StatusECO is -1, so Null counts as non-eco. Mould counts
        // a yes in StatusMold.
        mould += Cell(row, "StatusMold") == CatalogueValue(-1LL);
        // S1 "8" marks a user glass. melt counts only those with StatusMelt yes, so user > melt
        // needs at least one user glass without it.
        const bool byUser = Text(row, "S1") == "8";
        user += byUser;
        melt += byUser && Cell(row, "StatusMelt") == CatalogueValue(-1LL);
    }
    // Each reference glass must appear exactly once under SCHOTT.
    EXPECT_EQ(schottNames["K7"], 1);
    EXPECT_EQ(schottNames["F2"], 1);
    EXPECT_EQ(schottNames["N-BK7"], 1);
    for (const char* code : {"Sel", "Sch", "Scx", "Cau"})
        EXPECT_GT(codes[code], 0) << code;
    for (const char* status : {"R", "A", "O"})
        EXPECT_GT(statuses[status], 0) << status;
    for (const char* maker : {"SCHOTT", "OHARA", "CDGM", "CHENGDU", "CORNING", "QUILLMARSH"})
        EXPECT_GT(makers[maker], 0) << maker;
    EXPECT_GT(eco, 0);
    EXPECT_GT(nonEco, 0);
    EXPECT_GT(mould, 0);
    EXPECT_GT(user, melt);
    EXPECT_GT(melt, 0);
    // The GlassIDs are unique, so if none is below 1, a highest id above their count means numbers
    // are skipped.
    EXPECT_GT(highest, static_cast<long long>(ids.size())) << "no gaps in GlassID";
    EXPECT_FALSE(s_obsolete.rows.empty());
    // The sample holds obsolete glasses but no glass pairs.
    EXPECT_TRUE(s_pairs.rows.empty());
}

TEST_F(SampleCatalogue, FileHoldsEveryRowOfItsSource) {
    const CatalogueContent source = ReadCatalogueSource(ORVANE_SOURCE_DIR "/data/sample_catalogue.txt");
    // Source and file list glasses in the same order, so row i of each is compared by name and nd.
    ASSERT_EQ(source.glasses.size(), s_glasses.rows.size());
    EXPECT_EQ(source.obsolete.size(), s_obsolete.rows.size());
    for (std::size_t i = 0; i < source.glasses.size(); ++i) {
        EXPECT_EQ(*source.glasses[i].Find("GlassName"), s_glasses.rows[i][s_glasses.Column("GlassName")]);
        EXPECT_EQ(*source.glasses[i].Find("nd"), s_glasses.rows[i][s_glasses.Column("nd")]);
    }
}

// Every glass of the published data carries it column by column, and so do the house glasses whose
// note names them as that glass's data. Every other value of the catalogue, these glasses' other
// columns included, is the one the source held before the data were merged.
TEST_F(SampleCatalogue, AbsorptionColumnsHoldThePublishedDataAndNothingElseMoved) {
    const AbsorptionData published = ReadAbsorptionData(ORVANE_SOURCE_DIR "/tests/data/absorption.csv");
    // The published header must list the schema's absorption columns in order, each as T followed
    // by its wavelength.
    ASSERT_EQ(published.columns.size(), AbsorptionWavelengths().size());
    for (std::size_t i = 0; i < published.columns.size(); ++i)
        ASSERT_EQ(published.columns[i], "T" + std::to_string(AbsorptionWavelengths()[i]));
    ASSERT_EQ(published.glasses.size(), 116u);
    // The house glasses QBK1 and QBK1C take the published data of SCHOTT N-BK7.
    const std::map<GlassKey, GlassKey> houseCopies{{{"QUILLMARSH", "QBK1"}, {"SCHOTT", "N-BK7"}},
                                                   {{"QUILLMARSH", "QBK1C"}, {"SCHOTT", "N-BK7"}}};
    // The source as it stood before the merge supplies every other expected value and pairs with
    // the file by row position.
    const CatalogueContent before =
        ReadCatalogueSource(ORVANE_SOURCE_DIR "/tests/data/sample_catalogue_before_absorption.txt");
    ASSERT_EQ(before.glasses.size(), s_glasses.rows.size());

    std::set<GlassKey> found;
    std::vector<std::string> failures;
    for (std::size_t i = 0; i < s_glasses.rows.size(); ++i) {
        const std::vector<CatalogueValue>& row = s_glasses.rows[i];
        const GlassKey key{Text(row, "Source"), Text(row, "GlassName")};
        const auto copy = houseCopies.find(key);
        const auto data = published.glasses.find(copy == houseCopies.end() ? key : copy->second);
        // House copies are kept out of found, so found reaches the published count only when each
        // published glass appears under its own maker and name.
        if (data != published.glasses.end() && copy == houseCopies.end()) found.insert(key);
        for (const CatalogueColumn& column : GlassDataTable().columns) {
            const std::string name(column.name);
            const int absorption = published.Column(name);
            CatalogueValue expected;
            // An absorption column of a glass with published data expects that data. Any other
            // column expects the old source's value, or the default value when the old row lacks
            // the column.
            if (data != published.glasses.end() && absorption >= 0)
                expected = data->second[absorption];
            else if (const CatalogueValue* old = before.glasses[i].Find(name))
                expected = *old;
            const CatalogueValue& actual = row[s_glasses.Column(name)];
            if (actual != expected)
                failures.push_back(key.second + " (" + key.first + ") " + name + ": " + Shown(actual) + ", expected " +
                                   Shown(expected));
        }
    }
    EXPECT_THAT(failures, ::testing::IsEmpty());
    EXPECT_EQ(found.size(), published.glasses.size()) << "a glass of the published data is missing from the sample";
}

}  // namespace
}  // namespace orv
