// The current-glass bar: its controls in twips as designed, the bound fields, the doublet and tag
// panels and the place of the logo.
#include "shell/mainwindow/GlassBar.h"

#include <QIcon>
#include <QToolButton>
#include <algorithm>

#include "catalogue/DoubletPower.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/FieldValue.h"
#include "platform/ui/Screen.h"
#include "services/common/WindowIcons.h"
#include "services/ui/DataEntry.h"
#include "shell/mainwindow/BarControls.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/TagPanel.h"
#include "platform/ui/TextFit.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

using namespace bars;

namespace {

// The slot colours of the tag panel.
constexpr ColourValue kTagColours[3] = {0xFF0000, 0x00FF00, 0xFF00FF};

}  // namespace

// Positions and sizes are in twips, and the bar is 720 high. The connections come last because
// they need the doublet box, the tag controls and the logo, which the build steps create.
GlassBar::GlassBar(QWidget* parent, double width) : Panel3D(parent) {
    // The bar is its own pnlMainBar, so ApplyStyle styles it like the other panels.
    pnlMainBar = this;
    SetUpPanel(this, QStringLiteral("pnlMainBar"), 0, 0, width, 720);
    BuildNameAndValues();
    BuildDoubletPanel();
    BuildTagPanel();

    // 13200 twips is only the first place of the logo. PlaceLogoButton moves it, or hides it,
    // later.
    comLogo = MakeButton(this, QStringLiteral("comLogo"), 13200, 60, 2130, 510, QString::fromLatin1(kMakerName));
    comLogo->setIcon(ProgramIcon(QStringLiteral("DOD2014")));
    comLogo->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    SetPointSize(comLogo, 9.75, true);

    connect(txtDubGlassA, &TextBox::GotFocus, this, &GlassBar::DoubletPowerFocused);
    connect(txtDubGlassA, &TextBox::KeyDown, this, &GlassBar::DoubletPowerKeyDown);
    connect(txtDubGlassA, &TextBox::LostFocus, this, &GlassBar::DoubletPowerLeft);
    for (int i = 0; i < 3; ++i) {
        // Each slot's clicks are sent on with the slot index, so the owner handles all three slots
        // with one slot each.
        connect(chkTagGlass(i), &CheckBox3D::Click, this, [this, i] { emit TagBoxClicked(i); });
        connect(lblTagGlass(i), &Label::Click, this, [this, i] { emit TagColourClicked(i); });
    }
    connect(comLogo, &QToolButton::clicked, this, &GlassBar::LogoClicked);
}

void GlassBar::BuildNameAndValues() {
    pnlNameCode = MakePanel(this, QStringLiteral("pnlNameCode"), 0, 0, 2235, 570, QStringLiteral("Glass Name"),
                            Qt::AlignLeft | Qt::AlignVCenter);
    pnlNameCode->SetForeColor(0xFFFFFF);
    SetPointSize(pnlNameCode, 9.75, true);
    // These labels never show. They receive the bound fields, and ShowBoundGlass reads their
    // captions to build the visible name and maker panels.
    lblName = MakeLabel(pnlNameCode, QStringLiteral("lblName"), 0, 0, 100, 100);
    lblCode = MakeLabel(pnlNameCode, QStringLiteral("lblCode"), 0, 0, 100, 100);
    lblSupplier = MakeLabel(pnlNameCode, QStringLiteral("lblSupplier"), 0, 0, 100, 100);
    for (Label* hidden : {lblName, lblCode, lblSupplier}) hidden->hide();

    // The status strip starts at 540, inside the name panel's 570-twip height. AfterFit later
    // makes it at least as wide as that panel.
    lblStatus = MakeLabel(this, QStringLiteral("lblStatus"), 0, 540, 2235, 195);
    lblStatus->SetBackColor(0x000000);
    lblStatus->SetForeColor(0xFFFFFF);
    lblStatus->setAlignment(Qt::AlignCenter);
    SetPointSize(lblStatus, 6.75, false);

    pnlSupplier = MakePanel(this, QStringLiteral("pnlSupplier"), 2250, 60, 1095, 315);
    pnlOldName = MakePanel(this, QStringLiteral("pnlOldName"), 2250, 360, 1095, 315);

    struct ValueCell {
        double left, top, width;
        const char* caption;
        const char* label;
        // The address of the member pointer lets the loop store each new label into lblNd, lblNe
        // and so on.
        Label** target;
    };
    const ValueCell cells[6] = {
        {3330, 60, 1305, "nd: ", "lblNd", &lblNd},       {3330, 360, 1305, "ne: ", "lblNe", &lblNe},
        {4680, 60, 1095, "Vd: ", "lblVd", &lblVd},       {4680, 360, 1095, "Ve: ", "lblVe", &lblVe},
        {5820, 60, 1785, "nF-nC:", "lblNfNc", &lblNfNc}, {5820, 360, 1785, "nF'-nC':", "lblNf_Nc_", &lblNf_Nc_},
    };
    for (int i = 0; i < 6; ++i) {
        const ValueCell& cell = cells[i];
        Panel3D* panel = MakePanel(this, Indexed("pnl1", i), cell.left, cell.top, cell.width, 315,
                                   QString::fromLatin1(cell.caption), Qt::AlignLeft | Qt::AlignVCenter);
        pnl1.Set(i, panel);
        // The two 1785-wide cells have longer captions ("nF-nC:"), so their value starts at 780.
        // For example, the nd cell (width 1305) gets its value at 420 with a width of 1305 - 420 -
        // 45 = 840.
        const double labelLeft = cell.width > 1500 ? 780 : 420;
        Label* value =
            MakeLabel(panel, QString::fromLatin1(cell.label), labelLeft, 45, cell.width - labelLeft - 45, 225);
        SetPointSize(value, 8.25, true);
        *cell.target = value;
    }
}

void GlassBar::BuildDoubletPanel() {
    // Panel 0 holds the second glass. Panel 1 holds the caption and the power box at 1425 twips.
    // Both stay hidden until ShowDoubletPanel.
    Panel3D* dub0 = MakePanel(this, Indexed("pnldubGlassA", 0), 7650, 120, 2100, 315);
    Panel3D* dub1 = MakePanel(this, Indexed("pnldubGlassA", 1), 7650, 360, 2100, 315, QStringLiteral("Doublet Power:"),
                              Qt::AlignLeft | Qt::AlignVCenter);
    pnldubGlassA.Set(0, dub0);
    pnldubGlassA.Set(1, dub1);
    lblDubGlassA = MakeLabel(dub0, QStringLiteral("lblDubGlassA"), 45, 30, 2010, 255);
    lblDubGlassA->setAlignment(Qt::AlignCenter);
    txtDubGlassA = Place(new TextBox(dub1), QStringLiteral("txtDubGlassA"), 1425, 15, 635, 285);
    dub0->hide();
    dub1->hide();
}

void GlassBar::BuildTagPanel() {
    pnlTagGlass = MakePanel(this, QStringLiteral("pnlTagGlass"), 9810, 0, 2355, 705);
    for (int i = 0; i < 3; ++i) {
        // wide enough for the caption in our font
        auto* box = Place(new CheckBox3D(pnlTagGlass), Indexed("chkTagGlass", i), 240, 240.0 * i, 2100, 255);
        box->SetBackColor(0xE0E0E0);
        // Only slot 0 has a caption at build time. The others stay empty until SetTagCaption.
        if (i == 0) box->setText(QStringLiteral("Check to tag glass"));
        chkTagGlass.Set(i, box);
        Label* colour = MakeLabel(pnlTagGlass, Indexed("lblTagGlass", i), 15, 30 + 240.0 * i, 195, 195);
        // The captions are " 1", " 2" and " 3", from i + 1.
        colour->SetCaption(QStringLiteral(" %1").arg(i + 1));
        colour->SetBackColor(kTagColours[i]);
        lblTagGlass.Set(i, colour);
    }
}

void GlassBar::BindFields(DataControl& data) {
    auto bindLabel = [&data](const char* field, Label* label) {
        // Every time the field is delivered, its formatted text replaces the label's caption.
        data.BindField(field, [label](const FieldValue& v) { label->SetCaption(BoundFieldText(v)); });
    };
    bindLabel(col::GlassName, lblName);
    bindLabel(col::GlassCode, lblCode);
    bindLabel(col::Source, lblSupplier);
    // The old name is bound straight to its visible panel, with no hidden label between. Copying
    // the pointer keeps the lambda from capturing this.
    Panel3D* oldName = pnlOldName;
    data.BindField(col::SchottName, [oldName](const FieldValue& v) { oldName->SetCaption(BoundFieldText(v)); });
    bindLabel(col::nd, lblNd);
    bindLabel(col::ne, lblNe);
    bindLabel(col::Vd, lblVd);
    bindLabel(col::Ve, lblVe);
    bindLabel(col::nF_nC, lblNfNc);
    bindLabel(col::nFd_nCd, lblNf_Nc_);
}

void GlassBar::ShowBoundGlass() {
    // This reads the hidden labels, so it shows the new glass only after the data control has
    // delivered its fields.
    pnlNameCode->SetCaption(
        QString::fromStdString(NameCodeCaption(lblName->Caption().toStdString(), lblCode->Caption().toStdString())));
    pnlSupplier->SetCaption(QString::fromStdString(SupplierDisplayName(lblSupplier->Caption().toStdString())));
}

void GlassBar::SetStatusLine(const QString& text) { lblStatus->SetCaption(text); }

void GlassBar::ShowDoubletPanel(const QString& secondGlass, const QString& power) {
    lblDubGlassA->SetCaption(secondGlass);
    txtDubGlassA->SetText(power);
    pnldubGlassA(0)->setVisible(true);
    pnldubGlassA(1)->setVisible(true);
}

void GlassBar::HideDoubletPanel() {
    // The box is emptied so that DoubletPowerText returns nothing while the panel is hidden.
    txtDubGlassA->SetText(QString());
    pnldubGlassA(0)->setVisible(false);
    pnldubGlassA(1)->setVisible(false);
}

// isHidden looks at the panel's own flag, so the answer holds even while the bar itself is not on
// screen.
bool GlassBar::DoubletPanelShown() const { return !pnldubGlassA(0)->isHidden(); }

QString GlassBar::DoubletPowerText() const { return txtDubGlassA->Text(); }

void GlassBar::ShowDoubletPower(const QString& power) {
    txtDubGlassA->SetText(power);
    // The whole text is selected so that the next keystroke replaces it.
    SelectAllText(*txtDubGlassA);
}

void GlassBar::SelectDoubletPower() { SelectAllText(*txtDubGlassA); }

bool GlassBar::DoubletPowerEdited() const { return txtDubGlassA->isModified(); }

void GlassBar::DoubletPowerTaken() { txtDubGlassA->setModified(false); }

void GlassBar::SetTagCaption(int slot, const QString& caption) { chkTagGlass(slot)->setText(caption); }

void GlassBar::SetTagTicked(int slot, bool ticked) { chkTagGlass(slot)->SetValue(ticked); }

bool GlassBar::TagTicked(int slot) const { return chkTagGlass(slot)->Value(); }

void GlassBar::ShowTagColour(int slot) { lblTagGlass(slot)->show(); }

void GlassBar::PlaceLogoButton(double frameWidth) {
    const double pixel = TwipsPerPixelY();
    const double left = LogoLeft(frameWidth, ControlRect(comLogo).width, pixel);
    const bool doubletShown = DoubletPanelShown();
    // A change in the doublet panel's visibility alone is also enough to place the logo again,
    // even though only the left edge and the tag panel decide the place.
    if (left == m_logoMemoLeft && doubletShown == m_logoMemoVisible) return;
    const TwipsRect tag = ControlRect(pnlTagGlass);
    const LogoPlacement place = orv::PlaceLogo(left, tag.left, tag.width, pixel);
    if (place.visible) {
        const TwipsRect logo = ControlRect(comLogo);
        PlaceControl(comLogo, place.left, logo.top, logo.width, logo.height);
        comLogo->show();
    } else {
        // With no room, the logo is hidden. Its last geometry stays for when it shows again.
        comLogo->hide();
    }
    m_logoMemoLeft = left;
    m_logoMemoVisible = doubletShown;
}

QIcon GlassBar::LogoIcon() const { return comLogo->icon(); }

void GlassBar::SetLongestTexts(const QStringList& names, const QStringList& makers, const QStringList& oldNames) {
    // Values show as single-precision numbers: at most seven digits, a point and a sign.
    const QStringList number{QStringLiteral("-0.0000000")};
    const QString code = QStringLiteral("000000");
    QStringList nameCode, secondGlass, tagCaptions;
    for (const QString& n : names) {
        // These samples copy the formats the fit must make room for: " name", a line break and "
        // code" for the name panel, and "name: code" for the second glass. Six zeros stand for any
        // code.
        nameCode << QStringLiteral(" ") + n + QStringLiteral("\n ") + code;
        secondGlass << n + QStringLiteral(": ") + code;
    }
    // The widest maker in the tag boxes' font.
    QString maker;
    int widest = -1;
    // The maker is chosen by pixel width in the tag box's font, not by character count. With no
    // makers, the maker is empty.
    for (const QString& m : makers)
        if (const int w = chkTagGlass(0)->fontMetrics().horizontalAdvance(m); w > widest) {
            widest = w;
            maker = m;
        }
    for (const QString& n : names)
        tagCaptions << QString::fromStdString(TagSlotCaption(n.toStdString(), maker.toStdString()));
    orv::SetLongestTexts(pnlNameCode, nameCode);
    orv::SetLongestTexts(pnlSupplier, makers);
    orv::SetLongestTexts(pnlOldName, oldNames);
    for (Label* value : {lblNd, lblNe, lblVd, lblVe, lblNfNc, lblNf_Nc_}) orv::SetLongestTexts(value, number);
    orv::SetLongestTexts(lblDubGlassA, secondGlass);
    // Every power the range takes shows whole in its box.
    orv::SetLongestTexts(txtDubGlassA, {QString::fromStdString(WidestDoubletPowerText())});
    // All three boxes get the same list, so they all fit to the same width.
    for (int i = 0; i < 3; ++i) orv::SetLongestTexts(chkTagGlass(i), tagCaptions);
}

void GlassBar::AfterFit() {
    // The strip only ever grows here, so call this after the fit has sized the name panel.
    lblStatus->resize(std::max(lblStatus->width(), pnlNameCode->width()), lblStatus->height());
}

int GlassBar::ReachableRight() const {
    int right = 0;
    // Only the tag panel and the two doublet panels count, each with 60 twips to spare, converted
    // to pixels.
    for (QWidget* w : {static_cast<QWidget*>(pnlTagGlass), static_cast<QWidget*>(pnldubGlassA(0)),
                       static_cast<QWidget*>(pnldubGlassA(1))})
        right = std::max(right, RightEdge(w) + TwipsToPixelsX(60));
    return right;
}

void GlassBar::ApplyStyle(ColourValue, ColourValue a) {
    for (Panel3D* panel : {pnlSupplier, pnlOldName, pnlMainBar}) StylePanel(*panel, a, true, true);
    // The name panel is always styled black, whatever the accent. The back colour is not used at
    // all.
    StylePanel(*pnlNameCode, 0x000000, true, true);
    // The value labels are bound to the data control, which delivers a field again only when its
    // value changes: their captions are kept, so that they show the current glass at once.
    Label* values[6] = {lblNd, lblNe, lblVd, lblVe, lblNfNc, lblNf_Nc_};
    for (int i = 0; i < 6; ++i) {
        StylePanel(*pnl1(i), a, true, true);
        StyleLabel(*values[i], a, true, values[i]->Caption());
    }
    StylePanel(*pnldubGlassA(0), a, true, true);
    StyleLabel(*lblDubGlassA, a, true, QString());
    StylePanel(*pnldubGlassA(1), a, true, true);
    StylePanel(*pnlTagGlass, a, true, true);
    for (int i = 0; i < 3; ++i) StyleCheckBox(*chkTagGlass(i), a);
}

}  // namespace orv
