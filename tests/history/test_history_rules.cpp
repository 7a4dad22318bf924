// The logs' rules without a window: the glass logs' most-recently-used order, the plot and search
// logs' insert, delete and clear, their texts, and the custom plot's axis settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "history/AxisSettings.h"
#include "history/LogRules.h"
#include "platform/settings/UserSettings.h"
#include "services/ui/CSApplication.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv {
namespace {

std::vector<std::int32_t> Ids(const std::vector<LoggedGlass>& log) {
    std::vector<std::int32_t> ids;
    for (const LoggedGlass& g : log) ids.push_back(g.GlassID);
    return ids;
}

SearchCriteria Named(const char* name) {
    SearchCriteria s;
    s.Name = name;
    return s;
}

std::vector<LoggedGlass> Glasses(std::initializer_list<std::int32_t> ids) {
    std::vector<LoggedGlass> log;
    for (std::int32_t id : ids) log.push_back({id, "G" + std::to_string(id), "M"});
    return log;
}

TEST(GlassLogRules, AGlassGoesFirstOnceAndTheOldestDropsOutOfAFullLog) {
    struct Case {
        const char* what;
        std::vector<LoggedGlass> log;
        std::int32_t logged;
        int limit;
        std::vector<std::int32_t> expected;
    };
    std::vector<LoggedGlass> full25, full20;
    for (int i = 1; i <= 25; ++i) full25.push_back({i, "G", "M"});
    for (int i = 1; i <= 20; ++i) full20.push_back({i, "G", "M"});
    std::vector<std::int32_t> after25{99}, after20{99};
    for (int i = 1; i <= 24; ++i) after25.push_back(i);
    for (int i = 1; i <= 19; ++i) after20.push_back(i);
    const Case cases[] = {
        {"empty", {}, 7, kGlassLogLimit, {7}},
        {"already first", Glasses({7, 3}), 7, kGlassLogLimit, {7, 3}},
        {"third moves first", Glasses({1, 2, 7, 4}), 7, kGlassLogLimit, {7, 1, 2, 4}},
        {"full glass log", full25, 99, kGlassLogLimit, after25},
        {"full second-glass log", full20, 99, kOtherGlassLogLimit, after20},
        {"32-bit identifier", Glasses({1}), 70000, kGlassLogLimit, {70000, 1}},
    };
    for (const Case& c : cases) {
        std::vector<LoggedGlass> log = c.log;
        PutGlassFirst(log, {c.logged, "NEW NAME", "NEW"}, c.limit);
        EXPECT_EQ(Ids(log), c.expected) << c.what;
        EXPECT_EQ(log.front().GlassName, "NEW NAME") << c.what << ": the new entry replaces the old one";
    }
}

TEST(GlassLogRules, TheFilesReaderAppendsUpTo25AndThePruneKeepsTheOrder) {
    std::vector<LoggedGlass> log;
    for (int i = 1; i <= 30; ++i) AppendGlassLogEntry(log, {i, "G", "M"});
    EXPECT_EQ(log.size(), 25u);
    EXPECT_EQ(log.back().GlassID, 25);

    std::vector<LoggedGlass> pruned = Glasses({5, 70000, 2, 9});
    PruneGlassEntries(pruned, [](std::int32_t id) { return id == 9 || id == 5 || id == 70000; });
    EXPECT_EQ(Ids(pruned), (std::vector<std::int32_t>{5, 70000, 9}));
}

TEST(GlassLogRules, TheTaggedMarkComparesNameAndMakerExactly) {
    TheCatalogueState().taggedGlasses[1].GlassName = "N-BK7";
    TheCatalogueState().taggedGlasses[1].Source = "SCHOTT";
    EXPECT_EQ(GlassLogLine({3, "N-BK7", "SCHOTT"}), "N-BK7 - SCHOTT [Tagged]");
    EXPECT_EQ(GlassLogLine({3, "N-BK7", "Schott"}), "N-BK7 - Schott");
    EXPECT_EQ(GlassLogLine({3, "n-bk7", "SCHOTT"}), "n-bk7 - SCHOTT");
    ResetCatalogue();
}

PlotAxisSpec Axis(short type, short field = 6, float width = 10.0f, bool relative = false) {
    return PlotAxisSpec{type, field, width, relative};
}

TEST(AxisLogRules, AnEqualAxisOnlyBecomesCurrentAndA27thDropsPosition25) {
    PlotLog<PlotAxisSpec> log;
    for (short t = 0; t < 3; ++t) EXPECT_FALSE(InsertAxis(log, Axis(t)).found);
    // quantities 2, 1, 0; the relative flag is never compared and never taken over
    const LogInsert again = InsertAxis(log, Axis(1, 6, 10.0f, true));
    EXPECT_TRUE(again.found);
    EXPECT_EQ(again.position, 1);
    EXPECT_EQ(log.current, 1);
    EXPECT_EQ(log.entries.size(), 3u);
    EXPECT_FALSE(log.entries[1].bRelDisp);
    // Transmittances (10, 11) also compare column and thickness; other quantities do not.
    EXPECT_TRUE(InsertAxis(log, Axis(2, 3, 5.0f)).found);
    EXPECT_FALSE(InsertAxis(log, Axis(10, 6, 10.0f)).found);
    EXPECT_FALSE(InsertAxis(log, Axis(10, 6, 5.0f)).found);
    EXPECT_FALSE(InsertAxis(log, Axis(10, 7, 5.0f)).found);
    EXPECT_TRUE(InsertAxis(log, Axis(10, 6, 5.0f)).found);

    PlotLog<PlotAxisSpec> full;
    for (short t = 0; t < 26; ++t) full.entries.push_back(Axis(t % 21, static_cast<short>(t)));
    full.entries[25] = Axis(10, 99);  // the one that drops out
    InsertAxis(full, Axis(11, 1));
    EXPECT_EQ(full.entries.size(), 26u);
    EXPECT_EQ(full.current, 0);
    EXPECT_EQ(full.entries[0].nAxisType, 11);
    EXPECT_EQ(full.entries[25].nTransField, 24);

    // A log read longer from a file keeps its length: its last entry drops out.
    PlotLog<SearchCriteria> longer;
    longer.entries.resize(30);
    InsertFirst(longer, SearchCriteria{});
    EXPECT_EQ(longer.entries.size(), 30u);
}

TEST(PlotLogRules, AnEqualColourTextOrSearchNameIsOverwrittenInPlace) {
    PlotColourScheme byMaker;
    byMaker.Kind = scheme::ByMaker;
    PlotColourScheme byStatus;
    PlotLog<PlotColourScheme> colours;
    InsertColour(colours, byMaker);
    InsertColour(colours, byStatus);
    PlotColourScheme recoloured = byMaker;
    recoloured.MakerColours[9] = 0x123456;
    const LogInsert found = InsertColour(colours, recoloured);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(colours.current, 1);
    EXPECT_EQ(colours.entries[1].MakerColours[9], 0x123456u) << "the whole scheme is taken over";
    EXPECT_EQ(colours.head, recoloured);

    PlotLog<SearchCriteria> searches;
    SearchCriteria a;
    a.Name = "A";
    SearchCriteria b;
    b.Name = "B";
    InsertSearch(searches, a);
    InsertSearch(searches, b);
    a.Sql = "changed";
    EXPECT_TRUE(InsertSearch(searches, a).found);
    EXPECT_EQ(searches.entries[1].Sql, "changed");
    SearchCriteria lower = a;
    lower.Name = "a";
    EXPECT_FALSE(InsertSearch(searches, lower).found) << "names compare with case";
}

TEST(PlotLogRules, TheColourAndAxisTexts) {
    PlotColourScheme s;
    EXPECT_EQ(ColourSchemeText(s), "By Status");
    s.Kind = scheme::ByMaker;
    EXPECT_EQ(ColourSchemeText(s), "By Maker");
    s.Kind = 7;
    EXPECT_EQ(ColourSchemeText(s), "");
    s.Kind = scheme::ByParameter;
    s.Range.Quantity = 3;
    EXPECT_EQ(ColourSchemeText(s), ParamAxisTitle(3, 0, 0.0f, false));
    EXPECT_EQ(AxisLogText(Axis(11, 4, 5.0f)), ParamAxisTitle(11, 4, 5.0f, false));
    EXPECT_EQ(AxisLogText(Axis(99)), "");
}

TEST(PlotLogRules, DeleteRefusesInTheirOrderAndClearKeepsTheCurrentEntry) {
    auto isDefault = [](const SearchCriteria& e) { return e.Name == kAllGlassesName; };
    auto searchLog = [](std::initializer_list<const char*> names, int current) {
        PlotLog<SearchCriteria> log;
        for (const char* n : names) log.entries.push_back(Named(n));
        log.current = current;
        return log;
    };
    struct Case {
        const char* what;
        PlotLog<SearchCriteria> log;
        int item;
        DeleteOutcome outcome;
        std::vector<std::string> names;
        int current;
    };
    const Case cases[] = {
        {"the only entry, also current", searchLog({"A"}, 0), 0, DeleteOutcome::Nothing, {"A"}, 0},
        {"the current entry", searchLog({"A", "B"}, 1), 1, DeleteOutcome::InUse, {"A", "B"}, 1},
        {"current All Glasses: in use first", searchLog({kAllGlassesName, "B"}, 0), 0, DeleteOutcome::InUse,
         {kAllGlassesName, "B"}, 0},
        {"All Glasses", searchLog({"A", kAllGlassesName}, 0), 1, DeleteOutcome::DefaultSearch,
         {"A", kAllGlassesName}, 0},
        {"before the current one", searchLog({"A", "B", "C"}, 2), 0, DeleteOutcome::Deleted, {"B", "C"}, 1},
        {"after the current one", searchLog({"A", "B", "C"}, 0), 2, DeleteOutcome::Deleted, {"A", "B"}, 0},
        {"no entry under the pointer", searchLog({"A", "B"}, 0), -1, DeleteOutcome::Nothing, {"A", "B"}, 0},
    };
    for (Case c : cases) {
        EXPECT_EQ(DeleteEntry<SearchCriteria>(c.log, c.item, isDefault), c.outcome) << c.what;
        std::vector<std::string> names;
        for (const SearchCriteria& e : c.log.entries) names.push_back(e.Name);
        EXPECT_EQ(names, c.names) << c.what;
        EXPECT_EQ(c.log.current, c.current) << c.what;
    }

    PlotLog<PlotAxisSpec> axes;
    axes.entries = {Axis(1), Axis(2), Axis(3)};
    axes.current = 2;
    KeepCurrentOnly(axes);
    ASSERT_EQ(axes.entries.size(), 1u);
    EXPECT_EQ(axes.entries[0].nAxisType, 3);
    EXPECT_EQ(axes.current, 0);
}

TEST(PlotLogRules, GeneratedTitlesAreFree) {
    PlotLog<SearchCriteria> log;
    EXPECT_EQ(GeneratedSearchTitle(log), "Search 1");
    log.entries = {Named("Search 1"), Named("Search 3")};
    EXPECT_EQ(GeneratedSearchTitle(log), "Search 2");
}

class AxisSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { SetUserSettingsFolder(folder); }
    void TearDown() override {
        SetUserSettingsFolder({});
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder = fixtures::FreshTempDir();
};

TEST_F(AxisSettingsTest, DefaultsRoundTripAndAValueThatDoesNotConvertFallsBackAlone) {
    const PlotAxisSpec x = ReadAxisSetting(false), y = ReadAxisSetting(true);
    EXPECT_EQ(x.nAxisType, 0);
    EXPECT_EQ(y.nAxisType, 3);
    for (const PlotAxisSpec& a : {x, y}) {
        EXPECT_EQ(a.nTransField, 6);
        EXPECT_EQ(a.sTransWidth, 10.0f);
        EXPECT_FALSE(a.bRelDisp);
    }

    SaveAxisSetting(true, Axis(11, 4, 2.5f, true));
    SaveAxisSetting(false, Axis(7, 2, 0.1f, false));
    const PlotAxisSpec yBack = ReadAxisSetting(true), xBack = ReadAxisSetting(false);
    EXPECT_EQ(yBack.nAxisType, 11);
    EXPECT_EQ(yBack.nTransField, 4);
    EXPECT_EQ(yBack.sTransWidth, 2.5f);
    EXPECT_TRUE(yBack.bRelDisp);
    EXPECT_EQ(xBack.sTransWidth, 0.1f);
    EXPECT_EQ(GetSetting(kApplicationTitle, kCustomPlotSection, "RelParDispY1"), "-1");

    SaveSetting(kApplicationTitle, kCustomPlotSection, "AxisY", "twelve");
    SaveSetting(kApplicationTitle, kCustomPlotSection, "TransWidthY1", "4.5mm");
    SaveSetting(kApplicationTitle, kCustomPlotSection, "RelParDispY1", "maybe");
    SaveSetting(kApplicationTitle, kCustomPlotSection, "TransFieldY", "99999");
    const PlotAxisSpec mixed = ReadAxisSetting(true);
    EXPECT_EQ(mixed.nAxisType, 3);
    EXPECT_EQ(mixed.nTransField, 6);
    EXPECT_EQ(mixed.sTransWidth, 4.5f) << "the leading number";
    EXPECT_FALSE(mixed.bRelDisp);
}

}  // namespace
}  // namespace orv
