// The main window's texts and placement rules, without a window.
#include <gtest/gtest.h>

#include "shell/mainwindow/MainWindowRules.h"

using namespace orv;

// Checks the main window's text and placement helpers without building a window: the maker name
// shown in the panel, where the logo and the toggle panel go for a given frame width, and the
// startup failure text. Each expected value is worked out from the same literal twip widths passed
// in.
TEST(MainWindowRules, MakerPanelShowsChengduAsCdgmAndEveryOtherMakerAsStored) {
    const std::pair<const char*, const char*> cases[] = {
        {"CHENGDU", "CDGM"},   {" chengdu ", "CDGM"}, {"Chengdu", "CDGM"},   {"CHENGDU X", "CHENGDU X"},
        {"SCHOTT", "SCHOTT"}, {" HOYA ", " HOYA "}, {"", ""},
    };
    // Only CHENGDU, in any case and with surrounding blanks, becomes CDGM; every other name comes
    // back exactly as given, blanks included.
    for (const auto& [source, shown] : cases) EXPECT_EQ(SupplierDisplayName(source), shown) << source;
}

TEST(MainWindowRules, LogoStaysClearOfTheTagPanel) {
    const double px = 15;
    // Tag panel 9810 + 2355 = 12165; logo 2130 wide, 20 pixels from the right edge.
    struct Case {
        double frameWidth;
        bool visible;
    };
    // At 14612 the logo's left is 14612 - 2130 - 300 = 12182, 17 twips past the tag panel's 12165,
    // and it shows; at 14610 it is 12180, 15 past, and it is hidden.
    for (const Case c : {Case{17325, true}, Case{14612, true}, Case{14610, false}, Case{9000, false}}) {
        SCOPED_TRACE(c.frameWidth);
        const double left = LogoLeft(c.frameWidth, 2130, px);
        EXPECT_EQ(left, c.frameWidth - 2130 - 300);
        const LogoPlacement p = PlaceLogo(left, 9810, 2355, px);
        EXPECT_EQ(p.visible, c.visible);
    }
    // Whole twips.
    EXPECT_EQ(LogoLeft(17325.4, 2130, 13.3333), 14929);
}

TEST(MainWindowRules, TogglePanelSitsAtTheRightUnlessItWouldPassTheReadOut) {
    EXPECT_EQ(ToggleLeft(17325, 3495, false, 9390), 17325 - 3495 - 190);
    EXPECT_EQ(ToggleLeft(17325, 3495, true, 9390), 17325 - 3495 - 200);
    // 13075 - 3495 - 190 = 9390 just reaches the read-out and is kept; one twip less would pass
    // it, so no place is given.
    EXPECT_EQ(ToggleLeft(13075, 3495, false, 9390), 9390);
    EXPECT_EQ(ToggleLeft(13074, 3495, false, 9390), std::nullopt);
}

TEST(MainWindowRules, StartupFailureNamesTheFileTheReasonAndTheNumber) {
    const std::string text = StartupFailureText("/home/u/CalyxExA.mdb", 3045, "The file is in use.");
    EXPECT_EQ(text,
              "OrvaneTD cannot start: its glass catalogue cannot be used.\r\n\r\nCatalogue: /home/u/CalyxExA.mdb\r\n"
              "Reason: The file is in use. (error 3045)");
}
