// The main window's layout after a resize: the logo button, the side bar's note and link panels,
// the find button beside the glass combo box, and the toggle panel of the status bar.
#include <QMdiArea>
#include <QToolButton>

#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"

namespace orv {

void Orvane::PlaceLogoButton() {
    const double pixel = TwipsPerPixelY();
    const double left = LogoLeft(Width(), ControlRect(comLogo).width, pixel);
    const bool doubletShown = !pnldubGlassA(0)->isHidden();
    if (left == m_logoMemoLeft && doubletShown == m_logoMemoVisible) return;
    const TwipsRect tag = ControlRect(pnlTagGlass);
    const LogoPlacement place = PlaceLogo(left, tag.left, tag.width, pixel);
    if (place.visible) {
        const TwipsRect logo = ControlRect(comLogo);
        PlaceControl(comLogo, place.left, logo.top, logo.width, logo.height);
        comLogo->show();
    } else {
        comLogo->hide();
    }
    m_logoMemoLeft = left;
    m_logoMemoVisible = doubletShown;
}

void Orvane::OnResize() { LayOut(); }

void Orvane::LayOut() {
    PlaceLogoButton();
    // The inner area's height as the aligned panels leave it (known at once after a resize, also
    // before the window is first shown).
    const double innerHeight = PixelsToTwipsY(Area()->height());
    const double pixel = TwipsPerPixelY();

    TwipsRect link = ControlRect(pnlSideLink);
    PlaceControl(pnlSideLink, link.left, innerHeight - link.height, link.width, link.height);

    const TwipsRect combo = ControlRect(cmbCurrGlass);
    const TwipsRect find = ControlRect(comFind2);
    PlaceControl(comFind2, combo.left + combo.width + 2 * pixel, combo.top + 2 * pixel, find.width, find.height);

    const TwipsRect notes = ControlRect(pnlSideNotes);
    const double notesTop = ControlRect(imgQuils).height;
    PlaceControl(pnlSideNotes, notes.left, notesTop, notes.width, notes.height);
    // A frame too low for the note label leaves it as it was.
    const TwipsRect note = ControlRect(lblSideNote);
    const double noteTop = notesTop + 1.5 * notes.height;
    if (innerHeight - noteTop >= 0) PlaceControl(lblSideNote, note.left, noteTop, note.width, innerHeight - noteTop);

    const TwipsRect toggle = ControlRect(pnlToggle);
    const std::optional<double> x =
        ToggleLeft(Width(), toggle.width, State() == WindowState::Maximized, ControlRect(pnlCurrGlass).left);
    if (x) {
        PlaceControl(pnlToggle, *x, toggle.top, toggle.width, toggle.height);
        pnlToggle->show();
    } else {
        pnlToggle->hide();
    }
}

}  // namespace orv
