// The selection spreadsheet's columns for the ticked groups and its fill rule, without a window.
#include <gtest/gtest.h>

#include <cmath>

#include "tables/SelectionSheet.h"

namespace orv::test {
namespace {

ColumnGroupTicks Ticks(std::initializer_list<int> groups) {
    ColumnGroupTicks t{};
    for (int g : groups) t[g] = true;
    return t;
}

TEST(SelectionSheetLayout, GroupsFollowTheFixedColumnsInGroupOrder) {
    struct Case {
        std::initializer_list<int> groups;
        int cols, t5First, t5Last, t25First, t25Last, status, eco, mould;
    };
    const Case cases[] = {
        {{}, 5, 0, 0, 0, 0, 0, 0, 0},
        {{7}, 12, 0, 0, 6, 12, 0, 0, 0},
        {{6, 7}, 19, 6, 12, 13, 19, 0, 0, 0},
        {{5}, 11, 0, 0, 0, 0, 8, 9, 10},
        // Group 0 takes 6 and 7; "Others" then starts at 8, the transmittances after it.
        {{0, 5, 7}, 20, 0, 0, 14, 20, 10, 11, 12},
        {{0, 1, 2, 3, 4, 5, 6, 7}, 48, 35, 41, 42, 48, 31, 32, 33},
    };
    for (const Case& c : cases) {
        const SheetLayout l = BuildSheetLayout(Ticks(c.groups));
        SCOPED_TRACE(l.MaxCols());
        EXPECT_EQ(l.MaxCols(), c.cols);
        EXPECT_EQ((std::array{l.trans5First, l.trans5Last, l.trans25First, l.trans25Last}),
                  (std::array{c.t5First, c.t5Last, c.t25First, c.t25Last}));
        EXPECT_EQ((std::array{l.statusCol, l.ecoCol, l.mouldCol}), (std::array{c.status, c.eco, c.mould}));
    }
}

TEST(SelectionSheetLayout, FieldsFormatsAndHeadingsOfTheGroups) {
    const SheetLayout l = BuildSheetLayout(Ticks({0, 2, 5, 6}));
    auto field = [&](int c) { return l.columns[c - 1].field; };
    EXPECT_EQ(field(1), "GlassID");
    EXPECT_EQ(field(5), "SchottName");
    EXPECT_EQ(field(6), "nd");
    EXPECT_EQ(l.columns[5].format.kind, CellKind::Float);
    EXPECT_EQ(l.columns[5].format.decimals, 5);
    EXPECT_EQ(l.columns[6].format.decimals, 2);  // Vd
    // Chemical: four right-aligned texts, then PR with one decimal, all under the fill rule.
    for (int c = 8; c <= 11; ++c) {
        EXPECT_EQ(l.columns[c - 1].format.kind, CellKind::StaticText) << c;
        EXPECT_EQ(l.columns[c - 1].format.align, HAlign::Right) << c;
        EXPECT_TRUE(l.columns[c - 1].fill) << c;
    }
    EXPECT_EQ(field(12), "PR");
    EXPECT_EQ(l.columns[11].format.decimals, 1);
    // Others carries its own six headings.
    QStringList headings;
    for (int c = 13; c <= 18; ++c) headings << l.columns[c - 1].heading;
    EXPECT_EQ(headings, (QStringList{"ColorCode", "Bubble", "Status", "ECO", "Moldable", "Price"}));
    EXPECT_EQ(field(19), "T250");
    EXPECT_EQ(field(25), "T1060");
    EXPECT_FALSE(l.columns[5].fill);
    EXPECT_TRUE(l.columns[0].heading.isEmpty());
}

// The fill rule on one layout holding every filled kind of column.
TEST(SelectionSheetFill, ValuesBecomeTheirDisplayTexts) {
    const SheetLayout l = BuildSheetLayout(Ticks({0, 2, 5, 6, 7}));
    // Columns: nd 6, Vd 7, CR 8 .. PR 12, CC 13, Bubble 14, Status 15, ECO 16, Mould 17, Price 18,
    // T[5mm] 19 .. 25, T[25mm] 26 .. 32.
    ASSERT_EQ(l.statusCol, 15);
    ASSERT_EQ(l.trans5First, 19);
    ASSERT_EQ(l.trans25First, 26);
    const std::optional<QString> shown = std::nullopt;
    struct Case {
        int col;
        FieldValue value;
        std::optional<QString> text;
    };
    const Case cases[] = {
        // exp(-5 * 0.01) = 0.95123, exp(-25 * 0.01) = 0.77880.
        {19, FieldValue(0.01), QString("0.951")},
        {26, FieldValue(0.01), QString("0.779")},
        {32, FieldValue(0.01), QString("0.779")},
        // A coefficient of 0 is a clear glass; a missing one is Null.
        {19, FieldValue(0.0), QString("1.000")},
        {26, FieldValue::Null(), QString("---")},
        {26, FieldValue(2LL), QString(QString::number(std::exp(-50.0), 'f', 3))},
        {19, FieldValue("n/a"), shown},
        {15, FieldValue("R"), QString("Recommend")},
        {15, FieldValue("A"), QString("Available?")},
        {15, FieldValue("O"), QString("Obsolete")},
        {15, FieldValue("r"), QString("r")},
        {15, FieldValue(" R"), QString(" R")},
        {16, FieldValue(0LL), QString("non-ECO")},
        {16, FieldValue(-1LL), QString("ECO")},
        {16, FieldValue::Null(), QString("---")},
        {17, FieldValue(0LL), QString("non-Mold")},
        {17, FieldValue(1LL), QString("Moldable")},
        {8, FieldValue::Null(), QString("---")},
        {8, FieldValue(""), QString("---")},
        {8, FieldValue("2.3"), shown},
        {12, FieldValue::Null(), QString("---")},
        {13, FieldValue(""), QString("---")},
        {14, FieldValue("0"), shown},
        {18, FieldValue::Null(), QString("---")},
        {18, FieldValue(12.5), shown},
        // Columns without the fill rule show what is stored, Null included.
        {6, FieldValue::Null(), shown},
        {2, FieldValue(""), shown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.col << " value " << StoredText(c.value).toStdString());
        EXPECT_EQ(SelectionFillText(l, c.col, c.value), c.text);
    }
    // Unticking "Others" and the transmittances forgets their columns: the same places are plain.
    const SheetLayout chemicalOnly = BuildSheetLayout(Ticks({2}));
    EXPECT_EQ(SelectionFillText(chemicalOnly, 8, FieldValue("R")), shown);
    EXPECT_EQ(SelectionFillText(chemicalOnly, 9, FieldValue("0")), shown);
}

}  // namespace
}  // namespace orv::test
