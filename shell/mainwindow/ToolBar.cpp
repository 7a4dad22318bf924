// The toolbar's buttons, left to right as designed, and their state.
#include "shell/mainwindow/ToolBar.h"

#include <QFont>
#include <QToolButton>
#include <algorithm>

#include "platform/ui/Screen.h"
#include "shell/mainwindow/BarControls.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

using C = ToolBar::Controls;

// A toolbar button: a ribbon button of a menu's array (standing for the item of the same index),
// or a plain command button.
struct ToolButtonSpec {
    double left;
    ControlArray<RibbonButton> C::*ribbons;
    int index;
    QToolButton* C::*command;
    const char* name;
    const char* text;
    const char* tip;
    bool visible;
};

const ToolButtonSpec kButtons[] = {
    {60, &C::grpTable, tableitem::RefractiveIndices, nullptr, nullptr, "n", "Refractive index table ", true},
    {450, &C::grpTable, tableitem::IndicesWaveband, nullptr, nullptr, "nVP", "Index, V & P values [current waveband]", true},
    {840, &C::grpTable, tableitem::DispersionConstants, nullptr, nullptr, "DC", "Dispersion constants table", true},
    {1230, &C::grpTable, tableitem::PartialDispersion, nullptr, nullptr, "P", "Relative partial dispersion table", true},
    {1620, &C::grpTable, tableitem::Transmittance, nullptr, nullptr, "Ti", "Internal transmittance table", true},
    {2010, &C::grpTable, tableitem::TemperatureCoefficients, nullptr, nullptr, "dn/dT", "Refractive index temp. Coeffs table", true},
    {2400, &C::grpTable, tableitem::OtherProperties, nullptr, nullptr, "CMT", "Chemical/Mechanical/Thermal properties table", true},
    {2790, &C::grpTable, tableitem::Selection, nullptr, nullptr, "Sel", "Current glasses table", true},
    {3180, &C::grpTable, tableitem::IndexDataSelection, nullptr, nullptr, "Cat",
     "Index data for selected glasses [mini catalog] at current waveband", true},
    {3570, &C::grpTable, tableitem::Calculator, nullptr, nullptr, "Calc", "Index/transmission calculator", true},
    {3960, nullptr, 0, &C::comOldGlass, "comOldGlass", "Obs", "Load obsolete glass list form", true},
    {4350, &C::grpTable, tableitem::MeltPredictor, nullptr, nullptr, "Melt", "melt data calculator", true},
    {4740, nullptr, 0, &C::comEcoGlass, "comEcoGlass", "Eco", "Load glass comparison form", true},
    {5190, &C::grpGraph, graphitem::RefractiveIndex, nullptr, nullptr, "n\xCE\xBB", "Refractive index graph", true},
    {5580, &C::grpGraph, graphitem::FirstDerivative, nullptr, nullptr, "n'", "refractive index (1st deriv) graph", true},
    {5970, &C::grpGraph, graphitem::SecondDerivative, nullptr, nullptr, "n''", "refractive index (2nd deriv) graph", true},
    {6360, &C::grpGraph, graphitem::InternalTransmittance, nullptr, nullptr, "Ti\xCE\xBB", "Internal transmittance graph", true},
    {6750, &C::grpGraph, graphitem::TotalTransmission, nullptr, nullptr, "Tt\xCE\xBB", "Total transmittance graph", true},
    {7140, &C::grpGraph, graphitem::NdVd, nullptr, nullptr, "nV", "Nd:Vd plot", true},
    {7530, &C::grpGraph, graphitem::PCsVd, nullptr, nullptr, "PCs", "PCs:Vd plot", true},
    {7920, &C::grpGraph, graphitem::PdCVd, nullptr, nullptr, "PdC", "PdC:Vd plot", true},
    {8310, &C::grpGraph, graphitem::PFdVd, nullptr, nullptr, "PFd", "PFd:Vd plot", true},
    {8700, &C::grpGraph, graphitem::PgFVd, nullptr, nullptr, "PgF", "PgF:Vd plot", true},
    {9090, &C::grpGraph, graphitem::NdDensity, nullptr, nullptr, "n\xCF\x81", "Nd:Density plot", true},
    {9480, &C::grpGraph, graphitem::CustomPlot, nullptr, nullptr, "Cu", "Custom plot", false},
    {9870, &C::grpGraph, graphitem::DoubletGraph, nullptr, nullptr, "Df", "Doublet Focal Length graph", false},
    {10320, nullptr, 0, &C::comSearch, "comSearch", "Sel", "Load Glasses Selector", true},
    {10710, nullptr, 0, &C::comFind, "comFind", "?", "Load Quick Glass Finder", true},
    {11100, nullptr, 0, &C::comDoublet, "comDoublet", "Dbl", "Load Doublet Maker Tool", true},
    {11490, nullptr, 0, &C::comWavLen, "comWavLen", "\xCE\xBB", "Load Wavelength Selector", true},
    {11880, &C::grpView, viewitem::HistoryLog, nullptr, nullptr, "Hist", "History log", true},
    {12270, nullptr, 0, &C::comPrint, "comPrint", "Prn", "", true},
};

ViewMenu MenuOf(ControlArray<RibbonButton> C::*ribbons) {
    return ribbons == &C::grpTable ? ViewMenu::Table : ribbons == &C::grpGraph ? ViewMenu::Graph : ViewMenu::View;
}

const char* ArrayName(ViewMenu menu) {
    switch (menu) {
        case ViewMenu::Table: return "grpTable";
        case ViewMenu::Graph: return "grpGraph";
        case ViewMenu::View: break;
    }
    return "grpView";
}

}  // namespace

ToolBar::ToolBar(QWidget* parent, double width) : Panel3D(parent) {
    c.pnlToolBar = this;
    bars::SetUpPanel(this, QStringLiteral("pnlToolBar"), 0, 0, width, 405);
    QFont small = window()->font();
    small.setPointSizeF(6.75);
    for (const ToolButtonSpec& spec : kButtons) {
        QToolButton* button = nullptr;
        if (spec.ribbons) {
            const ViewMenu menu = MenuOf(spec.ribbons);
            auto* ribbon = new RibbonButton(this);
            ribbon->setObjectName(bars::Indexed(ArrayName(menu), spec.index));
            (c.*spec.ribbons).Set(spec.index, ribbon);
            connect(ribbon, &RibbonButton::Click, this, [this, menu, index = spec.index](bool) {
                emit RibbonClicked(menu, index);
            });
            button = ribbon;
        } else {
            button = new QToolButton(this);
            button->setObjectName(QString::fromLatin1(spec.name));
            c.*spec.command = button;
        }
        PlaceControl(button, spec.left, 30, 375, 345);
        button->setText(QString::fromUtf8(spec.text));
        button->setToolTip(QString::fromUtf8(spec.tip));
        button->setFont(small);
        button->setFocusPolicy(Qt::NoFocus);
        button->setVisible(spec.visible);
    }
    for (BarButton b : {BarButton::OldGlass, BarButton::EcoGlass, BarButton::Search, BarButton::Find,
                        BarButton::Doublet, BarButton::WavLen, BarButton::Print})
        connect(Button(b), &QToolButton::clicked, this, [this, b] { emit ButtonClicked(b); });
}

RibbonButton* ToolBar::Ribbon(ViewMenu menu, int index) const {
    const ControlArray<RibbonButton>& ribbons =
        menu == ViewMenu::Table ? c.grpTable : menu == ViewMenu::Graph ? c.grpGraph : c.grpView;
    return ribbons.Exists(index) ? ribbons(index) : nullptr;
}

QToolButton* ToolBar::Button(BarButton button) const {
    switch (button) {
        case BarButton::OldGlass: return c.comOldGlass;
        case BarButton::EcoGlass: return c.comEcoGlass;
        case BarButton::Search: return c.comSearch;
        case BarButton::Find: return c.comFind;
        case BarButton::Doublet: return c.comDoublet;
        case BarButton::WavLen: return c.comWavLen;
        case BarButton::Print: return c.comPrint;
        default: return nullptr;
    }
}

bool ToolBar::HasRibbon(ViewMenu menu, int index) const { return Ribbon(menu, index) != nullptr; }

bool ToolBar::RibbonPressed(ViewMenu menu, int index) const {
    RibbonButton* ribbon = Ribbon(menu, index);
    return ribbon && ribbon->Value();
}

void ToolBar::SetRibbonPressed(ViewMenu menu, int index, bool pressed) {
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

int ToolBar::ReachableRight() const {
    int right = 0;
    for (QObject* o : children())
        if (auto* button = qobject_cast<QToolButton*>(o); button && !button->isHidden())
            right = std::max(right, bars::RightEdge(button) + TwipsToPixelsX(60));
    return right;
}

void ToolBar::ApplyStyle(ColourValue accent) { StylePanel(*this, accent, true, true); }

}  // namespace orv
