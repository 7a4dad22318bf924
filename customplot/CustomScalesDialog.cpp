/*
 * Runs the custom plot's Scales dialog. The shared scales-form helpers build and fill the
 * controls, and a CustomScalesEditor owned by the dialog holds both axes and judges every typed
 * value. Each entry and Defaults goes to the editor, and Refresh then redraws all boxes from it.
 * OK has the editor store the scales before closing. Display makes the dialog on its own stack
 * frame, runs it modally and returns m_result: -1 after OK, 0 otherwise.
 */
#include "customplot/CustomScalesDialog.h"

#include <QGroupBox>
#include <QPushButton>

#include "customplot/CustomScales.h"
#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/draw/MousePointer.h"
#include "views/widgets/DialogIcon.h"
#include "views/widgets/ScalesDialog.h"

namespace orv {

namespace {

// A fixed dialog without a control box.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

FrmScaleCustom::FrmScaleCustom(short xQuantity, bool xRelative, short yQuantity, bool yRelative, QWidget* parent)
    : Form(parent, kDialogFlags),
      m_editor(std::make_unique<CustomScalesEditor>(xQuantity, xRelative, yQuantity, yRelative)) {
    // There are three handlers: a button press, a key in a box (only key code 13 applies the
    // text), and a second box event that applies the text only while the dialog is shown.
    BuildScalesForm(*this, {frmY, frmX, txtY, txtX, lblRange, com, lblY, lblX, pnlY, pnlX},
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
    // The dialog lives on this stack frame, so it must survive Unload for m_result to be read
    // after ShowModal.
    dialog.SetDestroyOnUnload(false);
    dialog.ShowModal();
    return dialog.m_result;
}

void FrmScaleCustom::OnLoad() {
    m_result = 0;
    SetOwnerIcon(*this, parentWidget());
    Refresh();
    lblRange->setVisible(true);
    FinishScalesLoad(*this, *txtY[0]);
}

void FrmScaleCustom::Refresh() {
    const CustomAxisScale& x = m_editor->X();
    const CustomAxisScale& y = m_editor->Y();
    ShowScalesValues({frmY, frmX, txtY, txtX, lblRange, com}, {m_editor->XCaption(), m_editor->YCaption(), x.first,
                                                               x.second, x.grid, y.first, y.second, y.grid});
}

void FrmScaleCustom::ApplyBox(bool xBox, int index) {
    TextBox& box = xBox ? *txtX[index] : *txtY[index];
    const bool taken = TakeScalesEntry(box, [&](float value) {
        if (xBox)
            m_editor->AcceptX(index, value);
        else
            m_editor->AcceptY(index, value);
    });
    // Refresh rewrites every box from the editor, so a value the editor refused is replaced by the
    // one it kept.
    if (taken) Refresh();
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
