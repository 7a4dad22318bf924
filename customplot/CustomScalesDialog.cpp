#include "customplot/CustomScalesDialog.h"

#include <QGroupBox>
#include <QPushButton>

#include "customplot/CustomScales.h"
#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "services/common/WindowIcons.h"
#include "services/core/CSWindow.h"
#include "services/core/DataEntry.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/ScalesRules.h"
#include "views/widgets/ScalesDialog.h"

namespace orv {

namespace {

// A fixed dialog without a control box.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

FrmScaleCustom::FrmScaleCustom(short xQuantity, bool xRelative, short yQuantity, bool yRelative, QWidget* parent)
    : Form(parent, kDialogFlags),
      m_editor(std::make_unique<CustomScalesEditor>(xQuantity, xRelative, yQuantity, yRelative)) {
    BuildScalesForm(*this, {frmY, frmX, txtY, txtX, lblRange, com},
                    {[this](int i) { ComClick(i); },
                     [this](bool x, int i, int key) {
                         if (key == 13) ApplyBox(x, i);
                     },
                     [this](bool x, int i) {
                         if (isVisible()) ApplyBox(x, i);
                     }});
    lblRange->hide();
}

FrmScaleCustom::~FrmScaleCustom() = default;

int FrmScaleCustom::Display(short xQuantity, bool xRelative, short yQuantity, bool yRelative, QWidget* owner) {
    FrmScaleCustom dialog(xQuantity, xRelative, yQuantity, yRelative, owner);
    dialog.SetDestroyOnUnload(false);
    dialog.ShowModal();
    return dialog.m_result;
}

void FrmScaleCustom::OnLoad() {
    m_result = 0;
    QWidget* owner = parentWidget();
    const QIcon icon = owner && !owner->windowIcon().isNull() ? owner->windowIcon() : ProgramIcon("DOD2014");
    if (!icon.isNull()) SetIcon(icon);
    Refresh();
    lblRange->setVisible(true);
    setFixedSize(size());
    FitToTexts();
    txtY[0]->setFocus();
    SelectAllText(*txtY[0]);
    CSWindow().Center(this);
    SetMousePointer(pointer::Default);
}

void FrmScaleCustom::Refresh() {
    const std::string xName = m_editor->XCaption();
    const std::string yName = m_editor->YCaption();
    frmX->setTitle(Q(xName));
    frmY->setTitle(Q(yName));
    const CustomAxisScale& x = m_editor->X();
    const CustomAxisScale& y = m_editor->Y();
    txtX[0]->SetText(Q(ScaleEdgeText(x.first)));
    txtX[1]->SetText(Q(ScaleEdgeText(x.second)));
    txtX[2]->SetText(Q(ScaleGridText(x.grid)));
    txtY[0]->SetText(Q(ScaleEdgeText(y.first)));
    txtY[1]->SetText(Q(ScaleEdgeText(y.second)));
    txtY[2]->SetText(Q(ScaleGridText(y.grid)));
    lblRange->SetCaption(Q(RangeNoteText(PlotFramework().plotDataRange, xName, yName)));
}

void FrmScaleCustom::ApplyBox(bool xBox, int index) {
    TextBox& box = xBox ? *txtX[index] : *txtY[index];
    if (!IsValidNumber(box, false)) return;  // no number: the box keeps its text, the value stays
    if (const std::optional<float> value = ParseScaleEntry(box.Text().toStdString())) {
        if (xBox)
            m_editor->AcceptX(index, *value);
        else
            m_editor->AcceptY(index, *value);
    }
    Refresh();  // a refused value gives way to the one in force
}

void FrmScaleCustom::ComClick(int index) {
    switch (index) {
        case 0:
            m_result = -1;
            m_editor->Store();
            Unload();
            break;
        case 1:
            m_editor->Defaults();
            Refresh();
            break;
        case 2:
            m_result = 0;
            Unload();
            break;
        default:
            break;
    }
}

}  // namespace orv
