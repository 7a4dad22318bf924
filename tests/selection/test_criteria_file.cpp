// Criteria files: the written form byte for byte, both layouts read back, and damaged or
// unreadable files refused whole with their cause.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "selection/CriteriaFile.h"
#include "tests/support/TestEnvironment.h"

namespace orv {
namespace {

// Short builders keep the fixture record below readable: T makes a text value and B makes a flag.
CriterionValue T(const std::string& text) { return CriterionValue::Text(text); }
CriterionValue B(bool value) { return CriterionValue::Flag(value); }

std::string Fixture(const char* name) {
    // The file is read in binary so the CRLF line ends reach the comparisons unchanged on every
    // platform.
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/tests/selection/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The record the fixture criteria_v3.SEA was written from, element by element as the fixture's
// lines list them.
SearchCriteria FixtureRecord() {
    // Every element not set below keeps its default, empty value, and the equality checks compare
    // all of them.
    SearchCriteria c;
    c.General1[0] = T("N-BK*");
    c.General1[3] = T("1.5");
    c.General1[4] = T("1.6");
    c.General1[5] = T("50");
    // Of elements 7 to 17, only 13 is true here, and only 7 in the next line.
    for (int i = 7; i <= 17; ++i) c.General1[i] = B(i == 13);  // Schott only
    for (int i = 7; i <= 17; ++i) c.General2[i] = B(i == 7);   // "All"
    c.General2[18] = B(false);
    c.General2[19] = B(true);
    c.PartialDispersion[11] = T(".01");
    c.Transmission[12] = T("25");
    c.Chemical[0] = T("2");
    c.Chemical[5] = B(false);
    c.Chemical[6] = B(true);
    c.Mechanical[10] = B(true);
    c.Mechanical[11] = B(false);
    c.Status[0] = B(true);
    c.Status[1] = B(false);
    c.Status[2] = B(true);
    c.Status[5] = B(true);
    c.Status[6] = B(true);
    c.Status[9] = B(false);
    c.Status[10] = B(true);
    // Null is kept apart from an element left at its default: the parsed fixture must hold Null
    // here for the records to be equal.
    c.Status[15] = CriterionValue::Null();  // a reserved value kept as the record held it
    c.Thermal[4] = T("500");
    c.Thermal[14] = B(true);
    c.Thermal[15] = B(false);
    c.Other[1] = T("20");
    for (int i = 3; i <= 6; ++i) c.Other[i] = B(false);
    c.Other[7] = B(true);
    c.Other[8] = B(false);
    c.SortKeys = {T("2"), T("3"), T("-1")};
    return c;
}

TEST(CriteriaFileTest, WritesTheVersion3LayoutByteForByte) {
    // The date is passed in, so the written text is the same on every run and can match the
    // fixture byte for byte.
    const std::string text = CriteriaFileText(FixtureRecord(), 2, "2026-03-07");
    EXPECT_EQ(text, Fixture("criteria_v3.SEA"));
    int lines = 0;
    // Counts CRLF pairs, resuming two bytes past each one. 143 pairs means every line, the last
    // one included, ends in CRLF.
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 143);
}

TEST(CriteriaFileTest, ReadsBothLayouts) {
    const auto v3 = ParseCriteriaFile(Fixture("criteria_v3.SEA")).criteria;
    ASSERT_TRUE(v3.has_value());
    EXPECT_EQ(*v3, FixtureRecord());

    // The older layout: the same blocks without the status block; status stays empty.
    const auto old = ParseCriteriaFile(Fixture("criteria_old.sea")).criteria;
    ASSERT_TRUE(old.has_value());
    SearchCriteria expected = FixtureRecord();
    // The older file yields no status values and has sort keys of its own: "5", "-1", and a third
    // left empty.
    expected.Status = {};
    expected.SortKeys = {T("5"), T("-1"), CriterionValue()};
    EXPECT_EQ(*old, expected);
}

TEST(CriteriaFileTest, AFirstValueThatIsNotExactlyVersion3ReadsAsTheOlderLayout) {
    std::string text = Fixture("criteria_old.sea");
    // "Version 2" and "version 3" are both 9 characters, so the replace swaps exactly the version
    // text.
    text.replace(text.find("Version 2"), 9, "version 3");
    const auto read = ParseCriteriaFile(text).criteria;
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->General1[0], T("N-BK*"));
    // Only the exact, case-sensitive "Version 3" selects the newer layout. Anything else reads as
    // the older one, so status stays empty.
    EXPECT_TRUE(read->Status[0].IsEmpty());
    EXPECT_EQ(read->SortKeys[0], T("5"));
    // The same file headed "Version 3" is 17 values short of that layout.
    text.replace(text.find("version 3"), 9, "Version 3");
    EXPECT_EQ(ParseCriteriaFile(text).cause, "file ends early, after line 127 of 143");
}

TEST(CriteriaFileTest, UnquotedValuesTakeTheirKinds) {
    SearchCriteria c;
    // Numbers round-trip with their kind, including a negative one and one in a slot the fixture
    // fills with a flag. A text written where the fixture has none round-trips too.
    c.General1[0] = CriterionValue::Number(12.5);
    c.General1[1] = CriterionValue::Number(-7);
    c.General1[18] = T("kept");
    c.Chemical[5] = CriterionValue::Number(1);
    const auto read = ParseCriteriaFile(CriteriaFileText(c, 0, "2026-01-01")).criteria;
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c);
    // A number is written bare on its own line, with no quotes.
    EXPECT_NE(CriteriaFileText(c, 0, "2026-01-01").find("\r\n-7\r\n"), std::string::npos);
}

// Damaged files: each is refused whole, so nothing of it can reach the window, and the cause
// says what is wrong and where.
TEST(CriteriaFileTest, RefusesDamagedFilesNamingTheCause) {
    const std::string good = Fixture("criteria_v3.SEA");
    // The untouched fixture must read first, so each refusal below comes from its one edit.
    ASSERT_TRUE(ParseCriteriaFile(good).criteria.has_value());
    const auto lineStart = [&](int line) {
        std::size_t start = 0;
        for (int i = 1; i < line; ++i) start = good.find("\r\n", start) + 2;
        return start;
    };
    const auto withLine = [&](int line, const std::string& replacement) {
        std::string text = good;
        const std::size_t start = lineStart(line);
        // Only the line's content is replaced; its CRLF stays, so the line count is unchanged.
        text.replace(start, text.find("\r\n", start) - start, replacement);
        return text;
    };
    std::string withNul = good;
    withNul[lineStart(3)] = '\0';
    std::string version99 = good;
    version99.replace(version99.find("Version 3"), 9, "Version 99");
    struct Case {
        const char* what;
        std::string text;
        std::string cause;
    };
    const Case cases[] = {
        {"empty file", "", "the file is empty"},
        {"ends after the header", good.substr(0, lineStart(2)), "file ends early, after line 1 of 143"},
        {"cut short at a line end", good.substr(0, lineStart(57)), "file ends early, after line 56 of 143"},
        {"cut inside a quoted text", good.substr(0, lineStart(2) + 4), "file ends early, in line 2 of 143"},
        {"cut inside #FALSE#", good.substr(0, lineStart(9) + 4), "file ends early, in line 9 of 143"},
        {"last sort key cut", good.substr(0, good.rfind("\"-1\"") + 2), "file ends early, in line 143 of 143"},
        {"binary", withNul, "not a criteria file: it holds binary data"},
        {"one line larger than any criteria file", std::string(kCriteriaFileSizeLimit + 1, 'A'),
         "not a criteria file: it is larger than any criteria file"},
        {"a later version", version99, "version 99 is not known"},
        {"text longer than a box takes", withLine(2, '"' + std::string(300, 'A') + '"'),
         "line 2: a text of 300 characters is longer than the 255 that the box Glass Name on page General - 1 takes"},
        {"text where a maker box's Boolean belongs", withLine(9, "\"yes\""),
         "line 9: \"yes\" does not fit a check box or option on page General - 1"},
        {"number 5 in a check box", withLine(9, "5"), "line 9: 5 does not fit a check box or option on page General - 1"},
        {"text in an option of the chemical page", withLine(86, "\"x\""),
         "line 86: \"x\" does not fit a check box or option on page Chemical"},
        {"text in a status item", withLine(99, "\"R\""), "line 99: \"R\" does not fit a list item on page Availability & Types"},
        {"date in a text box", withLine(2, "#2020-01-01#"),
         "line 2: #2020-01-01# does not fit the box Glass Name on page General - 1"},
        {"unknown #...# value", withLine(63, "#MAYBE#"), "line 63: #MAYBE# does not fit the box 300nm > on page Transmission"},
        {"sort key naming no sort box", withLine(141, "\"14\""), "line 141: \"14\" does not fit a sort key"},
        {"sort key that is no number", withLine(142, "\"nd\""), "line 142: \"nd\" does not fit a sort key"},
        {"text after a closing quote", withLine(2, "\"a\"b"), "line 2: \"a\"b does not fit the box Glass Name on page General - 1"},
        {"a long odd value is shown cut", withLine(9, std::string(50, '#')),
         "line 9: " + std::string(40, '#') + "... does not fit a check box or option on page General - 1"},
    };
    for (const Case& c : cases) {
        // Each damaged text must give no criteria at all and exactly the cause listed.
        const CriteriaFileRead read = ParseCriteriaFile(c.text);
        EXPECT_FALSE(read.criteria.has_value()) << c.what;
        EXPECT_EQ(read.cause, c.cause) << c.what;
    }
    // 255 characters, the limit named in the 300-character case, are still taken.
    EXPECT_TRUE(ParseCriteriaFile(withLine(2, '"' + std::string(255, 'A') + '"')).criteria.has_value());
    // A last line without its line end is whole.
    EXPECT_TRUE(ParseCriteriaFile(good.substr(0, good.size() - 2)).criteria.has_value());
}

// Runs as an unprivileged user while it lives when the test runs as root, for whom every file is
// readable; Dropped() is false when that is not possible.
class UnprivilegedScope {
public:
    UnprivilegedScope() {
        // Only root needs the switch; any other user already cannot read a file with mode 0.
        if (::geteuid() != 0) return;
        // The switch is recorded only when seteuid succeeds, so the destructor switches back only
        // if this scope switched.
        m_restore = ::seteuid(65534) == 0;
        m_dropped = m_restore;
    }
    ~UnprivilegedScope() {
        // If the id cannot be restored, the rest of the run would go on as the other user, so the
        // process stops instead.
        if (m_restore && ::seteuid(0) != 0) std::abort();
    }
    // Also true when the test never ran as root, since the file is unreadable then anyway.
    bool Dropped() const { return m_dropped || ::geteuid() != 0; }

private:
    bool m_restore = false;
    bool m_dropped = false;
};

TEST(CriteriaFileTest, FilesThatCannotBeReadNameTheirCause) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing_support::IsolationFolder()) / "criteria-files";
    // The folder is removed and made again so files from an earlier run cannot change a case.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const auto write = [](const fs::path& path, const std::string& bytes) {
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    struct Case {
        const char* what;
        std::function<fs::path()> make;
        const char* cause;  // empty: read
    };
    // The picture's bytes include NULs, so it counts as binary. 50u << 20 bytes with no line end
    // exceed kCriteriaFileSizeLimit. The last four paths are a folder, a file never made, a file
    // in a folder never made, and a FIFO from mkfifo, each with its own cause.
    const Case cases[] = {
        {"a good file", [&] { return write(folder / "good.SEA", Fixture("criteria_v3.SEA")); }, ""},
        {"an empty file", [&] { return write(folder / "empty.SEA", ""); }, "the file is empty"},
        {"a picture", [&] { return write(folder / "picture.SEA", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)); },
         "not a criteria file: it holds binary data"},
        {"one line of 50 MB", [&] { return write(folder / "huge.SEA", std::string(50u << 20, 'A')); },
         "not a criteria file: it is larger than any criteria file"},
        {"a folder", [&] { fs::create_directories(folder / "dir.SEA"); return folder / "dir.SEA"; },
         "it is a folder, not a file"},
        {"a file gone since it was chosen", [&] { return folder / "gone.SEA"; }, "the file no longer exists"},
        {"a file in a folder that has gone", [&] { return folder / "gone" / "a.SEA"; }, "its folder no longer exists"},
        {"a named pipe", [&] { ::mkfifo((folder / "pipe.SEA").c_str(), 0600); return folder / "pipe.SEA"; },
         "not a criteria file: it is no ordinary file"},
    };
    for (const Case& c : cases) {
        // make() runs right before the read, so each case's file exists, or not, just as the case
        // describes.
        const CriteriaFileRead read = ReadCriteriaFile(c.make().string());
        EXPECT_EQ(read.cause, c.cause) << c.what;
        // A case reads exactly when it lists no cause.
        EXPECT_EQ(read.criteria.has_value(), !*c.cause) << c.what;
    }

    const fs::path locked = write(folder / "locked.SEA", Fixture("criteria_v3.SEA"));
    ::chmod(locked.c_str(), 0);
    CriteriaFileRead read;
    bool dropped = false;
    {
        UnprivilegedScope unprivileged;
        dropped = unprivileged.Dropped();
        // The read happens inside the scope, as the unprivileged user.
        if (dropped) read = ReadCriteriaFile(locked.string());
    }
    // Cleanup runs after the scope, back as the original user, and before any skip, so the folder
    // is removed either way.
    fs::remove_all(folder);
    if (!dropped) GTEST_SKIP() << "cannot run as an unprivileged user to test an unreadable file";
    EXPECT_EQ(read.cause, "permission denied");
    EXPECT_FALSE(read.criteria.has_value());
}

TEST(CriteriaFileTest, NamesTheBoxWhoseTextHoldsADoubleQuote) {
    SearchCriteria c = FixtureRecord();
    EXPECT_FALSE(BoxWithDoubleQuote(c).has_value());
    c.Thermal[7] = T("5\"");
    EXPECT_EQ(BoxWithDoubleQuote(c), std::optional<std::string>("Annealing Point < on page Thermal"));
    c.General2[2] = T("\"SF\"");
    // With two boxes holding quotes, the General - 2 box is named rather than the Thermal one, so
    // that page is searched first.
    EXPECT_EQ(BoxWithDoubleQuote(c), std::optional<std::string>("Schott Name on page General - 2"));
}

TEST(CriteriaFileTest, FolderOfAPathKeepsTheSeparator) {
    // The folder keeps its trailing separator, and a bare file name has no folder.
    EXPECT_EQ(FolderOfPath("/home/u/searches/a.SEA"), "/home/u/searches/");
    EXPECT_EQ(FolderOfPath("a.SEA"), "");
}

}  // namespace
}  // namespace orv
