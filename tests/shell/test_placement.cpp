#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "ShellTestSupport.h"
#include "history/HistoryWindowPlace.h"
#include "services/core/IniFile.h"
#include "services/core/Placement.h"

using namespace orv;

namespace orv {
// A place as its four numbers in a failure's message.
void PrintTo(const PlacementRect& p, std::ostream* os) {
    *os << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}
}  // namespace orv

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

TEST(RestoredChildPlacement, ReadsStrictlyAndKeepsTheWindowInsideTheArea) {
    struct Case {
        const char* saved;
        std::optional<PlacementRect> expected;
    };
    // An inner area of 9000 x 6000 twips.
    const Case cases[] = {
        {"1,0,0,0,0", std::nullopt},                                          // the default: zero size
        {" 1, 300, 450, 4000, 3000", PlacementRect{300, 450, 4000, 3000}},    // as written
        {" 0, 300, 450, 4000, 3000", std::nullopt},                           // state 0
        {" 1, -300, 200, 6000, 500", PlacementRect{0, 200, 6000, 1000}},      // at least 0; height 1000
        {" 1, 99999, 0, 4000, 3000", PlacementRect{5000, 0, 4000, 3000}},     // beyond the area
        {" 1, 100, 9500, 4000, 3000", PlacementRect{100, 0, 4000, 3000}},
        {"1,7000,5000,4000,3000", PlacementRect{5000, 3000, 4000, 3000}},     // sticking out: moved in
        {"1,100,100,20000,90000", PlacementRect{0, 0, 9000, 6000}},           // at most the area
        {"1, 0, 0, -6000, 4000", std::nullopt},                               // negative size: as designed
        // Anything but five whole numbers keeps the design placement.
        {"1, abc, 100, 6000", std::nullopt},
        {"1,100,100,4000", std::nullopt},
        {"1,100,100,4000,3000,7", std::nullopt},
        {"1,100,100,4000x,3000", std::nullopt},
        {"1,100,100,4e3,3000", std::nullopt},
        {"1, 10.5, 11.5, 6000, 4000", std::nullopt},
        {"1,,100,4000,3000", std::nullopt},
        {"1, 1e12, 0, 6000, 4000", std::nullopt},
        {"1,100,100,99999999999,3000", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(RestoredChildPlacement(c.saved, 9000, 6000), c.expected) << c.saved;
}

TEST(RestoredChildPlacement, ReadsBackWhatWasSaved) {
    EXPECT_EQ(RestoredChildPlacement(SavedChildPlacement(1200, 600.4, 7000, 5000), 20000, 20000),
              (PlacementRect{1200, 600, 7000, 5000}));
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

// A place kept on a screen 3840 pixels wide lies beyond 32767 twips: each way a window's place is
// kept reads it back whole, and each keeps its own rule for a place beyond a smaller area.
TEST(KeptPlaces, AreReadBackWholeBeyond16BitsAndStillBroughtIntoASmallerArea) {
    shelltest::TempProgramFolder dir;
    std::string positionsValue;
    struct Keeper {
        const char* what;
        std::function<void(const PlacementRect&)> save;
        std::function<PlacementRect(double areaWidth, double areaHeight)> read;
        PlacementRect inSmallerArea;  // the place read within 28800 x 16200 twips (1920 x 1080)
    };
    const Keeper keepers[] = {
        {"the history window (per-user settings)", SaveHistoryWindowPlace,
         [](double w, double h) { return StoredHistoryWindowPlace(false, w, h); }, {0, 0, 4000, 2000}},
        {"a child window ([Positions])",
         [&](const PlacementRect& p) { positionsValue = SavedChildPlacement(p.left, p.top, p.width, p.height); },
         [&](double w, double h) { return RestoredChildPlacement(positionsValue, w, h).value_or(PlacementRect{}); },
         {24800, 0, 4000, 2000}},
        {"the main window ([FormPosMDI_Orvane])",
         [](const PlacementRect& p) { WriteFormPosition("FormPosMDI_Orvane", p); },
         [](double w, double h) { return FormPositionToApply(ReadFormPosition("FormPosMDI_Orvane"), 0, 0, true, w, h); },
         {24800, 14200, 4000, 2000}},
    };
    const PlacementRect kept{42990, 33015, 4000, 2000};
    for (const Keeper& k : keepers) {
        k.save(kept);
        EXPECT_EQ(k.read(57600, 36000), kept) << k.what;
        EXPECT_EQ(k.read(28800, 16200), k.inSmallerArea) << k.what;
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

TEST(FitInsideArea, MovesAndShrinksTheDesignedPlaceIntoTheArea) {
    struct Case {
        PlacementRect designed, expected;
    };
    // An area of 12000 x 8000 twips whose origin is not the corner (a screen's free area below a
    // panel).
    const PlacementRect area{0, 600, 12000, 8000};
    const Case cases[] = {
        {{2000, 1000, 6360, 4980}, {2000, 1000, 6360, 4980}},   // inside: kept
        {{10935, 5415, 6360, 4980}, {5640, 3620, 6360, 4980}},  // sticking out right and below: moved in
        {{-500, 0, 3000, 2000}, {0, 600, 3000, 2000}},          // above and left of the area: moved in
        {{3000, 3000, 20000, 4000}, {0, 3000, 12000, 4000}},    // wider than the area: shrunk and moved
        {{3000, 3000, 5000, 9000}, {3000, 600, 5000, 8000}},    // taller than the area
    };
    for (const Case& c : cases) {
        const PlacementRect got = FitInsideArea(c.designed, area);
        EXPECT_EQ(got, c.expected) << c.designed.left << "," << c.designed.top;
        EXPECT_GE(got.left, area.left);
        EXPECT_GE(got.top, area.top);
        EXPECT_LE(got.left + got.width, area.left + area.width);
        EXPECT_LE(got.top + got.height, area.top + area.height);
    }
    // No area known yet (a frame not laid out): the designed place as it is.
    EXPECT_EQ(FitInsideArea({10935, 5415, 6360, 4980}, {}), (PlacementRect{10935, 5415, 6360, 4980}));
}
