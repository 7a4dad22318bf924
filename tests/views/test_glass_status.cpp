// The status line of a glass.
#include <gtest/gtest.h>

#include "catalogue/GlassRecord.h"
#include "views/style/GlassStatus.h"

using namespace orv;

TEST(GlassStatus, UserGlassesGoByTheMeltFlagAndTheFlagsFollowTheStatus) {
    auto line = [](const char* status, short type, short melt, short eco, short mould) {
        GlassRecord g;
        g.Status = status;
        g.S1 = type;
        g.StatusMelt = melt;
        g.StatusECO = eco;
        g.StatusMold = mould;
        return GlassStatusLine(g);
    };
    // A user glass is named by its melt flag whatever its status letter.
    EXPECT_EQ(line("R", 8, -1, 0, 0), "Melt glass");
    EXPECT_EQ(line("O", 8, 0, 0, 0), "User defined");
    EXPECT_EQ(line("A", 0, 0, 0, 0), "Available?");
    // Letters are taken as stored: a lower-case or unknown letter names no status.
    EXPECT_EQ(line("r", 0, 0, 0, 0), "");
    EXPECT_EQ(line("O", 0, 0, -1, -1), "Obsolete ECO Moldable");
    EXPECT_EQ(line("", 0, 0, 0, -1), " Moldable");
}
