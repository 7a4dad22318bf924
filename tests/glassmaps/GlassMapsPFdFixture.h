#pragma once
// Shared set-up of the P(F,d):V and n:density map tests: the plot framework's fixture with the
// invariant number style, and a small selection held in the glass cache and identifier map.
#include <vector>

#include "catalogue/CatalogueState.h"
#include "glassmaps/GraphNdDensityPlot.h"
#include "glassmaps/GraphPFdVdPlot.h"
#include "platform/runtime/NumberLocale.h"
#include "tests/views/ViewsFixture.h"

namespace orv::test {

// A glass with the values the two maps read; inside its data unless said otherwise.
struct MapGlass {
    int id = 0;
    float Vd = 0, VAnalysis = 0;
    double PFd = 0, P2 = 0;
    float nd = 0, nMid = 0, density = 0;
    bool insideData = true;

    GlassRecord Record() const {
        GlassRecord g;
        g.GlassID = id;
        g.GlassName = "G" + std::to_string(id);
        g.Vd = Vd;
        g.VAnalysis = VAnalysis;
        g.PFd = PFd;
        g.P2 = P2;
        g.nd = nd;
        g.nMid = nMid;
        g.density = density;
        const std::int16_t flag = insideData ? FlagTrue : FlagFalse;
        g.WithinData = {flag, flag, flag, flag, flag};
        return g;
    }
};

class GlassMapsPFdTest : public ViewsTest {
protected:
    void SetUp() override {
        ViewsTest::SetUp();
        savedLocale = UserNumberLocale();
        UserNumberLocale() = NumberLocale::Invariant();
    }
    void TearDown() override {
        UserNumberLocale() = savedLocale;
        ViewsTest::TearDown();
    }

    // Puts the glasses into the cache at positions 1.. in order, with GlassIDs up to highest.
    static void Select(const std::vector<MapGlass>& glasses, int highest = 50) {
        CatalogueState& c = Catalogue();
        c.glassCache.Reset(static_cast<int>(glasses.size()));
        c.glassIdIndex.Reset(highest);
        c.highestGlassId = highest;
        c.selectionSize = static_cast<std::int32_t>(glasses.size());
        for (std::size_t k = 0; k < glasses.size(); ++k) {
            const int pos = static_cast<int>(k) + 1;
            GlassRecord g = glasses[k].Record();
            g.CachePos = pos;
            c.glassCache[pos] = g;
            c.glassIdIndex.Set(glasses[k].id, pos);
        }
    }

    NumberLocale savedLocale;
};

// The points of given (x, y) with GlassIDs 1.. and every glass inside its data.
inline MapPointSet PointsAt(const std::vector<MapPoint>& at, std::vector<std::int32_t> ids = {}) {
    MapPointSet set;
    for (std::size_t k = 0; k < at.size(); ++k) {
        set.X.push_back(at[k].X);
        set.Y.push_back(at[k].Y);
        set.GlassId.push_back(ids.empty() ? static_cast<std::int32_t>(k + 1) : ids[k]);
        set.InsideData.push_back(1);
        set.Colour.push_back(0);
    }
    return set;
}

}  // namespace orv::test
