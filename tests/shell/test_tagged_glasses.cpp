// The tag panel of the main window: ticking and unticking slots, tagging from other windows,
// the notices to the views, the slots kept across runs, and the colour labels.
#include <gtest/gtest.h>

#include <QTest>
#include <array>

#include "MainWindowTestSupport.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/TagSlots.h"
#include "catalogue/Transmission.h"
#include "customplot/CustomPlotMenuWindows.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Menus.h"
#include "shell/mainwindow/DataControlBar.h"
#include "services/ui/ErrorCodes.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/TagPanel.h"
#include "services/core/UserOptions.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

namespace {

// The fixture's glasses by GlassID: K7 1, F2 2, N-BK7 3, H-K9L 4, S-BSL7 5, then a name with an
// apostrophe, one with the settings' separator and two whose names and makers hold letters beyond
// ASCII. S-BSL7 has an absorption value above 1, so its raw and filtered curves differ.
CatalogueContent TagCatalogue() {
    CatalogueContent content = SmallCatalogue();
    content.glasses[4].Set("T500", 1.5);
    content.glasses.push_back(fixtures::CompleteGlass(6, "O'HARA'S TEST", "HOYA"));
    content.glasses.push_back(fixtures::CompleteGlass(7, "PIPE|GLASS", "QUILLMARSH"));
    content.glasses.push_back(fixtures::CompleteGlass(8, "Glasä-łódź λ", "Światło"));
    content.glasses.push_back(fixtures::CompleteGlass(9, "стекло-1", "žar"));
    return content;
}

// The glass maps and the custom plot by their Graphs menu items.
constexpr std::array<std::pair<int, const char*>, 7> kMapWindows = {{{graphitem::NdVd, "GraphNdVd"},
                                                                     {graphitem::PCsVd, "GraphPCsVd"},
                                                                     {graphitem::PdCVd, "GraphPdCVd"},
                                                                     {graphitem::PFdVd, "GraphPFdVd"},
                                                                     {graphitem::PgFVd, "GraphPgFVd"},
                                                                     {graphitem::NdDensity, "GraphNdDensity"},
                                                                     {graphitem::CustomPlot, "GraphCustom"}}};

class TaggedGlassTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(TagCatalogue());
        ASSERT_TRUE(Start());
        boxes->Clear();
    }

    // Small open views: every glass map and the custom plot (but for the one of the item given,
    // opened and closed again), two wavelength graphs of type 1 and one each of types 4 and 6 (a
    // table, which is not told).
    void OpenViews(int closedItem = 0) {
        for (const auto& [item, form] : kMapWindows) {
            // The Graphs menu's rows for the glass maps come with the menus; add any not there yet.
            if (!window->Menu(MainMenu::Graphs).Exists(item))
                window->Menu(MainMenu::Graphs).Add(item, QString::fromLatin1(form));
            ports.OpenSingle(form);
            if (item == closedItem) GraphMenuCommand(item);
            ASSERT_EQ(window->Menu(MainMenu::Graphs).Checked(item), item != closedItem) << form;
        }
        ports.OpenView(1, "NWave1");
        ports.OpenView(4, "IntTran");
        ports.OpenView(1, "NWave2");
        ports.OpenView(6, "RefInd");
    }

    void MoveTo(std::int32_t glassId) { ASSERT_TRUE(MoveToGlass(window->Data().GetRecordset(), glassId)); }

    // Ticks or unticks a box as the user does.
    void Click(int slot) { TestAccess::Parts(window->Glass()).chkTagGlass(slot)->click(); }

    // Another window tags a glass of the catalogue.
    void TagFromOutside(int slot, const std::string& name, const std::string& maker) {
        GlassRecord glass;
        LoadGlassByName(name, maker, glass);
        PutTagBuffer(glass);
        window->ExtTagGlass(slot);
    }

    std::string Caption(int slot) const {
        return TestAccess::Parts(window->Glass()).chkTagGlass(slot)->text().toStdString();
    }
    bool Ticked(int slot) const { return TestAccess::Parts(window->Glass()).chkTagGlass(slot)->Value(); }
    const GlassRecord& Slot(int slot) const {
        return TheCatalogueState().taggedGlasses[static_cast<std::size_t>(slot)];
    }
    std::int32_t CurrentId() const {
        return static_cast<std::int32_t>(window->Data().GetRecordset().Field("GlassID").ToInteger());
    }

    static std::vector<std::string> OneRoundOfNotices(int untickedItem) {
        std::vector<std::string> out;
        for (const auto& [item, form] : kMapWindows)
            if (item != untickedItem) out.push_back(std::string(form) + ":40");
        for (const char* view : {"NWave1", "NWave2", "IntTran"}) out.push_back(std::string(view) + ":40");
        return out;
    }

    PortRecorder ports;
};

TEST_F(TaggedGlassTest, TickingTagsTheCurrentGlassAndUntickingFreesTheSlot) {
    OpenViews(graphitem::NdDensity);
    MoveTo(3);
    ports.deliveries.clear();
    Click(2);
    ASSERT_TRUE(Ticked(2));
    EXPECT_EQ(Slot(2).GlassName, "N-BK7");
    EXPECT_EQ(Slot(2).GlassID, 3);
    EXPECT_FLOAT_EQ(Slot(2).VAnalysis, TheCatalogueState().currentGlass.VAnalysis);
    EXPECT_EQ(TheCatalogueState().taggedTransmission[2], TheCatalogueState().currentTransmission);
    EXPECT_EQ(Caption(2), "N-BK7  SCHOTT");
    EXPECT_EQ(ReadTaggedGlassSetting(2), "N-BK7|SCHOTT");
    EXPECT_TRUE(TestAccess::Parts(window->Glass()).lblTagGlass(2)->isVisibleTo(window));
    EXPECT_EQ(ports.Messages(), OneRoundOfNotices(19));
    // The other slots are untouched.
    EXPECT_TRUE(IsTagSlotFree(0));
    EXPECT_EQ(Caption(0), "Check to tag glass");
    EXPECT_EQ(ReadTaggedGlassSetting(0), "");

    ports.deliveries.clear();
    const TransmissionCurve curve = TheCatalogueState().taggedTransmission[2];
    Click(2);
    EXPECT_FALSE(Ticked(2));
    EXPECT_TRUE(IsTagSlotFree(2));
    EXPECT_EQ(Slot(2).GlassID, 3) << "freeing empties only the name";
    EXPECT_EQ(TheCatalogueState().taggedTransmission[2], curve);
    EXPECT_EQ(Caption(2), "");
    EXPECT_EQ(ReadTaggedGlassSetting(2), "");
    EXPECT_EQ(ports.Messages(), OneRoundOfNotices(19));

    // Slot 0 gets its designed caption back.
    Click(0);
    EXPECT_EQ(Caption(0), "N-BK7  SCHOTT");
    Click(0);
    EXPECT_EQ(Caption(0), "Check to tag glass");
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(TaggedGlassTest, AnotherWindowReplacesAndFreesASlot) {
    MoveTo(3);
    Click(0);
    OpenViews();

    // A tagged slot takes the new glass at once, with one round of notices.
    TagFromOutside(0, "S-BSL7", "OHARA");
    EXPECT_TRUE(Ticked(0));
    EXPECT_EQ(Slot(0).GlassName, "S-BSL7");
    EXPECT_EQ(Caption(0), "S-BSL7  OHARA");
    EXPECT_EQ(ReadTaggedGlassSetting(0), "S-BSL7|OHARA");
    TransmissionCurve filtered;
    LoadTransmissionCurveByName("S-BSL7", "OHARA", filtered);
    EXPECT_EQ(TheCatalogueState().taggedTransmission[0], filtered);
    EXPECT_EQ(ports.Messages(), OneRoundOfNotices(0));

    // A free slot is ticked and tagged.
    TagFromOutside(1, "O'HARA'S TEST", "HOYA");
    EXPECT_TRUE(Ticked(1));
    EXPECT_EQ(Caption(1), "O'HARA'S TEST  HOYA");

    // A buffered glass with no identifier frees the slot, and its box is unticked so that a tick
    // tags again.
    ports.deliveries.clear();
    PutTagBuffer(GlassRecord{});
    window->ExtTagGlass(0);
    EXPECT_TRUE(IsTagSlotFree(0));
    EXPECT_FALSE(Ticked(0));
    EXPECT_EQ(Caption(0), "Check to tag glass");
    EXPECT_EQ(ReadTaggedGlassSetting(0), "");
    EXPECT_EQ(ports.Messages(), OneRoundOfNotices(0));
    Click(0);
    EXPECT_EQ(Slot(0).GlassName, "N-BK7");
    EXPECT_FALSE(TestAccess::Parts(*window).TagClickSuppressed);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(TaggedGlassTest, CodeThatSuppressesClicksTagsNothingAndErrorsGoToTheErrorBox) {
    TestAccess::Parts(*window).TagClickSuppressed = true;
    TestAccess::Parts(window->Glass()).chkTagGlass(1)->SetValue(true);
    window->SetTagSlot(1, 1, TheCatalogueState().glassCache[1], false);
    TestAccess::Parts(*window).TagClickSuppressed = false;
    EXPECT_TRUE(IsTagSlotFree(1));
    EXPECT_EQ(ReadTaggedGlassSetting(1), "");

    window->SetTagSlot(3, 1, TheCatalogueState().glassCache[1], false);
    ASSERT_EQ(boxes->Shown().size(), 1u);
    EXPECT_EQ(boxes->Shown()[0].title, kGeneralErrorTitle);
    EXPECT_TRUE(boxes->Shown()[0].text.startsWith("Error:  9 "));
    EXPECT_FALSE(IsErrorPending());
    EXPECT_EQ(ReadTaggedGlassSetting(3), "");
}

TEST_F(TaggedGlassTest, TagsComeBackAtTheNextStart) {
    MoveTo(3);
    Click(1);
    TagFromOutside(0, "PIPE|GLASS", "QUILLMARSH");
    TagFromOutside(2, "S-BSL7", "OHARA");
    MoveTo(6);
    Click(2);  // frees slot 2
    Click(2);  // and tags the glass with the apostrophe
    ASSERT_EQ(Slot(2).GlassName, "O'HARA'S TEST");
    const std::array<std::string, 3> stored = {ReadTaggedGlassSetting(0), ReadTaggedGlassSetting(1),
                                               ReadTaggedGlassSetting(2)};
    ASSERT_EQ(stored[0], "PIPE\\|GLASS|QUILLMARSH");

    ASSERT_TRUE(Restart());
    const std::array<std::string, 3> names = {"PIPE|GLASS", "N-BK7", "O'HARA'S TEST"};
    const std::array<std::string, 3> captions = {"PIPE|GLASS  QUILLMARSH", "N-BK7  SCHOTT",
                                                 "O'HARA'S TEST  HOYA"};
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(Slot(slot).GlassName, names[slot]);
        EXPECT_EQ(Caption(slot), captions[slot]);
        EXPECT_TRUE(Ticked(slot));
        EXPECT_EQ(ReadTaggedGlassSetting(slot), stored[slot]) << "restoring writes nothing";
        EXPECT_NE(Slot(slot).VAnalysis, 0.0f);
    }
    EXPECT_FALSE(TestAccess::Parts(*window).TagClickSuppressed);
    // Restored glasses carry the curve the same glass gets when tagged now, not the raw one.
    MoveTo(5);
    Click(0);
    Click(0);
    const TransmissionCurve tickedCurve = TheCatalogueState().taggedTransmission[0];
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Slot(0).GlassName, "S-BSL7");
    Recordset row = window->Data().GetRecordset().Clone();
    ASSERT_TRUE(row.FindFirst(find::FieldEquals("GlassID", FieldValue(5LL))));
    TransmissionCurve raw;
    ReadRawTransmissionCurve(row, raw);
    EXPECT_EQ(TheCatalogueState().taggedTransmission[0], tickedCurve);
    EXPECT_NE(raw, tickedCurve) << "the raw curve keeps the value above 1";
}

TEST_F(TaggedGlassTest, NamesWithLettersBeyondAsciiAreFoundOnClickAndAtRestart) {
    auto clickLabel = [&](int slot) {
        QTest::mouseClick(TestAccess::Parts(window->Glass()).lblTagGlass(slot), Qt::LeftButton);
    };
    MoveTo(8);
    Click(0);
    TagFromOutside(1, "стекло-1", "žar");
    MoveTo(1);
    clickLabel(0);
    EXPECT_EQ(CurrentId(), 8);
    clickLabel(1);
    EXPECT_EQ(CurrentId(), 9);

    ASSERT_TRUE(Restart());
    EXPECT_EQ(Slot(0).GlassName, "Glasä-łódź λ");
    EXPECT_EQ(Slot(1).GlassName, "стекло-1");
    EXPECT_TRUE(Ticked(0));
    EXPECT_TRUE(Ticked(1));
    EXPECT_EQ(Caption(0), "Glasä-łódź λ  Światło");
    MoveTo(1);
    clickLabel(1);
    EXPECT_EQ(CurrentId(), 9);

    // A stored value in other letter cases finds the glass too.
    SaveTaggedGlassSetting(2, "GLASÄ-ŁÓDŹ Λ|ŚWIATŁO");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Slot(2).GlassName, "Glasä-łódź λ");
}

TEST_F(TaggedGlassTest, StoredValuesThatNameNoGlassAreDroppedAndKept) {
    const std::array<std::string, 3> stored = {"NO SUCH GLASS|SCHOTT", "K7", "K7|SCHOTT|X"};
    for (int slot = 0; slot < 3; ++slot) SaveTaggedGlassSetting(slot, stored[slot]);
    ASSERT_TRUE(Restart());
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(IsTagSlotFree(slot));
        EXPECT_EQ(Slot(slot).GlassID, 0);
        EXPECT_FALSE(Ticked(slot));
        EXPECT_EQ(Caption(slot), TagSlotDesignCaption(slot));
        EXPECT_EQ(ReadTaggedGlassSetting(slot), stored[slot]);
    }
    EXPECT_TRUE(BoxesTitled(kGeneralErrorTitle).empty());

    // The name and maker of a stored value match without regard to case; the caption shows them
    // as stored.
    SaveTaggedGlassSetting(1, "k7|schott");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(Slot(1).GlassName, "K7");
    EXPECT_EQ(Caption(1), "k7  schott");
}

TEST_F(TaggedGlassTest, ColourLabelMakesTheTaggedGlassCurrent) {
    auto clickLabel = [&](int slot) {
        QTest::mouseClick(TestAccess::Parts(window->Glass()).lblTagGlass(slot), Qt::LeftButton);
    };
    MoveTo(6);
    Click(0);
    TagFromOutside(2, "S-BSL7", "OHARA");
    MoveTo(1);

    clickLabel(0);
    EXPECT_EQ(CurrentId(), 6);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "O'HARA'S TEST");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->ListIndex(), 5);

    clickLabel(1);  // never tagged
    EXPECT_EQ(CurrentId(), 6);

    // A glass tagged from outside moves the selection only while the selection holds it.
    TheShellState().selectionChanging = true;
    DataControl& data = window->Data();
    data.SetRecordSource("SELECT ALL * From GlassData WHERE GlassID < 5");
    data.Refresh();
    SetSelectionCount();
    LoadGlassCache(data.GetRecordset());
    TheShellState().selectionChanging = false;
    clickLabel(2);
    EXPECT_EQ(CurrentId(), 1);

    // A freed slot keeps its identifier but finds nothing.
    MoveTo(3);
    Click(1);
    MoveTo(2);
    Click(1);
    clickLabel(1);
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_TRUE(boxes->Shown().empty());
}

}  // namespace
