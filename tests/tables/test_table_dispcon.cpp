// The dispersion-formula window over a running main window: opened from the Tables menu through
// the view registry, its rows for an extended power series, an unknown formula code, locking and
// unlocking from the table popup, a clone of a locked window, and the smallest size.
#include <QApplication>
#include <QClipboard>

#include "catalogue/SelectionCache.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/PopupMenus.h"
#include "tables/TablesMenuWindows.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "tables/TableDispCon.h"
#include "tables/TablesState.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

constexpr int kSeries = 3;   // "Scx" with C1 .. C10 = 1 .. 10
constexpr int kUnknown = 4;  // "Xyz"

CatalogueContent DispConCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    CatalogueRow series = fixtures::CompleteGlass(kSeries, "SERIES", "SCHOTT");
    series.Set("PolyType", std::string("Scx"));
    for (int k = 1; k <= 10; ++k) series.Set("C" + std::to_string(k), static_cast<double>(k));
    content.glasses.push_back(series);
    content.glasses.push_back(
        fixtures::CompleteGlass(kUnknown, "UNKNOWN", "QUILLMARSH").Set("PolyType", std::string("Xyz")));
    return content;
}

class DispConTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(DispConCatalogue());
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        OfferWindows(TablesMenuWindows());
        GoTo(kSeries);
        boxes->Clear();
    }
    void TearDown() override {
        InstallShellPort(nullptr);
        ResetTables();
        MainWindowTest::TearDown();
    }

    void GoTo(int glassId) { GoToGlassId(std::to_string(glassId)); }

    TableDispCon* Window(int n = 1) {
        return dynamic_cast<TableDispCon*>(FormsRegistry().Node(8).Group().ItemFInt(n));
    }
    TableDispCon* Open() {
        TableMenuCommand(tableitem::DispersionConstants);
        return Window();
    }
    // Chooses an item of the table popup for the window, as its right-button press prepares it.
    void Popup(TableDispCon* view, int item) {
        PrepareTablePopup(view);
        TheMenuCodeState().PopupTargetForm = view;
        TheMenuCodeState().PopupGrid = TestAccess::Parts(*view).ssDispCon;
        window->Menu(MainMenu::TablePopup).Trigger(item);
        QApplication::processEvents();
    }
    static std::vector<std::string> Rows(const TableDispCon& v) {
        std::vector<std::string> out;
        for (int r = 1; r <= TestAccess::Parts(v).ssDispCon->MaxRows(); ++r)
            out.push_back(
                (TestAccess::Parts(v).ssDispCon->Text(1, r) + " " + TestAccess::Parts(v).ssDispCon->Text(2, r))
                    .toStdString());
        return out;
    }
    static std::string Expected(const std::string& name, const std::string& maker, bool locked) {
        return (locked ? "*" : "") + name + " " + SupplierDisplayName(maker) + " - Dispersion Constants";
    }
};

TEST_F(DispConTest, OpensFromTheMenuAndListsAnExtendedSeriesInItsOrder) {
    TableDispCon* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->FormType(), 8);
    EXPECT_TRUE(window->Menu(MainMenu::Tables).Checked(tableitem::DispersionConstants));
    EXPECT_EQ(v->Caption().toStdString(), Expected("SERIES", "SCHOTT", false));
    EXPECT_EQ(Rows(*v), (std::vector<std::string>{"A0 6.00000000e+00", "A+1 7.00000000e+00", "A+2 8.00000000e+00",
                                                  "A+3 9.00000000e+00", "A+4 1.00000000e+01", "A_1 5.00000000e+00",
                                                  "A_2 4.00000000e+00", "A_3 3.00000000e+00", "A_4 2.00000000e+00",
                                                  "A_5 1.00000000e+00"}));
    EXPECT_TRUE(TestAccess::Parts(*v).ssDispCon->Locked(1, 1));
    EXPECT_TRUE(TestAccess::Parts(*v).ssDispCon->Locked(2, 10));
    EXPECT_DOUBLE_EQ(TestAccess::Parts(*v).ssDispCon->ColWidth(2),
                     TestAccess::Parts(*v).ssDispCon->MaxTextColWidth(2) * 1.1);
    EXPECT_EQ(TestAccess::Parts(*v).pnlPoly->Caption().toStdString(), "Schott Ext Polynomial:  365.0 - 2325.0nm");
    // "Copy table data to clipboard" takes the whole grid as block text.
    Popup(v, tablepopupitem::CopyTableData);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("A0\t6.00000000e+00\r\nA+1\t7.00000000e+00"));
    EXPECT_TRUE(boxes->Shown().empty());

    // An unknown code: one message for the one update, no rows, the panel as it was.
    GoTo(kUnknown);
    QApplication::processEvents();
    // (The main window's own notice about the formula is a box of its own, worded otherwise.)
    int ours = 0;
    for (const BoxRequest& b : boxes->Shown()) ours += b.text == "not yet implemented";
    EXPECT_EQ(ours, 1);
    EXPECT_EQ(TestAccess::Parts(*v).ssDispCon->MaxRows(), 0);
    EXPECT_EQ(TestAccess::Parts(*v).pnlPoly->Caption().toStdString(), "Schott Ext Polynomial:  365.0 - 2325.0nm");
    EXPECT_EQ(v->Caption().toStdString(), Expected("UNKNOWN", "QUILLMARSH", false));

    // Chosen again from the menu, the ticked item closes the window.
    TableMenuCommand(tableitem::DispersionConstants);
    QApplication::processEvents();
    EXPECT_FALSE(window->Menu(MainMenu::Tables).Checked(tableitem::DispersionConstants));
    EXPECT_EQ(FormsRegistry().CountFormsType(8), 0);
}

TEST_F(DispConTest, LockKeepsTheGlassUnlockRereadsAndACloneFollowsTheCurrentGlass) {
    TableDispCon* v = Open();
    ASSERT_NE(v, nullptr);
    Popup(v, tablepopupitem::AlwaysCurrent);  // "Always display glass SERIES [...]"
    EXPECT_TRUE(v->IsLocked());
    EXPECT_EQ(v->Caption().toStdString(), Expected("SERIES", "SCHOTT", true));

    GoTo(1);
    QApplication::processEvents();
    EXPECT_EQ(v->ShownGlass().GlassName, "SERIES");
    EXPECT_EQ(TestAccess::Parts(*v).ssDispCon->MaxRows(), 10);

    // A clone of the locked window opens unlocked on the current glass (K7, a Sellmeier glass).
    Popup(v, tablepopupitem::CloneTable);
    ASSERT_EQ(FormsRegistry().CountFormsType(8), 2);
    TableDispCon* clone = Window(2);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->IsLocked());
    EXPECT_EQ(clone->Caption().toStdString(), Expected("K7", "SCHOTT", false));
    EXPECT_EQ(TestAccess::Parts(*clone).ssDispCon->MaxRows(), 6);
    EXPECT_EQ(TestAccess::Parts(*clone).ssDispCon->Text(1, 1), "B1");
    EXPECT_EQ(TestAccess::Parts(*clone).pnlPoly->Caption().left(22), "Sellmeier Polynomial: ");
    EXPECT_TRUE(v->IsLocked());
    EXPECT_EQ(v->ShownGlass().GlassName, "SERIES");

    // Unlocking shows the current glass at once, without waiting for the next glass change.
    Popup(v, tablepopupitem::AlwaysCurrent);
    EXPECT_FALSE(v->IsLocked());
    EXPECT_EQ(v->Caption().toStdString(), Expected("K7", "SCHOTT", false));
    EXPECT_EQ(TestAccess::Parts(*v).ssDispCon->MaxRows(), 6);
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(DispConTest, SnapsBackToTheSmallestSize) {
    TableDispCon* v = Open();
    ASSERT_NE(v, nullptr);
    v->Move(v->Left(), v->Top(), 1200, 1500);
    EXPECT_GE(v->Width(), 2000 - 2 * TwipsPerPixelX());
    EXPECT_GE(v->Height(), 2000 - 2 * TwipsPerPixelY());
    EXPECT_LT(v->Width(), 2000 + 2 * TwipsPerPixelX());
    v->Move(v->Left(), v->Top(), 6000, 4000);
    EXPECT_NEAR(PixelsToTwipsX(TestAccess::Parts(*v).ssDispCon->width()), v->ScaleWidth(), 2 * TwipsPerPixelX());
    EXPECT_NEAR(PixelsToTwipsY(TestAccess::Parts(*v).ssDispCon->height()), v->ScaleHeight() - 435,
                2 * TwipsPerPixelY());
}

}  // namespace
}  // namespace orv::test
