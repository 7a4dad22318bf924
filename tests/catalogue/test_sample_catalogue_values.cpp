#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "tests/catalogue/CatalogueDbFixture.h"

namespace orv::test {
namespace {

// The shipped sample catalogue, opened read-only with the shipped password from its key file.
class SampleCatalogueTest : public CatalogueDbTest {
protected:
    void SetUp() override {
        CatalogueDbTest::SetUp();
        const std::string password = ReadPasswordFile(std::filesystem::path(ORVANE_SOURCE_DIR) / "data/catalogue.key");
        db = Database::Open(std::string(ORVANE_SHIPPED_DIR) + "/CalyxExA.mdb", true, true, password);
        data1.SetDatabase(&db);
        data1.SetReadableTables({schema::GlassData});
        TheCatalogueState().catalogueDb = &db;
        TheCatalogueState().data1 = &data1;
        StartUp();
    }

    const GlassRecord& Cached(const std::string& name) {
        const CatalogueState& state = TheCatalogueState();
        for (const GlassRecord& g : state.glassCache)
            if (g.GlassName == name && g.Source == "SCHOTT") return g;
        ADD_FAILURE() << name << " is not in the sample catalogue";
        return state.glassCache[1];
    }
};

TEST_F(SampleCatalogueTest, PartialDispersionsAtDCAndFDAddUpToOne) {
    const CatalogueState& state = TheCatalogueState();
    ASSERT_GT(state.glassCache.Count(), 10);
    EXPECT_EQ(state.glassCache.Count(), GetCatalogueCount());
    int checked = 0;
    for (const GlassRecord& g : state.glassCache) {
        if (ParseFormulaCode(g.PolyType) == FormulaCode::Unknown) continue;
        SCOPED_TRACE(g.GlassName + " " + g.Source);
        // At the default analysis wavelengths s, C, d, F, g.
        EXPECT_NEAR(g.P1 + g.P2, 1.0, 1e-12);
        // The catalogue's P(d,C) with P(F,d) from the glass's own formula.
        EXPECT_NEAR(g.PdC + g.PFd, 1.0, 2e-4);
        ++checked;
    }
    EXPECT_EQ(checked, state.glassCache.Count());
}

TEST_F(SampleCatalogueTest, PgFDeviationsFollowThePublishedNormalLine) {
    for (const char* name : {"K7", "F2", "N-BK7"}) {
        SCOPED_TRACE(name);
        const GlassRecord& g = Cached(name);
        const double published = g.P3 - (0.6438 - 0.001682 * g.VAnalysis);
        EXPECT_NEAR(g.dP3, published, 5e-4);
    }
    EXPECT_NEAR(Cached("K7").dP3, 0.0, 1e-6);
    EXPECT_NEAR(Cached("F2").dP3, 0.0, 1e-6);
}

TEST_F(SampleCatalogueTest, InternalTransmittanceMatchesTheMakersPublishedValues) {
    // Internal transmittance as the makers' data sheets give it (SCHOTT's of 10 and 25 mm, OHARA's
    // of 10 mm), read through the program's own curve of the glass.
    struct Case {
        const char* name;
        const char* maker;
        float nm;
        float mm;
        double published;
    };
    const Case cases[] = {
        {"N-BK7", "SCHOTT", 500.0f, 10.0f, 0.9976},  {"N-BK7", "SCHOTT", 350.0f, 10.0f, 0.967},
        {"N-BK7", "SCHOTT", 350.0f, 25.0f, 0.920},   {"F2", "SCHOTT", 350.0f, 25.0f, 0.780},
        {"S-BSL7", "OHARA", 350.0f, 10.0f, 0.968},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(static_cast<int>(c.nm)) + " nm, " +
                     std::to_string(static_cast<int>(c.mm)) + " mm");
        TransmissionCurve curve;
        LoadTransmissionCurveByName(c.name, c.maker, curve);
        EXPECT_NEAR(InternalTransmittance(c.nm, c.mm, curve) / 100.0, c.published, 0.001);
    }
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace orv::test
