// The catalogue's load for a run, without a window: a fixture catalogue with one unreadable glass
// and a settings file, loaded as the main window's load loads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "platform/db/DataControl.h"
#include "platform/db/DbError.h"
#include "services/core/CatalogueSession.h"
#include "services/core/ShellState.h"
#include "tests/data/CatalogueFixtures.h"

namespace orv::test {
namespace {

class CatalogueSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        ResetShell();
        folder = fixtures::FreshTempDir();
        TheShellState().programFolder = folder.string() + "/";
    }
    void TearDown() override {
        data.reset();  // its rows go before the database they were read from
        ResetShell();
        ResetCatalogue();
    }

    std::string Catalogue(const CatalogueContent& content) {
        return fixtures::BuildFixtureCatalogue(folder / "catalogue.mdb", content).string();
    }

    std::filesystem::path folder;
    std::unique_ptr<DataControl> data = std::make_unique<DataControl>();
};

TEST_F(CatalogueSessionTest, LoadsEveryReadableGlassAndTheSettingsWithoutAWindow) {
    CatalogueContent content;
    content.glasses = {fixtures::SchottK7(1), fixtures::SchottF2(2), fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"),
                       fixtures::CompleteGlass(4, "NO ND", "HOYA").SetNull("nd"),
                       fixtures::CompleteGlass(9, "LAST", "CDGM")};
    const std::string path = Catalogue(content);
    std::ofstream(folder / "Orvel.INI") << "[Tips]\nGlassTips=0\n[Wavelengths]\nWavMid=600\n";

    CatalogueSession session(path, fixtures::FixturePassword());
    EXPECT_EQ(TheShellState().catalogueDb.get(), &session.Db());
    session.Load(*data);

    const CatalogueState& c = orv::TheCatalogueState();
    // The glass without nd is hidden from the table and from every later query.
    EXPECT_EQ(GetCatalogueCount(), 4);
    EXPECT_EQ(GetSelectionCount(), 4);
    EXPECT_EQ(data->GetRecordset().RecordCount(), 4);
    EXPECT_EQ(GlassIdIndex(4), 0);
    EXPECT_EQ(GlassIdIndex(9), 4);
    EXPECT_EQ(GetHighestGlassId(), 9);
    EXPECT_NE(StartupReportText(c.startupReport).find("NO ND, HOYA"), std::string::npos);
    // The first row is the current glass; the references and the cache are read.
    EXPECT_EQ(c.currentGlass.GlassName, "K7");
    EXPECT_EQ(c.referenceGlasses[1].GlassName, "F2");
    EXPECT_EQ(c.glassCache.Record(4).GlassName, "LAST");
    EXPECT_EQ(c.glassCache.Record(3).WithinData[0], -1);
    EXPECT_EQ(session.Rows().AbsolutePosition(), 0);
    // The settings: glass tips off, the mid wavelength moved, and every glass computed there.
    EXPECT_EQ(TheShellState().glassTipsOption, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(c.analysis.Mid.Wave), 600.0f);
    EXPECT_GT(c.currentGlass.nMid, 1.0f);
    EXPECT_LT(c.currentGlass.nMid, c.currentGlass.nd);  // normal dispersion: lower beyond d
}

TEST_F(CatalogueSessionTest, ACatalogueWithNoReadableGlassIsRefusedWithTheReport) {
    CatalogueContent content;
    content.glasses = {fixtures::CompleteGlass(1, "NO ND", "HOYA").SetNull("nd")};
    CatalogueSession session(Catalogue(content), fixtures::FixturePassword());
    try {
        session.Load(*data);
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_NE(e.Description().find("No glass of the catalogue can be read"), std::string::npos);
        EXPECT_NE(e.Description().find("NO ND, HOYA"), std::string::npos);
    }
}

}  // namespace
}  // namespace orv::test
