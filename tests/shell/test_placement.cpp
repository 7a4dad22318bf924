#include <gtest/gtest.h>

#include "shell/services/Placement.h"

using namespace orv;

TEST(SplitCommaList, TrimsOneLeadingAndAllTrailingBlanksAndPadsWithZero) {
    std::string parts[5];
    SplitCommaList(" 1, 2", parts, 5);
    EXPECT_EQ(parts[0], "1");
    EXPECT_EQ(parts[1], "2");
    EXPECT_EQ(parts[2], "0");
    EXPECT_EQ(parts[4], "0");
    SplitCommaList("  7  , ,x", parts, 3);
    EXPECT_EQ(parts[0], " 7");
    EXPECT_EQ(parts[1], " ");  // never shortened below one character
    EXPECT_EQ(parts[2], "x");
}

TEST(RestoredChildPlacement, ClampsOrLeavesTheWindowAsDesigned) {
    struct Case {
        const char* saved;
        double screenWidth, innerHeight;
        std::optional<PlacementRect> expected;
    };
    const Case cases[] = {
        {"1,0,0,0,0", 19200, 9000, std::nullopt},                        // the default: zero size
        {" 1, -300, 200, 6000, 500", 19200, 9000, PlacementRect{0, 200, 6000, 1000}},
        {" 1, 99999, 0, 6000, 4000", 19200, 9000, PlacementRect{18200, 0, 6000, 4000}},
        {" 1, 100, 9500, 6000, 4000", 19200, 9000, PlacementRect{100, 0, 6000, 4000}},
        {" 0, 100, 100, 6000, 4000", 19200, 9000, std::nullopt},          // state 0
        {"1, abc, 100, 6000", 19200, 9000, std::nullopt},                // missing height is 0
        {"1, 10.5, 11.5, 6000, 4000", 19200, 9000, PlacementRect{10, 12, 6000, 4000}},  // half to even
        {"1, 1e12, 0, 6000, 4000", 19200, 9000, std::nullopt},           // beyond 32 bits
        {"1, 0, 0, -6000, 4000", 19200, 9000, std::nullopt},             // negative size: as designed
    };
    for (const auto& c : cases)
        EXPECT_EQ(RestoredChildPlacement(c.saved, c.screenWidth, c.innerHeight), c.expected) << c.saved;
}

TEST(SavedChildPlacement, WritesFiveNumbersWithTheirSignPlace) {
    EXPECT_EQ(SavedChildPlacement(1200, 600, 7000, 5000), " 1, 1200, 600, 7000, 5000");
    EXPECT_EQ(SavedChildPlacement(-15, 0, 7000, 5000), " 1,-15, 0, 7000, 5000");
}

TEST(FormPositionToApply, FollowsTheMainAndChildRules) {
    const double sw = 19200, sh = 14400;
    struct Case {
        SavedFormPosition saved;
        bool mainForm;
        PlacementRect expected;
    };
    const Case cases[] = {
        {{true, 600, 1200, 10000, 15000}, true, {1200, 600, 15000, 10000}},
        {{true, 0, 0, 20000, 15000}, true, {0, 0, 15000, 12960}},      // 0.9 of the screen height
        {{true, 0, 0, 20000, 15000}, false, {0, 0, 15000, 7200}},      // half for other windows
        {{true, 0, 0, 8000, 0}, true, {0, 0, 9600, 8000}},             // width 0: half the screen width
        {{true, 0, 0, 8000, 0}, false, {0, 0, 0, 8000}},
        {{true, 9000, 0, 8000, 6000}, true, {0, 6400, 6000, 8000}},    // kept on the screen
        {{true, -60, -60, 8000, 6000}, true, {0, 0, 6000, 8000}},
        {{true, 0, 18000, 8000, 6000}, true, {13200, 0, 6000, 8000}},
        {{false, 5, 5, 5, 5}, true, {5100, 3925, 9000, 6550}},          // nothing saved: designed size centred
    };
    for (const auto& c : cases) {
        const PlacementRect p = FormPositionToApply(c.saved, 9000, 6550, c.mainForm, sw, sh);
        EXPECT_EQ(p, c.expected) << c.saved.top << "," << c.saved.left << "," << c.saved.height << "," << c.saved.width;
    }
}

TEST(DialogPlacementFor, PositionCodes) {
    DialogPlacementInput in;
    in.parent = {1000, 2000, 6000, 4000};
    in.dialogWidth = 3001;
    in.dialogHeight = 2000;
    in.cursorLeft = 4500;
    in.cursorTop = 3000;
    in.screenWidth = 19200;
    in.screenHeight = 14400;
    struct Case {
        int code;
        DialogPosition expected;
    };
    const Case cases[] = {
        {0, {8099.5, 6200}},  // screen centre, half a twip kept
        {99, {8099.5, 6200}},
        {10, {2499.5, 3000}},
        {11, {2499.5, 2000}},
        {13, {2499.5, 2000}},
        {12, {-2001, 2000}},  // right edge on the parent's left edge
        {20, {2999.5, 2000}},
        {21, {2999.5, 3000}},
        {22, {4500, 3000}},
    };
    for (const auto& c : cases) {
        in.positionCode = c.code;
        EXPECT_EQ(DialogPlacementFor(in), c.expected) << c.code;
    }
}
