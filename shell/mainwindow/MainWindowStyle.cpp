// The house style (views/style/HouseStyle.h) on the main window's panels, labels and controls.
#include <QFont>

#include "platform/ui/ColourValue.h"
#include "platform/ui/Controls.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/Orvane.h"
#include "views/style/HouseStyle.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

void SetFace(QWidget& w, bool bold, bool houseFace) {
    QFont f = w.font();
    f.setBold(bold);
    if (houseFace) f.setFamily(QString::fromLatin1(kHouseFace));
    w.setFont(f);
}

}  // namespace

void ApplyStyleToMainWindow() {
    Orvane& w = RequireMainWindow();
    const ColourValue b = StyleBackColour();
    const ColourValue a = StyleAccentColour();
    w.SetBackColor(b);
    w.Data1->SetBackColor(b);
    SetFace(*w.Data1, w.Data1->font().bold(), true);
    SetFace(*w.cmbCurrGlass, w.cmbCurrGlass->font().bold(), true);
    {
        QPalette p = w.cmbCurrGlass->palette();
        p.setColor(QPalette::Base, ToQColor(b));
        p.setColor(QPalette::Button, ToQColor(b));
        w.cmbCurrGlass->setPalette(p);
    }
    for (Panel3D* panel : {w.pnlSupplier, w.pnlOldName, w.pnlMainBar, w.pnlToolBar}) StylePanel(*panel, a, true, true);
    StylePanel(*w.pnlNameCode, 0x000000, true, true);
    // The value labels are bound to the data control, which delivers a field again only when its
    // value changes: their captions are kept, so that they show the current glass at once.
    Label* values[6] = {w.lblNd, w.lblNe, w.lblVd, w.lblVe, w.lblNfNc, w.lblNf_Nc_};
    for (int i = 0; i < 6; ++i) {
        StylePanel(*w.pnl1(i), a, true, true);
        StyleLabel(*values[i], a, true, values[i]->Caption());
    }
    StylePanel(*w.pnldubGlassA(0), a, true, true);
    StyleLabel(*w.lblDubGlassA, a, true, QString());
    StylePanel(*w.pnldubGlassA(1), a, true, true);
    StylePanel(*w.pnlTagGlass, a, true, true);
    for (int i = 0; i < 3; ++i) StyleCheckBox(*w.chkTagGlass(i), a);
    StylePanel(*w.pnlStatus, a, false, true);
    StylePanel(*w.pnl, a, true, true);
    StylePanel(*w.pnlDataControl, a, true, true);
    StylePanel(*w.pnlGlassNos, a, false, true);
    StylePanel(*w.pnlCurrX, b, true, true);
    StyleLabel(*w.lblCurrX, b, true, QString());
    StylePanel(*w.pnlCurrY, b, true, true);
    StyleLabel(*w.lblCurrY, b, true, QString());
    StylePanel(*w.pnlCurrGlass, a, true, true);
    StylePanel(*w.pnlToggle, a, false, false);
    StylePanel(*w.pnlColCode, b, false, false);
    StyleLabel(*w.lblColCode, b, false, QString());
    w.lblColCode->raise();
    StylePanel(*w.pnlSideBar, a, true, true);
    StylePanel(*w.pnlSideNotes, 0xE0E0E0, true, true);
    StyleLabel(*w.lblSideNotes(0), 0xE0E0E0, false, QStringLiteral("previous"));
    StyleLabel(*w.lblSideNotes(1), 0xE0E0E0, false, QStringLiteral("next"));
    StylePanel(*w.pnlSideLink, 0x000000, false, true);
}

}  // namespace orv
