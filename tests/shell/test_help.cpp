// Finding the help's start page, opening it in the browser or the program's own help window, and
// the pages the build ships.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>
#include <QTextDocument>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "BrowserStandIn.h"
#include "ShellTestSupport.h"
#include "platform/settings/AppPath.h"
#include "services/common/FirstStart.h"
#include "services/info/Help.h"
#include "services/info/HelpFile.h"
#include "services/info/HelpState.h"
#include "tests/support/TestAccess.h"

using namespace orv;
namespace fs = std::filesystem;

namespace {

// The file is read in binary mode, so its bytes, line endings included, reach the regex checks
// unchanged.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates any missing folders and writes a minimal page with a title, whose body text "start" is
// what the help window test expects to read back.
void Touch(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "<html><head><title>t</title></head><body>start</body></html>";
}

const fs::path kShippedHelp = fs::path(ORVANE_SHIPPED_DIR) / "Help";

// TearDown flushes events and deferred deletes so that a help window scheduled for deletion is
// gone before the next test looks for HelpWindow::Current().
class Help : public ::testing::Test {
protected:
    void SetUp() override { ResetHelp(); }
    void TearDown() override {
        ResetHelp();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    shelltest::TempProgramFolder dir;
    std::string StartPage() const { return dir.Folder() + "Help/Orvel.html"; }
};

}  // namespace

// The page name is the setting's base name, cut at its first dot, with ".html" added under
// "Help/": "Orvel.v2.hlp" gives "Orvel", and any folder part of the setting is dropped.
TEST(HelpStartPage, NamedByTheBaseNameOfTheHelpFileSetting) {
    const std::pair<const char*, const char*> cases[] = {
        {"Orvel.hlp", "Help/Orvel.html"},
        {"Orvel", "Help/Orvel.html"},
        {"Orvel.v2.hlp", "Help/Orvel.html"},
        {"/home/user/.local/share/OrvaneTD/Help/Orvel.html", "Help/Orvel.html"},
    };
    for (const auto& [setting, page] : cases) EXPECT_EQ(HelpStartPageName(setting), page) << setting;
}

TEST_F(Help, LocateFindsTheStartPageWithOrWithoutTrailingSlash) {
    Touch(StartPage());
    std::string folder = dir.Folder();
    const std::string withoutSlash = folder.substr(0, folder.size() - 1);
    for (const std::string& given : {folder, withoutSlash}) {
        ResetHelp();
        TheShellState().helpFile = "Orvel.hlp";
        // On success, LocateHelpFile sets HelpPath and rewrites the helpFile setting to the page's
        // full path.
        LocateHelpFile(given);
        EXPECT_EQ(HelpPath(), StartPage()) << given;
        EXPECT_EQ(TheShellState().helpFile, StartPage()) << given;
        // Located again, the setting that now holds the full path leads to the same page.
        LocateHelpFile(given);
        EXPECT_EQ(HelpPath(), StartPage()) << given;
    }
}

TEST_F(Help, LocateLeavesPathAndSettingAsTheyWereWhenThePageIsMissing) {
    // The classic help file and a page under another name are no start page.
    Touch(dir.Folder() + "Orvel.hlp");
    Touch(dir.Folder() + "Help/index.html");
    Touch(dir.Folder() + "Orvel.html");
    LocateHelpFile(dir.Folder());
    EXPECT_EQ(HelpPath(), "");
    EXPECT_EQ(TheShellState().helpFile, "Orvel.hlp");
    // A folder named like the page is not the page either.
    fs::create_directories(StartPage());
    LocateHelpFile(dir.Folder());
    EXPECT_EQ(HelpPath(), "");
}

TEST_F(Help, EveryCommandOpensTheShippedStartPageInTheBrowser) {
    ASSERT_TRUE(fs::is_directory(kShippedHelp)) << "the build ships no help";
    // The first start seeds the program folder from the build, help included.
    SeedProgramFolder(dir.Folder(), ORVANE_SHIPPED_DIR, "");
    LocateHelpFile(dir.Folder());
    ASSERT_EQ(HelpPath(), StartPage());

    shelltest::BrowserStandIn browser;
    // The contents, search and help-on-help commands all lead to the same start page.
    for (int command : {kHelpContents, kHelpSearch, kHelpOnHelp}) ShowHelp(command, 0);
    ASSERT_EQ(browser.opened.size(), 3u);
    for (const QUrl& url : browser.opened) EXPECT_EQ(url, QUrl::fromLocalFile(QString::fromStdString(StartPage())));
    EXPECT_EQ(HelpWindow::Current(), nullptr) << "the browser started, so no help window";
}

TEST_F(Help, WithoutABrowserTheHelpWindowShowsTheStartPage) {
    Touch(StartPage());
    // A second page gives the window somewhere to move to, away from the start page.
    Touch(dir.Folder() + "Help/tags.html");
    LocateHelpFile(dir.Folder());
    shelltest::BrowserStandIn browser;
    browser.starts = false;

    ShowHelp(kHelpContents, 0);
    EXPECT_EQ(browser.opened.size(), 1u) << "the browser is tried first";
    HelpWindow* window = HelpWindow::Current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TestAccess::Parts(*window).txtHelp->source(), QUrl::fromLocalFile(QString::fromStdString(StartPage())));
    EXPECT_EQ(TestAccess::Parts(*window).txtHelp->toPlainText(), "start");

    // Moved on to another page, the next help command brings the same window back to the start.
    TestAccess::Parts(*window).txtHelp->setSource(
        QUrl::fromLocalFile(QString::fromStdString(dir.Folder() + "Help/tags.html")));
    // The window that is already open is reused and sent back to the start page rather than a new
    // one being made.
    ShowHelp(kHelpOnHelp, 0);
    EXPECT_EQ(HelpWindow::Current(), window);
    EXPECT_EQ(TestAccess::Parts(*window).txtHelp->source(), QUrl::fromLocalFile(QString::fromStdString(StartPage())));

    QuitHelp();
    EXPECT_EQ(HelpWindow::Current(), nullptr);
    // Quitting with no window open must do nothing.
    QuitHelp();  // nothing open: nothing happens
}

// No start page was located, so not even the browser is tried.
TEST_F(Help, NothingOpensWhenNoHelpWasFound) {
    LocateHelpFile(dir.Folder());
    shelltest::BrowserStandIn browser;
    browser.starts = false;
    ShowHelp(kHelpContents, 0);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_EQ(HelpWindow::Current(), nullptr);
}

TEST(ShippedHelp, EveryPageHasATitleAndEveryLinkLeadsToAShippedPage) {
    ASSERT_TRUE(fs::is_regular_file(kShippedHelp / "Orvel.html")) << "the build ships no start page";
    const std::regex link(R"(href="([^"]*)\")");
    const std::regex title(R"(<title>[^<]+</title>)");
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(kShippedHelp)) {
        if (entry.path().extension() != ".html") continue;
        ++pages;
        const std::string html = ReadFile(entry.path());
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::regex_search(html, title)) << name << " has no title";
        for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
            std::string target = (*it)[1].str();
            // The #fragment is cut off; a link that was only "#anchor" becomes empty and is
            // skipped.
            target = target.substr(0, target.find('#'));
            if (target.empty()) continue;
            // A colon marks a scheme such as http or mailto, which would lead out of the shipped
            // pages.
            EXPECT_EQ(target.find(':'), std::string::npos) << name << " links out of the help: " << target;
            EXPECT_TRUE(fs::is_regular_file(kShippedHelp / target)) << name << " links to a missing page: " << target;
        }
    }
    // Pages counts only .html files, so at least two means the start page plus one more.
    EXPECT_GE(pages, 2);
}
