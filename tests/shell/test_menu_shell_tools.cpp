// The commands of the menus that open the shell's own tools: the analysis-wavelength dialog, the
// help and the About box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "BrowserStandIn.h"
#include "MenuTestSupport.h"
#include "platform/settings/AppPath.h"
#include "services/common/FirstStart.h"
#include "services/info/AboutBox.h"
#include "services/info/HelpFile.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/PopupMenus.h"
#include "services/wavelengths/WavelengthDialog.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

namespace {

// The first visible top-level window of the type, once the command has shown it.
template <class W>
void WhenShown(std::function<void(W&)> action) {
    // The action waits on a zero-delay timer because the command shows its window modally and
    // blocks; the timer fires inside that loop once the window is visible.
    QTimer::singleShot(0, [action] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<W*>(w); found && found->isVisible()) return action(*found);
        // Reached only when no visible window of type W was found; the test records a failure.
        ADD_FAILURE() << "the window was not shown";
    });
}

}  // namespace

class MenuShellToolsTest : public MenuTest {};

TEST_F(MenuShellToolsTest, DefineWavelengthsTellsTheViewsOnlyAfterOK) {
    // A doublet is set, so the doublet graph may be open.
    TheCatalogueState().doubletPower = 1.0f;
    // With a doublet power and a second glass set, the doublet graph is among the windows that get
    // notices.
    TheCatalogueState().otherGlass.GlassID = 2;
    PortRecorder ports;
    // The expected list shows that registry type 6 receives nothing and that the index table gets
    // Update where the plots get ReScale.
    for (const char* plot : {"GraphNdVd", "GraphPCsVd", "GraphPdCVd", "GraphPFdVd", "GraphPgFVd", "GraphNdDensity",
                             "GraphCustom", "GraphDoublet", "TableIndexDataSel"})
        ports.OpenSingle(plot);
    for (int type : {1, 5, 6, 7}) ports.OpenView(type, "type" + std::to_string(type));
    ASSERT_TRUE(window->Menu(MainMenu::Wavelength).Enabled(waveitem::DefineWavelengths));
    ASSERT_TRUE(TestAccess::Parts(window->Tools()).comWavLen->isEnabled());

    // Cancelled through the toolbar button: no view hears anything.
    WhenShown<TableWavSelector>([](TableWavSelector& d) { TestAccess::Parts(d).comWaveCancel->click(); });
    TestAccess::Parts(window->Tools()).comWavLen->click();
    EXPECT_TRUE(ports.Messages().empty());

    WhenShown<TableWavSelector>([](TableWavSelector& d) { TestAccess::Parts(d).comWaveOK->click(); });
    window->Menu(MainMenu::Wavelength).Trigger(waveitem::DefineWavelengths);
    // Expected order: the seven plots, type 7, the index table, types 1 and 5, and the doublet
    // graph last.
    EXPECT_EQ(ports.Messages(),
              (std::vector<std::string>{"GraphNdVd:ReScale", "GraphPCsVd:ReScale",
                                        "GraphPdCVd:ReScale", "GraphPFdVd:ReScale",
                                        "GraphPgFVd:ReScale", "GraphNdDensity:ReScale",
                                        "GraphCustom:ReScale", "type7:1", "TableIndexDataSel:Update",
                                        "type1:1", "type5:1", "GraphDoublet:ReScale"}));
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(MenuShellToolsTest, ARightPressOnTheWavelengthDialogShowsTheGraphPopup) {
    // The dialog hands a right press to the shell port's graph popup.
    InstallMainShellPort();
    // A plain view titled like the wavelength dialog stands in for it.
    TestView dialog("Analysis Wavelengths [nm]");
    // The popup blocks until closed, so a zero-delay timer closes it from within its own loop.
    QTimer::singleShot(0, [this] { window->TopMenu(topmenu::GraphPopup)->close(); });
    TheShellPort().ShowGraphPopup(&dialog);
    InstallShellPort(nullptr);
    // The popup keeps the dialog as its target, and for it offers printing the dump but not
    // cloning.
    EXPECT_EQ(PopupTargetForm(), &dialog);
    EXPECT_TRUE(window->Menu(MainMenu::GraphPopup).Visible(graphpopupitem::DumpToPrinter));
    EXPECT_FALSE(window->Menu(MainMenu::GraphPopup).Visible(graphpopupitem::CloneGraph));
}

TEST_F(MenuShellToolsTest, HelpItemsOpenTheHelpWhileThePagesAreThere) {
    // No help in a fresh folder: the help items cannot do anything and are disabled.
    EXPECT_FALSE(window->Menu(MainMenu::Help).Enabled(helpitem::Contents));
    EXPECT_FALSE(window->Menu(MainMenu::Help).Enabled(helpitem::HowToUseHelp));
    EXPECT_TRUE(window->Menu(MainMenu::Help).Enabled(helpitem::About));

    // Seeding the home folder with the shipped files and restarting gives the help pages, which
    // enables the items.
    SeedProgramFolder(home.string() + "/", ORVANE_SHIPPED_DIR, "");
    ASSERT_TRUE(Restart());
    ASSERT_FALSE(HelpPath().empty());
    EXPECT_TRUE(window->Menu(MainMenu::Help).Enabled(helpitem::Contents));
    EXPECT_TRUE(window->Menu(MainMenu::Help).Enabled(helpitem::HowToUseHelp));
    shelltest::BrowserStandIn browser;
    window->Menu(MainMenu::Help).Trigger(helpitem::Contents);
    window->Menu(MainMenu::Help).Trigger(helpitem::HowToUseHelp);
    HelpMenuCommand(helpitem::HelpKey);  // the hidden item has no command
    // F1, anywhere in the program.
    QShortcut* f1 = nullptr;
    for (QShortcut* s : window->findChildren<QShortcut*>())
        if (s->key() == QKeySequence(Qt::Key_F1)) f1 = s;
    ASSERT_NE(f1, nullptr);
    EXPECT_EQ(f1->context(), Qt::ApplicationShortcut);
    emit f1->activated();
    const QUrl start = QUrl::fromLocalFile(QString::fromStdString(HelpPath()));
    // Two items and F1 each open the start page once; the hidden HelpKey item added nothing.
    EXPECT_EQ(browser.opened, (std::vector<QUrl>{start, start, start}));
    // Opening the help leaves the mouse pointer as the default.
    EXPECT_EQ(MousePointer(), pointer::Default);
}

TEST_F(MenuShellToolsTest, AboutItemShowsTheAboutBox) {
    QString caption;
    // The About box is modal; the action reads its title and closes it with OK so Trigger returns.
    WhenShown<About>([&caption](About& box) {
        caption = box.windowTitle();
        TestAccess::Parts(box).cmdOK->click();
    });
    window->Menu(MainMenu::Help).Trigger(helpitem::About);
    EXPECT_EQ(caption, "About OrvaneTD");
    // Showing the About box raised no message box.
    EXPECT_TRUE(boxes->Shown().empty());
}
