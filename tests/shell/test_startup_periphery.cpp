// The splash, the help and the contact box as the program's start-up and main window use them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "BrowserStandIn.h"
#include "MainWindowTestSupport.h"
#include "services/common/FirstStart.h"
#include "services/info/HelpFile.h"
#include "services/info/Splash.h"
#include "tests/support/TestAccess.h"

using namespace orv;
using namespace orv::test;

namespace {

// Notes the form names of top-level windows as they are shown, and whether the splash was open
// when the main window showed.
class ShowRecorder : public QObject {
public:
    // Object names of the top-level widgets, in the order their Show events arrive; the test
    // compares positions in it to prove the splash showed first.
    std::vector<QString> shown;
    // Set each time a window named "Orvane" shows: true if the splash still existed at that
    // moment, so the last such show decides it.
    bool splashOpenAtMainWindow = false;

protected:
    // Installed on qApp, this sees events for every object; returning false lets each event reach
    // its receiver, so start-up runs unchanged.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only widgets that are windows count, so child controls showing inside a form stay out of
        // the list.
        if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            shown.push_back(watched->objectName());
            if (watched->objectName() == "Orvane") splashOpenAtMainWindow = frmSplash::Current() != nullptr;
        }
        return false;
    }
};

}  // namespace

class StartupPeriphery : public MainWindowTest {};

TEST_F(StartupPeriphery, SplashIsUpWhileTheWindowLoadsAndGoneBeforeTheDisclaimer) {
    InstallCatalogue(SmallCatalogue());
    ShowRecorder shows;
    qApp->installEventFilter(&shows);
    // Keeps the hook that SetBoxHook hands back, here the fixture's scripted answers, so the
    // wrapper can pass requests on and it can be put back afterwards.
    const BoxHook scripted = SetBoxHook({});
    bool splashOpenAtDisclaimer = true;
    int disclaimers = 0;
    // Counts boxes titled "Initial Message" and notes whether the splash was open for each; every
    // request still goes to the saved hook, so other boxes get their scripted answers.
    SetBoxHook([&](const BoxRequest& request) {
        if (request.title == "Initial Message") {
            ++disclaimers;
            splashOpenAtDisclaimer = frmSplash::Current() != nullptr;
        }
        return scripted(request);
    });
    // The result is held rather than asserted at once, so the hook and the event filter are
    // restored even if start-up fails.
    const bool started = Start();
    SetBoxHook(scripted);
    qApp->removeEventFilter(&shows);
    ASSERT_TRUE(started);

    // Both iterators point into the same vector, so EXPECT_LT on them checks the order of showing.
    const auto splash = std::find(shows.shown.begin(), shows.shown.end(), "frmSplash");
    const auto main = std::find(shows.shown.begin(), shows.shown.end(), "Orvane");
    ASSERT_NE(splash, shows.shown.end());
    ASSERT_NE(main, shows.shown.end());
    EXPECT_LT(splash, main);
    EXPECT_TRUE(shows.splashOpenAtMainWindow);
    EXPECT_EQ(disclaimers, 1);
    EXPECT_FALSE(splashOpenAtDisclaimer);
    EXPECT_EQ(frmSplash::Current(), nullptr);
}

TEST_F(StartupPeriphery, TheLoadFindsTheShippedHelp) {
    InstallCatalogue(SmallCatalogue());
    ASSERT_TRUE(Start());
    // With no help in the program folder, HelpPath is empty and the shell state keeps the bare
    // name "Orvel.hlp".
    EXPECT_EQ(HelpPath(), "") << "no help in the folder";
    EXPECT_EQ(TheShellState().helpFile, "Orvel.hlp");

    // Seeds the program folder with the shipped files; after Restart both HelpPath and the shell
    // state carry the full path of the HTML page under Help.
    SeedProgramFolder(home.string() + "/", ORVANE_SHIPPED_DIR, "");
    ASSERT_TRUE(Restart());
    const std::string page = home.string() + "/Help/Orvel.html";
    EXPECT_EQ(HelpPath(), page);
    EXPECT_EQ(TheShellState().helpFile, page);
}

TEST_F(StartupPeriphery, LogoAndSideBarLinkOfferTheMakersWebSite) {
    InstallCatalogue(SmallCatalogue());
    ASSERT_TRUE(Start());
    EXPECT_EQ(TestAccess::Parts(window->Side()).pnlSideLink->Caption(), "https://braxel.example.com/");
    shelltest::BrowserStandIn browser;
    NewBoxes();
    // Two Yes answers, one for the logo's question and one for the side link's.
    boxes->Answer(mb::Yes).Answer(mb::Yes);
    TestAccess::Parts(window->Glass()).comLogo->click();
    QTest::mouseClick(TestAccess::Parts(window->Side()).pnlSideLink, Qt::LeftButton);
    ASSERT_EQ(boxes->Shown().size(), 2u);
    for (const BoxRequest& shown : boxes->Shown())
        EXPECT_TRUE(shown.text.endsWith("Do you want to visit the Braxel website NOW?")) << shown.text.toStdString();
    EXPECT_EQ(browser.opened, (std::vector<QUrl>{QUrl("https://braxel.example.com/"), QUrl("https://braxel.example.com/")}));
}
