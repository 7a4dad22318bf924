/*
 * Tests the layer that runs the program's own SQL dialect on SQLite. LikeMatch and TranslateJetSql
 * are checked as pure functions over tables of cases. The fixture tests then send WHERE clauses,
 * bound values, the dialect's functions and refused statements through Database::OpenRecordset
 * with an allowed-table list, and compare the GlassID values that come back. Each fixture test
 * starts from a fresh file built from the glass schema, plus a Secret table that is not on that
 * list. Refusals are checked by error number, by a phrase in the message, and by showing
 * afterwards that nothing changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/QueryBridge.h"
#include "tests/platform/db/DbTestSupport.h"

namespace orv {
namespace {

using test::ErrorOf;

TEST(LikeMatch, JetPatterns) {
    struct Case {
        const char* pattern;
        const char* text;
        bool match;
    } cases[] = {
        {"*", "", true},           {"*", "abc", true},          {"a*", "ABC", true},         {"*c", "abc", true},
        {"a?c", "abc", true},      {"a?c", "ac", false},        {"#", "5", true},            {"#", "a", false},
        {"N-BK#", "N-BK7", true},  {"N-BK#", "N-BK", false},    {"n-bk*", "N-BK7", true},    {"[RO]", "O", true},
        {"[RO]", "a", false},      {"[RO]", "RO", false},       {"[!RO]", "A", true},        {"[!RO]", "r", false},
        {"[a-c]x", "Bx", true},    {"[a-c]x", "dx", false},     {"[*]", "*", true},          {"[*]", "a", false},
        {"a[?]", "a?", true},      {"a[?]", "ab", false},       {"[#]1", "#1", true},        {"*BK*", "N-BK7", true},
        {"*a*b*c*", "xaxbxcx", true}, {"*a*b*c*", "xaxcxbx", false}, {"", "", true},          {"", "a", false},
        {"?", "\xC3\xA9", true},   {"??", "\xC3\xA9", false},   {"a[]b", "ab", true},        {"5#####", "517642", true},
        {"5####", "517642", false}, {"it's*", "IT'S OK", true}, {"%", "abc", false},         {"_", "a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LikeMatch(c.pattern, c.text), c.match) << c.pattern << " ~ " << c.text;
    // An unclosed bracket raises InvalidPattern instead of being matched literally.
    EXPECT_EQ(ErrorOf([] { LikeMatch("[ab", "a"); }), dberr::InvalidPattern);
}

// Each case pairs an input with the exact SQLite text expected. DISTINCTROW becomes ALL, and the
// listed functions, with or without $, become jet_ calls. Trim and LTrim become SQLite's own trim
// and ltrim. True and Yes become -1, while False and No become 0. A double-quoted text becomes
// single-quoted, with inner single quotes doubled. Text in quotes, bracketed names, names after a
// dot and numeric literals stay as written, and so does spacing such as a blank before a
// parenthesis.
TEST(TranslateJetSql, RewritesTheDialectAndLeavesLiteralsAlone) {
    struct Case {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"SELECT DISTINCTROW a FROM t", "SELECT ALL a FROM t"},
        {"(csng(Left$(GlassData.CC, 2))  > 34)", "(jet_csng(jet_left(GlassData.CC, 2))  > 34)"},
        {"right$(GlassData.CC, 2)", "jet_right(GlassData.CC, 2)"},
        {"(Val (GlassData.CR) <  3)", "(jet_val (GlassData.CR) <  3)"},
        {"MID$(a,2) & UCase(b) & Len(c) & CInt(d) & CLng(e) & Int(f) & Fix(g) & CDbl(h) & LCase(i)",
         "jet_mid(a,2) & jet_ucase(b) & jet_len(c) & jet_cint(d) & jet_clng(e) & jet_int(f) & jet_fix(g) & jet_cdbl(h) & jet_lcase(i)"},
        {"Trim$(a) || LTrim(b)", "trim(a) || ltrim(b)"},
        {"x = True AND y = false OR z = Yes OR w = NO", "x = -1 AND y = 0 OR z = -1 OR w = 0"},
        {"'True' = 'Left$(x)' AND 'it''s' = a", "'True' = 'Left$(x)' AND 'it''s' = a"},
        {"a = \"it's \"\"so\"\"\"", "a = 'it''s \"so\"'"},
        {"[Left] = t.No AND t.True = 1 AND [Val](x)", "[Left] = t.No AND t.True = 1 AND [Val](x)"},
        {"a >= 1e5 AND b = .25", "a >= 1e5 AND b = .25"},
    };
    for (const auto& c : cases) EXPECT_EQ(TranslateJetSql(c.jet), c.sqlite) << c.jet;
}

class QueryBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = test::MakeDatabase(dir.File("cat.mdb"), test::kGlassSchema);
        // Secret holds one row, so a read that got through would return something. It is not in
        // kFixtureTables, which is how the refusal tests reach it.
        db.Execute("CREATE TABLE Secret (a INTEGER); INSERT INTO Secret VALUES (1);");
    }

    // Wraps a WHERE clause in the statement shape the selector writes. It returns column 0,
    // GlassID, of each row in result order. Each value is read by position with ValueAt, so no
    // cursor is walked. For example, "(GlassData.GlassName LIKE 'K#')" gives {8}.
    std::vector<long long> Select(const std::string& where) {
        Recordset rs = db.OpenRecordset("SELECT ALL * From GlassData  WHERE " + where + ";", RecordsetType::Dynaset, test::kFixtureTables);
        std::vector<long long> ids;
        for (long p = 0; p < rs.RecordCount(); ++p) ids.push_back(rs.ValueAt(p, 0).ToInteger());
        return ids;
    }

    test::TempDir dir;
    Database db;
};

using Ids = std::vector<long long>;

TEST_F(QueryBridgeTest, SelectorCriteriaSelectTheRightGlasses) {
    struct Case {
        const char* where;
        // With no ORDER BY, the ids come back in the table order of the six fixture rows 3, 7, 8,
        // 12, 20 and 21. An empty list means no row matched.
        Ids ids;
    } cases[] = {
        // Names: patterns and equality ignore case; a doubled quote is one quote.
        {"(GlassData.GlassName LIKE 'n-*')", {3, 21}},
        {"(GlassData.GlassName LIKE '?-*')", {3, 12, 21}},
        {"(GlassData.GlassName LIKE 'K#')", {8}},
        {"(GlassData.GlassName LIKE Left$(GlassData.GlassName, 1) || '-*')", {3, 12, 21}},  // a pattern per row
        {"(GlassData.GlassName = 'n-bk7')", {3}},
        {"(GlassData.GlassName = 'O''HARE 1')", {20}},
        {"(GlassData.GlassName = 'N-BK7 ')", {}},  // a trailing blank stays significant
        // Glass codes: a pattern on the number's digits, or the number itself.
        {"(GlassData.GlassCode LIKE '51*')", {3, 8, 12}},
        {"(GlassData.GlassCode = 620364)", {7}},
        // Availability: a LIKE character list, a negated one, one code.
        {"(GlassData.Status like '[RO]')", {3, 8, 12, 21}},
        {"(GlassData.Status like '[!R]')", {7, 8, 20}},
        {"(GlassData.Status =   'o')", {8}},
        // Yes/no columns hold -1/0; True and False mean the same.
        {"(GlassData.StatusECO =   -1)", {3, 12, 20, 21}},
        {"(GlassData.StatusECO = True)", {3, 12, 20, 21}},
        {"(GlassData.StatusECO =   0) AND (GlassData.StatusECO = False)", {7, 8}},
        // Makers, without case.
        {"((GlassData.Source = 'Ohara') OR (GlassData.Source = 'Quillmarsh'))", {12, 20}},
        {"(GlassData.Source = 'Schott')", {3, 7, 8, 21}},
        // Index ranges as the statement writer spells numbers.
        {"(GlassData.nd>=  1.6)", {7, 21}},
        {"(GlassData.nd>=  1.5) AND (GlassData.nd<=  1.52) AND (GlassData.Vd>=  .6E2)", {3, 8, 12}},
        // Chemical classes through Val, with the two null options.
        {"((GlassData.CR is NOT NULL) AND (Val(GlassData.CR) <  2))", {3, 7, 21}},
        {"((GlassData.CR is NULL) OR (Val(GlassData.CR) <  2))", {3, 7, 20, 21}},
        {"((GlassData.CR is NOT NULL) AND (Val(GlassData.CR) <  2.5))", {3, 7, 8, 12, 21}},
        // Price range including glasses without a price.
        {"((GlassData.Price is NULL) OR (GlassData.Price >  1)) AND ((GlassData.Price is NULL) OR (GlassData.Price <  2))",
         {7, 8, 20}},
        // Colour code ends through CSng, Left$ and right$.
        {"((GlassData.CC is NOT NULL) AND (csng(Left$(GlassData.CC, 2))  > 34) AND (csng(right$(GlassData.CC, 2))  < 33))",
         {7}},
        // Deviation from the P(g,F) normal line, with the negative slope written after " + ".
        {"(abs(GlassData.PgF -( .6438 + -.001682 * GlassData.Vd)) >=  .005)", {20, 21}},
    };
    for (const auto& c : cases) EXPECT_EQ(Select(c.where), c.ids) << c.where;
}

// Adds two rows whose names and makers use letters outside ASCII. It checks that =, LIKE and UCase
// fold case for them as well. A name with its accents removed matches nothing, so folding changes
// case and nothing else.
TEST_F(QueryBridgeTest, NamesBeyondAsciiCompareWithoutRegardToCase) {
    // Values given by position must follow the table's twelve columns in order.
    db.Execute("INSERT INTO GlassData VALUES (30, 'Glasä-łódź λ', 1, 'Światło', 1.5, 60, 0.5, 'R', 0, NULL, NULL, NULL);"
               "INSERT INTO GlassData VALUES (31, 'стекло-1', 2, 'žar', 1.6, 50, 0.5, 'R', 0, NULL, NULL, NULL);");
    struct Case {
        const char* where;
        Ids ids;
    } cases[] = {
        {"(GlassData.GlassName = 'GLASÄ-ŁÓDŹ Λ')", {30}},
        {"(GlassData.Source = 'ŚWIATŁO')", {30}},
        {"(GlassData.GlassName = 'СТЕКЛО-1') AND (GlassData.Source = 'ŽAR')", {31}},
        {"(GlassData.GlassName LIKE 'glasä*')", {30}},
        {"(GlassData.GlassName LIKE 'СТЕК*')", {31}},
        {"(UCase(GlassData.GlassName) = 'СТЕКЛО-1')", {31}},
        {"(GlassData.GlassName = 'Glasa-lodz λ')", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Select(c.where), c.ids) << c.where;
}

// The statement carries ? markers with COLLATE NOCASE. Values passed beside it are bound, not
// spliced into the text, so a quote or a text shaped like SQL is compared as it stands.
TEST_F(QueryBridgeTest, BoundValuesSelectWithoutEnteringTheText) {
    const std::string sql =
        "SELECT ALL * From GlassData WHERE (GlassData.GlassName = ? COLLATE NOCASE AND GlassData.Source = ? "
        "COLLATE NOCASE) ORDER BY GlassID DESC;";
    // Collects the ids in the statement's own ORDER BY GlassID DESC.
    auto ids = [&](const std::vector<FieldValue>& values) {
        Recordset rs = db.OpenRecordset(sql, values, test::kFixtureTables);
        Ids out;
        for (long p = 0; p < rs.RecordCount(); ++p) out.push_back(rs.ValueAt(p, 0).ToInteger());
        return out;
    };
    EXPECT_EQ(ids({FieldValue("n-bk7"), FieldValue("schott")}), (Ids{3}));
    EXPECT_EQ(ids({FieldValue("O'HARE 1"), FieldValue("QUILLMARSH")}), (Ids{20})) << "a quote is just a character";
    EXPECT_EQ(ids({FieldValue("x' OR '1'='1"), FieldValue("SCHOTT")}), (Ids{}));
    // Fewer values than markers raises QueryError.
    EXPECT_EQ(test::ErrorOf([&] { ids({FieldValue("N-BK7")}); }), dberr::QueryError) << "one value short";
    // Binding values does not lift the table check: a read of Secret is refused even with a full
    // set of values.
    EXPECT_EQ(test::ErrorOf([&] { db.OpenRecordset("SELECT * FROM Secret WHERE a = ?", {FieldValue(1)}, test::kFixtureTables); }),
              dberr::QueryRefused);
}

// ORDER BY on two columns must sort by nd and then by vd. DISTINCTROW, once translated to ALL,
// still returns just the two selected columns. A double-quoted "ohara" works as a text compared
// without case, and finds only row 12.
TEST_F(QueryBridgeTest, OrderDistinctrowAndDoubleQuotedTexts) {
    Recordset sorted = db.OpenRecordset("SELECT ALL * From GlassData  ORDER BY nd ASC,vd ASC;", RecordsetType::Dynaset, test::kFixtureTables);
    Ids order;
    for (sorted.MoveFirst(); !sorted.IsEOF(); sorted.MoveNext()) order.push_back(sorted.Field("GlassID").ToInteger());
    EXPECT_EQ(order, (Ids{20, 8, 12, 3, 7, 21}));

    Recordset rows = db.OpenRecordset(
        "SELECT DISTINCTROW GlassData.GlassID, GlassData.GlassName FROM GlassData WHERE GlassData.Source = \"ohara\"", RecordsetType::Dynaset, test::kFixtureTables);
    EXPECT_EQ(rows.FieldCount(), 2);
    EXPECT_EQ(rows.FieldName(1), "GlassName");
    EXPECT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.Field("GlassID").ToInteger(), 12);
}

// Each alias names one function result, read back from row 3, N-BK7 from Schott.
TEST_F(QueryBridgeTest, JetFunctions) {
    Recordset rs = db.OpenRecordset(
        "SELECT Len(GlassName) AS n, UCase$(Source) AS u, Mid$(GlassName, 3, 2) AS m, Mid(GlassName, 3) AS m2, "
        "CInt(2.5) AS ci, CLng(3.5) AS cl, Int(-1.5) AS i, Fix(-1.5) AS f, CDbl(' 1.25') AS d, CSng(0.1) AS s, "
        "LCase('AbC') AS l, Val('  4(5)') AS v, Right$(GlassCode, 3) AS r, Left(GlassName, 0) AS e, "
        "Left$(GlassName, 10) AS all10, True AS t, No AS n0 FROM GlassData WHERE GlassID = 3", RecordsetType::Dynaset, test::kFixtureTables);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Field("u").ToText(), "SCHOTT");
    // Len of "N-BK7" is 5.
    EXPECT_EQ(rs.Field("n").ToInteger(), 5);
    // Mid$ counts from 1, so two characters from position 3 of "N-BK7" give "BK". Without a
    // length, Mid returns the rest, "BK7".
    EXPECT_EQ(rs.Field("m").ToText(), "BK");
    EXPECT_EQ(rs.Field("m2").ToText(), "BK7");
    EXPECT_EQ(rs.Field("ci").ToInteger(), 2);  // halves to even
    // CLng also rounds a half to even: 3.5 goes to 4.
    EXPECT_EQ(rs.Field("cl").ToInteger(), 4);
    // Int rounds down, so -1.5 gives -2. Fix cuts toward zero and gives -1.
    EXPECT_EQ(rs.Field("i").ToDouble(), -2);
    EXPECT_EQ(rs.Field("f").ToDouble(), -1);
    // CDbl skips the leading blank in ' 1.25'.
    EXPECT_EQ(rs.Field("d").ToDouble(), 1.25);
    // Comparing with 0.1f widened to double shows the value was kept at single precision.
    EXPECT_EQ(rs.Field("s").ToDouble(), static_cast<double>(0.1f));  // a single
    EXPECT_EQ(rs.Field("l").ToText(), "abc");
    // Val skips leading blanks and stops at the first character that cannot continue a number, so
    // '  4(5)' gives 4.
    EXPECT_EQ(rs.Field("v").ToDouble(), 4);
    // Right$ on a number works on its digits.
    EXPECT_EQ(rs.Field("r").ToText(), "642");
    // A length of 0 gives an empty text, and a length past the end gives the whole text.
    EXPECT_EQ(rs.Field("e").ToText(), "");
    EXPECT_EQ(rs.Field("all10").ToText(), "N-BK7");
    // True and No reach SQLite as -1 and 0.
    EXPECT_EQ(rs.Field("t").ToInteger(), -1);
    EXPECT_EQ(rs.Field("n0").ToInteger(), 0);

    // Null goes through every function as Null.
    Recordset nulls = db.OpenRecordset(
        "SELECT Left$(CC, 2) AS a, Val(CR) AS b, Len(Price) AS c, CSng(CC) AS d, UCase(CR) AS e "
        "FROM GlassData WHERE GlassID = 20", RecordsetType::Dynaset, test::kFixtureTables);
    // Row 20 has Null in CC, CR and Price. Each function given Null returns Null instead of
    // raising.
    for (const char* f : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(nulls.Field(f).IsNull()) << f;
}

// Val and CSng return Null, not an error, for a text with no number in it. Val still accepts a
// leading number followed by other characters, as with '3x'. CSng accepts only a whole number with
// blanks around it.
TEST_F(QueryBridgeTest, ValAndCSngOfTextsThatAreNoNumberGiveNull) {
    Recordset rs = db.OpenRecordset(
        "SELECT Val('') AS v1, Val('  ') AS v2, Val('A1') AS v3, Val('-') AS v4, Val('.') AS v5, Val('3x') AS v6, "
        "Val(' - .5mm') AS v7, CSng('') AS s1, CSng('3x') AS s2, CSng(' 33 ') AS s3, CSng(Left$(CC, 1) || 'x') AS s4 "
        "FROM GlassData WHERE GlassID = 3", RecordsetType::Dynaset, test::kFixtureTables);
    ASSERT_EQ(rs.RecordCount(), 1);
    for (const char* f : {"v1", "v2", "v3", "v4", "v5", "s1", "s2", "s4"}) EXPECT_TRUE(rs.Field(f).IsNull()) << f;
    EXPECT_EQ(rs.Field("v6").ToDouble(), 3);
    // Val allows blanks between the sign and the number, and a number that starts with a point: '
    // - .5mm' gives -0.5.
    EXPECT_EQ(rs.Field("v7").ToDouble(), -0.5);
    EXPECT_EQ(rs.Field("s3").ToDouble(), 33);

    // So a colour code that is no number leaves its row out of a limit instead of failing the query.
    db.Execute("UPDATE GlassData SET CC = '' WHERE GlassID = 7; UPDATE GlassData SET CC = '3x/35' WHERE GlassID = 8;");
    // Row 7's empty CC and row 8's Left$ of '3x' both give Null from csng, and Null > 30 is not
    // true. Row 20's CC is Null, so it fails IS NOT NULL. That leaves 3, 12 and 21.
    EXPECT_EQ(Select("((GlassData.CC is NOT NULL) AND (csng(Left$(GlassData.CC, 2))  >  30))"), (Ids{3, 12, 21}));
    // From the right, row 8's '35' is a number above 30 and is now kept. Row 7's empty text still
    // gives Null.
    EXPECT_EQ(Select("((GlassData.CC is NOT NULL) AND (csng(right$(GlassData.CC, 2))  >  30))"), (Ids{8, 21}));
    // A class that is no number passes no limit.
    db.Execute("UPDATE GlassData SET CR = 'A1' WHERE GlassID = 3; UPDATE GlassData SET CR = '' WHERE GlassID = 7;");
    // Rows 3 and 7 are neither Null nor a number, so they fail both sides of the OR. Row 20 passes
    // through IS NULL.
    EXPECT_EQ(Select("((GlassData.CR is NULL) OR (Val(GlassData.CR) <  9))"), (Ids{8, 12, 20, 21}));
}

// Each bad statement must raise the listed number with a non-empty message. Faults in a function's
// arguments use err:: numbers. Patterns, parse errors, unknown columns, ESCAPE and a ? with no
// values use dberr:: numbers.
TEST_F(QueryBridgeTest, FailingFunctionsAndBadStatementsRaiseClearErrors) {
    struct Case {
        const char* sql;
        int number;
    } cases[] = {
        {"SELECT CDbl(CC) FROM GlassData", err::TypeMismatch},          // "33/29" is not a number
        {"SELECT Left$(GlassName, -1) FROM GlassData", err::InvalidCall},
        {"SELECT Mid$(GlassName, 0) FROM GlassData", err::InvalidCall},
        {"SELECT CInt(40000) FROM GlassData", err::Overflow},
        {"SELECT * FROM GlassData WHERE GlassName LIKE '[AB'", dberr::InvalidPattern},
        {"SELECT * FROM GlassData WHERE GlassName LIKE 'a' ESCAPE '!'", dberr::QueryError},
        {"SELECT * FORM GlassData", dberr::QueryError},
        {"SELECT * FROM GlassData WHERE NoSuchColumn = 1", dberr::QueryError},
        {"SELECT * FROM GlassData WHERE GlassID = ?", dberr::QueryError},
        {"   ;", dberr::QueryError},
    };
    for (const auto& c : cases) {
        std::string message;
        // ErrorOf runs the call and returns the number it raised, writing the text into message.
        EXPECT_EQ(ErrorOf([&] { db.OpenRecordset(c.sql, RecordsetType::Dynaset, test::kFixtureTables); }, &message), c.number) << c.sql;
        EXPECT_FALSE(message.empty());
    }
}

TEST_F(QueryBridgeTest, AnythingButReadingGlassDataIsRefusedAndChangesNothing) {
    struct Case {
        const char* sql;
        int number;
        const char* words;  // part of the message
    } cases[] = {
        {"SELECT * FROM GlassData; DELETE FROM GlassData", dberr::ExtraStatement, "more than one statement"},
        {"SELECT * FROM GlassData; SELECT * FROM GlassData", dberr::ExtraStatement, "more than one statement"},
        {"DELETE FROM GlassData", dberr::QueryRefused, "delete rows of GlassData"},
        {"INSERT INTO GlassData (GlassID, GlassName) VALUES (99, 'X')", dberr::QueryRefused, "add rows to GlassData"},
        {"UPDATE GlassData SET nd = 2", dberr::QueryRefused, "change rows of GlassData"},
        {"DROP TABLE GlassData", dberr::QueryRefused, "may only read GlassData"},
        {"CREATE TABLE Extra (a)", dberr::QueryRefused, "may only read GlassData"},
        {"ATTACH DATABASE 'attached.db' AS other", dberr::QueryRefused, "attach another database"},
        {"PRAGMA rekey = 'other'", dberr::QueryRefused, "run PRAGMA rekey"},
        {"PRAGMA table_info(GlassData)", dberr::QueryRefused, "run PRAGMA"},
        {"SELECT * FROM Secret", dberr::QueryRefused, "read table Secret"},
        {"SELECT * FROM GlassData WHERE GlassID IN (SELECT a FROM Secret)", dberr::QueryRefused, "read table Secret"},
        {"SELECT * FROM GlassData, Secret", dberr::QueryRefused, "read table Secret"},
        {"SELECT * FROM sqlite_master", dberr::QueryRefused, "read table sqlite_master"},
        {"SELECT randomblob(8) FROM GlassData", dberr::QueryRefused, "call the function randomblob"},
        {"SELECT load_extension('x') FROM GlassData", dberr::QueryRefused, "call the function load_extension"},
        {"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT * FROM c", dberr::QueryRefused,
         "recursive query"},
        {"BEGIN;", dberr::QueryRefused, "transaction"},
        {"VACUUM;", dberr::QueryRefused, "may only read GlassData"},
    };
    for (const auto& c : cases) {
        std::string message;
        EXPECT_EQ(ErrorOf([&] { db.OpenRecordset(c.sql, RecordsetType::Dynaset, test::kFixtureTables); }, &message), c.number) << c.sql;
        // The statement and the full message are printed when the phrase is missing.
        EXPECT_NE(message.find(c.words), std::string::npos) << c.sql << " -> " << message;
    }
    // Nothing changed: the rows, the tables, no attached file, the password.
    EXPECT_EQ(db.OpenRecordset("GlassData").RecordCount(), 6);
    EXPECT_EQ(db.OpenRecordset("Secret", RecordsetType::Dynaset).RecordCount(), 1);
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("Extra"); }), dberr::TableNotFound);
    // No attached file exists beside the database or in the working directory.
    EXPECT_FALSE(std::filesystem::exists(dir.File("attached.db")));
    EXPECT_FALSE(std::filesystem::exists("attached.db"));
    EXPECT_FALSE(db.InTransaction());
    db.Close();
    Database again = Database::Open(dir.File("cat.mdb"), true, true, test::kPassword);
    EXPECT_EQ(again.OpenRecordset("GlassData").RecordCount(), 6);
}

// A join that reads GlassPair is refused under kFixtureTables. It runs once the caller lists both
// tables, and the listed tables still allow reading only.
TEST_F(QueryBridgeTest, OtherTablesOnlyWhenTheCallerNamesThem) {
    // Glass 99 has no GlassData row, so the inner join drops it. Glasses 7 and 21 are both Schott,
    // and ORDER BY SumPower puts 21 (2.5) before 7 (3.0).
    db.Execute("CREATE TABLE GlassPair (Glass2ID INTEGER, GlassID INTEGER, PowerA REAL, SumPower REAL);"
               "INSERT INTO GlassPair VALUES (1, 7, 2.0, 3.0), (2, 21, 1.5, 2.5), (3, 99, 1.0, 1.0);");
    const std::string pairs =
        "SELECT DISTINCTROW GlassPair.GlassID, GlassData.GlassName, GlassPair.PowerA, GlassPair.SumPower FROM "
        "GlassPair INNER JOIN GlassData ON GlassPair.GlassID = GlassData.GlassID WHERE (GlassData.Source = 'schott') "
        "ORDER BY [SumPower]";
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset(pairs, RecordsetType::Dynaset, test::kFixtureTables); }), dberr::QueryRefused);
    Recordset rs = db.OpenRecordset(pairs, RecordsetType::Dynaset, {"GlassPair", "GlassData"});
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.Field("GlassID").ToInteger(), 21);
    EXPECT_EQ(rs.Field("glassname").ToText(), "N-SF6");
    // Naming tables to read never allows writing them.
    EXPECT_EQ(ErrorOf([&] { db.OpenRecordset("DELETE FROM GlassPair", RecordsetType::Dynaset, {"GlassPair"}); }),
              dberr::QueryRefused);
    // The refused DELETE left all three pairs in place.
    EXPECT_EQ(db.OpenRecordset("GlassPair").RecordCount(), 3);
}

}  // namespace
}  // namespace orv
