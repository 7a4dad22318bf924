// The maps' plotted numbers, read a column at a time from the glass cache, against what each
// glass's whole record gives, under every colour scheme.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "glassmaps/GlassMapData.h"
#include "tests/catalogue/CatalogueDbFixture.h"
#include "views/style/PlotColours.h"

namespace orv::test {
namespace {

// Equal values, or both NaN (a value the glass lacks).
template <class T>
bool Same(T a, T b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

class GlassMapDataTest : public CatalogueDbTest {
protected:
    void SetUp() override {
        CatalogueDbTest::SetUp();
        ResetPlotColours();
        CatalogueContent content;
        auto& g = content.glasses;
        g.push_back(fixtures::SchottK7(1));
        g.push_back(fixtures::SchottF2(2));
        g.push_back(fixtures::CompleteGlass(7, "  PADDED NAME  ", "hoya ").Set("Status", std::string("O")));
        g.push_back(fixtures::CompleteGlass(4, "NO STATUS", "OHARA").SetNull("Status").Set("S1", std::string("8")));
        g.push_back(fixtures::CompleteGlass(3, "N-BK7", "SCHOTT").Set("nd", 1.61).Set("PgF", 0.5571));
        // Catalogue values only plotted, missing: none stored, or one that cannot be read.
        g.push_back(fixtures::CompleteGlass(9, "LACKING", "HOYA").SetNull("density").Set("PgF", std::string("x")).SetNull("nF_nC"));
        OpenCatalogue(content);
        StartUp();
    }
    void TearDown() override {
        ResetPlotColours();
        CatalogueDbTest::TearDown();
    }
};

TEST_F(GlassMapDataTest, EveryGlassPlotsWhatItsWholeRecordGives) {
    GlassCache& cache = TheCatalogueState().glassCache;
    // A glass changed in place plots its changed values.
    GlassRecord& changed = cache[GlassIdIndex(2)];
    changed.nd = 1.9f;
    changed.Status = "R";
    changed.GlassName = " CHANGED";
    changed.P2 = 0.125;
    for (short kind : {scheme::ByStatus, scheme::ByMaker, scheme::ByParameter}) {
        ThePlotColoursState().current.Kind = kind;
        GlassMapData data;
        data.Build();
        ASSERT_EQ(data.Count(), cache.Count());
        ASSERT_EQ(data.values.size(), data.colours.size());
        ASSERT_EQ(data.values.size(), data.names.size());
        for (int pos = 1; pos <= cache.Count(); ++pos) {
            const GlassRecord glass = cache.Record(pos);
            const std::size_t k = static_cast<std::size_t>(pos - 1);
            SCOPED_TRACE("kind " + std::to_string(kind) + ", glass " + glass.GlassName);
            const PlotValues want = PlotValuesOf(glass);
            const PlotValues& got = data.values[k];
            EXPECT_EQ(got.nd, want.nd);
            EXPECT_EQ(got.Vd, want.Vd);
            EXPECT_TRUE(Same(got.nFnC, want.nFnC));
            EXPECT_TRUE(Same(got.density, want.density));
            EXPECT_EQ(got.nMid, want.nMid);
            EXPECT_EQ(got.VAnalysis, want.VAnalysis);
            EXPECT_TRUE(Same(got.PCs, want.PCs));
            EXPECT_TRUE(Same(got.PdC, want.PdC));
            EXPECT_EQ(got.PFd, want.PFd);
            EXPECT_TRUE(Same(got.PgF, want.PgF));
            EXPECT_EQ(got.P, want.P);
            EXPECT_EQ(got.within, want.within);
            EXPECT_EQ(data.ids[k], glass.GlassID);
            EXPECT_EQ(data.colours[k], GlassPlotColour(glass));
            EXPECT_EQ(data.names[k], QString::fromStdString(glass.GlassName).trimmed());
        }
    }
    // The fixture holds what it claims: the changed glass, a padded name, and statuses and makers
    // that give different colours.
    GlassMapData data;
    ThePlotColoursState().current.Kind = scheme::ByStatus;
    data.Build();
    EXPECT_EQ(data.values[static_cast<std::size_t>(GlassIdIndex(2) - 1)].nd, 1.9f);
    EXPECT_EQ(data.names[static_cast<std::size_t>(GlassIdIndex(7) - 1)], QStringLiteral("PADDED NAME"));
    EXPECT_NE(data.colours[static_cast<std::size_t>(GlassIdIndex(7) - 1)],
              data.colours[static_cast<std::size_t>(GlassIdIndex(4) - 1)]);
    // What a glass lacks is no coordinate; what it has stays one.
    const PlotValues& lacking = data.values[static_cast<std::size_t>(GlassIdIndex(9) - 1)];
    EXPECT_TRUE(std::isnan(lacking.density));
    EXPECT_TRUE(std::isnan(lacking.PgF));
    EXPECT_TRUE(std::isnan(lacking.nFnC));
    EXPECT_FLOAT_EQ(static_cast<float>(lacking.PCs), 0.5612f);
    EXPECT_FLOAT_EQ(lacking.nd, 1.5168f);
}

}  // namespace
}  // namespace orv::test
