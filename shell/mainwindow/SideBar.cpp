// The side bar's controls in twips as designed, its notes and its layout.
#include "shell/mainwindow/SideBar.h"

#include <QIcon>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <algorithm>

#include "platform/ui/Screen.h"
#include "services/common/WindowIcons.h"
#include "services/info/MakerDetails.h"
#include "shell/mainwindow/BarControls.h"
#include "views/style/HouseStyle.h"
#include "views/widgets/SideNotes.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

using namespace bars;

// The bar starts at its designed 2895 by 6000 twips. Each Make, Place and SetUpPanel call gives a
// control its designed rectangle in twips, and LayOut later moves the note area and the link panel
// to fit the real height. pnlSideBar points back at the bar itself, so the parts struct names
// every control, the bar included.
SideBar::SideBar(QWidget* parent) : Panel3D(parent) {
    pnlSideBar = this;
    SetUpPanel(this, QStringLiteral("pnlSideBar"), 0, 0, 2895, 6000);
    imgQuils = Place(new QLabel(this), QStringLiteral("imgQuils"), 0, 0, 2955, 795);
    imgQuils->setPixmap(ProgramIcon(QStringLiteral("DOD2014")).pixmap(48, 48));
    imgQuils->setAlignment(Qt::AlignCenter);
    comSideBarHide = MakeButton(this, QStringLiteral("comSideBarHide"), 2640, 0, 250, 200, QStringLiteral("X"),
                                QStringLiteral("Click to hide side bar"));
    SetPointSize(comSideBarHide, 6.75, true);
    pnlSideNotes = MakePanel(this, QStringLiteral("pnlSideNotes"), 0, 795, 2895, 285, QStringLiteral("  Notes"),
                             Qt::AlignLeft | Qt::AlignVCenter);
    // The previous label spans 1500 to 2190 twips and the next label 2250 to 2790, so both lie
    // inside the 2895-twip notes panel.
    const double noteLeft[2] = {1500, 2250};
    const double noteWidth[2] = {690, 540};
    for (int i = 0; i < 2; ++i) {
        Label* l = MakeLabel(pnlSideNotes, Indexed("lblSideNotes", i), noteLeft[i], 45, noteWidth[i], 195);
        l->SetCaption(i == 0 ? QStringLiteral("previous") : QStringLiteral("next"));
        l->SetBackColor(0xE0E0E0);
        l->setCursor(Qt::PointingHandCursor);
        SetPointSize(l, 8.25, false);
        // Index 0 is wired to the previous note and index 1 to the next note below, so the order
        // here decides which label pages which way.
        lblSideNotes.Set(i, l);
    }
    // The note scrolls inside its place, so a long page stays readable in a low window.
    scrSideNote = Place(new QScrollArea(this), QStringLiteral("scrSideNote"), 60, 1500, 2775, 3000);
    scrSideNote->setFrameShape(QFrame::NoFrame);
    // With no horizontal scroll bar and setWidgetResizable on, the label takes the viewport's
    // width and wraps its text to it, so only vertical scrolling remains.
    scrSideNote->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrSideNote->setWidgetResizable(true);
    lblSideNote = MakeLabel(this, QStringLiteral("lblSideNote"), 0, 0, 2775, 3000);
    // setWidget moves the label into the scroll area, so creating it under the bar only lasts
    // until here.
    scrSideNote->setWidget(lblSideNote);
    lblSideNote->setWordWrap(true);
    lblSideNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblSideNote->SetUseMnemonic(true);
    SetPointSize(lblSideNote, 8.25, true);
    pnlSideLink = MakePanel(this, QStringLiteral("pnlSideLink"), 0, 5400, 2895, 600, QString::fromLatin1(kMakerName),
                            Qt::AlignRight | Qt::AlignVCenter);
    // White text stays readable because ApplyStyle paints this panel black.
    pnlSideLink->SetForeColor(0xFFFFFF);
    auto* linkPicture = Place(new QLabel(pnlSideLink), QStringLiteral("pnlSideLinkPicture"), 60, 60, 480, 480);
    linkPicture->setAlignment(Qt::AlignCenter);

    connect(lblSideNotes(0), &Label::Click, this, &SideBar::ShowPreviousNote);
    connect(lblSideNotes(1), &Label::Click, this, &SideBar::ShowNextNote);
    connect(comSideBarHide, &QToolButton::clicked, this, &SideBar::HideClicked);
    connect(pnlSideLink, &Panel3D::Click, this, &SideBar::LinkClicked);
}

void SideBar::ShowFirstNote() {
    ShowSideNote(*lblSideNote, 0);
    // Both paging labels are switched together: a first note that is blank or only whitespace
    // disables both of them.
    for (int i = 0; i < 2; ++i) lblSideNotes(i)->setEnabled(!lblSideNote->Caption().trimmed().isEmpty());
}

void SideBar::ShowPreviousNote() { ShowPreviousSideNote(*lblSideNote); }

void SideBar::ShowNextNote() { ShowNextSideNote(*lblSideNote); }

void SideBar::SetLink(const QString& address, const QIcon& logo) {
    // The logo label is found by the object name it was given in the constructor; if no such child
    // exists, only the caption changes. The logo is drawn at 32 by 32 pixels.
    if (auto* picture = pnlSideLink->findChild<QLabel*>(QStringLiteral("pnlSideLinkPicture")))
        picture->setPixmap(logo.pixmap(32, 32));
    pnlSideLink->SetCaption(address);
}

void SideBar::PlaceLinkAtFoot(double innerHeight) {
    const TwipsRect link = ControlRect(pnlSideLink);
    // Left, width and height stay as they are and only the top moves. For example, innerHeight
    // 6000 and a 600-twip panel put the top at 5400.
    PlaceControl(pnlSideLink, link.left, innerHeight - link.height, link.width, link.height);
}

void SideBar::LayOut(double innerHeight) {
    PlaceLinkAtFoot(innerHeight);
    const TwipsRect link = ControlRect(pnlSideLink);
    const TwipsRect notes = ControlRect(pnlSideNotes);
    // The notes panel goes directly under the picture, whatever its top was before.
    const double notesTop = ControlRect(imgQuils).height;
    PlaceControl(pnlSideNotes, notes.left, notesTop, notes.width, notes.height);
    // A frame too low for the note label leaves it as it was.
    const TwipsRect note = ControlRect(scrSideNote);
    // The note starts half a notes-panel height below the notes panel's bottom. Example: a
    // 795-twip picture and 285-twip notes give noteTop 795 + 427.5 = 1222.5. With innerHeight 6000
    // and a 600-twip link, the note is 5400 - 1222.5 = 4177.5 twips high. A result of exactly zero
    // height is still placed.
    const double noteTop = notesTop + 1.5 * notes.height;
    // The note ends above the link panel, so its last lines can be scrolled into view.
    const double noteBottom = innerHeight - link.height;
    if (noteBottom - noteTop >= 0) PlaceControl(scrSideNote, note.left, noteTop, note.width, noteBottom - noteTop);
}

void SideBar::FitWidth() {
    int sideWidth = width();
    // Only the notes and link panels are measured. The bar grows to the right edge of the wider
    // one and never shrinks below its current width.
    for (QWidget* part : {static_cast<QWidget*>(pnlSideNotes), static_cast<QWidget*>(pnlSideLink)})
        sideWidth = std::max(sideWidth, part->x() + part->width());
    // Equal widths mean no panel sticks out, so nothing is resized.
    if (sideWidth == width()) return;
    resize(sideWidth, height());
    for (QWidget* part : {static_cast<QWidget*>(pnlSideNotes), static_cast<QWidget*>(pnlSideLink)})
        part->resize(sideWidth, part->height());
}

// This is in pixels, not twips: the sum of the current heights of the picture, the notes panel and
// the link panel. The note area is left out.
int SideBar::MinimumHeight() const { return imgQuils->height() + pnlSideNotes->height() + pnlSideLink->height(); }

void SideBar::ApplyStyle(ColourValue a) {
    StylePanel(*this, a, true, true);
    // Only the bar itself takes the accent colour; the notes panel, its paging labels and the link
    // panel keep fixed colours.
    StylePanel(*pnlSideNotes, 0xE0E0E0, true, true);
    StyleLabel(*lblSideNotes(0), 0xE0E0E0, false, QStringLiteral("previous"));
    StyleLabel(*lblSideNotes(1), 0xE0E0E0, false, QStringLiteral("next"));
    StylePanel(*pnlSideLink, 0x000000, false, true);
}

}  // namespace orv
