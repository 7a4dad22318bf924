// Escaping outside text for the grid printout's header and footer codes.
#include <gtest/gtest.h>

#include "platform/ui/GridPrint.h"
#include "views/widgets/PrintSpreadGrid.h"

namespace orv::test {
namespace {

// Each name holds slashes, and some hold a slash followed by a code letter, such as "/p", which in
// "/rPage /p" expands to the page number. Escaped, the name comes back unchanged in the left part,
// followed by the blank typed before "/r".
TEST(PrintSpreadGrid, EscapedTextPrintsAsItselfBetweenCodes) {
    for (const QString& name : {QStringLiteral("N-SF/p6"), QStringLiteral("A/nB/c"), QStringLiteral("//"),
                                QStringLiteral("plain")}) {
        const auto lines = ExpandHeaderFooter("/l" + EscapePrintCodes(name) + " /rPage /p", 7);
        ASSERT_EQ(lines.size(), 1u) << name.toStdString();
        EXPECT_EQ(lines[0].left, name + " ");
        EXPECT_EQ(lines[0].right, "Page 7");
    }
}

// Fixed settings for the program's grid printouts: header and footer pass through unchanged,
// border, grid lines and both headers are on, colour, shadows and used-range-only are off, and the
// margins are top 500, bottom 0, left and right 720.
TEST(PrintSpreadGrid, SettingsOfTheProgramsGridPrintouts) {
    const GridPrintSettings s = SpreadGridPrintSettings("/c head", "/c foot");
    EXPECT_EQ(s.abortMessage, "Printing SpreadSheet - Click Cancel to abort");
    EXPECT_EQ(s.jobName, "Orvane");
    EXPECT_EQ(s.header, "/c head");
    EXPECT_EQ(s.footer, "/c foot");
    EXPECT_TRUE(s.border && s.gridLines && s.colHeaders && s.rowHeaders);
    EXPECT_FALSE(s.colour || s.shadows || s.usedRangeOnly);
    EXPECT_EQ((std::array{s.marginTop, s.marginBottom, s.marginLeft, s.marginRight}), (std::array{500.0, 0.0, 720.0, 720.0}));
}

}  // namespace
}  // namespace orv::test
