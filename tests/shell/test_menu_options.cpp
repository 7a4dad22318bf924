// The options of the View and Graphs menus and the status bar's toggles: what each toggles, what
// it tells the open views, and that the choice is kept for the next start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "MenuTestSupport.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/AlignedLayout.h"
#include "platform/ui/CommonDialog.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/Screen.h"
#include "services/core/IniFile.h"
#include "services/core/UserOptions.h"
#include "views/widgets/ColourDialogs.h"
#include "views/style/HouseStyle.h"
#include "views/style/PlotColours.h"
#include "tests/support/TestAccess.h"
#include "views/widgets/PlotColourMenuWindows.h"

using namespace orv;
using namespace orv::test;

namespace {

// The single-instance glass plots that OpenViews opens; each must be told when point size, glass
// names or the name font change.
const char* const kGlassPlots[] = {"GraphNdVd",  "GraphPCsVd",     "GraphPdCVd", "GraphPFdVd",
                                   "GraphPgFVd", "GraphNdDensity", "GraphCustom"};
// What the plots record when told to redraw, in the order the notices are expected to reach them,
// the same order as kGlassPlots.
const std::vector<std::string> kPlotRedraws = {
    "GraphNdVd:Update",   "GraphPCsVd:Update",         "GraphPdCVd:Update",
    "GraphPFdVd:Update", "GraphPgFVd:Update",         "GraphNdDensity:Update",
    "GraphCustom:Update"};
// What one open wavelength-graph window of each type 1 to 5 records, as "name:message".
const std::vector<std::string> kGraphRefreshes = {"type1:1", "type2:1", "type3:1", "type4:1", "type5:1"};

}  // namespace

// Adds the one step the option tests share: opening every view a display option notifies, so the
// recorded messages can be compared with the lists above.
class MenuOptionsTest : public MenuTest {
protected:
    // The seven glass plots and one window of each wavelength-graph type, open.
    void OpenViews(PortRecorder& ports) {
        for (const char* plot : kGlassPlots) ports.OpenSingle(plot);
        for (int type = 1; type <= 5; ++type) ports.OpenView(type, "type" + std::to_string(type));
        // Opening must deliver nothing, so every message recorded afterwards comes from the
        // command under test.
        ASSERT_TRUE(ports.deliveries.empty());
    }
};

TEST_F(MenuOptionsTest, DisplayOptionsToggleTellTheViewsAndSurviveARestart) {
    // Each case gives one way to flip an option (menu item or status-bar button), the ShellState
    // flag it flips, the menu item that carries the tick, the key it is saved under and its value
    // at a fresh start.
    struct Case {
        const char* name;
        std::function<void(Orvane&)> toggle;
        bool ShellState::*option;
        MainMenu array;
        int index;
        const char* key;
        bool atStart;
        std::vector<std::string> messages;
    };
    // Glass names reach both the plots and the wavelength graphs, so their expected list is the
    // plot redraws followed by the graph refreshes.
    std::vector<std::string> namesMessages = kPlotRedraws;
    namesMessages.insert(namesMessages.end(), kGraphRefreshes.begin(), kGraphRefreshes.end());
    const Case cases[] = {
        {"large points (menu)", [](Orvane& w) { w.Menu(MainMenu::Spots).Trigger(spotsitem::LargePoints); },
         &ShellState::largeSpotOption, MainMenu::Spots, 1, "OptionLargeSpot", false, kPlotRedraws},
        {"large points (button)", [](Orvane& w) { TestAccess::Parts(w.Status()).comToggle(0)->click(); },
         &ShellState::largeSpotOption, MainMenu::Spots, 1, "OptionLargeSpot", false, kPlotRedraws},
        {"thick curves (menu)", [](Orvane& w) { w.Menu(MainMenu::Spots).Trigger(spotsitem::ThickCurves); },
         &ShellState::thickLinesOption, MainMenu::Spots, 2, "OptionThickLines", false, kGraphRefreshes},
        {"thick curves (button)", [](Orvane& w) { TestAccess::Parts(w.Status()).comToggle(2)->click(); },
         &ShellState::thickLinesOption, MainMenu::Spots, 2, "OptionThickLines", false, kGraphRefreshes},
        {"glass names (menu)", [](Orvane& w) { w.Menu(MainMenu::GlassNames).Trigger(glassnamesitem::NamesOnPlots); },
         &ShellState::glassNamesOption, MainMenu::GlassNames, 1, "OptionGlassNamesOnPlots1", true, namesMessages},
        {"glass names (button)", [](Orvane& w) { TestAccess::Parts(w.Status()).comToggle(1)->click(); },
         &ShellState::glassNamesOption, MainMenu::GlassNames, 1, "OptionGlassNamesOnPlots1", true, namesMessages},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case toggles twice with restarts in between, leaving the flag as found, so every
        // case can insist on starting from the default.
        ASSERT_EQ(TheShellState().*c.option, c.atStart);
        PortRecorder ports;
        OpenViews(ports);
        c.toggle(*window);
        EXPECT_EQ(TheShellState().*c.option, !c.atStart);
        EXPECT_EQ(window->Menu(c.array).Checked(c.index), !c.atStart);
        // The start value is passed as the fallback, so this passes only if the toggled value was
        // really written.
        EXPECT_EQ(GetUserBool("Options", c.key, c.atStart), !c.atStart);
        EXPECT_EQ(ports.Messages(), c.messages);

        // After a restart the flag and the tick must be read back from the stored setting.
        ASSERT_TRUE(Restart());
        EXPECT_EQ(TheShellState().*c.option, !c.atStart);
        EXPECT_EQ(window->Menu(c.array).Checked(c.index), !c.atStart);

        // Back as it was, for the next start too.
        c.toggle(*window);
        ASSERT_TRUE(Restart());
        EXPECT_EQ(TheShellState().*c.option, c.atStart);
        EXPECT_EQ(window->Menu(c.array).Checked(c.index), c.atStart);
    }
}

// The toolbar is hidden from the View menu and the side bar by its own hide button; both paths
// must untick the View item and store false under ViewOptions.
TEST_F(MenuOptionsTest, ToolbarAndSideBarHideAndComeBackAtTheNextStart) {
    window->Menu(MainMenu::View).Trigger(viewitem::Toolbar);
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).pnlToolBar->isHidden());
    EXPECT_FALSE(window->Menu(MainMenu::View).Checked(viewitem::Toolbar));
    EXPECT_FALSE(GetUserBool("ViewOptions", "Toolbar1", true));
    // The link panel sits at the foot of the enlarged inner area.
    const TwipsRect link = ControlRect(TestAccess::Parts(window->Side()).pnlSideLink);
    EXPECT_NEAR(link.top + link.height, PixelsToTwipsY(window->Area()->height()), 15);

    TestAccess::Parts(window->Side()).comSideBarHide->click();
    EXPECT_TRUE(TestAccess::Parts(window->Side()).pnlSideBar->isHidden());
    EXPECT_FALSE(window->Menu(MainMenu::View).Checked(viewitem::Sidebar));
    EXPECT_FALSE(GetUserBool("ViewOptions", "Sidebar2", true));

    ASSERT_TRUE(Restart());
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).pnlToolBar->isHidden());
    EXPECT_TRUE(TestAccess::Parts(window->Side()).pnlSideBar->isHidden());
    EXPECT_FALSE(window->Menu(MainMenu::View).Checked(viewitem::Toolbar));
    EXPECT_FALSE(window->Menu(MainMenu::View).Checked(viewitem::Sidebar));

    // Both items are triggered again to show the bars; the restart after it checks that showing is
    // stored too.
    window->Menu(MainMenu::View).Trigger(viewitem::Toolbar);
    window->Menu(MainMenu::View).Trigger(viewitem::Sidebar);
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).pnlToolBar->isHidden());
    EXPECT_FALSE(TestAccess::Parts(window->Side()).pnlSideBar->isHidden());
    ASSERT_TRUE(Restart());
    EXPECT_TRUE(window->Menu(MainMenu::View).Checked(viewitem::Toolbar));
    EXPECT_TRUE(window->Menu(MainMenu::View).Checked(viewitem::Sidebar));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).pnlToolBar->isHidden());
}

TEST_F(MenuOptionsTest, GlassTipsAreWrittenToTheSettingsFile) {
    ASSERT_TRUE(window->Menu(MainMenu::View).Checked(viewitem::GlassTips));
    // The tip is shown first so the test can see that unticking hides it at once.
    TestAccess::Parts(*window).GlassTip->show();
    window->Menu(MainMenu::View).Trigger(viewitem::GlassTips);
    EXPECT_FALSE(window->Menu(MainMenu::View).Checked(viewitem::GlassTips));
    // Off is stored as 0 and on as -1, and the same text is written under Tips/GlassTips in
    // Orvel.INI in the home folder.
    EXPECT_EQ(GlassTipsOption(), 0);
    EXPECT_TRUE(TestAccess::Parts(*window).GlassTip->isHidden());
    EXPECT_EQ(ProfileFile(home / "Orvel.INI").ReadValue("Tips", "GlassTips"), "0");

    ASSERT_TRUE(Restart());
    EXPECT_FALSE(window->Menu(MainMenu::View).Checked(viewitem::GlassTips));
    window->Menu(MainMenu::View).Trigger(viewitem::GlassTips);
    EXPECT_EQ(GlassTipsOption(), -1);
    EXPECT_EQ(ProfileFile(home / "Orvel.INI").ReadValue("Tips", "GlassTips"), "-1");
}

TEST_F(MenuOptionsTest, GlassNameFontIsChosenInTheFontDialogAndKept) {
    // Nothing stored yet: the default face.
    EXPECT_EQ(GlassNameFont().Name, "Small Fonts");
    EXPECT_EQ(GlassNameFont().Size, 7);

    PortRecorder ports;
    OpenViews(ports);
    std::vector<QString> offered;
    bool ok = false;
    // The hook stands in for the font dialog: it records the face offered, overwrites every field
    // as if the user chose them and returns ok, so one hook serves both the cancelled and the
    // accepted run.
    TheUiState().dialogHook = [&](CommonDialogKind kind, CommonDialog& d) {
        EXPECT_EQ(kind, CommonDialogKind::Font);
        offered.push_back(d.fontName);
        d.fontName = "DejaVu Sans";
        d.fontSize = 11;
        d.fontBold = true;
        d.color = 0x0000FF;
        return ok;
    };
    // Cancelled: font, settings and plots stay.
    window->Menu(MainMenu::GlassNames).Trigger(glassnamesitem::NameOptions);
    EXPECT_EQ(GlassNameFont().Name, "Small Fonts");
    EXPECT_EQ(GetUserSetting("Options", "GPFont", "none"), "none");
    EXPECT_TRUE(ports.Messages().empty());

    ok = true;
    window->Menu(MainMenu::GlassNames).Trigger(glassnamesitem::NameOptions);
    // Both runs were offered "Small Fonts", so the cancelled run left the font as it was.
    EXPECT_EQ(offered, (std::vector<QString>{"Small Fonts", "Small Fonts"}));
    EXPECT_EQ(GlassNameFont().Name, "DejaVu Sans");
    EXPECT_EQ(GlassNameFont().Size, 11);
    EXPECT_TRUE(GlassNameFont().Bold);
    // Only the glass plots are told of the new font; the wavelength graphs hear nothing.
    EXPECT_EQ(ports.Messages(), kPlotRedraws);

    ASSERT_TRUE(Restart());
    const FontSpec& font = GlassNameFont();
    EXPECT_EQ(font.Name, "DejaVu Sans");
    EXPECT_EQ(font.Size, 11);
    EXPECT_TRUE(font.Bold);
    EXPECT_FALSE(font.Italic);
    EXPECT_EQ(font.Colour, 0x0000FFu);
    // Italic and Transparent were never set in the dialog; they come back false and true.
    EXPECT_TRUE(font.Transparent);
}

TEST_F(MenuOptionsTest, DamagedFontSettingsFallBackToTheDefaults) {
    // The stored size and bold texts cannot be read as a number or a yes/no; after the restart the
    // face is taken as stored while size and bold fall back.
    SaveUserSetting("Options", "GPFont", "Arial");
    SaveUserSetting("Options", "GPFontSize1", "big");
    SaveUserSetting("Options", "GPFontBold1", "perhaps");
    ASSERT_TRUE(Restart());
    EXPECT_EQ(GlassNameFont().Name, "Arial");
    EXPECT_EQ(GlassNameFont().Size, 8);  // not exactly "Small Fonts"
    EXPECT_FALSE(GlassNameFont().Bold);
}

// The item and the status bar's colour button both run the plot colour tool's row; the separator
// runs nothing.
TEST_F(MenuOptionsTest, TheItemAndTheColourButtonRunThePlotColourTool) {
    int shown = 0;
    // The program's row is copied, its run replaced by a counter and offered again, so what the
    // button and the item run can be counted.
    MenuWindow row = *OfferedWindow("popPlotCustColour");
    row.run = [&shown] { ++shown; };
    OfferWindows({row});
    TestAccess::Parts(window->Status()).comColCode->click();
    EXPECT_EQ(shown, 1);
    // The item is found by the row's own index, wherever the row is placed.
    window->Menu(MainMenu::PlotColours).Trigger(row.place.index);
    EXPECT_EQ(shown, 2);
    // Called directly since the separator cannot be clicked; it must leave the count at 2.
    PlotColourCommand(plotcoloursitem::Separator);
    EXPECT_EQ(shown, 2);
}

// The real colour dialog behind the menu item: Cancel leaves the colour file byte for byte and
// sends nothing; OK rewrites the file and every glass plot hears of it.
TEST_F(MenuOptionsTest, PlotColourDialogStoresAndRedrawsOnlyOnOK) {
    // The colour file sits in the program folder; read returns its bytes whole so two states
    // compare byte for byte.
    const std::filesystem::path file = std::filesystem::path(AppPath()) / kPlotColourFile;
    const auto read = [&file] {
        std::ifstream in(file, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    // Saving the current scheme first makes sure the file holds one full record to compare
    // against.
    SetPlotColourScheme(GetPlotColourScheme());
    const std::vector<char> before = read();
    ASSERT_EQ(before.size(), kPlotColourRecordSize);
    PortRecorder ports;
    OpenViews(ports);
    // The timer is queued before the menu item runs and fires inside the dialog's modal loop; it
    // picks the second entry of the type list and presses OK or Cancel, or records a failure if no
    // dialog is visible.
    const auto answerWith = [](bool ok) {
        QTimer::singleShot(0, [ok] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<PopPlotCustColour*>(w); d && d->isVisible()) {
                    TestAccess::Parts(*d).lstType->setCurrentRow(1);
                    (ok ? TestAccess::Parts(*d).comOK : TestAccess::Parts(*d).comCancel)->click();
                    return;
                }
            ADD_FAILURE() << "no colour dialog shown";
        });
    };
    answerWith(false);
    window->Menu(MainMenu::PlotColours).Trigger(plotcoloursitem::Options);
    EXPECT_TRUE(ports.Messages().empty());
    EXPECT_EQ(read(), before);
    // Cancel keeps ByStatus even though another entry was picked.
    EXPECT_EQ(GetPlotColourScheme().Kind, scheme::ByStatus);

    answerWith(true);
    window->Menu(MainMenu::PlotColours).Trigger(plotcoloursitem::Options);
    EXPECT_EQ(ports.Messages(), kPlotRedraws);
    // The second entry of the list gives ByMaker once OK is pressed.
    EXPECT_EQ(GetPlotColourScheme().Kind, scheme::ByMaker);
    const std::vector<char> after = read();
    ASSERT_EQ(after.size(), kPlotColourRecordSize);
    // The record keeps its fixed size; only its contents change.
    EXPECT_NE(after, before);
}
