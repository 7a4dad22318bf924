// The status bar's controls in twips as designed, the read-out and the layout of its panels.
#include "shell/mainwindow/StatusBar.h"

#include <QToolButton>
#include <optional>
#include <utility>

#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/FieldValue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "shell/mainwindow/BarControls.h"
#include "shell/mainwindow/DataControlBar.h"
#include "shell/mainwindow/GlassCombo.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"
#include "views/style/HouseStyle.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

using namespace bars;

namespace {

// The house face, keeping the control's weight (set as its own, so that a bold panel around it
// does not make it bold).
void SetHouseFace(QWidget& w) {
    QFont f = w.font();
    f.setBold(f.bold());
    f.setFamily(QString::fromLatin1(kHouseFace));
    w.setFont(f);
}

}  // namespace

StatusBar::StatusBar(QWidget* parent, double width) : Panel3D(parent) {
    c.pnlStatus = this;
    SetUpPanel(this, QStringLiteral("pnlStatus"), 0, 0, width, 480);

    c.pnl = MakePanel(this, QStringLiteral("pnl"), 0, 30, 2025, 435);
    c.cmbCurrGlass = Place(new GlassCombo(c.pnl), QStringLiteral("cmbCurrGlass"), 75, 45, 1485, 315);
    c.comFind2 = MakeButton(c.pnl, QStringLiteral("comFind2"), 1560, 45, 375, 300, QStringLiteral("?"),
                            QStringLiteral("Load Quick Glass Finder"));

    c.pnlDataControl = MakePanel(this, QStringLiteral("pnlDataControl"), 1980, 30, 1815, 435);
    c.Data1 = Place(new DataControlBar(c.pnlDataControl), QStringLiteral("Data1"), 60, 30, 1695, 345);

    c.pnlGlassNos = MakePanel(this, QStringLiteral("pnlGlassNos"), 3795, 30, 1905, 435);
    c.cmbOtherGlass = Place(new GlassCombo(c.pnlGlassNos), QStringLiteral("cmbOtherGlass"), 60, 60, 1515, 315);
    c.spnOtherGlass = Place(new SpinButton(c.pnlGlassNos), QStringLiteral("spnOtherGlass"), 1590, 45, 255, 345);
    c.cmbOtherGlass->hide();
    c.spnOtherGlass->hide();

    BuildReadout();
    BuildToggles();

    c.lblID = MakeLabel(this, QStringLiteral("lblID"), 15330, 0, 100, 100);
    c.lblID->hide();

    connect(c.cmbCurrGlass, &ComboBox::Click, this, &StatusBar::GlassPicked);
    connect(c.lblID, &Label::Change, this, &StatusBar::GlassIdChanged);
    connect(c.cmbOtherGlass, &ComboBox::Click, this, &StatusBar::OtherGlassPicked);
    connect(c.spnOtherGlass, &SpinButton::SpinDown, this, &StatusBar::OtherGlassSpinDown);
    connect(c.spnOtherGlass, &SpinButton::SpinUp, this, &StatusBar::OtherGlassSpinUp);
    connect(c.comFind2, &QToolButton::clicked, this, [this] { emit ButtonClicked(BarButton::Find2); });
    connect(c.comColCode, &QToolButton::clicked, this, [this] { emit ButtonClicked(BarButton::ColourCode); });
    for (const auto& [index, button] : c.comToggle.Items())
        connect(button, &QToolButton::clicked, this, [this, index = index] { emit ToggleClicked(index); });
}

void StatusBar::BuildReadout() {
    c.pnlCurrX = MakePanel(this, QStringLiteral("pnlCurrX"), 5700, 105, 1815, 270, QStringLiteral("  X"),
                           Qt::AlignLeft | Qt::AlignVCenter);
    c.lblCurrX = MakeLabel(c.pnlCurrX, QStringLiteral("lblCurrX"), 600, 30, 1155, 210);
    c.lblCurrX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.pnlCurrY = MakePanel(this, QStringLiteral("pnlCurrY"), 7575, 105, 1815, 270, QStringLiteral("  Y"),
                           Qt::AlignLeft | Qt::AlignVCenter);
    c.lblCurrY = MakeLabel(c.pnlCurrY, QStringLiteral("lblCurrY"), 600, 30, 1155, 210);
    c.lblCurrY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c.pnlCurrGlass = MakePanel(this, QStringLiteral("pnlCurrGlass"), 9390, 30, 1845, 420);
}

void StatusBar::BuildToggles() {
    c.pnlToggle = MakePanel(this, QStringLiteral("pnlToggle"), 11700, 15, 3495, 480);
    c.pnlColCode = MakePanel(c.pnlToggle, QStringLiteral("pnlColCode"), 90, 90, 2085, 270,
                             QStringLiteral("Colour code"), Qt::AlignLeft | Qt::AlignVCenter);
    c.pnlColCode->setToolTip(QStringLiteral("colour scheme for plots"));
    c.lblColCode = MakeLabel(c.pnlColCode, QStringLiteral("lblColCode"), 1080, 30, 690, 210);
    c.comColCode = MakeButton(c.pnlColCode, QStringLiteral("comColCode"), 1785, 15, 285, 240, QStringLiteral("..."),
                              QStringLiteral("change colour code option for plots"));
    const char* toggleTips[3] = {"toggle dot size [small/large] on plots", "toggle [on/off] glass names on plots ",
                                 "toggle line thickness [thick/thin] on index/trans graphs"};
    const char* toggleText[3] = {"\xE2\x80\xA2", "Ab", "\xE2\x94\x81"};
    for (int i = 0; i < 3; ++i)
        c.comToggle.Set(i, MakeButton(c.pnlToggle, Indexed("comToggle", i), 2250 + 390.0 * i, 60, 375, 345,
                                      QString::fromUtf8(toggleText[i]), QString::fromLatin1(toggleTips[i])));
}

DataControl& StatusBar::Data() { return c.Data1->Control(); }

void StatusBar::SetPosition(const QString& caption) { c.Data1->SetCaption(caption); }

void StatusBar::BindFields(DataControl& data) {
    Label* id = c.lblID;
    data.BindField(col::GlassID, [id](const FieldValue& v) { id->SetCaption(BoundFieldText(v)); });
}

QString StatusBar::GlassIdText() const { return c.lblID->Caption(); }

void StatusBar::SetGlassCount(const QString& caption) { c.pnlGlassNos->SetCaption(caption); }

std::int32_t StatusBar::PickedGlassId() const { return c.cmbCurrGlass->ItemData(c.cmbCurrGlass->ListIndex()); }

void StatusBar::SelectGlassEntry(int index) { c.cmbCurrGlass->SetListIndex(index); }

GlassComboList& StatusBar::GlassList() { return *c.cmbCurrGlass; }

std::int32_t StatusBar::PickedOtherGlassId() const { return c.cmbOtherGlass->ItemData(c.cmbOtherGlass->ListIndex()); }

bool StatusBar::SelectOtherGlassEntry(std::int32_t glassId) {
    for (int i = 0; i < c.cmbOtherGlass->ListCount(); ++i) {
        if (c.cmbOtherGlass->ItemData(i) == glassId) {
            c.cmbOtherGlass->SetListIndex(i);
            return true;
        }
    }
    return false;
}

void StatusBar::StepOtherGlass(int step) {
    const int index = c.cmbOtherGlass->ListIndex() + step;
    if (index >= 0 && index < c.cmbOtherGlass->ListCount()) c.cmbOtherGlass->SetListIndex(index);
}

GlassComboList& StatusBar::OtherGlassList() { return *c.cmbOtherGlass; }

void StatusBar::ShowOtherGlassControls(bool shown) {
    c.cmbOtherGlass->setVisible(shown);
    c.spnOtherGlass->setVisible(shown);
}

void StatusBar::ShowReadout(const QString& first, const QString& second) {
    c.lblCurrX->SetCaption(first);
    c.lblCurrY->SetCaption(second);
}

void StatusBar::ShowReadoutNames(const QString& firstName, const QString& secondName) {
    if (c.pnlCurrX->Caption() == firstName && c.pnlCurrY->Caption() == secondName) return;
    c.pnlCurrX->SetCaption(firstName);
    c.pnlCurrY->SetCaption(secondName);
    FitReadoutLabels();
}

QString StatusBar::ReadoutSecondName() const { return c.pnlCurrY->Caption(); }

void StatusBar::SetHoverGlass(const QString& text) { c.pnlCurrGlass->SetCaption(text); }

void StatusBar::FitReadoutLabels() {
    const int designedLeft = TwipsToPixelsX(600);
    // The value runs to the panel's designed right margin, also where the font made the panel wider.
    const int rightMargin = TwipsToPixelsX(1815 - (600 + 1155));
    for (auto [panel, value] : {std::pair<Panel3D*, Label*>{c.pnlCurrX, c.lblCurrX}, {c.pnlCurrY, c.lblCurrY}}) {
        const QFontMetrics fm(panel->font());
        const int captionRight = panel->CaptionRect().left() + fm.horizontalAdvance(panel->Caption()) + 2;
        const int right = std::max(value->x() + value->width(), panel->width() - rightMargin);
        const int left = std::min(std::max(designedLeft, captionRight), right - 1);
        if (left != value->x()) value->setGeometry(left, value->y(), right - left, value->height());
    }
}

void StatusBar::LayOut(double frameWidth, bool maximised) {
    const double pixel = TwipsPerPixelY();
    const TwipsRect combo = ControlRect(c.cmbCurrGlass);
    const TwipsRect find = ControlRect(c.comFind2);
    PlaceControl(c.comFind2, combo.left + combo.width + 2 * pixel, combo.top + 2 * pixel, find.width, find.height);

    const TwipsRect toggle = ControlRect(c.pnlToggle);
    const std::optional<double> x = ToggleLeft(frameWidth, toggle.width, maximised, ControlRect(c.pnlCurrGlass).left);
    if (x) {
        PlaceControl(c.pnlToggle, *x, toggle.top, toggle.width, toggle.height);
        c.pnlToggle->show();
    } else {
        c.pnlToggle->hide();
    }
}

void StatusBar::SetButtonEnabled(BarButton button, bool enabled) {
    if (button == BarButton::Find2) c.comFind2->setEnabled(enabled);
    if (button == BarButton::ColourCode) c.comColCode->setEnabled(enabled);
}

void StatusBar::SetLongestTexts(const QStringList& names, const QString& glassCount, const QString& lastPosition) {
    orv::SetLongestTexts(c.cmbCurrGlass, names);
    orv::SetLongestTexts(c.cmbOtherGlass, names);
    orv::SetLongestTexts(c.pnlGlassNos, {glassCount});
    orv::SetLongestTexts(c.Data1, {lastPosition});
    // A read-out panel holds its widest name (the second derivative's) beside the widest value.
    for (Panel3D* panel : {c.pnlCurrX, c.pnlCurrY})
        orv::SetLongestTexts(panel, {QStringLiteral("  d2n/dw2  -0.12345")});
}

int StatusBar::ReachableRight() const {
    const int margin = TwipsToPixelsX(190);
    return RightEdge(c.pnlCurrGlass) + c.pnlToggle->width() + margin;
}

void StatusBar::ApplyStyle(ColourValue b, ColourValue a) {
    c.Data1->SetBackColor(b);
    SetHouseFace(*c.Data1);
    SetHouseFace(*c.cmbCurrGlass);
    {
        QPalette p = c.cmbCurrGlass->palette();
        p.setColor(QPalette::Base, ToQColor(b));
        p.setColor(QPalette::Button, ToQColor(b));
        c.cmbCurrGlass->setPalette(p);
    }
    StylePanel(*this, a, false, true);
    StylePanel(*c.pnl, a, true, true);
    StylePanel(*c.pnlDataControl, a, true, true);
    StylePanel(*c.pnlGlassNos, a, false, true);
    StylePanel(*c.pnlCurrX, b, true, true);
    StyleLabel(*c.lblCurrX, b, true, QString());
    StylePanel(*c.pnlCurrY, b, true, true);
    StyleLabel(*c.lblCurrY, b, true, QString());
    StylePanel(*c.pnlCurrGlass, a, true, true);
    StylePanel(*c.pnlToggle, a, false, false);
    StylePanel(*c.pnlColCode, b, false, false);
    StyleLabel(*c.lblColCode, b, false, QString());
    c.lblColCode->raise();
}

}  // namespace orv
