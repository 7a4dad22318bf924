/*
 * Builds the two small print boxes on one pattern: FixedBox sizes the window, pins that size and
 * fills it with a 3-D panel that parents the other controls. The font-size box marks its option
 * from the shared base size and hands clicks to ResetPrintBaseSizes. The abort box sets the shared
 * abort flag that the running print reads, and shows the text the print feeds it through
 * SetProgress.
 */
#include "printing/PrintBoxes.h"

#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "printing/PrintServices.h"
#include "services/ui/CSWindow.h"
#include "services/ui/DialogPlacement.h"
#include "services/core/ShellPort.h"

namespace orv {

namespace {

// CustomizeWindowHint drops the default decorations, so the window shows only what is listed here:
// a dialog with a title bar whose size Windows does not offer to change.
constexpr Qt::WindowFlags kBoxFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;

// A box of fixed size with the boxes' font and a 3-D panel filling it.
Panel3D* FixedBox(Form& box, const QString& caption, double width, double height) {
    box.SetCaption(caption);
    box.SetClientSize(width, height);
    // Pins the window to the size the client area just produced, so the user cannot resize it.
    box.setFixedSize(box.size());
    box.setFont(MakeFont("MS Sans Serif", 8.25, true));
    auto* panel = new Panel3D(&box);
    PlaceControl(panel, 0, 0, width, height);
    return panel;
}

}  // namespace

FontSizeBox::FontSizeBox(QWidget* parent) : Form(parent, kBoxFlags) {
    setObjectName(QStringLiteral("FontSize"));
    pnl = FixedBox(*this, QStringLiteral("Font Size"), 3000, 1020);
    optFontSize[0] = new QRadioButton(QStringLiteral("8 point"), pnl);
    PlaceControl(optFontSize[0], 420, 120, 1155, 315);
    optFontSize[1] = new QRadioButton(QStringLiteral("10 point"), pnl);
    PlaceControl(optFontSize[1], 1620, 120, 1095, 315);
    com = new QPushButton(QStringLiteral("OK"), pnl);
    PlaceControl(com, 540, 480, 1875, 375);
    for (int i = 0; i < 2; ++i)
        connect(optFontSize[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { OptionClick(i); });
    connect(com, &QPushButton::clicked, this, [this] { Unload(); });
    SetDefaultButton(com);
}

void FontSizeBox::OnLoad() {
    TheShellPort().SetProgramIcon(this);
    // A size of 10 marks "10 point"; any other size, including the 0 before start-up, marks "8
    // point". setChecked does not emit clicked, so loading the box resets nothing.
    optFontSize[GetPrintFontSize() == 10 ? 1 : 0]->setChecked(true);
    PlaceDialog(this);
}

void FontSizeBox::OptionClick(int index) {
    if (index == 0)
        ResetPrintBaseSizes(8);
    else if (index == 1)
        ResetPrintBaseSizes(10);
}

void FontSizeBox::Display() {
    auto* box = new FontSizeBox;
    int positionCode = 0;
    int modal = 1;
    ShowDialogAt(box, TheShellPort().MainWindow(), positionCode, modal);
}

PrintAbortBox::PrintAbortBox(QWidget* parent) : Form(parent, kBoxFlags) {
    setObjectName(QStringLiteral("PrintAbort"));
    pnl = FixedBox(*this, QStringLiteral("Printing DataSheets"), 3015, 945);
    pnl->SetBackColor(0x00C0C0C0);
    pnl->SetCaptionAlignment(Qt::AlignHCenter | Qt::AlignTop);
    comAbort = new QPushButton(QStringLiteral("Abort"), pnl);
    PlaceControl(comAbort, 540, 420, 1875, 375);
    connect(comAbort, &QPushButton::clicked, this, [this] { AbortClick(); });
}

void PrintAbortBox::OnLoad() {
    TheShellPort().SetProgramIcon(this);
    PlaceDialog(this);
}

void PrintAbortBox::SetProgress(const QString& text) { pnl->SetCaption(text); }

void PrintAbortBox::AbortClick() {
    // The hourglass set here lasts until OnUnload; hiding the button keeps the abort from being
    // asked twice.
    SetMousePointer(pointer::Hourglass);
    SetPrintAbortRequested(true);
    comAbort->hide();
    pnl->SetCaption(QStringLiteral("Aborting after this page"));
}

void PrintAbortBox::OnUnload() { SetMousePointer(pointer::Default); }

}  // namespace orv
