#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include "ShellTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/MdiFrame.h"
#include "shell/services/CSApplication.h"
#include "shell/services/CSWindow.h"
#include "shell/services/DialogPlacement.h"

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
    const TwipsRect r = WindowRect(&frame);
    const std::string ini = dir.ReadIni();
    EXPECT_NE(ini.find("[FormPosMDI_Orvane]\r\nfTop=" + std::to_string(int(r.top)) + "\r\nfLeft=" +
                       std::to_string(int(r.left)) + "\r\nfWidth=" + std::to_string(int(r.height)) +
                       "\r\nfHeight=" + std::to_string(int(r.width)) + "\r\n"),
              std::string::npos)
        << ini;

    frame.Move(0, 0, 3000, 3000);
    app.ThisFormPosnGet(&frame, -1, 0);
    QApplication::processEvents();
    const TwipsRect back = WindowRect(&frame);
    EXPECT_DOUBLE_EQ(back.left, r.left);
    EXPECT_DOUBLE_EQ(back.top, r.top);
    EXPECT_DOUBLE_EQ(back.width, r.width);
    EXPECT_DOUBLE_EQ(back.height, r.height);

    // A saved height beyond the screen comes back as 0.9 of it for the main window.
    dir.WriteIni("[FormPosMDI_Orvane]\r\nfTop=0\r\nfLeft=0\r\nfWidth=999999\r\nfHeight=3000\r\n");
    app.ThisFormPosnGet(&frame, -1, 0);
    QApplication::processEvents();
    EXPECT_NEAR(WindowRect(&frame).height, ScreenHeight() * 0.9, TwipsPerPixelY());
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
    SetBeforeModalShow([&] { ++beforeShows; });
    EXPECT_EQ(ShowDialogAt(&answering, &parent, code, modal), 1);
    EXPECT_EQ(modal, 1);
    EXPECT_EQ(DialogPositionCode(), 22);
    EXPECT_EQ(beforeShows, 1);
    EXPECT_EQ(DialogParent(), nullptr) << "the parent is held only during the show";

    QDialog silent;  // closes without setting a result
    QTimer::singleShot(0, &silent, [&] { silent.reject(); });
    code = 0;
    EXPECT_EQ(ShowDialogAt(&silent, &parent, code, modal), 0) << "no answer left over from the last dialog";
    SetBeforeModalShow(nullptr);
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
