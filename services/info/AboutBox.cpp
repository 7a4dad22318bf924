#include "services/info/AboutBox.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>

#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "services/info/Artwork.h"
#include "services/ui/CSApplication.h"
#include "services/ui/CSWindow.h"
#include "services/info/MakerDetails.h"
#include "services/common/WindowIcons.h"

namespace orv {

namespace {

// Word-wrapped, top-left aligned label placed with PlaceControl's units.
Label* WrappedLabel(QWidget* parent, const char* name, double left, double top, double width, double height) {
    auto* label = new Label(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(label, left, top, width, height);
    return label;
}

// Every button gets the same size, 1305 by 345 in PlaceControl's units; only the position varies.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, double left, double top) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    PlaceControl(button, left, top, 1305, 345);
    return button;
}

}  // namespace

// The window flags give a fixed-size dialog whose title bar has only a close button.
About::About()
    : Form(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("About"));
    SetCaption(QStringLiteral("About ...."));
    SetClientSize(5835, 4170);
    // Locks the size just set, so the user cannot resize the box.
    setFixedSize(size());
    SetIcon(ProgramIcon(QStringLiteral("DOD2014")));

    // The comment and the picture under it share the space left of the tab page.
    lblComment = WrappedLabel(this, "lblComment", 180, 180, 1935, 1320);
    lblComment->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25));

    pctMe = new QLabel(this);
    pctMe->setObjectName(QStringLiteral("pctMe"));
    // The picture is drawn at 1200 by 1200 converted to pixels, and adjustSize then fits the label
    // to the pixmap.
    pctMe->setPixmap(DoubletPicture(QSize(TwipsToPixelsX(1200), TwipsToPixelsY(1200))));
    pctMe->adjustSize();
    pctMe->move(TwipsToPixelsX(540), TwipsToPixelsY(1560));

    tabAbout = new QTabWidget(this);
    tabAbout->setObjectName(QStringLiteral("tabAbout"));
    PlaceControl(tabAbout, 2280, 180, 3435, 2175);
    auto* page = new QWidget;
    auto* logo = new QLabel(page);
    logo->setObjectName(QStringLiteral("imgWrittenFor"));
    logo->setFrameShape(QFrame::Box);
    PlaceControl(logo, 120, 90, 3015, 660);
    // Drawn after PlaceControl so contentsRect reflects the placed size less the box frame;
    // drawing first would size the logo to the label's initial geometry.
    logo->setPixmap(MakerLogoPicture(logo->contentsRect().size()));
    auto* address = new QLabel(page);
    address->setObjectName(QStringLiteral("lblAddress"));
    address->setTextFormat(Qt::PlainText);
    // The composed text uses CR LF; turning it into LF gives the plain-text label clean line
    // breaks with no stray CR.
    address->setText(QString::fromStdString(MakerPostalAddress() + "\r\nTelephone: " + MakerTelephone())
                         .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    address->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25));
    PlaceControl(address, 120, 810, 3015, 900);
    tabAbout->addTab(page, QStringLiteral("Written for:"));

    lblVer = WrappedLabel(this, "lblVer", 4440, 2520, 1215, 495);
    lblDisclaimer = WrappedLabel(this, "lblDisclaimer", 180, 2865, 4050, 1185);
    lblDisclaimer->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25));

    cmdOK = Button(this, "cmdOK", QStringLiteral("&OK"), 4440, 3180);
    // The box has one answer: Enter and Esc both close it.
    SetDefaultButton(cmdOK);
    SetCancelButton(cmdOK);
    cmdSysInfo = Button(this, "cmdSysInfo", QStringLiteral("&System Info..."), 4440, 3675);
    // OK unloads the form; since Enter and Esc both map to it, every way out of the box goes
    // through Unload.
    connect(cmdOK, &QPushButton::clicked, this, &Form::Unload);
    connect(cmdSysInfo, &QPushButton::clicked, this, &About::StartSysInfo);
}

void About::OnLoad() {
    CSWindow().Center(this);
    SetMousePointer(pointer::Default);
}

void About::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Only shows started by the program re-centre; spontaneous ones from the window system, such
    // as a restore, leave the box where it is.
    if (!event->spontaneous()) CSWindow().Center(this);
}

void About::StartSysInfo() { MsgBox(QString::fromLatin1(kSystemInfoUnavailable), mb::OKOnly); }

void About::Display() {
    auto* box = new About;  // destroyed when it closes
    box->EnsureLoaded();
    // One application object supplies title, comment and version, so all texts come from the same
    // source.
    const CSApplication app;
    box->SetCaption(QStringLiteral("About ") + QString::fromStdString(app.Title()));
    box->lblComment->SetCaption(QString::fromStdString(app.Comment()));
    box->lblDisclaimer->SetCaption(QString::fromStdString(CopyrightWarning()));
    box->lblVer->SetCaption(QString::fromStdString(app.Version()));
    // The captions are set before fitting, so the fit works on the final texts; centring comes
    // after so it uses the fitted size.
    box->FitToTexts();
    SetMousePointer(pointer::Default);
    CSWindow().Center(box);
    box->ShowModal();
}

}  // namespace orv
