// The glass tip text of the glass maps and the custom plot: the maker, the name and the two
// plotted values in their quantities' formats, and the colouring quantity's value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/RuntimeError.h"
#include "shell/mainwindow/GlassTip.h"
#include "services/core/ShellState.h"

using namespace orv;

namespace {

class GlassTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        ResetShell();
        savedLocale = UserNumberLocale();
        UserNumberLocale() = NumberLocale::Invariant();
        k7.GlassName = "K7";
        k7.Source = "SCHOTT";
    }
    void TearDown() override {
        UserNumberLocale() = savedLocale;
        ResetCatalogue();
        ResetShell();
    }

    GlassRecord k7;
    NumberLocale savedLocale;
};

TEST_F(GlassTipTest, EachQuantityHasItsNumberFormat) {
    struct Case {
        short quantity;
        std::string shown;  // 1.23456 in the quantity's format
    };
    const std::vector<Case> cases = {
        {0, "1.235"},   {1, "1.235"},   {2, "1.235"},  {3, "1.23"}, {4, "1.23"}, {5, "1.2346"}, {6, "1.2346"},
        {7, "1.2346"},  {8, "1.2346"},  {9, "1.2"},    {10, "1.2"}, {11, "1.2"}, {12, "1"},     {13, "1"},
        {14, "1"},      {15, "1"},      {16, "1.2"},   {17, "1.2"}, {18, "1.2"}, {19, "1.2"},   {20, "1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        // As the vertical quantity (shown first) and as the horizontal one.
        EXPECT_EQ(ComposeGlassTip(k7, 60.4123f, 1.23456f, 3, c.quantity, std::nullopt),
                  "SCHOTT: K7  [" + c.shown + ": 60.41]");
        EXPECT_EQ(ComposeGlassTip(k7, 1.23456f, 0.54219f, c.quantity, 8, std::nullopt),
                  "SCHOTT: K7  [0.5422: " + c.shown + "]");
    }
}

TEST_F(GlassTipTest, ColouringQuantityFollowsTheTwoValues) {
    struct Case {
        std::optional<TipColourValue> colour;
        std::string ending;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "[0.5422: 60.41]"},  // coloured by status or by maker
        // Knoop hardness, defined or missing.
        {TipColourValue{13, 520.4f, true}, "[0.5422: 60.41] [520]"},
        {TipColourValue{13, -1.0f, false}, "[0.5422: 60.41] [Undefined]"},
        // Internal transmittance and a relative partial dispersion.
        {TipColourValue{10, 99.06f, true}, "[0.5422: 60.41] [99.1]"},
        {TipColourValue{5, 0.51234f, true}, "[0.5422: 60.41] [0.5123]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        EXPECT_EQ(ComposeGlassTip(k7, 60.4123f, 0.54219f, 3, 8, c.colour), "SCHOTT: K7  " + c.ending);
    }
}

TEST_F(GlassTipTest, NumbersFollowTheUsersDecimalSeparator) {
    UserNumberLocale() = NumberLocale::Separator(",");
    EXPECT_EQ(ComposeGlassTip(k7, 60.4123f, 1.51112f, 3, 0, TipColourValue{9, 2.53f, true}),
              "SCHOTT: K7  [1,511: 60,41] [2,5]");
}

TEST_F(GlassTipTest, GlassTipTextTakesTheCachedGlassAndKeepsTheTip) {
    CatalogueState& state = TheCatalogueState();
    state.glassCache.Reset(2);
    state.glassCache[2] = k7;
    state.glassCache[2].GlassName = "O'HARA'S";
    std::string tip = "old", name = "old";
    GlassTipText(2, 60.4123f, 0.54219f, 3, 8, tip, name);
    // The default colour scheme colours by status: nothing follows the two values.
    EXPECT_EQ(tip, "SCHOTT: O'HARA'S  [0.5422: 60.41]");
    EXPECT_EQ(name, "O'HARA'S");
    EXPECT_EQ(LastGlassTip(), tip);

    tip = name = "kept";
    try {
        GlassTipText(3, 1.0f, 1.0f, 3, 8, tip, name);
        ADD_FAILURE() << "a position outside the cache is an error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), err::SubscriptOutOfRange);
    }
    EXPECT_EQ(tip, "kept");
    EXPECT_EQ(LastGlassTip(), "SCHOTT: O'HARA'S  [0.5422: 60.41]");
}

}  // namespace
