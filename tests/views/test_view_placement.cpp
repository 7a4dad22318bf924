#include <gtest/gtest.h>

#include "views/ViewPlacement.h"

using namespace orv;

namespace {

struct PlacementCase {
    const char* saved;
    std::optional<ViewPlacement> expected;
};

// An inner area of 9000 x 6000 twips.
TEST(ViewPlacement, SavedTextIsReadStrictlyAndClampedToTheArea) {
    const PlacementCase cases[] = {
        {"1,0,0,0,0", std::nullopt},                                   // the default
        {" 1, 300, 450, 4000, 3000", ViewPlacement{300, 450, 4000, 3000}},  // as written
        {"0, 300, 450, 4000, 3000", std::nullopt},                     // state 0
        {"1,-300,-15,4000,3000", ViewPlacement{0, 0, 4000, 3000}},     // left and top at least 0
        {"1,9500,7000,4000,3000", ViewPlacement{5000, 0, 4000, 3000}}, // beyond the area
        {"1,7000,5000,4000,3000", ViewPlacement{5000, 3000, 4000, 3000}},  // sticking out
        {"1,100,100,4000,500", ViewPlacement{100, 100, 4000, 1000}},   // height at least 1000
        {"1,100,100,20000,90000", ViewPlacement{0, 0, 9000, 6000}},  // size at most the area
        {"1,100,100,0,3000", std::nullopt},                            // no size
        {"1,100,100,-50,3000", std::nullopt},
        // Anything but five whole numbers keeps the design placement.
        {"1,100,100,4000", std::nullopt},
        {"1,100,100,4000,3000,7", std::nullopt},
        {"1,100,100,4000x,3000", std::nullopt},
        {"1,100,100,4e3,3000", std::nullopt},
        {"1,100.5,100,4000,3000", std::nullopt},
        {"1,,100,4000,3000", std::nullopt},
        {"1,100,100,99999999999,3000", std::nullopt},
        {"", std::nullopt},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.saved);
        EXPECT_EQ(ViewPlacementToApply(c.saved, 9000, 6000), c.expected);
    }
}

TEST(ViewPlacement, SavedTextReadsBackToTheSamePlacement) {
    const std::string saved = SavedViewPlacement(1200, 600.4, 7000, 5000);
    EXPECT_EQ(saved, " 1, 1200, 600, 7000, 5000");
    EXPECT_EQ(ViewPlacementToApply(saved, 20000, 20000), (ViewPlacement{1200, 600, 7000, 5000}));
}

}  // namespace
