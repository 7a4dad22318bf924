#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTimer>

#include "ShellTestSupport.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/Form.h"
#include "platform/ui/MdiFrame.h"
#include "services/ui/CSApplication.h"
#include "services/ui/CSWindow.h"
#include "services/ui/DialogPlacement.h"
#include "tests/support/ShellPortDouble.h"

using namespace orv;

TEST(CSApplicationPlacement, MainWindowSavesCrossedKeysAndRestoresThem) {
    shelltest::TempProgramFolder dir;
    MdiFrame frame;
    frame.setObjectName("Orvane");
    frame.show();
    QApplication::processEvents();
    CSApplication app;
    frame.Move(1200, 600, 9000, 6000);
    QApplication::processEvents();
    app.ThisFormPosnSave(&frame);
    // The frame's corner and the inner size are kept: the same measure whether or not a window
    // manager has framed the window yet.
    const TwipsRect r = KeptPlacement(&frame);
    EXPECT_EQ(frame.size(), TwipsToPixels({0, 0, 9000, 6000}).size() - (frame.frameGeometry().size() - frame.size()));
    const std::string ini = dir.ReadIni();
    EXPECT_NE(ini.find("[FormPosMDI_Orvane]\r\nfTop=" + std::to_string(int(r.top)) + "\r\nfLeft=" +
                       std::to_string(int(r.left)) + "\r\nfWidth=" + std::to_string(int(r.height)) +
                       "\r\nfHeight=" + std::to_string(int(r.width)) + "\r\n"),
              std::string::npos)
        << ini;

    frame.Move(0, 0, 3000, 3000);
    app.ThisFormPosnGet(&frame, -1, 0);
    QApplication::processEvents();
    const TwipsRect back = KeptPlacement(&frame);
    EXPECT_DOUBLE_EQ(back.left, r.left);
    EXPECT_DOUBLE_EQ(back.top, r.top);
    EXPECT_DOUBLE_EQ(back.width, r.width);
    EXPECT_DOUBLE_EQ(back.height, r.height);

    // A saved height beyond the screen comes back as 0.9 of it for the main window.
    dir.WriteIni("[FormPosMDI_Orvane]\r\nfTop=0\r\nfLeft=0\r\nfWidth=999999\r\nfHeight=3000\r\n");
    app.ThisFormPosnGet(&frame, -1, 0);
    QApplication::processEvents();
    EXPECT_NEAR(KeptPlacement(&frame).height, (ScreenHeight() - FrameExtraHeight(&frame)) * 0.9, TwipsPerPixelY());
}

// Each run restores the placement while the new window has no frame yet (under a window manager the
// frame comes some time after the show), shows it and saves it at the end: ten runs leave it where
// it was.
TEST(CSApplicationPlacement, TenRestartsKeepTheGeometry) {
    shelltest::TempProgramFolder dir;
    const CSApplication app;
    dir.WriteIni("[FormPosMDI_Orvane]\r\nfTop=1500\r\nfLeft=1200\r\nfWidth=5250\r\nfHeight=7500\r\n");
    std::vector<QRect> frames;
    for (int run = 0; run < 10; ++run) {
        MdiFrame frame;
        frame.setObjectName("Orvane");
        app.ThisFormPosnGet(&frame, -1, 0);
        frame.show();
        QApplication::processEvents();
        frames.push_back(frame.frameGeometry());
        EXPECT_EQ(frame.size(), TwipsToPixels({0, 0, 7500, 5250}).size());
        app.ThisFormPosnSave(&frame);
    }
    for (int run = 1; run < 10; ++run) EXPECT_EQ(frames[run], frames[0]) << "run " << run;
    const ProfileFile ini(dir.Ini());
    EXPECT_EQ(ini.ReadInt("FormPosMDI_Orvane", "fHeight", -1), 7500);
    EXPECT_EQ(ini.ReadInt("FormPosMDI_Orvane", "fWidth", -1), 5250);
}

// A placement saved too small or off the screen still gives a window that can be used and reached.
TEST(CSApplicationPlacement, TinyOrOffScreenPlacementGivesAUsableWindow) {
    shelltest::TempProgramFolder dir;
    const CSApplication app;
    const int tx = static_cast<int>(TwipsPerPixelX());
    struct Case {
        std::string ini;
    };
    const std::string big = std::to_string(static_cast<int>(ScreenWidth() * 4));
    const Case cases[] = {
        {"fTop=300\r\nfLeft=300\r\nfWidth=15\r\nfHeight=" + std::to_string(tx)},  // one pixel wide
        {"fTop=" + big + "\r\nfLeft=" + big + "\r\nfWidth=6000\r\nfHeight=9000"},   // far off to the right
        {"fTop=-90000\r\nfLeft=-90000\r\nfWidth=6000\r\nfHeight=9000"},             // far off to the left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        dir.WriteIni("[FormPosMDI_Orvane]\r\n" + c.ini + "\r\n");
        MdiFrame frame;
        frame.setObjectName("Orvane");
        frame.setMinimumSize(400, 300);
        app.ThisFormPosnGet(&frame, -1, 0);
        frame.show();
        QApplication::processEvents();
        app.ThisFormPosnGet(&frame, -1, 0);  // again once framed, as start-up does
        QApplication::processEvents();
        EXPECT_GE(frame.width(), 400);
        EXPECT_GE(frame.height(), 300);
        const QRect screen = frame.screen()->geometry();
        EXPECT_TRUE(screen.contains(frame.frameGeometry().topLeft())) << frame.frameGeometry().x();
        EXPECT_LE(frame.frameGeometry().right(), screen.right());
    }
}

TEST(ShowDialogAt, ResetsTheResultWordStoresTheCodeAndForcesModal) {
    shelltest::TempProgramFolder dir;
    QWidget parent;
    QDialog answering;
    QObject::connect(&answering, &QDialog::finished, [] {});
    QTimer::singleShot(0, &answering, [&] {
        SetDialogResult(1);
        answering.accept();
    });
    int code = 22, modal = 5;
    int beforeShows = 0;
    test::ShellPortDouble port;
    port.beforeModalShow = [&] { ++beforeShows; };
    EXPECT_EQ(ShowDialogAt(&answering, &parent, code, modal), 1);
    EXPECT_EQ(modal, 1);
    EXPECT_EQ(DialogPositionCode(), 22);
    EXPECT_EQ(beforeShows, 1);
    EXPECT_EQ(DialogParent(), nullptr) << "the parent is held only during the show";

    QDialog silent;  // closes without setting a result
    QTimer::singleShot(0, &silent, [&] { silent.reject(); });
    code = 0;
    EXPECT_EQ(ShowDialogAt(&silent, &parent, code, modal), 0) << "no answer left over from the last dialog";
    EXPECT_EQ(beforeShows, 2);
}

TEST(PlaceDialog, CentresOnTheScreenOrPutsTheCornerOnTheCursor) {
    shelltest::TempProgramFolder dir;
    Form dialog;
    dialog.SetDestroyOnUnload(false);
    dialog.SetClientSize(3000, 2000);
    dialog.show();
    QApplication::processEvents();
    StoreDialogPlacement(0, 0, 0);
    PlaceDialog(&dialog);
    const TwipsRect d = WindowRect(&dialog);
    EXPECT_NEAR(d.left, (ScreenWidth() - d.width) / 2, TwipsPerPixelX());
    EXPECT_NEAR(d.top, (ScreenHeight() - d.height) / 2, TwipsPerPixelY());
    StoreDialogPlacement(22, 40, 30);
    PlaceDialog(&dialog);
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(40, 30));
}

TEST(CSWindow, CentreAndOnTop) {
    CSWindow w;
    Form top;
    top.SetDestroyOnUnload(false);
    top.SetClientSize(3000, 2000);
    top.show();
    QApplication::processEvents();
    w.Center(&top);
    const TwipsRect r = WindowRect(&top);
    EXPECT_NEAR(r.left, (ScreenWidth() - r.width) / 2, TwipsPerPixelX());
    w.OnTop(&top, -1);
    EXPECT_TRUE(IsWindowOnTop(&top));
    w.OnTop(&top, 1);  // only -1 means on top
    EXPECT_FALSE(IsWindowOnTop(&top));

    // A child window centres on the frame's inner area.
    MdiFrame frame;
    frame.resize(600, 400);
    frame.show();
    auto* child = new Form;
    child->SetMdiFrame(&frame);
    child->SetClientSize(1500, 1500);
    child->ShowModeless();
    QApplication::processEvents();
    w.Center(child);
    const QRect g = child->SubWindow()->geometry();
    const QSize area = frame.Area()->viewport()->size();
    EXPECT_NEAR(g.center().x(), area.width() / 2, 1);
    EXPECT_NEAR(g.center().y(), area.height() / 2, 1);
}
