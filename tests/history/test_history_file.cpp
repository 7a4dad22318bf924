// The history file: version 3 byte for byte, versions 2 and 1 converted, characters the form
// cannot carry, damaged and mutated files, and the write that replaces the file whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "history/HistoryFile.h"
#include "history/LogRules.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/tests/history/data/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CriterionValue T(const char* text) { return CriterionValue::Text(text); }
CriterionValue B(bool value) { return CriterionValue::Flag(value); }

// The logs the version 3 fixture holds.
HistoryState FixtureState() {
    HistoryState s;
    s.axisX.entries = {PlotAxisSpec{3, 6, 10.0f, false}, PlotAxisSpec{11, 4, 2.5f, true}};
    s.axisX.current = 1;
    PlotColourScheme scheme;
    scheme.Initialised = -1;
    scheme.MakerColours = {255, 65280, 16711680, 1, 2, 3, 4, 5, 6, 7};
    scheme.StatusColours = {11, 12, 13, 14};
    scheme.Kind = scheme::ByMaker;
    scheme.Name.fill(' ');
    for (std::size_t i = 0; i < 6; ++i) scheme.Name[i] = "Scheme"[i];
    scheme.Range.Relative = -1;
    PlotColourScheme defaults;
    DefaultPlotColours(defaults);
    scheme.Range.Colours = {21, 22, 23, 24, defaults.Range.Colours[4]};
    scheme.Range.Quantity = 6;
    scheme.Range.UpperLimit = 0.31f;
    scheme.Range.LowerLimit = 0.28f;
    scheme.Range.TransField = 6;
    scheme.Range.Thickness = 10.0f;
    s.colour.entries = {scheme};
    s.colour.head = scheme;
    SearchCriteria schott;
    schott.Name = "Schott high V";
    schott.Sql = "SELECT ALL * From GlassData  WHERE x;";
    schott.Where = "x";
    schott.General1[5] = T("50");
    schott.General1[7] = B(false);
    schott.General1[13] = B(true);
    schott.Other[0] = T("1.5");
    schott.Chemical[0] = CriterionValue::Null();
    schott.SortKeys = {T("0"), T("-1"), T("-1")};
    NormaliseSearchFlags(schott.Status);
    s.search.entries = {schott, AllGlassesSearch()};
    s.glassLog = {{3, "N-BK7", "SCHOTT"}, {70000, "O'HARA'S TEST", "HOYA"}};
    return s;
}

void ExpectSameLogs(const HistoryState& a, const HistoryState& b) {
    auto axes = [](const PlotLog<PlotAxisSpec>& log) {
        std::string t = std::to_string(log.current) + ":";
        for (const PlotAxisSpec& e : log.entries)
            t += std::to_string(e.nAxisType) + "/" + std::to_string(e.nTransField) + "/" + std::to_string(e.sTransWidth) +
                 "/" + std::to_string(e.bRelDisp) + " ";
        return t;
    };
    EXPECT_EQ(axes(a.axisX), axes(b.axisX));
    EXPECT_EQ(axes(a.axisY), axes(b.axisY));
    EXPECT_EQ(a.colour.entries, b.colour.entries);
    EXPECT_EQ(a.colour.current, b.colour.current);
    EXPECT_EQ(a.colour.head, b.colour.head);
    EXPECT_EQ(a.search.entries, b.search.entries);
    EXPECT_EQ(a.search.current, b.search.current);
    EXPECT_EQ(a.glassLog, b.glassLog);
}

TEST(HistoryFile, Version3IsWrittenByteForByteAndReadBack) {
    const HistoryState state = FixtureState();
    const std::string text = HistoryFileText(state);
    EXPECT_EQ(text, Fixture("HistoryLogsPlotv3.TXT"));
    HistoryState read;
    const HistoryRead result = ParseHistoryText(text, 3, read);
    EXPECT_TRUE(result.complete) << result.line << ": " << result.cause;
    ExpectSameLogs(read, state);

    // An empty glass log writes no glasses block; an empty log writes its head, position and 0
    // and reads back unchanged.
    HistoryState noGlasses = state;
    noGlasses.glassLog.clear();
    const std::string shorter = HistoryFileText(noGlasses);
    EXPECT_TRUE(shorter.ends_with("#--#,#--#,#--#\r\n"));
    HistoryState before;
    before.axisY.entries = {PlotAxisSpec{8, 6, 10.0f, false}};
    EXPECT_TRUE(ParseHistoryText(shorter, 3, before).complete);
    ASSERT_EQ(before.axisY.entries.size(), 1u);
    EXPECT_EQ(before.axisY.entries[0].nAxisType, 8);
    EXPECT_TRUE(before.glassLog.empty());
}

TEST(HistoryFile, OlderVersionsAreReadAndConverted) {
    for (int version : {2, 1}) {
        SCOPED_TRACE(version);
        HistoryState s;
        PlotColourScheme loaded;  // what the program loaded at start: position 0 keeps its fields
        loaded.MakerColours[9] = 0xABCDEF;
        loaded.Range.Colours[4] = 0x010203;
        s.colour.entries = {loaded};
        const HistoryRead read =
            ParseHistoryText(Fixture(version == 2 ? "HistoryLogsPlotv2.TXT" : "HistoryLogsPlot.TXT"), version, s);
        ASSERT_TRUE(read.complete) << read.line << ": " << read.cause;
        ASSERT_EQ(s.colour.entries.size(), 2u);
        EXPECT_EQ(s.colour.current, 1);
        PlotColourScheme defaults;
        DefaultPlotColours(defaults);
        // The tenth maker colour is in version 2 only; the fifth range colour in no version: a
        // new position takes the default scheme's, position 0 keeps its own.
        EXPECT_EQ(s.colour.entries[0].MakerColours[9], version == 2 ? 7u : 0xABCDEFu);
        EXPECT_EQ(s.colour.entries[1].MakerColours[9], version == 2 ? 7u : defaults.MakerColours[9]);
        EXPECT_EQ(s.colour.entries[0].Range.Colours[4], 0x010203u);
        EXPECT_EQ(s.colour.entries[1].Range.Colours[4], defaults.Range.Colours[4]);

        ASSERT_EQ(s.search.entries.size(), 2u);
        const SearchCriteria& old = s.search.entries[0];
        EXPECT_EQ(old.Name, "Old search");
        EXPECT_EQ(old.Where, "old");
        const std::size_t general1 = version == 2 ? 18 : 17, general2 = version == 2 ? 20 : 19;
        for (std::size_t i = 0; i < 24; ++i)
            EXPECT_EQ(old.General1[i], i < general1 ? T(std::to_string(i).c_str()) : CriterionValue()) << i;
        for (std::size_t i = 0; i < 25; ++i)
            EXPECT_EQ(old.General2[i], i < general2 ? T(std::to_string(100 + i).c_str()) : CriterionValue()) << i;
        // Old availability items all False: the availability group is reset to all True, "ECO"
        // False and "Non ECO" True, both mould items True; the other list keeps its items.
        const bool expectedStatus[11] = {true, true, true, false, false, false, true, false, false, true, true};
        for (int i : {0, 1, 2, 5, 6, 9, 10})
            EXPECT_EQ(old.Status[static_cast<std::size_t>(i)], B(expectedStatus[i])) << "status " << i;
        EXPECT_EQ(old.Other[3], B(false));
        const SearchCriteria& eco = s.search.entries[1];
        for (int i : {0, 1, 2, 5, 6})
            EXPECT_EQ(eco.Status[static_cast<std::size_t>(i)], B(i == 0 || i == 5 || i == 6)) << "status " << i;

        ASSERT_EQ(s.axisY.entries.size(), 1u);
        EXPECT_TRUE(s.axisY.entries[0].bRelDisp);
        EXPECT_EQ(s.glassLog, (std::vector<LoggedGlass>{{2, "F2", "SCHOTT"}}));
    }
}

TEST(HistoryFile, CharactersTheFormCannotCarryShiftNothing) {
    // A comma decimal separator in the C and C++ locales, where the system has one.
    const char* comma = std::setlocale(LC_ALL, "de_DE.UTF-8");
    HistoryState s;
    SearchCriteria c = AllGlassesSearch();
    c.Name = "a \"quoted\" title";
    c.Sql = "SELECT ALL * From GlassData  WHERE GlassName Like '\"x*';";
    c.Where = "line\r\nbreak";
    c.General1[0] = T("1,5 and 2,5");
    c.General1[1] = CriterionValue::Number(1.5);
    c.General1[2] = T("");
    c.General1[3] = T("two\nlines");
    s.search.entries = {c};
    s.glassLog = {{4, "NAME \"X\"", "MAKER"}};
    const std::string text = HistoryFileText(s);
    if (comma) std::setlocale(LC_ALL, "C");
    HistoryState read;
    const HistoryRead result = ParseHistoryText(text, 3, read);
    ASSERT_TRUE(result.complete) << result.line << ": " << result.cause;
    ASSERT_EQ(read.search.entries.size(), 1u);
    const SearchCriteria& r = read.search.entries[0];
    EXPECT_EQ(r.Name, "a 'quoted' title");
    EXPECT_EQ(r.Sql, "SELECT ALL * From GlassData  WHERE GlassName Like ''x*';");
    EXPECT_EQ(r.Where, "line  break");
    EXPECT_EQ(r.General1[0], T("1;5 and 2;5"));
    EXPECT_EQ(r.General1[1], T("1.5")) << "a number comes back as its text, with a point";
    EXPECT_EQ(r.General1[2], T(""));
    EXPECT_EQ(r.General1[3], T("two lines"));
    EXPECT_EQ(r.General1[4], CriterionValue());
    EXPECT_EQ(r.Status, c.Status);
    EXPECT_EQ(read.glassLog, (std::vector<LoggedGlass>{{4, "NAME 'X'", "MAKER"}}));
}

TEST(HistoryFile, AnOldFileInWindows1252IsRead) {
    HistoryState s;
    s.glassLog = {{4, "GLAS\xC3\xA9", "MAKER"}};  // as UTF-8
    std::string text = HistoryFileText(s);
    const std::size_t at = text.find("GLAS\xC3\xA9");
    text.replace(at, 6, "GLAS\xE9");  // as the older program wrote it
    HistoryState read;
    ASSERT_TRUE(ParseHistoryText(text, 3, read).complete);
    EXPECT_EQ(read.glassLog[0].GlassName, "GLAS\xC3\xA9");
}

// Replaces the first occurrence of `from` in the fixture.
std::string Damaged(const std::string& from, const std::string& to) {
    std::string text = Fixture("HistoryLogsPlotv3.TXT");
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(HistoryFile, ADamagedFileKeepsTheBlocksReadBeforeTheFault) {
    const std::string fixture = Fixture("HistoryLogsPlotv3.TXT");
    enum Kept { None = 0, Axes = 2, Colours = 3, Searches = 4, All = 5 };
    struct Case {
        const char* what;
        std::string text;
        Kept kept;  // the blocks read whole
        std::size_t glasses;
        bool complete;
    };
    const Case cases[] = {
        {"empty", "", None, 0, true},
        {"junk", "\x01\x02garbage\xff\r\n\"", None, 0, false},
        {"cut mid-block", fixture.substr(0, fixture.find("\"ColourCodeLog0\"") + 20), Axes, 0, false},
        {"count -1", Damaged("\r\n0\r\n1\r\n\"ColourCodeLog0\"", "\r\n0\r\n-1\r\n\"ColourCodeLog0\""), Axes, 0, false},
        {"count 30000", Damaged("\r\n0\r\n1\r\n\"ColourCodeLog0\"", "\r\n0\r\n30000\r\n\"ColourCodeLog0\""), Axes, 0,
         false},
        {"count beyond 16 bits",
         Damaged("\r\n0\r\n1\r\n\"ColourCodeLog0\"", "\r\n0\r\n99999999999\r\n\"ColourCodeLog0\""), Axes, 0, false},
        {"current index 99", Damaged("1\r\n2\r\n\"X AxisLog0\"", "99\r\n2\r\n\"X AxisLog0\""), None, 0, false},
        {"a word for a number", Damaged("#TRUE#,11,4,2.5", "#TRUE#,eleven,4,2.5"), None, 0, false},
        {"a boolean misspelt", Damaged("#TRUE#,11,4,2.5", "#YES#,11,4,2.5"), None, 0, false},
        {"a text without quotes", Damaged("\"Schott high V\"", "Schott high V"), Colours, 0, false},
        {"a value list too short", Damaged("#--#,#--#,#--#,#--#,#--#,50,", "#--#,50,"), Colours, 0, false},
        {"a glass logged twice", Damaged("\"GlassLog 2\",70000", "\"GlassLog 2\",3"), All, 1, false},
        {"glass identifier 0", Damaged("\"GlassLog 1\",3", "\"GlassLog 1\",0"), All, 0, false},
        {"a glass block that claims more", Damaged("\"Glasses\",2", "\"Glasses\",30000"), All, 2, false},
        {"the whole file", fixture, All, 2, true},
    };
    const HistoryState fresh = FixtureState();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HistoryState s;
        s.colour.entries = {PlotColourScheme{}};  // the scheme loaded at start
        s.colour.entries[0].Range.Colours[4] = fresh.colour.entries[0].Range.Colours[4];
        const HistoryState before = s;
        const HistoryRead read = ParseHistoryText(c.text, 3, s);
        EXPECT_EQ(read.complete, c.complete) << read.cause;
        EXPECT_EQ(s.axisX.entries.size(), c.kept >= Axes ? 2u : 0u);
        EXPECT_EQ(s.colour.entries, c.kept >= Colours ? fresh.colour.entries : before.colour.entries);
        EXPECT_EQ(s.search.entries.size(), c.kept >= Searches ? 2u : 0u);
        EXPECT_EQ(s.glassLog.size(), c.glasses);
    }
    // An identifier beyond 16 bits is a glass like any other.
    HistoryState wide;
    ASSERT_TRUE(ParseHistoryText(fixture, 3, wide).complete);
    EXPECT_EQ(wide.glassLog[1].GlassID, 70000);
}

TEST(HistoryFile, MoreThan26EntriesAreReadWholeAndMoreThan25GlassesGive25) {
    HistoryState many;
    for (short i = 0; i < 30; ++i) many.axisY.entries.push_back(PlotAxisSpec{static_cast<short>(i % 21), i, 10.0f, false});
    for (int i = 1; i <= 25; ++i) many.glassLog.push_back({i, "G", "M"});
    std::string text = HistoryFileText(many);
    text.replace(text.find("\"Glasses\",25"), 12, "\"Glasses\",30");
    for (int i = 26; i <= 30; ++i) text += "\"GlassLog " + std::to_string(i) + "\"," + std::to_string(i) + ",\"G\",\"M\"\r\n";
    HistoryState read;
    EXPECT_TRUE(ParseHistoryText(text, 3, read).complete);
    EXPECT_EQ(read.axisY.entries.size(), 30u);
    EXPECT_EQ(read.glassLog.size(), 25u);
}

// Random damage to the fixture: each read ends, leaves every log with its current entry inside it,
// and what it read writes and reads back the same.
TEST(HistoryFile, MutatedFilesNeverBreakTheReader) {
    const std::string fixture = Fixture("HistoryLogsPlotv3.TXT");
    const std::string alphabet = "0123456789-,.\"#\r\nETRUFALSNX \xe9\xff";
    std::mt19937 random(20261215);
    int complete = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = fixture;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 4) {
                case 0: text[at] = alphabet[random() % alphabet.size()]; break;
                case 1: text.erase(at, 1 + random() % 8); break;
                case 2: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
                default: text.resize(at); break;
            }
            if (text.empty()) break;
        }
        HistoryState s;
        const HistoryRead read = ParseHistoryText(text, 1 + static_cast<int>(random() % 3), s);
        complete += read.complete ? 1 : 0;
        auto inside = [](const auto& log) { return log.entries.empty() || (log.current >= 0 && static_cast<std::size_t>(log.current) < log.entries.size()); };
        ASSERT_TRUE(inside(s.axisX) && inside(s.axisY) && inside(s.colour) && inside(s.search)) << round;
        ASSERT_LE(s.glassLog.size(), static_cast<std::size_t>(kGlassLogLimit)) << round;
        HistoryState again;
        ASSERT_TRUE(ParseHistoryText(HistoryFileText(s), 3, again).complete) << round;
    }
    EXPECT_GT(complete, 0);
    EXPECT_LT(complete, 3000);
}

class HistoryFolderTest : public ::testing::Test {
protected:
    void TearDown() override { fs::remove_all(folder.parent_path()); }
    fs::path folder = fixtures::FreshTempDir() / "HistoryLogs";
};

TEST_F(HistoryFolderTest, TheNewestVersionIsReadAndOnlyVersion3Written) {
    HistoryState none;
    EXPECT_FALSE(ReadHistoryFile(folder, none).found);

    fs::create_directories(folder);
    std::ofstream(folder / kHistoryFileV1, std::ios::binary) << Fixture("HistoryLogsPlot.TXT");
    std::ofstream(folder / kHistoryFileV2, std::ios::binary) << Fixture("HistoryLogsPlotv2.TXT");
    HistoryState s;
    HistoryRead read = ReadHistoryFile(folder, s);
    EXPECT_EQ(read.version, 2);
    ASSERT_TRUE(WriteHistoryFile(folder, s).Ok());
    EXPECT_TRUE(fs::exists(folder / kHistoryFileV2)) << "older files stay";
    HistoryState next;
    read = ReadHistoryFile(folder, next);
    EXPECT_EQ(read.version, 3);
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(next.search.entries, s.search.entries);
    // The user's alone.
    EXPECT_EQ(fs::status(folder / kHistoryFileV3).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(HistoryFolderTest, AFailedWriteKeepsTheOldFile) {
    fs::create_directories(folder);
    const HistoryState s = FixtureState();
    ASSERT_TRUE(WriteHistoryFile(folder, s).Ok());
    const std::string written = ReadAll(folder / kHistoryFileV3);

    // A write that fails half-way (a full disk, a killed process) leaves the old file whole.
    HistoryState changed = s;
    changed.glassLog.clear();
    TheSafeFileState().faultError = ENOSPC;
    TheSafeFileState().faultBudget = 100;
    EXPECT_FALSE(WriteHistoryFile(folder, changed).Ok());
    TheSafeFileState() = {};
    EXPECT_EQ(ReadAll(folder / kHistoryFileV3), written);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no temporary file";
}

// A file not read whole is kept byte for byte beside the one written anew, and the message names
// the copy.
TEST_F(HistoryFolderTest, AFileNotReadWholeIsKeptBesideTheNewOne) {
    HistoryState many = FixtureState();
    many.glassLog.clear();
    for (int i = 1; i <= 25; ++i) many.glassLog.push_back({i, "G" + std::to_string(i), "M"});
    const std::string full = HistoryFileText(many);
    std::string badId = full;
    badId.replace(badId.find("\"GlassLog 2\",2,"), 15, "\"GlassLog 2\",2x,");
    std::string badCount = full;
    badCount.replace(badCount.find("\r\n0\r\n1\r\n\"ColourCodeLog0\""), 8, "\r\n0\r\n-1\r\n");
    std::string oversize = full;
    oversize.resize(kHistoryFileSizeLimit + 1, ' ');
    struct Case {
        const char* what;
        std::string text;
        int line;             // where reading stopped (0: nothing read)
        std::size_t glasses;  // the glasses read before it
    };
    // The line (from 1) that holds `needle`.
    auto lineOf = [](const std::string& text, const std::string& needle) {
        return 1 +
               static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(text.find(needle)), '\n'));
    };
    const Case cases[] = {
        {"a bad identifier in the glass log", badId, lineOf(badId, "2x"), 1},
        {"a count below 0", badCount, lineOf(badCount, "\n-1\r") + 1, 0},
        {"a file too large to be a history file", oversize, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path file = folder / kHistoryFileV3;
        std::ofstream(file, std::ios::binary) << c.text;

        HistoryState s;
        const HistoryRead read = ReadHistoryFile(folder, s);
        EXPECT_TRUE(read.found);
        EXPECT_FALSE(read.complete);
        EXPECT_EQ(read.line, c.line);
        EXPECT_EQ(s.glassLog.size(), c.glasses);
        const KeptHistoryCopy kept = KeepUnreadHistoryFile(read.path);
        ASSERT_TRUE(kept.kept) << kept.failure;
        EXPECT_EQ(kept.copy, folder / "HistoryLogsPlotv3.TXT.damaged");
        const std::string message = UnreadHistoryMessage(read, kept);
        EXPECT_NE(message.find("\"" + kept.copy.string() + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(read.cause), std::string::npos) << message;

        ASSERT_TRUE(WriteHistoryFile(folder, s).Ok());
        EXPECT_EQ(ReadAll(kept.copy), c.text) << "the copy holds the file as it was";
        EXPECT_NE(ReadAll(file), c.text);
        EXPECT_EQ(fs::status(kept.copy).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(HistoryFolderTest, AnEarlierCopyIsNeverReplacedAndAFailedCopyIsSaid) {
    fs::create_directories(folder);
    const fs::path file = folder / kHistoryFileV3;
    const fs::path first = folder / "HistoryLogsPlotv3.TXT.damaged";
    std::ofstream(file, std::ios::binary) << "damaged now";
    std::ofstream(first, std::ios::binary) << "damaged before";

    // Another file under the first name: the copy takes the next one; the same file again (a run
    // that ended before it wrote the history) finds its copy.
    KeptHistoryCopy kept = KeepUnreadHistoryFile(file);
    ASSERT_TRUE(kept.kept);
    EXPECT_EQ(kept.copy, folder / "HistoryLogsPlotv3.TXT.damaged-2");
    EXPECT_EQ(ReadAll(first), "damaged before");
    EXPECT_EQ(ReadAll(kept.copy), "damaged now");
    EXPECT_EQ(KeepUnreadHistoryFile(file).copy, kept.copy);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);

    // No copy can be written (a full disk): the message says the file stays as it is.
    std::ofstream(file, std::ios::binary) << std::string(1000, 'x');
    TheSafeFileState().faultError = ENOSPC;
    TheSafeFileState().faultBudget = 100;
    kept = KeepUnreadHistoryFile(file);
    TheSafeFileState() = {};
    EXPECT_FALSE(kept.kept);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3) << "no partial copy";
    HistoryRead read;
    read.found = true;
    read.version = 3;
    read.complete = false;
    read.line = 4;
    read.cause = "a number is no number";
    read.path = file;
    std::string message = UnreadHistoryMessage(read, kept);
    EXPECT_NE(message.find("No copy of the file could be kept (" + std::string(std::strerror(ENOSPC)) + ")"),
              std::string::npos)
        << message;
    EXPECT_NE(message.find("is left as it is"), std::string::npos) << message;
    EXPECT_EQ(message.find(".damaged"), std::string::npos) << message;

    // An older version is never written over: it stays, and the message says where the history
    // goes from now on.
    read.version = 2;
    read.path = folder / kHistoryFileV2;
    message = UnreadHistoryMessage(read, {});
    EXPECT_NE(message.find("is left as it is; from now on the history is kept in \"" + file.string() + "\""),
              std::string::npos)
        << message;
}

}  // namespace
}  // namespace orv
