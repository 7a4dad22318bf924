// The toolbar's buttons, left to right as designed, and their state.
#include "shell/mainwindow/ToolBar.h"

#include <QFont>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Screen.h"
#include "shell/mainwindow/BarControls.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

using C = ToolBarParts;

// The plain command buttons that no menu window stands for: after the Search menu's buttons the
// first two, after the View menu's the last.
struct CommandButtonSpec {
    // Pointer to the ToolBarParts member that receives the new button; the constructor assigns it
    // through this->*command.
    QToolButton* C::*command;
    const char* name;
    const char* text;
    const char* tip;
};

// Made in this order, right after the Search menu's row buttons.
const CommandButtonSpec kCommandButtons[] = {
    {&C::comDoublet, "comDoublet", "Dbl", "Load Doublet Maker Tool"},
    {&C::comWavLen, "comWavLen", "\xCE\xBB", "Load Wavelength Selector"},
};
// Made after the View menu's row buttons; its tooltip stays empty.
const CommandButtonSpec kPrintButton = {&C::comPrint, "comPrint", "Prn", ""};

// The buttons are designed 375 twips wide and 390 apart, with a wider gap between the groups.
constexpr double kFirstLeft = 60, kStep = 390, kGroupGap = 60;

// The offered rows of a menu in the order of their items.
std::vector<const MenuWindow*> RowsOf(const std::vector<MenuWindow>& rows, ViewMenuKind menu) {
    // Holds pointers into rows, so the result is valid only while the caller's vector lives
    // unchanged.
    std::vector<const MenuWindow*> of;
    // Only rows of this menu that have button text get a button; a row with empty text is left out
    // even when it names a button.
    for (const MenuWindow& row : rows)
        if (row.place.menu == menu && !row.entry.buttonText.empty()) of.push_back(&row);
    // stable_sort keeps the offer order of rows that share an index.
    std::stable_sort(of.begin(), of.end(),
                     [](const MenuWindow* a, const MenuWindow* b) { return a->place.index < b->place.index; });
    return of;
}

// The ribbon buttons' arrays (the Search menu's and the plot colour item's rows have plain buttons
// or none).
const char* ArrayName(ViewMenu menu) {
    // Table and Graph have arrays of their own; every other menu falls through to "grpView".
    switch (menu) {
        case ViewMenu::Table: return "grpTable";
        case ViewMenu::Graph: return "grpGraph";
        case ViewMenu::View:
        case ViewMenu::Search:
        case ViewMenu::PlotColours: break;
    }
    return "grpView";
}

}  // namespace

// Buttons are placed left to right in the order they are made, so the calls below set the layout:
// Table rows, a gap, Graph rows, a gap, Search rows, Doublet and WavLen, View rows, then Print.
ToolBar::ToolBar(QWidget* parent, double width, const std::vector<MenuWindow>& rows) : Panel3D(parent) {
    pnlToolBar = this;
    // The panel is 405 twips high, which leaves room for the 345-twip buttons placed 30 down.
    bars::SetUpPanel(this, QStringLiteral("pnlToolBar"), 0, 0, width, 405);
    QFont small = window()->font();
    small.setPointSizeF(6.75);
    // Running x position shared by every placed button; place() advances it by 390, so the second
    // button sits at 450 and the third at 840.
    double left = kFirstLeft;
    auto place = [&](QToolButton* button, const std::string& text, const std::string& tip, bool shown) {
        PlaceControl(button, left, 30, 375, 345);
        button->setText(QString::fromStdString(text));
        button->setToolTip(QString::fromStdString(tip));
        button->setFont(small);
        button->setFocusPolicy(Qt::NoFocus);
        button->setVisible(shown);
        // Hidden buttons still take their slot, so showing one later never shifts its neighbours.
        left += kStep;
    };
    auto command = [&](const CommandButtonSpec& spec) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(spec.name));
        // Stores the button in the member named by the spec, where Button() later finds it.
        this->*spec.command = button;
        place(button, spec.text, spec.tip, true);
    };
    // A menu window's button: a ribbon button of its menu's array, or a plain button of its name.
    auto addRowButtons = [&](ViewMenu menu) {
        for (const MenuWindow* row : RowsOf(rows, menu)) {
            const int index = row->place.index;
            QToolButton* button = nullptr;
            // A row with no button name gets a ribbon button in its menu's array, keyed by the
            // item index; a named row gets a plain QToolButton.
            if (row->entry.buttonName.empty()) {
                auto* ribbon = new RibbonButton(this);
                ribbon->setObjectName(bars::Indexed(ArrayName(menu), index));
                RibbonArray(menu).Set(index, ribbon);
                connect(ribbon, &RibbonButton::Click, this,
                        [this, menu, index](bool) { emit RibbonClicked(menu, index); });
                button = ribbon;
            } else {
                button = new QToolButton(this);
                button->setObjectName(QString::fromStdString(row->entry.buttonName));
                // Two rows with the same name leave only the later button in the map, though both
                // stay on the bar.
                rowButtons[row->entry.buttonName] = button;
                connect(button, &QToolButton::clicked, this, [this, menu, index] { emit RibbonClicked(menu, index); });
            }
            place(button, row->entry.buttonText, row->entry.buttonTip, row->entry.buttonShown);
        }
    };
    addRowButtons(ViewMenuKind::Table);
    // With two Table buttons left is 60 + 2×390 = 840 here, so the first Graph button starts at
    // 900.
    left += kGroupGap;
    addRowButtons(ViewMenuKind::Graph);
    left += kGroupGap;
    addRowButtons(ViewMenuKind::Search);
    for (const CommandButtonSpec& spec : kCommandButtons) command(spec);
    addRowButtons(ViewMenuKind::View);
    command(kPrintButton);
    // Connected only after every command button exists, since Button() returns these members and
    // they are null before command() runs.
    for (BarButton b : {BarButton::Doublet, BarButton::WavLen, BarButton::Print})
        connect(Button(b), &QToolButton::clicked, this, [this, b] { emit ButtonClicked(b); });
}

// Any menu other than Table or Graph maps to grpView, matching ArrayName.
ControlArray<RibbonButton>& ToolBar::RibbonArray(ViewMenu menu) {
    return menu == ViewMenu::Table ? grpTable : menu == ViewMenu::Graph ? grpGraph : grpView;
}

RibbonButton* ToolBar::Ribbon(ViewMenu menu, int index) const {
    // RibbonArray is non-const only because it returns a mutable reference; this lookup just reads
    // it.
    const ControlArray<RibbonButton>& ribbons = const_cast<ToolBar*>(this)->RibbonArray(menu);
    // Returns null for an index the array never received, so callers can pass any item index.
    return ribbons.Exists(index) ? ribbons(index) : nullptr;
}

QToolButton* ToolBar::Button(BarButton button) const {
    switch (button) {
        case BarButton::Doublet: return comDoublet;
        case BarButton::WavLen: return comWavLen;
        case BarButton::Print: return comPrint;
        // Any other BarButton gives null, and SetButtonEnabled then does nothing.
        default: return nullptr;
    }
}

bool ToolBar::HasRibbon(ViewMenu menu, int index) const { return Ribbon(menu, index) != nullptr; }

bool ToolBar::RibbonPressed(ViewMenu menu, int index) const {
    RibbonButton* ribbon = Ribbon(menu, index);
    return ribbon && ribbon->Value();
}

void ToolBar::SetRibbonPressed(ViewMenu menu, int index, bool pressed) {
    // Items without a ribbon button are ignored, as in the other setters.
    if (RibbonButton* ribbon = Ribbon(menu, index)) ribbon->SetValue(pressed);
}

void ToolBar::SetRibbonEnabled(ViewMenu menu, int index, bool enabled) {
    if (RibbonButton* ribbon = Ribbon(menu, index)) ribbon->setEnabled(enabled);
}

void ToolBar::SetRibbonShown(ViewMenu menu, int index, bool shown) {
    if (RibbonButton* ribbon = Ribbon(menu, index)) ribbon->setVisible(shown);
}

void ToolBar::SetButtonEnabled(BarButton button, bool enabled) {
    if (QToolButton* b = Button(button)) b->setEnabled(enabled);
}

// Scans direct children only; returns 0 when no tool button is shown.
int ToolBar::ReachableRight() const {
    int right = 0;
    for (QObject* o : children())
        if (auto* button = qobject_cast<QToolButton*>(o); button && !button->isHidden())
            right = std::max(right, bars::RightEdge(button) + TwipsToPixelsX(60));
    return right;
}

void ToolBar::ApplyStyle(ColourValue accent) { StylePanel(*this, accent, true, true); }

}  // namespace orv
