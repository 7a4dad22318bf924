// Start-up on catalogues with rows the program cannot read in full, unknown formula codes and
// missing columns: the program starts, and one message tells what it found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MainWindowTestSupport.h"
#include "catalogue/SelectionCache.h"
#include "platform/db/DataControl.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;
using ::testing::HasSubstr;

namespace {

class BadCatalogueTest : public MainWindowTest {
protected:
    // The boxes of the start, the disclaimer note left out.
    std::vector<BoxRequest> StartBoxes() const {
        std::vector<BoxRequest> out;
        for (const BoxRequest& r : boxes->Shown())
            if (r.title != QString::fromLatin1(kDisclaimerTitle)) out.push_back(r);
        return out;
    }

    // Makes every glass of the selection current in turn.
    void VisitEveryGlass() {
        Recordset& rs = window->Data().GetRecordset();
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        }
        rs.MoveFirst();
    }
};

TEST_F(BadCatalogueTest, ACatalogueWithBadRowsStartsWithOneMessageNamingThem) {
    CatalogueContent content = SmallCatalogue();
    content.glasses.push_back(fixtures::CompleteGlass(6, "NO ND", "HOYA").SetNull("nd"));
    content.glasses.push_back(fixtures::CompleteGlass(7, "TEXT VD", "SUMITA").Set("Vd", std::string("NaN")));
    content.glasses.push_back(fixtures::CompleteGlass(8, "DEAR", "OHARA").Set("Price", 1e300));
    content.glasses.push_back(fixtures::CompleteGlass(9, "ODD", "USER").Set("PolyType", std::string("Xyz")));
    InstallCatalogue(content);

    ASSERT_TRUE(Start());
    ASSERT_NE(window, nullptr);
    const std::vector<BoxRequest> shown = StartBoxes();
    ASSERT_EQ(shown.size(), 1u);
    const std::string text = shown[0].text.toStdString();
    EXPECT_THAT(text, HasSubstr("NO ND, HOYA: nd has no value"));
    EXPECT_THAT(text, HasSubstr("TEXT VD, SUMITA: Vd is not a number"));
    EXPECT_THAT(text, HasSubstr("DEAR, OHARA: Price is out of range"));
    EXPECT_THAT(text, HasSubstr("does not know; their indices are taken as 0:\r\n    ODD, USER"));

    // The two glasses that cannot be read are out of the selection and its counts.
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlGlassNos->Caption().toStdString(), GlassCountCaption(7, 7));
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->count(), 7);
    EXPECT_EQ(GlassIdIndex(6), 0);
    EXPECT_EQ(TheCatalogueState().glassCache.Record(GlassIdIndex(8)).Price, missing::Mechanical);

    // Going through every glass shows no error; the unknown code is told once for that glass.
    const std::size_t before = boxes->Shown().size();
    VisitEveryGlass();
    ASSERT_EQ(boxes->Shown().size(), before + 1);
    EXPECT_THAT(boxes->Shown().back().text.toStdString(), HasSubstr("ODD USER"));
}

TEST_F(BadCatalogueTest, FortyOneUnknownFormulaCodesGiveOneMessageAtStart) {
    CatalogueContent content = SmallCatalogue();
    for (int i = 0; i < 41; ++i)
        content.glasses.push_back(
            fixtures::CompleteGlass(10 + i, "ODD" + std::to_string(i), "USER").Set("PolyType", std::string("Xyz")));
    InstallCatalogue(content);

    ASSERT_TRUE(Start());
    const std::vector<BoxRequest> shown = StartBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_THAT(shown[0].text.toStdString(), HasSubstr("ODD0, USER"));
    EXPECT_THAT(shown[0].text.toStdString(), HasSubstr("... and 21 more"));
    EXPECT_EQ(TestAccess::Parts(window->Status()).pnlGlassNos->Caption().toStdString(), GlassCountCaption(46, 46));
}

TEST_F(BadCatalogueTest, MissingColumns) {
    InstallCatalogue(SmallCatalogue());
    // Optional columns the main window shows or the glass reads, and both ends of the
    // absorption run.
    const std::vector<std::string> dropped = {"SchottName", "ne", "Status", "CC", "density", "EMod", "StatusECO", "T250", "T2500"};
    fixtures::DropGlassDataColumns(CatalogueFile(), fixtures::FixturePassword(), dropped);
    ASSERT_TRUE(Start());
    const std::vector<BoxRequest> shown = StartBoxes();
    ASSERT_EQ(shown.size(), 1u);
    const std::string text = shown[0].text.toStdString();
    EXPECT_THAT(text, HasSubstr("no column SchottName, ne, Status, CC, density, T250, EMod, StatusECO: its values count as missing"));
    EXPECT_EQ(text.find("EMod"), text.rfind("EMod")) << "named once";
    const std::size_t before = boxes->Shown().size();
    VisitEveryGlass();
    EXPECT_EQ(boxes->Shown().size(), before) << boxes->Shown().back().text.toStdString();

    // A column every glass needs: start-up ends with one message naming it.
    DiscardWindow();
    ResetAll();
    NewBoxes();
    InstallCatalogue(SmallCatalogue());
    fixtures::DropGlassDataColumns(CatalogueFile(), fixtures::FixturePassword(), {"IndexWvMin"});
    EXPECT_FALSE(Start());
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_THAT(boxes->Shown()[0].text.toStdString(), HasSubstr("no column IndexWvMin"));
}

TEST_F(BadCatalogueTest, AnEmptyCatalogueStopsTheStartSayingItHoldsNoGlasses) {
    InstallCatalogue(CatalogueContent());
    EXPECT_FALSE(Start());
    EXPECT_EQ(window, nullptr);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].text.toStdString(),
              "OrvaneTD cannot start: its glass catalogue cannot be used.\r\n\r\nCatalogue: " + CatalogueFile().string() +
                  "\r\nReason: The catalogue holds no glasses: its table GlassData is empty. (error 3021)");
}

TEST_F(BadCatalogueTest, AReferenceGlassThatCannotBeReadIsNamedWhenTheStartEnds) {
    CatalogueContent content = SmallCatalogue();
    content.glasses[0].Set("nd", std::string("NaN"));  // K7
    InstallCatalogue(content);
    EXPECT_FALSE(Start());
    ASSERT_EQ(boxes->Shown().size(), 1u);
    const std::string text = boxes->Shown()[0].text.toStdString();
    EXPECT_THAT(text, HasSubstr("no glass K7 of maker SCHOTT"));
    EXPECT_THAT(text, HasSubstr("K7, SCHOTT: nd is not a number"));
}

}  // namespace
