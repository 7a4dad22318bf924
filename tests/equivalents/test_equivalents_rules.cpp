// The equivalents' computation without a window: the comparison lists, the list lines, the pair
// queries, the grids' cell texts, the nearest-equivalents ranking and its texts.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>

#include "equivalents/ComparisonLists.h"
#include "equivalents/ComparisonRules.h"
#include "equivalents/EquivalentsSearch.h"
#include "tests/equivalents/EquivalentsFixture.h"

namespace orv::test {
namespace {

// Each test starts from five rows whose status and ECO flags sit just beside the exact values: an
// upper-case O, a lower-case o, a blank before the O, and a missing flag. The lists are reset
// before and after so that lists built by another test never leak in.
class ComparisonListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetComparisonLists();
        CatalogueContent content;
        content.glasses = {
            ListRow(1, "ALPHA", "SCHOTT", 1.5, 60, std::string("O"), -1LL),   // ECO and obsolete
            ListRow(2, "beta", "HOYA", 1.6, 50, std::string("o"), 0LL),       // lower-case o: current
            ListRow(3, "  BETAX ", "OHARA", 1.7, 40, std::string(" O"), std::nullopt),  // blank beside O; no ECO flag
            ListRow(4, "BAKER", "HOYA", 1.8, 30, std::nullopt, -1LL),         // no status
            ListRow(5, "ABLE", "SUMITA", 1.9, 20, std::string("O"), 0LL),
        };
        // The catalogue is opened before any record set is taken from it, and it stays open for
        // the whole test.
        catalogue.emplace(content);
        Recordset table = catalogue->db.OpenRecordset("GlassData");
        // The cursor is moved to the last row on purpose, so that the check below shows the load
        // leaves it where it was.
        table.MoveLast();
        LoadComparisonLists(table);
        // AbsolutePosition counts from 0, so 4 is the fifth and last of the five rows.
        EXPECT_EQ(table.AbsolutePosition(), 4) << "the caller's record set keeps its position";
    }
    void TearDown() override { ResetComparisonLists(); }

    std::optional<OpenFixtureCatalogue> catalogue;
};

// Positions in a list run from 1 to ListCount, so the loop is inclusive at the top end.
std::vector<std::int32_t> Ids(GlassList list) {
    std::vector<std::int32_t> ids;
    for (std::int32_t p = 1; p <= ListCount(list); ++p) ids.push_back(ListEntry(list, p).GlassID);
    return ids;
}

// Eco takes a non-zero StatusECO (rows 1 and 4 hold -1); a null flag, as in row 3, counts as
// non-ECO. Obsolete takes only the exact text "O", so rows 2 (o), 3 (blank and O) and 4 (no
// status) count as not obsolete.
TEST_F(ComparisonListsTest, MembershipFollowsTheExactFlagsInTableOrder) {
    using V = std::vector<std::int32_t>;
    EXPECT_EQ(Ids(GlassList::All), (V{1, 2, 3, 4, 5}));
    EXPECT_EQ(Ids(GlassList::Eco), (V{1, 4}));
    EXPECT_EQ(Ids(GlassList::NonEco), (V{2, 3, 5}));
    EXPECT_EQ(Ids(GlassList::Obsolete), (V{1, 5}));
    EXPECT_EQ(Ids(GlassList::NonObsolete), (V{2, 3, 4}));
    // Each pair of lists splits All with no glass missing or counted twice: 2 + 3 = 5 in both
    // sums.
    EXPECT_EQ(ListCount(GlassList::Eco) + ListCount(GlassList::NonEco), ListCount(GlassList::All));
    EXPECT_EQ(ListCount(GlassList::Obsolete) + ListCount(GlassList::NonObsolete), ListCount(GlassList::All));
    // Eco holds glasses 1 and 4, so its position 2 is BAKER, with the code 4 * 1000 + 7 = 4007
    // written by ListRow.
    const ComparisonGlass e = ListEntry(GlassList::Eco, 2);
    EXPECT_EQ(e.GlassName, "BAKER");
    EXPECT_EQ(e.Source, "HOYA");
    // nd is held as a float, so the check compares it at float precision.
    EXPECT_FLOAT_EQ(e.nd, 1.8f);
    EXPECT_EQ(e.GlassCode, 4007);
    // Eco has two entries, so position 3 is out of range and throws instead of returning an empty
    // entry.
    EXPECT_THROW(ListEntry(GlassList::Eco, 3), std::out_of_range);
}

TEST_F(ComparisonListsTest, LookupTakesTheFirstNamePrefixInListOrder) {
    struct Case {
        GlassList list;
        std::string text;
        std::int32_t id;
    };
    // The typed text is trimmed and compared as a prefix, ignoring case, and the first match in
    // list order wins. " b " becomes "b", which matches "beta" (glass 2) before "BETAX" and
    // "BAKER"; "ba" skips "beta" and finds BAKER; text that is only blanks, or longer than any
    // name, finds nothing and gives -1.
    const Case cases[] = {
        {GlassList::All, "   ", -1},       // blanks only
        {GlassList::All, "", -1},
        {GlassList::All, " b ", 2},        // case and blanks: "beta" before "BETAX" and "BAKER"
        {GlassList::All, "BETAX", 3},      // the stored name's own blanks are trimmed
        {GlassList::All, "ba", 4},
        {GlassList::All, "A", 1},          // ALPHA comes before ABLE in the table, not after it
        {GlassList::All, "ALPHABET", -1},  // longer than the name
        {GlassList::Eco, "B", 4},          // the same text in another list
        {GlassList::Obsolete, "B", -1},
        {GlassList::NonObsolete, "AL", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(FindInList(c.list, c.text), c.id) << "'" << c.text << "'";
    // NonEco holds glasses 2, 3 and 5, so glass 5 is at position 3; glass 4 is ECO, and a glass
    // not in the list gives 0.
    EXPECT_EQ(PositionOfGlass(GlassList::NonEco, 5), 3);
    EXPECT_EQ(PositionOfGlass(GlassList::NonEco, 4), 0);
}

// The lists as they were built before they were read from the held rows: a cursor over a clone
// of the record set, each row read into an entry and appended to the lists its flags name.
std::array<std::vector<ComparisonGlass>, 5> ListsTheOldWay(const Recordset& table) {
    // A reference build for the lists: it walks a clone, so the caller's cursor never moves, and
    // it applies the two flag rules one row at a time.
    std::array<std::vector<ComparisonGlass>, 5> lists;
    // The list's enum value is used as the index into the five vectors.
    auto of = [&](GlassList list) -> std::vector<ComparisonGlass>& { return lists[static_cast<std::size_t>(list)]; };
    Recordset rows = table.Clone();
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        const ComparisonGlass g = ReadComparisonGlass(rows);
        of(GlassList::All).push_back(g);
        const FieldValue& eco = rows.Field("StatusECO");
        // ECO needs a non-null numeric flag that is not 0; anything else, text included, goes to
        // NonEco.
        of(!eco.IsNull() && eco.IsNumeric() && eco.ToDouble() != 0.0 ? GlassList::Eco : GlassList::NonEco).push_back(g);
        const FieldValue& status = rows.Field("Status");
        // Obsolete needs text equal to "O" exactly; the lower-case o, a padded O and a null all
        // fall to NonObsolete.
        of(status.IsText() && status.TextView() == "O" ? GlassList::Obsolete : GlassList::NonObsolete).push_back(g);
    }
    return lists;
}

// An entry's six fields as one text, for comparing lists of entries.
std::string Fields(const ComparisonGlass& g) {
    // Nine significant digits are enough to print every float distinctly, so two entries give the
    // same text only when nd and Vd match bit for bit.
    std::ostringstream out;
    out << std::setprecision(9) << g.GlassName << '|' << g.Source << '|' << g.GlassID << '|' << g.nd << '|' << g.Vd
        << '|' << g.GlassCode;
    return out.str();
}
std::vector<std::string> Fields(const std::vector<ComparisonGlass>& entries) {
    std::vector<std::string> out;
    for (const ComparisonGlass& g : entries) out.push_back(Fields(g));
    return out;
}

// The three TWIN rows differ only in case, in their flags and in their identifiers, so a build
// that reordered ties would fail the order check. The row with identifier 4 has nulls where an
// entry reads its text and numbers.
TEST(ComparisonListsFromHeldRows, HoldTheEntriesOfTheOldBuildInItsOrder) {
    ResetComparisonLists();
    CatalogueContent content;
    content.glasses = {
        ListRow(9, "TWIN", "SCHOTT", 1.5, 60, std::string("O"), -1LL),
        ListRow(3, "twin", "schott", 1.5, 60, std::string("O"), -1LL),  // a tie in every value but the case
        ListRow(7, "TWIN", "SCHOTT", 1.5, 60, std::string("O "), 1LL),  // a blank beside the O; true as 1
        ListRow(2, "LOW", "HOYA", 1.6, 50, std::string("o"), 0LL),
        ListRow(5, "NOFLAGS", "OHARA", 1.7, 40, std::nullopt, std::nullopt),
        ListRow(4, "", "", 0, 0, std::string(""), 0LL),
        ListRow(1, "LAST", "CDGM", 1.8, 30, std::string("O"), 0LL),
    };
    // Nulls where a list entry reads a name, a maker, numbers and the code.
    content.glasses[5].SetNull("GlassName").SetNull("Source").SetNull("nd").SetNull("Vd").SetNull("GlassCode");
    // The reference is built from the same record set before the load, so both builds read the
    // same rows.
    OpenFixtureCatalogue catalogue(content);
    Recordset table = catalogue.db.OpenRecordset("GlassData");
    const auto expected = ListsTheOldWay(table);
    LoadComparisonLists(table);
    // Closing the record set before the reads shows the entries were copied out, not read through
    // the cursor.
    table.Close();  // the lists keep the rows they were built from
    for (GlassList list :
         {GlassList::All, GlassList::Eco, GlassList::NonEco, GlassList::Obsolete, GlassList::NonObsolete}) {
        const auto& old = expected[static_cast<std::size_t>(list)];
        std::vector<ComparisonGlass> byPosition, visited;
        for (std::int32_t p = 1; p <= ListCount(list); ++p) byPosition.push_back(ListEntry(list, p));
        // The positional reads and ForEachListEntry must agree with the reference and with each
        // other.
        ForEachListEntry(list, [&](const ComparisonGlass& g) { visited.push_back(g); });
        EXPECT_EQ(Fields(byPosition), Fields(old)) << "list " << static_cast<int>(list);
        EXPECT_EQ(Fields(visited), Fields(old)) << "list " << static_cast<int>(list);
    }
    using V = std::vector<std::int32_t>;
    // Only exact "O" counts: glasses 9, 3 and 1 do, while glass 7's "O " with a trailing blank
    // does not. Glass 7's ECO flag of 1 still counts, so Eco holds 9, 3 and 7.
    EXPECT_EQ(Ids(GlassList::Obsolete), (V{9, 3, 1}));
    EXPECT_EQ(Ids(GlassList::Eco), (V{9, 3, 7}));
    // Position 6 of All is the row with identifier 4, whose null name and code read as an empty
    // text and 0.
    EXPECT_EQ(ListEntry(GlassList::All, 6).GlassName, "");
    EXPECT_EQ(ListEntry(GlassList::All, 6).GlassCode, 0);
    // NonObsolete holds 7, 2, 5 and 4, so "tw" stops at glass 7, the first TWIN in that list.
    EXPECT_EQ(FindInList(GlassList::NonObsolete, "tw"), 7) << "the first of the ties in list order";
    // Obsolete holds 9, 3 and 1, so glass 1 is at position 3.
    EXPECT_EQ(PositionOfGlass(GlassList::Obsolete, 1), 3);
    ResetComparisonLists();
}

// Before any load, or after a reset, every list is empty and a lookup finds nothing.
TEST(ComparisonListsBeforeTheBuild, AreEmpty) {
    ResetComparisonLists();
    EXPECT_EQ(ListCount(GlassList::All), 0);
    EXPECT_EQ(FindInList(GlassList::All, "A"), -1);
}

// In the Name layout the name is cut or padded to 10 characters and the maker to 6, nd has four
// decimals, Vd is zero-padded to 000.00, and the identifier has at least four digits. The other
// sorts move the key field to the front: Code puts the code first, left-aligned in 8 characters.
TEST(ComparisonLines, EachSortTypeLaysOutItsFields) {
    ComparisonGlass g{"N-BK7ABCDEFGH", "QUILLMARSH", 42, 1.5168f, 64.17f, 517642};
    EXPECT_EQ(FormatListLine(g, ListSort::Name), "N-BK7ABCDEQUILLM 1.5168  064.17   0042");
    EXPECT_EQ(FormatListLine(g, ListSort::Code), "517642  N-BK7ABCDEQUILLM   0042");
    EXPECT_EQ(FormatListLine(g, ListSort::Index), "1.5168  064.17 N-BK7ABCDEQUILLM   0042");
    EXPECT_EQ(FormatListLine(g, ListSort::VValue), "064.17 1.5168  N-BK7ABCDEQUILLM   0042");
    ComparisonGlass shortOne{"F2", "HOYA", 12345, 1.62f, 36.37f, 620364};
    // A short name and maker are padded, and a five-digit identifier widens its field instead of
    // being cut: "   12345".
    EXPECT_EQ(FormatListLine(shortOne, ListSort::Name), "F2        HOYA   1.6200  036.37   12345");
    ComparisonGlass wide{"GLASÄÖÜßXYZ", "MAKERÄÖ", 7, 1.5f, 50.0f, 1};
    // The widths count characters, so the umlauts and ß, each more than one byte in UTF-8, still
    // give 10 and 6 characters.
    EXPECT_EQ(FormatListLine(wide, ListSort::Code), "1       GLASÄÖÜßXYMAKERÄ   0007") << "characters, not bytes";
    ComparisonGlass noCode{"NOCODE", "USER", 8, 1.5f, 50.0f, 0};
    // A code of 0 prints as 8 blanks rather than as a 0.
    EXPECT_EQ(FormatListLine(noCode, ListSort::Code), "        NOCODE    USER     0008") << "no code, blank";
}

// The ECO prefix follows the maker, ignoring case: HOYA and Hikari give E-, SCHOTT N-, OHARA S-,
// SUMITA K-. Any other maker gives "". ConventionalNameOf drops the prefix, and a name too short
// to hold one gives "".
TEST(ComparisonNames, PrefixesAndDirections) {
    EXPECT_EQ(EcoNameOf("FD1", "hoya"), "E-FD1");
    EXPECT_EQ(EcoNameOf("FD1", "Hikari"), "E-FD1");
    EXPECT_EQ(EcoNameOf("SF5", "SCHOTT"), "N-SF5");
    EXPECT_EQ(EcoNameOf("BAL35", "OHARA"), "S-BAL35");
    EXPECT_EQ(EcoNameOf("SK5", "SUMITA"), "K-SK5");
    EXPECT_EQ(EcoNameOf("H-K9L", "CDGM"), "");
    EXPECT_EQ(ConventionalNameOf("N-SF5"), "SF5");
    EXPECT_EQ(ConventionalNameOf("N"), "");
    // In the cases shown, equal values, names ignoring case, give ASC, and a first value that
    // sorts after the second gives DESC.
    EXPECT_EQ(NameOrderDirection("n-sf5", "N-SF5"), "ASC");
    EXPECT_EQ(NameOrderDirection("SF5", "N-SF5"), "DESC");
    EXPECT_EQ(IdOrderDirection(7, 7), "ASC");
    EXPECT_EQ(IdOrderDirection(8, 7), "DESC");
}

// The picked glass's name and maker and its counterpart's name and the same maker go in as four
// bound parameters. In the ECO and the non-ECO query alike, ordering by name ascending puts the
// prefixed ECO name above the conventional one.
TEST(ComparisonQueries, BindNamesAndMakersAndHoldThePickedGlassToItsMaker) {
    const PairQuery eco = EcoPairQuery(ComparisonGlass{"N-SF5", "SCHOTT", 6, 1.67f, 32.2f, 1});
    EXPECT_EQ(eco.sql.find("N-SF5"), std::string::npos) << "names never go into the text";
    ASSERT_EQ(eco.parameters.size(), 4u);
    EXPECT_EQ(eco.parameters[0].ToText(), "N-SF5");
    EXPECT_EQ(eco.parameters[1].ToText(), "SCHOTT");
    EXPECT_EQ(eco.parameters[2].ToText(), "SF5");
    EXPECT_EQ(eco.parameters[3].ToText(), "SCHOTT");
    EXPECT_NE(eco.sql.find("ORDER BY GlassName ASC;"), std::string::npos) << eco.sql;
    const PairQuery nonEco = NonEcoPairQuery(ComparisonGlass{"SF5", "SCHOTT", 7, 1.67f, 32.2f, 1});
    EXPECT_EQ(nonEco.parameters[0].ToText(), "SF5");
    EXPECT_EQ(nonEco.parameters[2].ToText(), "N-SF5");
    EXPECT_NE(nonEco.sql.find("ORDER BY GlassName ASC;"), std::string::npos);
    // The first glass has the higher identifier (9 against 3), so the order by identifier is DESC,
    // which keeps the first glass on top.
    const PairQuery two = TwoGlassQuery(ComparisonGlass{"B", "X", 9, 0, 0, 0}, ComparisonGlass{"A", "Y", 3, 0, 0, 0});
    EXPECT_NE(two.sql.find("ORDER BY GlassID DESC;"), std::string::npos);
}

// Status maps only the exact letters A, O and R; a lower-case or padded letter, any other text and
// a null all give "".
TEST(ComparisonCells, ConversionsOfTheConvertedColumns) {
    EXPECT_EQ(StatusCellText(FieldValue("A")), "Available");
    EXPECT_EQ(StatusCellText(FieldValue("O")), "Obsolete");
    EXPECT_EQ(StatusCellText(FieldValue("R")), "Recommended");
    for (const FieldValue& other : {FieldValue("r"), FieldValue(" R"), FieldValue("X"), FieldValue()})
        EXPECT_EQ(StatusCellText(other), "");
    // A non-zero flag reads as ECO or Moldable, while 0 and a null read as the negative.
    EXPECT_EQ(EcoCellText(FieldValue(-1)), "ECO");
    EXPECT_EQ(EcoCellText(FieldValue(0)), "nonECO");
    EXPECT_EQ(EcoCellText(FieldValue()), "nonECO");
    EXPECT_EQ(MouldCellText(FieldValue(-1)), "Moldable");
    EXPECT_EQ(MouldCellText(FieldValue()), "nonMoldable");
    // Transmission shows exp(-5 * value) to three decimals, and a null or 0 coefficient is shown
    // as blank, not as 1.000.
    EXPECT_EQ(TransmissionCellText(FieldValue()), "");
    EXPECT_EQ(TransmissionCellText(FieldValue(0.0)), "");
    // exp(-5 * 0.0082) = 0.95983...; exp(-5 * 1) = 0.0067...
    EXPECT_EQ(TransmissionCellText(FieldValue(0.0082)), "0.960");
    EXPECT_EQ(TransmissionCellText(FieldValue(1.0)), "0.007");
}

// --- The nearest-equivalents search ------------------------------------------------------------

class EquivalentSearchTest : public ::testing::Test {
protected:
    // Ranks the rows for a glass at (nd0, Vd0); the names of rows 1 to n, "" for a placeholder.
    std::vector<std::string> Rank(const std::vector<CatalogueRow>& rows, EquivalentSearch search) {
        // Each call builds and opens its own catalogue, which closes again when Rank returns.
        CatalogueContent content;
        content.glasses = rows;
        OpenFixtureCatalogue catalogue(content);
        const Recordset candidates = OpenEquivalentCandidates(catalogue.db);
        FindNearestEquivalents(candidates, search, table);
        std::vector<std::string> names;
        // Result rows are read from index 1, so index 0 is never read here; a placeholder row has
        // an empty name.
        for (int i = 1; i <= search.count; ++i) names.push_back(table.rows[static_cast<std::size_t>(i)].name);
        return names;
    }
    // The weighting runs from 0 to 10 in these tests; recommendedOnly is false unless it is asked
    // for.
    static EquivalentSearch At(float nd0, float vd0, int n, int w, bool recommendedOnly = false) {
        EquivalentSearch s;
        s.nd0 = nd0;
        s.Vd0 = vd0;
        s.count = n;
        s.weighting = w;
        s.recommendedOnly = recommendedOnly;
        return s;
    }
    EquivalentTable table;
};

using Names = std::vector<std::string>;

// At weighting 0 NDNEAR, only 0.01 off in nd, ranks first although it is 30 off in Vd. At 10
// VDNEAR, 1 off in Vd, ranks first although it is 0.05 off in nd.
TEST_F(EquivalentSearchTest, WeightingBalancesNdAgainstVd) {
    // NDFAR: 0.01 off in nd, 30 off in Vd; VDFAR: 0.05 off in nd, 1 off in Vd.
    const std::vector<CatalogueRow> rows{ListRow(1, "NDNEAR", "A", 1.61, 80), ListRow(2, "VDNEAR", "B", 1.65, 51)};
    EXPECT_EQ(Rank(rows, At(1.6f, 50, 2, 0)), (Names{"NDNEAR", "VDNEAR"}));
    EXPECT_EQ(Rank(rows, At(1.6f, 50, 2, 10)), (Names{"VDNEAR", "NDNEAR"}));
    // At w = 5, 0.65 in nd weighs as much as 70 in Vd: a tie, and the glass met later ranks first.
    const std::vector<CatalogueRow> tie{ListRow(1, "NDOFF", "A", 2.25, 50), ListRow(2, "VDOFF", "B", 1.6, 120),
                                        ListRow(3, "FAR", "C", 2.3, 130)};
    // NDOFF and VDOFF are both at distance 25.0, as the two checks below show, so only the tie
    // rule orders them: the later row, VDOFF, comes first.
    EXPECT_EQ(Rank(tie, At(1.6f, 50, 3, 5)), (Names{"VDOFF", "NDOFF", "FAR"}));
    EXPECT_DOUBLE_EQ(EquivalentDistance(At(1.6f, 50, 3, 5), 2.25f, 50), 25.0);
    EXPECT_DOUBLE_EQ(EquivalentDistance(At(1.6f, 50, 3, 5), 1.6f, 120), 25.0);
}

// A candidate with exactly the searched nd and Vd is left out, but one float step above nd is
// enough to keep NEXT. With two candidates left for a count of 3, the third row is a placeholder.
TEST_F(EquivalentSearchTest, TheGlassItselfIsNeverListedButItsLastBitNeighbourIs) {
    const float nd0 = 1.5168f;
    const double neighbour = std::nextafter(nd0, 2.0f);
    const std::vector<CatalogueRow> rows{ListRow(1, "SELF", "A", nd0, 64.17f), ListRow(2, "NEXT", "A", neighbour, 64.17f),
                                         ListRow(3, "FAR", "A", 1.7, 30)};
    EXPECT_EQ(Rank(rows, At(nd0, 64.17f, 3, 5)), (Names{"NEXT", "FAR", ""}));
}

// OBS (status exactly "O") and NOND (null nd) never take part, which leaves four candidates for
// five places, so row 5 is a placeholder.
TEST_F(EquivalentSearchTest, StatusFilterAndMissingValues) {
    const std::vector<CatalogueRow> rows{
        ListRow(1, "OBS", "A", 1.601, 50, std::string("O")),       // never
        ListRow(2, "REC", "A", 1.602, 50, std::string("R")),
        ListRow(3, "LOWER", "A", 1.603, 50, std::string("o")),     // any other status
        ListRow(4, "NOSTATUS", "A", 1.604, 50, std::nullopt),
        ListRow(5, "NODENSITY", "A", 1.605, 50, std::string("R"), 0LL, std::nullopt),
        ListRow(6, "NOND", "A", 0, 50),
    };
    CatalogueContent content;
    content.glasses = rows;
    content.glasses[5].SetNull("nd");
    {
        OpenFixtureCatalogue catalogue(content);
        const Recordset candidates = OpenEquivalentCandidates(catalogue.db);
        FindNearestEquivalents(candidates, At(1.6f, 50, 5, 5), table);
        Names names;
        for (int i = 1; i <= 5; ++i) names.push_back(table.rows[static_cast<std::size_t>(i)].name);
        // The nd values rise by 0.001 from row 2 onward, so the order follows the nd gap.
        EXPECT_EQ(names, (Names{"REC", "LOWER", "NOSTATUS", "NODENSITY", ""}));
        // The texts are indexed from 0 for result row 1, and column 4 holds the density, padded to
        // " 2.50".
        const auto texts = EquivalentTexts(table, At(1.6f, 50, 5, 5));
        EXPECT_EQ(texts[0][4], " 2.50");
        EXPECT_EQ(texts[3][4], "") << "no density prints blank";
        EXPECT_EQ(texts[4], (std::array<std::string, 5>{})) << "a placeholder row is blank";
        // With recommendedOnly only status "R" stays: REC and NODENSITY; LOWER and NOSTATUS drop
        // out, and row 3 becomes a placeholder.
        FindNearestEquivalents(candidates, At(1.6f, 50, 5, 5, true), table);
        EXPECT_EQ(table.rows[1].name, "REC");
        EXPECT_EQ(table.rows[2].name, "NODENSITY");
        EXPECT_TRUE(table.rows[3].placeholder);
    }
}

// Twenty-five candidates at nd 1.601 to 1.625: a count of 1 keeps the nearest, and a count of 20
// keeps G1 to G20 in order of distance.
TEST_F(EquivalentSearchTest, CountsOneAndTwenty) {
    std::vector<CatalogueRow> rows;
    for (int i = 1; i <= 25; ++i) rows.push_back(ListRow(i, "G" + std::to_string(i), "A", 1.6 + 0.001 * i, 50));
    EXPECT_EQ(Rank(rows, At(1.6f, 50, 1, 5)), (Names{"G1"}));
    const Names twenty = Rank(rows, At(1.6f, 50, 20, 5));
    ASSERT_EQ(twenty.size(), 20u);
    EXPECT_EQ(twenty.front(), "G1");
    EXPECT_EQ(twenty.back(), "G20");
}

// The bracket shows nd0 - nd to four decimals and Vd0 - Vd to two, with a sign and no leading 0. A
// gap smaller than half the last digit prints as +.0000 or +0.00 even when it is negative, as for
// 1.60004 and 50.004.
TEST(EquivalentTextsTest, DifferencesAndTheirThresholds) {
    struct Case {
        float nd;  // the equivalent's nd and Vd against 1.6 and 50
        float vd;
        std::string ndText;
        std::string vdText;
    };
    const Case cases[] = {
        {1.59f, 50.0f, "1.5900   [+.0100]", "50.00   [+0.00]"},
        {1.61f, 51.0f, "1.6100   [-.0100]", "51.00   [-1.00]"},
        {1.60004f, 50.004f, "1.6000   [+.0000]", "50.00   [+0.00]"},   // just above the thresholds
        {1.60006f, 50.006f, "1.6001   [-.0001]", "50.01   [-0.01]"},   // just below them
    };
    for (const Case& c : cases) {
        EquivalentTable table;
        // Only row 1 is filled, to match a count of 1.
        table.rows[1] = EquivalentRow{"G", "M", c.nd, c.vd, 2.0f, false};
        EquivalentSearch s;
        s.nd0 = 1.6f;
        s.Vd0 = 50.0f;
        s.count = 1;
        const auto texts = EquivalentTexts(table, s);
        EXPECT_EQ(texts[0][2], c.ndText);
        EXPECT_EQ(texts[0][3], c.vdText);
    }
}

// Cells are joined by tabs and rows end in CR LF, so an empty row gives four tabs. A weight of 0
// prints as blank: the weighting 10 leaves nd without a number, and 0 leaves Vd without one.
TEST(EquivalentTextsTest, BlockAndWeightingLine) {
    EXPECT_EQ(EquivalentsBlock({{"A", "B", "C", "D", "E"}, {}}), "A\tB\tC\tD\tE\r\n\t\t\t\t\r\n");
    EXPECT_EQ(WeightingLine(5, 10), "Weighting factors... nd - 25 : Vd - 25");
    EXPECT_EQ(WeightingLine(10, 10), "Weighting factors... nd -  : Vd - 100");
    EXPECT_EQ(WeightingLine(0, 10), "Weighting factors... nd - 100 : Vd - ");
}

}  // namespace
}  // namespace orv::test
