// The pair list's layout without a window: the order list of the chosen keys, the columns a
// layout binds, the df captions and the three priority labels.
#include <gtest/gtest.h>

#include <vector>

#include "doublet/PairLayout.h"

namespace orv::test {
namespace {

// Only each line's Name is set, in the order VLong, Long, Mid, Short, VShort; the tests read
// nothing but captions and headings, which take these names.
AnalysisWavelengths Lines(const char* vLong, const char* lng, const char* mid, const char* shrt, const char* vShort) {
    AnalysisWavelengths a;
    a.VLong.Name = vLong;
    a.Long.Name = lng;
    a.Mid.Name = mid;
    a.Short.Name = shrt;
    a.VShort.Name = vShort;
    return a;
}
// The df captions use four of these names: keys 8 to 11 take s, C, F and g from VLong, Long, Short
// and VShort, and Mid's d is not used.
const AnalysisWavelengths kDefaultLines = Lines("s", "C", "d", "F", "g");

// Callers pass 4 to skip the fixed columns (hidden, Glass, Code, Supplier), so only the key
// columns are compared.
std::vector<QString> Headings(const std::vector<PairColumn>& columns, std::size_t from) {
    std::vector<QString> h;
    for (std::size_t i = from; i < columns.size(); ++i) h.push_back(columns[i].heading);
    return h;
}

TEST(PairLayout, OrderListTakesTheChosenKeysInPriorityOrder) {
    // Keys 6, 1 and 0 become SumPower, nd and GlassName in that order; the text terms, the name
    // here and Status below, end in COLLATE NOCASE.
    EXPECT_EQ(PairOrderBy({6, 1, 0}), " ORDER BY [SumPower],[nd],[GlassName] COLLATE NOCASE");
    EXPECT_EQ(PairOrderBy({}), "");
    // Only the 21 fixed terms: anything else adds nothing.
    EXPECT_EQ(PairOrderBy({21, -1}), "");
    // Key 21 is past the last term and is dropped, while key 20 still yields its term.
    EXPECT_EQ(PairOrderBy({20, 21}), " ORDER BY [Status] COLLATE NOCASE");

    // The name adds no column: columns 5 and 6 are the other two keys.
    const std::vector<PairColumn> columns = PairLayoutColumns({6, 1, 0}, {}, kDefaultLines);
    // Four fixed columns plus SumPower and nd give 6; key 0 sorts by the name, which the Glass
    // column already shows.
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(Headings(columns, 0), (std::vector<QString>{"", "Glass", "Code", "Supplier", "|Ka|+|Kb|", "Nd"}));
    EXPECT_TRUE(columns[0].hidden);
    EXPECT_EQ(columns[4].field, "SumPower");
    EXPECT_EQ(columns[4].format.kind, CellKind::Float);
    EXPECT_EQ(columns[4].format.decimals, 3);
    EXPECT_EQ(columns[5].format.decimals, 5);
    EXPECT_EQ(ProvisionalPairColumns({6, 1, 0}, {}), 6);
}

TEST(PairLayout, GroupsAddTheirKeysThatAreNoChosenKey) {
    PairGroupSet power;
    // Setting bit 1 selects the power group: |Ka|, |Kb|, |Ka|+|Kb| and Petzval.
    power.set(1);
    const std::vector<int> chosen = {4, 7};
    const std::vector<PairColumn> columns = PairLayoutColumns(chosen, power, kDefaultLines);
    EXPECT_EQ(columns.size(), 8u);
    // Chosen keys come first (4 as |Ka|, 7 as Petzval), then the group's keys not yet chosen.
    EXPECT_EQ(Headings(columns, 4), (std::vector<QString>{"|Ka|", "Petzval", "|Kb|", "|Ka|+|Kb|"}));
    // The provisional count takes the whole group.
    EXPECT_EQ(ProvisionalPairColumns(chosen, power), 10);

    PairGroupSet all;
    all.set();
    const std::vector<PairColumn> every = PairLayoutColumns({}, all, kDefaultLines);
    // With every group set and no key chosen, the layout is 4 fixed columns plus keys 1 to 20 in
    // key order, 24 in all.
    ASSERT_EQ(every.size(), 24u);
    EXPECT_EQ(ProvisionalPairColumns({}, all), 24);
    std::vector<QString> inKeyOrder;
    for (int key = 1; key <= 20; ++key) inKeyOrder.push_back(PairKeyColumn(key, kDefaultLines).heading);
    EXPECT_EQ(Headings(every, 4), inKeyOrder);
    // Key k sits at index 3 + k, so 4 + 7 is key 8, 4 + 19 is key 20 and 4 + 12 is key 13.
    EXPECT_EQ(every[4 + 7].heading, "|df_s|");
    EXPECT_EQ(every[4 + 19].heading, "Availibility");
    EXPECT_EQ(every[4 + 19].field, "Status");
    EXPECT_EQ(every[4 + 19].format.kind, CellKind::StaticText);
    EXPECT_EQ(every[4 + 12].format.decimals, 0);  // Knoop
}

TEST(PairLayout, DfCaptionsFollowTheAnalysisLines) {
    EXPECT_EQ(PairKeyCaption(7, kDefaultLines), "Petsval");
    const std::vector<QString> byDefault = {PairKeyCaption(8, kDefaultLines), PairKeyCaption(9, kDefaultLines),
                                            PairKeyCaption(10, kDefaultLines), PairKeyCaption(11, kDefaultLines)};
    EXPECT_EQ(byDefault, (std::vector<QString>{"|df_s|", "|df_C|", "|df_F|", "|df_g|"}));
    const AnalysisWavelengths other = Lines("t", "r", "e", "F'", "h");
    // Key 9 follows the Long line's name, here r.
    EXPECT_EQ(PairKeyCaption(9, other), "|df_r|");
    EXPECT_EQ(PairKeyColumn(10, other).heading, "|df_F'|");
    // A key outside the terms has an empty caption.
    EXPECT_EQ(PairKeyCaption(21, other), "");
}

TEST(PairLayout, PriorityLabels) {
    struct Step {
        bool add;
        int key;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<int> keys;
    };
    // Removal shifts later labels forward. A duplicate add is accepted, and removing that key
    // drops only its last label. With one label, Remove clears it even for a key it does not hold.
    const Case cases[] = {
        {"a fourth key is refused", {{true, 1}, {true, 2}, {true, 3}, {true, 15}}, {1, 2, 3}},
        {"the first of three unticked", {{true, 1}, {true, 2}, {true, 3}, {false, 1}}, {2, 3}},
        {"the last of three unticked", {{true, 1}, {true, 2}, {true, 3}, {false, 3}}, {1, 2}},
        {"the last label with the key goes", {{true, 5}, {true, 6}, {true, 5}, {false, 5}}, {5, 6}},
        {"one key: label 0 cleared whatever it holds", {{true, 5}, {false, 9}}, {}},
        {"nothing chosen: nothing to remove", {{false, 4}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SortKeyLabels labels;
        for (const Step& s : c.steps) {
            if (s.add)
                labels.Add(s.key, PairKeyCaption(s.key, kDefaultLines));
            else
                labels.Remove(s.key);
        }
        EXPECT_EQ(labels.Keys(), c.keys);
        // Every one of the kMaxSortKeys slots is checked; an unused slot reads tag -1 and an empty
        // caption.
        for (int i = 0; i < kMaxSortKeys; ++i) {
            if (i < static_cast<int>(c.keys.size())) {
                EXPECT_EQ(labels.Tag(i), c.keys[static_cast<std::size_t>(i)]);
                EXPECT_EQ(labels.Caption(i), PairKeyCaption(c.keys[static_cast<std::size_t>(i)], kDefaultLines));
            } else {
                EXPECT_EQ(labels.Tag(i), -1);
                EXPECT_EQ(labels.Caption(i), "");
            }
        }
    }
    SortKeyLabels full;
    // Add reports success for each of the first three keys and refuses the fourth.
    for (int key : {0, 1, 2}) EXPECT_TRUE(full.Add(key, "x"));
    EXPECT_FALSE(full.Add(3, "x"));
}

}  // namespace
}  // namespace orv::test
