/*
 * Builds the frameless splash window from a back-coloured panel that holds pictures and labels,
 * all placed in twips. Display reuses the window kept in TheHelpState().splash while it is loaded,
 * or else makes a new one; it then shows it modeless and pumps events so that it paints before the
 * caller's long work. OnLoad fills the texts that come from CSApplication, centres the window,
 * keeps it on top and sets the hourglass, and OnActivate restores the default pointer. A click on
 * the panel, a character key or ForceUnload unloads the window.
 */
#include "services/info/Splash.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>

#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "services/info/Artwork.h"
#include "services/ui/CSApplication.h"
#include "services/ui/CSWindow.h"
#include "services/info/HelpState.h"
#include "services/info/MakerDetails.h"
#include "services/core/ShellState.h"

namespace orv {

namespace {

// The pixmap is drawn after PlaceControl, at the contents size inside the 1-pixel box frame, so
// the drawing fills exactly the area left inside the border; if it were drawn before placement,
// its size would be wrong.
QLabel* Picture(QWidget* parent, const char* name, double left, double top, double width, double height,
                QPixmap (*draw)(QSize)) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setFrameShape(QFrame::Box);
    picture->setLineWidth(1);
    PlaceControl(picture, left, top, width, height);
    picture->setPixmap(draw(picture->contentsRect().size()));
    return picture;
}

// Transparent so the panel's back colour shows behind the text; callers set each label's
// placement.
Label* Text(QWidget* parent, const char* name, double sizePoints, bool bold) {
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(MakeFont(QStringLiteral("Arial"), sizePoints, bold));
    label->SetTransparent(true);
    return label;
}

}  // namespace

frmSplash::frmSplash() : Form(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    // The panel below sits 150 twips in from each side (150 + 7080 + 150 = 7380), 60 twips from
    // the top and 120 twips from the bottom (60 + 4530 + 120 = 4710).
    SetClientSize(7380, 4710);

    Frame1 = new Panel3D(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->SetBackColor(0x00F8F4F0);
    PlaceControl(Frame1, 150, 60, 7080, 4530);

    imgLogo = Picture(Frame1, "imgLogo", 3990, 210, 3015, 855, &MakerLogoPicture);
    imgPic[0] = Picture(Frame1, "imgPic0", 360, 780, 1860, 1335, &GlassMapPicture);
    imgPic[1] = Picture(Frame1, "imgPic1", 780, 1860, 1860, 1335, &DispersionPicture);

    lblProductName[0] = Text(Frame1, "lblProductName0", 27.75, true);
    lblProductName[0]->SetCaption(QStringLiteral("Orvane"));
    // The product names are sized by their caption and font and are then only moved, never given a
    // width.
    lblProductName[0]->adjustSize();
    lblProductName[0]->move(TwipsToPixelsX(2520), TwipsToPixelsY(1110));

    lblProductName[1] = Text(Frame1, "lblProductName1", 20.25, true);
    lblProductName[1]->SetCaption(QStringLiteral("Optical Design"));
    lblProductName[1]->adjustSize();
    lblProductName[1]->move(TwipsToPixelsX(3360), TwipsToPixelsY(1740));

    // The platform, version and copyright lines end at the logo's right edge.
    lblPlatform = Text(Frame1, "lblPlatform", 15.75, true);
    lblPlatform->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblPlatform->SetCaption(QString::fromLatin1(kPlatformLine));
    // The right edge is 3960 + 3045 = 7005 twips, which is the logo's 3990 + 3015.
    PlaceControl(lblPlatform, 3960, 2340, 3045, 375);

    lblVersion = Text(Frame1, "lblVersion", 12, true);
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceControl(lblVersion, 3960, 2700, 3045, 300);

    lblCopyright = Text(Frame1, "lblCopyright", 8.25, false);
    lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceControl(lblCopyright, 3960, 3060, 3045, 255);

    lblWarning = Text(Frame1, "lblWarning", 8.25, false);
    lblWarning->setWordWrap(true);
    lblWarning->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(lblWarning, 150, 3480, 6855, 915);

    // A click anywhere on the frame, its pictures and texts included, reaches the frame.
    for (QWidget* child : Frame1->findChildren<QWidget*>()) child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The same Unload runs for a character key in keyPressEvent.
    connect(Frame1, &Panel3D::Click, this, &Form::Unload);
}

void frmSplash::OnLoad() {
    const CSApplication app;
    lblVersion->SetCaption(QString::fromStdString(app.Version()));
    lblCopyright->SetCaption(QString::fromStdString(app.Copyright()));
    lblWarning->SetCaption(QString::fromStdString(CopyrightWarning()));
    CSWindow window;
    window.Center(this);
    // -1 is the value that CSWindow::OnTop takes as topmost.
    window.OnTop(this, -1);
    SetMousePointer(pointer::Hourglass);
    TheShellState().lineBreak = "\r\n";
}

void frmSplash::OnActivate() { SetMousePointer(pointer::Default); }

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Keys that type a character close the window; Shift, the arrows and the like do not.
    if (!event->text().isEmpty()) {
        Unload();
        return;
    }
    Form::keyPressEvent(event);
}

frmSplash* frmSplash::Current() {
    // The QPointer clears itself when the window is destroyed, so qobject_cast then gives nullptr.
    // A window that still exists but is no longer loaded also counts as closed.
    auto* splash = qobject_cast<frmSplash*>(TheHelpState().splash.data());
    return splash && splash->IsLoaded() ? splash : nullptr;
}

void frmSplash::Display() {
    frmSplash* splash = Current();
    // A new window is made only when none is loaded, so repeated calls show the same one.
    if (!splash) {
        splash = new frmSplash;
        TheHelpState().splash = splash;
    }
    splash->ShowModeless();
    splash->activateWindow();
    splash->repaint();
    // Paint and other pending events run now, before the caller blocks the event loop. User input
    // is held back, so a key or a click cannot close the window during this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmSplash::ForceUnload() {
    if (frmSplash* splash = Current()) splash->Unload();
}

}  // namespace orv
