/*
 * Tests FieldValue: Null stays distinct from zero and empty text, text values survive copy,
 * assignment and move, and conversions round and format as shown. ErrorNumber runs a call and
 * returns the number of the RuntimeError it threw, or 0 if it threw none.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"

namespace orv {
namespace {

int ErrorNumber(const std::function<void()>& f) {
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.Number();
    }
    return 0;
}

TEST(FieldValue, NullIsDistinctFromZeroAndEmptyText) {
    FieldValue null, zero(0), zeroReal(0.0), empty("");
    EXPECT_TRUE(null.IsNull());
    EXPECT_FALSE(zero.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_FALSE(null == zero);
    EXPECT_FALSE(null == empty);
    EXPECT_FALSE(zero == empty);
    // Integer 0 and real 0.0 are equal, while neither equals empty text.
    EXPECT_TRUE(zero == zeroReal);  // numbers compare by value
    EXPECT_TRUE(null == FieldValue::Null());
    // NumberOr and TextOr give the fallback only for Null, not for 0 or "".
    EXPECT_EQ(null.NumberOr(-1), -1);
    EXPECT_EQ(zero.NumberOr(-1), 0);
    EXPECT_EQ(null.TextOr("none"), "none");
    EXPECT_EQ(empty.TextOr("none"), "");
    // Reading a Null as a number or a text is the invalid-use-of-Null error.
    EXPECT_EQ(ErrorNumber([&] { null.ToDouble(); }), dberr::InvalidUseOfNull);
    EXPECT_EQ(ErrorNumber([&] { null.ToText(); }), dberr::InvalidUseOfNull);
}

TEST(FieldValue, TextsInlineAndOnTheHeapSurviveCopiesAndMoves) {
    // Lengths 0, 5, 14 and 15 are tried, plus one much longer text.
    for (std::string text : {std::string(""), std::string("N-BK7"), std::string(14, 'x'), std::string(15, 'y'),
                             std::string("the long remark of a glass with many words in it")}) {
        FieldValue v(text);
        FieldValue copy(v);
        FieldValue assigned;
        assigned = v;
        FieldValue moved(std::move(copy));
        EXPECT_EQ(v.TextView(), text);
        EXPECT_EQ(assigned.TextView(), text);
        EXPECT_EQ(moved.TextView(), text);
        // The moved-from copy reads as Null afterwards.
        EXPECT_TRUE(copy.IsNull());  // a moved-from value is empty
        assigned = FieldValue(3);    // replacing a heap text frees it (checked under the sanitizer)
        EXPECT_EQ(assigned.ToInteger(), 3);
        EXPECT_EQ(v.GetKind(), FieldValue::Kind::Text);
    }
}

TEST(FieldValue, Conversions) {
    // Exact halves round to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    EXPECT_EQ(FieldValue(2.5).ToInteger(), 2);  // halves to even
    EXPECT_EQ(FieldValue(3.5).ToInteger(), 4);
    EXPECT_EQ(FieldValue(-2.5).ToInteger(), -2);
    EXPECT_DOUBLE_EQ(FieldValue(" 1.25 ").ToDouble(), 1.25);
    // Spaces around a number are accepted, but trailing letters are a TypeMismatch.
    EXPECT_EQ(ErrorNumber([] { FieldValue("3.2abc").ToDouble(); }), err::TypeMismatch);
    EXPECT_EQ(FieldValue(517642).ToText(), "517642");
    EXPECT_EQ(FieldValue(1.5168).ToText(), "1.5168");
    // 0.1 + 0.2 is 0.30000000000000004, which prints as "0.3".
    EXPECT_EQ(FieldValue(0.1 + 0.2).ToText(), "0.3");  // 15 significant digits
    // Yes is stored as -1; -1 reads back as true and 0 as false.
    EXPECT_TRUE(FieldValue::YesNo(true) == FieldValue(-1));
    EXPECT_TRUE(FieldValue(-1).ToYesNo());
    EXPECT_FALSE(FieldValue(0).ToYesNo());
}

}  // namespace
}  // namespace orv
