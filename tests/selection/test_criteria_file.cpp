// Criteria files: the written form byte for byte, both layouts read back, and damaged files
// refused whole.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "selection/CriteriaFile.h"

namespace orv {
namespace {

CriterionValue T(const std::string& text) { return CriterionValue::Text(text); }
CriterionValue B(bool value) { return CriterionValue::Flag(value); }

std::string Fixture(const char* name) {
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/tests/selection/data/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The record the fixture criteria_v3.SEA was written from, element by element as the fixture's
// lines list them.
SearchCriteria FixtureRecord() {
    SearchCriteria c;
    c.General1[0] = T("N-BK*");
    c.General1[3] = T("1.5");
    c.General1[4] = T("1.6");
    c.General1[5] = T("50");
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
    const std::string text = CriteriaFileText(FixtureRecord(), 2, "2026-03-07");
    EXPECT_EQ(text, Fixture("criteria_v3.SEA"));
    int lines = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", p + 2)) ++lines;
    EXPECT_EQ(lines, 143);
}

TEST(CriteriaFileTest, ReadsBothLayouts) {
    const auto v3 = ParseCriteriaFile(Fixture("criteria_v3.SEA"));
    ASSERT_TRUE(v3.has_value());
    EXPECT_EQ(*v3, FixtureRecord());

    // The older layout: the same blocks without the status block; status stays empty.
    const auto old = ParseCriteriaFile(Fixture("criteria_old.sea"));
    ASSERT_TRUE(old.has_value());
    SearchCriteria expected = FixtureRecord();
    expected.Status = {};
    expected.SortKeys = {T("5"), T("-1"), CriterionValue()};
    EXPECT_EQ(*old, expected);
}

TEST(CriteriaFileTest, AFirstValueThatIsNotExactlyVersion3ReadsAsTheOlderLayout) {
    std::string text = Fixture("criteria_old.sea");
    text.replace(text.find("Version 2"), 9, "version 3");
    const auto read = ParseCriteriaFile(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->General1[0], T("N-BK*"));
    EXPECT_TRUE(read->Status[0].IsEmpty());
    EXPECT_EQ(read->SortKeys[0], T("5"));
    // The same file headed "Version 3" is 17 values short of that layout.
    text.replace(text.find("version 3"), 9, "Version 3");
    EXPECT_FALSE(ParseCriteriaFile(text).has_value());
}

TEST(CriteriaFileTest, UnquotedValuesTakeTheirKinds) {
    SearchCriteria c;
    c.General1[0] = CriterionValue::Number(12.5);
    c.General1[1] = CriterionValue::Number(-7);
    c.General1[18] = T("kept");
    c.Chemical[5] = CriterionValue::Number(1);
    const auto read = ParseCriteriaFile(CriteriaFileText(c, 0, "2026-01-01"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c);
    EXPECT_NE(CriteriaFileText(c, 0, "2026-01-01").find("\r\n-7\r\n"), std::string::npos);
}

// Damaged files: each is refused whole, so nothing of it can reach the window.
TEST(CriteriaFileTest, RefusesShortAndMistypedFiles) {
    const std::string good = Fixture("criteria_v3.SEA");
    ASSERT_TRUE(ParseCriteriaFile(good).has_value());
    const auto withLine = [&](int line, const std::string& replacement) {
        std::string text = good;
        std::size_t start = 0;
        for (int i = 1; i < line; ++i) start = text.find("\r\n", start) + 2;
        text.replace(start, text.find("\r\n", start) - start, replacement);
        return text;
    };
    struct Case { const char* what; std::string text; };
    const Case cases[] = {
        {"empty file", ""},
        {"ends after the header", good.substr(0, good.find("\r\n") + 2)},
        {"last sort key missing", good.substr(0, good.rfind("\"-1\""))},
        {"text where a maker box's Boolean belongs", withLine(9, "\"yes\"")},
        {"number 5 in a check box", withLine(9, "5")},
        {"text in an option of the chemical page", withLine(86, "\"x\"")},
        {"text in a status item", withLine(99, "\"R\"")},
        {"date in a text box", withLine(2, "#2020-01-01#")},
        {"unknown #...# value", withLine(2, "#MAYBE#")},
        {"sort key naming no sort box", withLine(141, "\"14\"")},
        {"sort key that is no number", withLine(141, "\"nd\"")},
        {"text longer than a box takes", withLine(2, '"' + std::string(256, 'A') + '"')},
        {"unclosed quote", withLine(143, "\"-1")},
        {"text after a closing quote", withLine(2, "\"a\"b")},
    };
    for (const Case& c : cases) EXPECT_FALSE(ParseCriteriaFile(c.text).has_value()) << c.what;
    EXPECT_TRUE(ParseCriteriaFile(withLine(2, '"' + std::string(255, 'A') + '"')).has_value());
}

TEST(CriteriaFileTest, NamesTheBoxWhoseTextHoldsADoubleQuote) {
    SearchCriteria c = FixtureRecord();
    EXPECT_FALSE(BoxWithDoubleQuote(c).has_value());
    c.Thermal[7] = T("5\"");
    EXPECT_EQ(BoxWithDoubleQuote(c), std::optional<std::string>("Annealing Point < on page Thermal"));
    c.General2[2] = T("\"SF\"");
    EXPECT_EQ(BoxWithDoubleQuote(c), std::optional<std::string>("Schott Name on page General - 2"));
}

TEST(CriteriaFileTest, FolderOfAPathKeepsTheSeparator) {
    EXPECT_EQ(FolderOfPath("/home/u/searches/a.SEA"), "/home/u/searches/");
    EXPECT_EQ(FolderOfPath("a.SEA"), "");
}

}  // namespace
}  // namespace orv
