// The splash window, the About box and the contact box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "BrowserStandIn.h"
#include "ShellTestSupport.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "services/info/AboutBox.h"
#include "services/ui/CSApplication.h"
#include "services/info/Contact.h"
#include "services/info/HelpState.h"
#include "services/info/MakerDetails.h"
#include "services/info/Splash.h"
#include "tests/support/TestAccess.h"

using namespace orv;

namespace {

// Lets windows closed with delete-on-close go.
void Settle() {
    // processEvents alone does not run deferred deletions, so posted DeferredDelete events are
    // sent explicitly to destroy windows closed with deleteLater.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ExpectCentredOnScreen(const QWidget* window) {
    const TwipsRect r = WindowRect(window);
    // A tolerance of two pixels, converted to twips, allows for rounding the window's size and
    // position to pixels.
    EXPECT_NEAR(r.left + r.width / 2, ScreenWidth() / 2, 2 * TwipsPerPixelX());
    EXPECT_NEAR(r.top + r.height / 2, ScreenHeight() / 2, 2 * TwipsPerPixelY());
}

class Periphery : public ::testing::Test {
protected:
    // Help state, the mouse pointer and pending deletions are reset so no window or pointer change
    // carries over to the next test. The aliases below give each suite its own name on this
    // fixture.
    void TearDown() override {
        ResetHelp();
        SetMousePointer(pointer::Default);
        Settle();
    }
    shelltest::TempProgramFolder dir;
};

using SplashWindow = Periphery;
using AboutBox = Periphery;
using ContactBox = Periphery;

}  // namespace

TEST_F(SplashWindow, DisplayShowsItFilledCentredAndOnTop) {
    // The line break is set to an odd value first, so the last check proves that Display itself
    // sets it to CR LF.
    TheShellState().lineBreak = "\t\r\n";
    // ForceUnload with no splash open does nothing and is safe to call first.
    frmSplash::ForceUnload();  // nothing to close yet
    frmSplash::Display();
    frmSplash* splash = frmSplash::Current();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_FALSE(splash->IsShownModal());
    EXPECT_TRUE(IsWindowOnTop(splash));
    EXPECT_EQ(splash->windowType(), Qt::SplashScreen);
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    ExpectCentredOnScreen(splash);

    EXPECT_EQ(TestAccess::Parts(*splash).lblVersion->Caption(), QString("Version: ") + kVersionText);
    EXPECT_EQ(TestAccess::Parts(*splash).lblCopyright->Caption().toStdString(), CSApplication().Copyright());
    EXPECT_EQ(TestAccess::Parts(*splash).lblWarning->Caption().toStdString(), CopyrightWarning());
    EXPECT_EQ(TestAccess::Parts(*splash).lblPlatform->Caption(), "Linux");
    EXPECT_EQ(TestAccess::Parts(*splash).lblProductName[0]->Caption(), "Orvane");
    EXPECT_EQ(TestAccess::Parts(*splash).lblProductName[1]->Caption(), "Optical Design");
    EXPECT_FALSE(TestAccess::Parts(*splash).imgLogo->pixmap().isNull());
    // Messages composed from now on break lines with CR LF.
    EXPECT_EQ(TheShellState().lineBreak, "\r\n");
}

// A box shown while the program starts (a damaged history file, say) comes above the splash,
// so start-up does not look frozen; once the splash has gone, boxes are ordinary windows again.
TEST_F(SplashWindow, BoxesShownWhileItIsUpComeAboveIt) {
    // Two passes: the first with the splash shown, the second after it was unloaded. The zero
    // timer fires inside the box's modal loop, records whether the active modal window is on top,
    // and closes it so MsgBox or InputBox returns. If no modal window is found, shown stays false.
    for (const bool splashUp : {true, false}) {
        if (splashUp) frmSplash::Display();
        ASSERT_EQ(frmSplash::Current() != nullptr, splashUp);
        for (const bool input : {false, true}) {
            SCOPED_TRACE(testing::Message() << "splash " << splashUp << ", input box " << input);
            bool shown = false, onTop = false;
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box) return;
                shown = true;
                onTop = IsWindowOnTop(box);
                box->close();
            });
            if (input)
                InputBox(QStringLiteral("Enter power (K) for doublet"));
            else
                MsgBox(QStringLiteral("The history file is damaged."), mb::Exclamation);
            EXPECT_TRUE(shown);
            EXPECT_EQ(onTop, splashUp);
        }
        // In the second pass there is no splash, so this ForceUnload is a no-op.
        frmSplash::ForceUnload();
        Settle();
    }
}

TEST_F(SplashWindow, ClosedOnceByACharacterKeyAClickOrStartUp) {
    struct Case {
        const char* how;
        std::function<void(frmSplash*)> close;
    };
    auto clickAt = [](frmSplash* splash, QWidget* target) {
        // Through the window, so the click lands where the user's would.
        QTest::mouseClick(splash->windowHandle(), Qt::LeftButton, {}, target->mapTo(splash, target->rect().center()));
    };
    const Case cases[] = {
        {"letter key", [](frmSplash* s) { QTest::keyClick(s, Qt::Key_Q); }},
        {"Enter", [](frmSplash* s) { QTest::keyClick(s, Qt::Key_Return); }},
        {"click on the frame", [&](frmSplash* s) { clickAt(s, TestAccess::Parts(*s).Frame1); }},
        {"click on a picture", [&](frmSplash* s) { clickAt(s, TestAccess::Parts(*s).imgPic[1]); }},
        {"click on the warning", [&](frmSplash* s) { clickAt(s, TestAccess::Parts(*s).lblWarning); }},
        {"ForceUnload", [](frmSplash*) { frmSplash::ForceUnload(); }},
    };
    for (const Case& c : cases) {
        frmSplash::Display();
        // The QPointer turns null once the splash is destroyed. The Unloaded count proves that the
        // later ForceUnload does not unload it a second time.
        QPointer<frmSplash> splash = frmSplash::Current();
        ASSERT_TRUE(splash) << c.how;
        int unloads = 0;
        QObject::connect(splash, &Form::Unloaded, [&] { ++unloads; });
        c.close(splash);
        EXPECT_EQ(frmSplash::Current(), nullptr) << c.how;
        // Start-up's own close comes later and does nothing.
        frmSplash::ForceUnload();
        Settle();
        EXPECT_EQ(unloads, 1) << c.how;
        EXPECT_TRUE(splash.isNull()) << c.how << ": the closed window is destroyed";
    }
}

TEST_F(SplashWindow, KeysThatTypeNoCharacterLeaveItOpen) {
    frmSplash::Display();
    frmSplash* splash = frmSplash::Current();
    ASSERT_NE(splash, nullptr);
    // Modifier, arrow and function keys type no character, so the splash stays the current window.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Left, Qt::Key_F5}) {
        QTest::keyClick(splash, key);
        EXPECT_EQ(frmSplash::Current(), splash) << key;
    }
    QTest::mouseClick(TestAccess::Parts(*splash).Frame1, Qt::RightButton);
    EXPECT_EQ(frmSplash::Current(), splash) << "only the left button clicks";
}

TEST_F(AboutBox, ShowsTheTextsCentredEachTimeAndSystemInfoIsUnavailable) {
    ScriptedBoxes boxes;
    // The box is shown twice to check it is centred and filled each time it opens. Display is
    // modal, so all checks run from a zero timer inside its loop.
    for (int round = 0; round < 2; ++round) {
        bool inspected = false;
        QTimer::singleShot(0, [&] {
            About* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* about = qobject_cast<About*>(w); about && about->isVisible()) box = about;
            ASSERT_NE(box, nullptr);
            inspected = true;
            EXPECT_TRUE(box->IsShownModal());
            EXPECT_EQ(box->Caption(), "About OrvaneTD");
            EXPECT_EQ(TestAccess::Parts(*box).lblComment->Caption().toStdString(), CSApplication().Comment());
            EXPECT_EQ(TestAccess::Parts(*box).lblVer->Caption(), QString("Version: ") + kVersionText);
            EXPECT_EQ(TestAccess::Parts(*box).lblDisclaimer->Caption().toStdString(), CopyrightWarning());
            // The hourglass set before Display is back to the default pointer while the box is
            // shown.
            EXPECT_EQ(MousePointer(), pointer::Default);
            ExpectCentredOnScreen(box);
            ASSERT_EQ(TestAccess::Parts(*box).tabAbout->count(), 1);
            EXPECT_EQ(TestAccess::Parts(*box).tabAbout->tabText(0), "Written for:");
            auto* address = TestAccess::Parts(*box).tabAbout->widget(0)->findChild<QLabel*>("lblAddress");
            ASSERT_NE(address, nullptr);
            EXPECT_TRUE(address->text().startsWith("Braxel\n")) << address->text().toStdString();
            EXPECT_TRUE(address->text().contains("Telephone: ")) << address->text().toStdString();

            // The system information button shows the unavailable message, answered by
            // ScriptedBoxes, and leaves the About box open. One message per round makes two in
            // all.
            QTest::mouseClick(TestAccess::Parts(*box).cmdSysInfo, Qt::LeftButton);
            EXPECT_TRUE(box->isVisible()) << "the unavailable message leaves the box open";
            QTest::mouseClick(TestAccess::Parts(*box).cmdOK, Qt::LeftButton);
            if (box->isVisible()) box->Unload();  // never leave the modal loop waiting
        });
        SetMousePointer(pointer::Hourglass);
        About::Display();
        EXPECT_TRUE(inspected);
        Settle();
    }
    ASSERT_EQ(boxes.Shown().size(), 2u);
    for (const BoxRequest& shown : boxes.Shown()) {
        EXPECT_EQ(shown.text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(shown.style, mb::OKOnly);
    }
}

TEST_F(ContactBox, AsksWithTheContactDetailsAndOpensTheSiteOnlyOnYes) {
    shelltest::BrowserStandIn browser;
    ScriptedBoxes boxes;
    boxes.Answer(mb::No);
    OfferWebSite(nullptr);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    const BoxRequest& question = boxes.Shown()[0];
    EXPECT_EQ(question.style, mb::YesNo + mb::Question);
    EXPECT_EQ(question.title, ApplicationTitle());
    // The question uses CR LF line breaks, begins with the maker details and ends with the visit
    // question.
    EXPECT_TRUE(question.text.startsWith("Braxel\r\n")) << question.text.toStdString();
    EXPECT_TRUE(question.text.contains("\r\nWeb: https://braxel.example.com/\r\n")) << question.text.toStdString();
    EXPECT_TRUE(question.text.endsWith("\r\n\r\nDo you want to visit the Braxel website NOW?"))
        << question.text.toStdString();
    EXPECT_TRUE(browser.opened.empty()) << "No opens nothing";
    EXPECT_EQ(MousePointer(), pointer::Default);

    boxes.Clear();
    boxes.Answer(mb::Yes);
    OfferWebSite(nullptr);
    EXPECT_EQ(boxes.Shown().size(), 1u) << "a browser that starts gives no further message";
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened[0], QUrl("https://braxel.example.com/"));
    // The hourglass is shown while the browser starts, and the pointer is set back to the default
    // afterwards.
    EXPECT_EQ(browser.pointerAtLaunch[0], pointer::Hourglass);
    EXPECT_EQ(MousePointer(), pointer::Default);
}

TEST_F(ContactBox, ABrowserThatDoesNotStartGivesTheBrowserMessage) {
    shelltest::BrowserStandIn browser;
    // A browser that fails to start is still tried once. Its failure adds a second, informational
    // box.
    browser.starts = false;
    ScriptedBoxes boxes;
    boxes.Answer(mb::Yes);
    OfferWebSite(nullptr);
    EXPECT_EQ(browser.opened.size(), 1u);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, "Sorry: cannot launch your browser at this time.");
    EXPECT_EQ(boxes.Shown()[1].style, mb::OKOnly + mb::Information);
    EXPECT_EQ(MousePointer(), pointer::Default);
}

TEST_F(ContactBox, OnlyHttpAndHttpsAddressesFromTheSettingsFileAreOpened) {
    struct Case {
        const char* address;
        bool opened;
    };
    const Case cases[] = {
        {"http://glass.example.org/list", true},
        {"HTTPS://Braxel.example.com/page?x=1", true},
        {"  https://braxel.example.net/  ", true},
        {"file:///etc/passwd", false},
        {"ftp://braxel.example.com/", false},
        {"javascript:alert(1)", false},
        {"mailto:sales@TestAccess::Parts(example).com", false},
        {"braxel.example.com", false},
        {"https:///no-host", false},
        {"/usr/bin/xterm", false},
    };
    for (const Case& c : cases) {
        // The address comes from WebSite in the [Maker] section. It appears trimmed in the
        // question whether or not it is opened.
        dir.WriteIni(std::string("[Maker]\r\nWebSite=") + c.address + "\r\n");
        shelltest::BrowserStandIn browser;
        ScriptedBoxes boxes;
        boxes.Answer(mb::Yes);
        OfferWebSite(nullptr);
        ASSERT_FALSE(boxes.Shown().empty()) << c.address;
        EXPECT_TRUE(boxes.Shown()[0].text.contains(QString::fromLatin1(c.address).trimmed())) << c.address;
        // Only addresses with an http or https scheme, in any case, and a host reach the browser.
        // Every other address gives the same message as a browser that did not start.
        if (c.opened) {
            ASSERT_EQ(browser.opened.size(), 1u) << c.address;
            EXPECT_EQ(browser.opened[0], QUrl(QString::fromLatin1(c.address).trimmed())) << c.address;
            EXPECT_EQ(boxes.Shown().size(), 1u) << c.address;
        } else {
            EXPECT_TRUE(browser.opened.empty()) << c.address << " reached the desktop";
            ASSERT_EQ(boxes.Shown().size(), 2u) << c.address;
            EXPECT_EQ(boxes.Shown()[1].text, "Sorry: cannot launch your browser at this time.") << c.address;
        }
        EXPECT_EQ(MousePointer(), pointer::Default) << c.address;
    }
}
