#include <gtest/gtest.h>

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"

using orv::NumberLocale;

TEST(NumberLocale, SeparatorFromPosixLocales) {
    EXPECT_EQ(NumberLocale::FromName("C").decimal, ".");
    EXPECT_EQ(NumberLocale::FromName("C.UTF-8").decimal, ".");
    // A locale that is not installed falls back to the point.
    EXPECT_EQ(NumberLocale::FromName("xx_NOWHERE.UTF-8"), NumberLocale::Invariant());
}

// The user's style is one program-wide setting that screen code passes and a test can replace.
TEST(NumberLocale, UserLocaleCanBeReplaced) {
    const NumberLocale saved = orv::UserNumberLocale();
    orv::UserNumberLocale() = NumberLocale::Separator(",");
    EXPECT_EQ(orv::Format(0.5, "0.0", orv::UserNumberLocale()), "0,5");
    EXPECT_EQ(orv::CSng("0,5", orv::UserNumberLocale()), 0.5f);
    EXPECT_EQ(orv::CDbl("0.5", orv::FileReadingLocale()), 0.5);
    EXPECT_EQ(orv::CDbl("0,5", orv::FileReadingLocale()), 0.5);
    orv::UserNumberLocale() = saved;
}
