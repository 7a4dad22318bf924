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
    // Setting the weight to the value it already has still marks it as set on this font, which is
    // what stops the parent's bold from reaching the widget.
    QFont f = w.font();
    f.setBold(f.bold());
    f.setFamily(QString::fromLatin1(kHouseFace));
    w.setFont(f);
}

}  // namespace

StatusBar::StatusBar(QWidget* parent, double width) : Panel3D(parent) {
    pnlStatus = this;
    // The bar is 480 twips high and as wide as the caller asks. Its panels run left to right in
    // designed twips: combo 0, data control 1980, counts 3795, read-outs 5700 and 7575, hover
    // glass 9390, toggles 11700.
    SetUpPanel(this, QStringLiteral("pnlStatus"), 0, 0, width, 480);

    pnl = MakePanel(this, QStringLiteral("pnl"), 0, 30, 2025, 435);
    cmbCurrGlass = Place(new GlassCombo(pnl), QStringLiteral("cmbCurrGlass"), 75, 45, 1485, 315);
    comFind2 = MakeButton(pnl, QStringLiteral("comFind2"), 1560, 45, 375, 300, QStringLiteral("?"),
                          QStringLiteral("Load Quick Glass Finder"));

    pnlDataControl = MakePanel(this, QStringLiteral("pnlDataControl"), 1980, 30, 1815, 435);
    Data1 = Place(new DataControlBar(pnlDataControl), QStringLiteral("Data1"), 60, 30, 1695, 345);

    pnlGlassNos = MakePanel(this, QStringLiteral("pnlGlassNos"), 3795, 30, 1905, 435);
    cmbOtherGlass = Place(new GlassCombo(pnlGlassNos), QStringLiteral("cmbOtherGlass"), 60, 60, 1515, 315);
    spnOtherGlass = Place(new SpinButton(pnlGlassNos), QStringLiteral("spnOtherGlass"), 1590, 45, 255, 345);
    // The second glass's combo box and spin button stay hidden until ShowOtherGlassControls shows
    // them.
    cmbOtherGlass->hide();
    spnOtherGlass->hide();

    BuildReadout();
    BuildToggles();

    // lblID sits past the toggle panel and is hidden; it only carries the GlassID that BindFields
    // writes into its caption.
    lblID = MakeLabel(this, QStringLiteral("lblID"), 15330, 0, 100, 100);
    lblID->hide();

    connect(cmbCurrGlass, &ComboBox::Click, this, &StatusBar::GlassPicked);
    // The bound GlassID reaches the rest of the window through this Change connection.
    connect(lblID, &Label::Change, this, &StatusBar::GlassIdChanged);
    connect(cmbOtherGlass, &ComboBox::Click, this, &StatusBar::OtherGlassPicked);
    connect(spnOtherGlass, &SpinButton::SpinDown, this, &StatusBar::OtherGlassSpinDown);
    connect(spnOtherGlass, &SpinButton::SpinUp, this, &StatusBar::OtherGlassSpinUp);
    connect(comFind2, &QToolButton::clicked, this, [this] { emit ButtonClicked(BarButton::Find2); });
    connect(comColCode, &QToolButton::clicked, this, [this] { emit ButtonClicked(BarButton::ColourCode); });
    // The index is copied with an init-capture because C++17 cannot capture a structured binding
    // by name. Each lambda keeps its own copy, so toggle 2 emits ToggleClicked(2).
    for (const auto& [index, button] : comToggle.Items())
        connect(button, &QToolButton::clicked, this, [this, index = index] { emit ToggleClicked(index); });
}

void StatusBar::BuildReadout() {
    pnlCurrX = MakePanel(this, QStringLiteral("pnlCurrX"), 5700, 105, 1815, 270, QStringLiteral("  X"),
                         Qt::AlignLeft | Qt::AlignVCenter);
    // The value label starts 600 twips in, leaving room for the caption, and ends at 1755, 60
    // twips short of the panel's edge. FitReadoutLabels relies on these numbers.
    lblCurrX = MakeLabel(pnlCurrX, QStringLiteral("lblCurrX"), 600, 30, 1155, 210);
    lblCurrX->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlCurrY = MakePanel(this, QStringLiteral("pnlCurrY"), 7575, 105, 1815, 270, QStringLiteral("  Y"),
                         Qt::AlignLeft | Qt::AlignVCenter);
    lblCurrY = MakeLabel(pnlCurrY, QStringLiteral("lblCurrY"), 600, 30, 1155, 210);
    lblCurrY->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlCurrGlass = MakePanel(this, QStringLiteral("pnlCurrGlass"), 9390, 30, 1845, 420);
}

void StatusBar::BuildToggles() {
    pnlToggle = MakePanel(this, QStringLiteral("pnlToggle"), 11700, 15, 3495, 480);
    pnlColCode = MakePanel(pnlToggle, QStringLiteral("pnlColCode"), 90, 90, 2085, 270, QStringLiteral("Colour code"),
                           Qt::AlignLeft | Qt::AlignVCenter);
    pnlColCode->setToolTip(QStringLiteral("colour scheme for plots"));
    lblColCode = MakeLabel(pnlColCode, QStringLiteral("lblColCode"), 1080, 30, 690, 210);
    comColCode = MakeButton(pnlColCode, QStringLiteral("comColCode"), 1785, 15, 285, 240, QStringLiteral("..."),
                            QStringLiteral("change colour code option for plots"));
    const char* toggleTips[3] = {"toggle dot size [small/large] on plots", "toggle [on/off] glass names on plots ",
                                 "toggle line thickness [thick/thin] on index/trans graphs"};
    const char* toggleText[3] = {"\xE2\x80\xA2", "Ab", "\xE2\x94\x81"};
    // The buttons sit at 2250, 2640 and 3030 twips, each 375 wide with 15-twip gaps, so the last
    // ends at 3405 inside the 3495-twip panel. Their texts are UTF-8 bytes and their tips Latin-1,
    // hence the two conversions.
    for (int i = 0; i < 3; ++i)
        comToggle.Set(i, MakeButton(pnlToggle, Indexed("comToggle", i), 2250 + 390.0 * i, 60, 375, 345,
                                    QString::fromUtf8(toggleText[i]), QString::fromLatin1(toggleTips[i])));
}

DataControl& StatusBar::Data() { return Data1->Control(); }

void StatusBar::SetPosition(const QString& caption) { Data1->SetCaption(caption); }

void StatusBar::BindFields(DataControl& data) {
    Label* id = lblID;
    // The lambda holds the label pointer rather than the bar. On each callback it writes the
    // formatted field value into lblID's caption.
    data.BindField(col::GlassID, [id](const FieldValue& v) { id->SetCaption(BoundFieldText(v)); });
}

QString StatusBar::GlassIdText() const { return lblID->Caption(); }

void StatusBar::SetGlassCount(const QString& caption) { pnlGlassNos->SetCaption(caption); }

// Each entry's item data holds the GlassID, so the data of the selected row is the picked glass's
// id.
std::int32_t StatusBar::PickedGlassId() const { return cmbCurrGlass->ItemData(cmbCurrGlass->ListIndex()); }

void StatusBar::SelectGlassEntry(int index) { cmbCurrGlass->SetListIndex(index); }

GlassComboList& StatusBar::GlassList() { return *cmbCurrGlass; }

std::int32_t StatusBar::PickedOtherGlassId() const { return cmbOtherGlass->ItemData(cmbOtherGlass->ListIndex()); }

bool StatusBar::SelectOtherGlassEntry(std::int32_t glassId) {
    // This is a linear scan. The first entry with that GlassID is selected; when none matches, the
    // selection stays as it was.
    for (int i = 0; i < cmbOtherGlass->ListCount(); ++i) {
        if (cmbOtherGlass->ItemData(i) == glassId) {
            cmbOtherGlass->SetListIndex(i);
            return true;
        }
    }
    return false;
}

void StatusBar::StepOtherGlass(int step) {
    // Example: at index 0, a step of -1 gives -1 and nothing changes. With 5 entries at index 4, a
    // step of +1 gives 5 and nothing changes.
    const int index = cmbOtherGlass->ListIndex() + step;
    if (index >= 0 && index < cmbOtherGlass->ListCount()) cmbOtherGlass->SetListIndex(index);
}

GlassComboList& StatusBar::OtherGlassList() { return *cmbOtherGlass; }

void StatusBar::ShowOtherGlassControls(bool shown) {
    cmbOtherGlass->setVisible(shown);
    spnOtherGlass->setVisible(shown);
}

void StatusBar::ShowReadout(const QString& first, const QString& second) {
    lblCurrX->SetCaption(first);
    lblCurrY->SetCaption(second);
}

void StatusBar::ShowReadoutNames(const QString& firstName, const QString& secondName) {
    // Nothing is done only when both names already match. If either differs, both captions are
    // rewritten and the value labels are refitted to the new caption widths.
    if (pnlCurrX->Caption() == firstName && pnlCurrY->Caption() == secondName) return;
    pnlCurrX->SetCaption(firstName);
    pnlCurrY->SetCaption(secondName);
    FitReadoutLabels();
}

QString StatusBar::ReadoutSecondName() const { return pnlCurrY->Caption(); }

void StatusBar::SetHoverGlass(const QString& text) { pnlCurrGlass->SetCaption(text); }

void StatusBar::FitReadoutLabels() {
    const int designedLeft = TwipsToPixelsX(600);
    // The value runs to the panel's designed right margin, also where the font made the panel wider.
    const int rightMargin = TwipsToPixelsX(1815 - (600 + 1155));
    for (auto [panel, value] : {std::pair<Panel3D*, Label*>{pnlCurrX, lblCurrX}, {pnlCurrY, lblCurrY}}) {
        const QFontMetrics fm(panel->font());
        // This is the caption's right end in pixels, plus a 2-pixel gap.
        const int captionRight = panel->CaptionRect().left() + fm.horizontalAdvance(panel->Caption()) + 2;
        // The right edge is never pulled left. It is the label's current right edge or the panel's
        // width less the margin, whichever lies further right.
        const int right = std::max(value->x() + value->width(), panel->width() - rightMargin);
        // The left edge is the caption's end or the designed 600 twips, whichever lies further
        // right, but at least one pixel left of the right edge so the width stays positive.
        // Example at 15 twips per pixel: the designed left is 40 px and the margin 4 px. A 140-px
        // panel with its caption ending at 70 and the label at 40 to 117 gives right 136, left 70
        // and width 66.
        const int left = std::min(std::max(designedLeft, captionRight), right - 1);
        // The geometry is rewritten only when the left edge moves.
        if (left != value->x()) value->setGeometry(left, value->y(), right - left, value->height());
    }
}

void StatusBar::LayOut(double frameWidth, bool maximised) {
    const double pixel = TwipsPerPixelY();
    const TwipsRect combo = ControlRect(cmbCurrGlass);
    const TwipsRect find = ControlRect(comFind2);
    // The button goes two pixels right of the combo's right edge and two pixels below its top.
    // With the combo at 75 + 1485 twips and 15 twips per pixel, that is left 1590 and top 75.
    PlaceControl(comFind2, combo.left + combo.width + 2 * pixel, combo.top + 2 * pixel, find.width, find.height);

    const TwipsRect toggle = ControlRect(pnlToggle);
    // ToggleLeft decides from the frame width, the panel's width, the maximised state and the
    // hover-glass panel's left. No value hides the panel; a value moves it to that left at its own
    // top.
    const std::optional<double> x = ToggleLeft(frameWidth, toggle.width, maximised, ControlRect(pnlCurrGlass).left);
    if (x) {
        PlaceControl(pnlToggle, *x, toggle.top, toggle.width, toggle.height);
        pnlToggle->show();
    } else {
        pnlToggle->hide();
    }
}

void StatusBar::SetButtonEnabled(BarButton button, bool enabled) {
    // Any other button value changes nothing.
    if (button == BarButton::Find2) comFind2->setEnabled(enabled);
    if (button == BarButton::ColourCode) comColCode->setEnabled(enabled);
}

void StatusBar::SetLongestTexts(const QStringList& names, const QString& glassCount, const QString& lastPosition) {
    // The qualified name reaches the namespace function; unqualified, the member SetLongestTexts
    // would hide it.
    orv::SetLongestTexts(cmbCurrGlass, names);
    orv::SetLongestTexts(cmbOtherGlass, names);
    orv::SetLongestTexts(pnlGlassNos, {glassCount});
    orv::SetLongestTexts(Data1, {lastPosition});
    // A read-out panel holds its widest name (the second derivative's) beside the widest value.
    for (Panel3D* panel : {pnlCurrX, pnlCurrY}) orv::SetLongestTexts(panel, {QStringLiteral("  d2n/dw2  -0.12345")});
}

int StatusBar::ReachableRight() const {
    const int margin = TwipsToPixelsX(190);
    // The result is in pixels: the hover-glass panel's right edge, plus the toggle panel's width,
    // plus a 190-twip margin.
    return RightEdge(pnlCurrGlass) + pnlToggle->width() + margin;
}

void StatusBar::ApplyStyle(ColourValue b, ColourValue a) {
    // b is the back colour and a the accent, following the header's parameter names.
    Data1->SetBackColor(b);
    SetHouseFace(*Data1);
    SetHouseFace(*cmbCurrGlass);
    {
        // The combo's field and drop button take the back colour through its palette.
        QPalette p = cmbCurrGlass->palette();
        p.setColor(QPalette::Base, ToQColor(b));
        p.setColor(QPalette::Button, ToQColor(b));
        cmbCurrGlass->setPalette(p);
    }
    StylePanel(*this, a, false, true);
    StylePanel(*pnl, a, true, true);
    StylePanel(*pnlDataControl, a, true, true);
    StylePanel(*pnlGlassNos, a, false, true);
    StylePanel(*pnlCurrX, b, true, true);
    StyleLabel(*lblCurrX, b, true, QString());
    StylePanel(*pnlCurrY, b, true, true);
    StyleLabel(*lblCurrY, b, true, QString());
    StylePanel(*pnlCurrGlass, a, true, true);
    StylePanel(*pnlToggle, a, false, false);
    StylePanel(*pnlColCode, b, false, false);
    StyleLabel(*lblColCode, b, false, QString());
    // This puts the label above its siblings in the colour-code panel's stacking order.
    lblColCode->raise();
}

}  // namespace orv
