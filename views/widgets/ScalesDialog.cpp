/*
 * Builds and runs the Scales dialog. BuildScalesForm places every control in twips and sends
 * clicks, keys and focus loss to callbacks, which FrmScales binds to its own methods. On load the
 * form makes a ScalesEditor for the plot type that RunScalesDialog set, shows its working values
 * and picks the long or the short layout. A typed value passes through TakeScalesEntry into the
 * editor, and the boxes are then refilled from the editor. OK or Cancel sets the dialog result and
 * unloads.
 */
#include "views/widgets/ScalesDialog.h"

#include <QGroupBox>
#include <QPushButton>

#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "services/ui/CSWindow.h"
#include "services/ui/DataEntry.h"
#include "services/ui/DialogPlacement.h"
#include "views/plot/ParamCatalogue.h"
#include "views/plot/PlotFrameworkState.h"
#include "views/plot/PlotScales.h"
#include "views/plot/ScalesRules.h"
#include "views/widgets/DialogIcon.h"

namespace orv {

namespace {

// Places in twips.
constexpr double kFrameTop = 90;
constexpr double kFrameWidth = 2175;
constexpr double kFrameHeight = 2475;
constexpr double kButtonWidth = 1455;
constexpr double kButtonHeight = 375;
constexpr double kButtonTop = 3510;
// The left edges of OK, Defaults and Cancel: each 1455-wide button ends 45 before the next one
// starts (90 + 1455 = 1545, and the next starts at 1590).
constexpr double kButtonLeft[3] = {90, 1590, 3090};
// Each row is a 240-high caption followed by a 375-high panel, so the rows end at 915, 1635 and
// 2355, each before the next row's top and inside the 2475-high frame.
constexpr double kRowTop[3] = {300, 1020, 1740};

const QString kDialogFace = QStringLiteral("MS Sans Serif");

// One column of the dialog: a frame with three captioned number boxes, each in an inset panel.
void BuildColumn(QGroupBox* frame, const char* const captions[3], Label** labels, Panel3D** panels,
                 TextBox* boxes[3]) {
    for (int i = 0; i < 3; ++i) {
        auto* label = new Label(frame);
        label->SetCaption(QString::fromLatin1(captions[i]));
        PlaceControl(label, 240, kRowTop[i], 1815, 240);
        auto* panel = new Panel3D(frame);
        panel->SetBevelOuter(Panel3D::Bevel::Inset);
        PlaceControl(panel, 600, kRowTop[i] + 240, 1455, 375);
        boxes[i] = new TextBox(panel);
        boxes[i]->setFrame(false);
        boxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
        // The box sits 30 in from every side of its panel (30 + 1395 + 30 = 1455, and 30 + 315 +
        // 30 = 375), so the panel's inset bevel frames it.
        PlaceControl(boxes[i], 30, 30, 1395, 315);
        // Boxes are always stored, but labels and panels are stored only when arrays are given, so
        // a controls struct that only shows values can leave those null.
        if (labels) labels[i] = label;
        if (panels) panels[i] = panel;
    }
}

}  // namespace

void BuildScalesForm(Form& dialog, const ScalesFormControls& c, const ScalesFormHandlers& handlers) {
    dialog.SetCaption("Scales");
    dialog.setFont(MakeFont(kDialogFace, 8.25, true));
    const QFont regular = MakeFont(kDialogFace, 8.25);
    dialog.SetClientSize(4650, 3975);

    static const char* const kYCaptions[3] = {"Top:", "Bottom:", "Grid spacing:"};
    static const char* const kXCaptions[3] = {"Left:", "Right:", "Grid spacing:"};
    c.frmY = new QGroupBox(&dialog);
    c.frmY->setFont(regular);
    PlaceControl(c.frmY, 90, kFrameTop, kFrameWidth, kFrameHeight);
    BuildColumn(c.frmY, kYCaptions, c.lblY, c.pnlY, c.txtY);
    c.frmX = new QGroupBox(&dialog);
    c.frmX->setFont(regular);
    PlaceControl(c.frmX, 2370, kFrameTop, kFrameWidth, kFrameHeight);
    BuildColumn(c.frmX, kXCaptions, c.lblX, c.pnlX, c.txtX);

    c.lblRange = new Label(&dialog);
    c.lblRange->setFont(regular);
    c.lblRange->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(c.lblRange, 90, 2670, 4455, 735);

    // No button answers Enter: Enter in a box applies the typed value. Esc is Cancel.
    static const char* const kButtons[3] = {"&OK", "&Defaults", "&Cancel"};
    for (int i = 0; i < 3; ++i) {
        c.com[i] = new QPushButton(QString::fromLatin1(kButtons[i]), &dialog);
        c.com[i]->setFont(regular);
        c.com[i]->setAutoDefault(false);
        c.com[i]->setDefault(false);
        PlaceControl(c.com[i], kButtonLeft[i], kButtonTop, kButtonWidth, kButtonHeight);
        // Each lambda holds a copy of the click handler and its own index, so OK, Defaults and
        // Cancel call it with 0, 1 and 2, as ComClick expects.
        QObject::connect(c.com[i], &QPushButton::clicked, &dialog, [click = handlers.click, i] { click(i); });
    }
    dialog.SetCancelButton(c.com[2]);

    for (int i = 0; i < 3; ++i) {
        for (const bool x : {false, true}) {
            // x picks the column (false for the y boxes, true for the x boxes) and is passed on as
            // the handlers' xBox flag.
            TextBox* box = x ? c.txtX[i] : c.txtY[i];
            QObject::connect(box, &TextBox::GotFocus, &dialog, [box] { SelectAllText(*box); });
            QObject::connect(box, &TextBox::KeyDown, &dialog,
                             [keyDown = handlers.keyDown, x, i](int key, int) { keyDown(x, i, key); });
            QObject::connect(box, &TextBox::LostFocus, &dialog,
                             [lostFocus = handlers.lostFocus, x, i] { lostFocus(x, i); });
        }
    }
    QWidget* order[9] = {c.txtY[0], c.txtY[1], c.txtY[2], c.txtX[0], c.txtX[1], c.txtX[2], c.com[0], c.com[1], c.com[2]};
    // Eight links chain the nine controls: Tab goes down the y column, then down the x column,
    // then across OK, Defaults and Cancel.
    for (int i = 0; i + 1 < 9; ++i) QWidget::setTabOrder(order[i], order[i + 1]);
}

void ShowScalesValues(const ScalesFormControls& c, const ScalesShown& shown) {
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    c.frmX->setTitle(q(shown.xName));
    c.frmY->setTitle(q(shown.yName));
    c.txtX[0]->SetText(q(ScaleEdgeText(shown.left)));
    c.txtX[1]->SetText(q(ScaleEdgeText(shown.right)));
    c.txtX[2]->SetText(q(ScaleGridText(shown.gridX)));
    c.txtY[0]->SetText(q(ScaleEdgeText(shown.top)));
    c.txtY[1]->SetText(q(ScaleEdgeText(shown.bottom)));
    c.txtY[2]->SetText(q(ScaleGridText(shown.gridY)));
    // The range note reads the shared framework state each time the values are shown, not any
    // field of shown.
    c.lblRange->SetCaption(q(RangeNoteText(ThePlotFrameworkState().plotDataRange, shown.xName, shown.yName)));
}

bool TakeScalesEntry(TextBox& box, const std::function<void(float)>& accept) {
    // Text that is not a number returns false before accept is called, so the caller does not
    // refresh and the box keeps what was typed.
    if (!IsValidNumber(box, false)) return false;
    // When ParseScaleEntry reads no value, accept is not called, yet the result is still true, so
    // the caller redraws the values in force over the typed text.
    if (const std::optional<float> value = ParseScaleEntry(box.Text().toStdString())) accept(*value);
    return true;
}

void FinishScalesLoad(Form& dialog, TextBox& firstBox) {
    // The size the layout ended with becomes fixed, so the user cannot resize the dialog.
    dialog.setFixedSize(dialog.size());
    dialog.FitToTexts();
    firstBox.setFocus();
    SelectAllText(firstBox);
    CSWindow().Center(&dialog);
    SetMousePointer(pointer::Default);
}

FrmScales::FrmScales(QWidget* parent)
    // A fixed dialog: title and close box only. Without the close box among the hints the window
    // manager is told nothing of what the window allows and offers minimise and maximise too.
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint) {
    // This call passes the label and panel arrays so the parts struct keeps them; the three
    // lambdas bind the form's own handlers through this.
    BuildScalesForm(*this, {frmY, frmX, txtY, txtX, lblRange, com, lblY, lblX, pnlY, pnlX},
                    {[this](int i) { ComClick(i); }, [this](bool x, int i, int key) { TextKeyDown(x, i, key); },
                     [this](bool x, int i) { TextLostFocus(x, i); }});
}

FrmScales::~FrmScales() = default;

void FrmScales::OnLoad() {
    // Any close other than OK answers Cancel, whatever an earlier dialog left.
    SetDialogResult(2);
    // The owner icon comes from the dialog parent when there is one, else from the Qt parent.
    SetOwnerIcon(*this, DialogParent() ? DialogParent() : parentWidget());

    const int plotType = ScalesPlotType();
    // Each load makes a new editor and drops any earlier one with its work.
    Editor = std::make_unique<ScalesEditor>(plotType);
    ShowScaleValues();

    if (ScalesShowRange(plotType)) {
        lblRange->setVisible(true);
    } else {
        // The short layout: the buttons under the frames and the window shortened to match.
        lblRange->setVisible(false);
        // Worked out: 90 + 2475 + 0.2 × 375 = 2640, so the buttons sit 75 below the frames, and
        // the client height becomes 2640 + 1.2 × 375 = 3090 instead of 3975.
        const double top = kFrameTop + kFrameHeight + 0.2 * kButtonHeight;
        for (int i = 0; i < 3; ++i) PlaceControl(com[i], kButtonLeft[i], top, kButtonWidth, kButtonHeight);
        SetClientSize(4650, top + 1.2 * kButtonHeight);
    }
    FinishScalesLoad(*this, *txtY[0]);
}

void FrmScales::ShowScaleValues() {
    const AxisNames names = PlotTypeAxisNames(Editor->PlotType());
    const ScalesWork& w = Editor->Work();
    ShowScalesValues({frmY, frmX, txtY, txtX, lblRange, com},
                     {names.X, names.Y, w.Left, w.Right, w.GridX, w.Top, w.Bottom, w.GridY});
}

void FrmScales::ApplyBox(bool xBox, int index) {
    // Before the first load has made an editor, a box event does nothing.
    if (!Editor) return;
    TextBox& box = xBox ? *txtX[index] : *txtY[index];
    const bool taken = TakeScalesEntry(box, [&](float value) {
        if (xBox)
            Editor->AcceptXValue(index, value);
        else
            Editor->AcceptYValue(index, value);
    });
    // The values are refreshed even when the editor refuses the value, so the box shows the value
    // kept and not the one typed.
    if (taken) ShowScaleValues();
}

void FrmScales::TextKeyDown(bool xBox, int index, int keyCode) {
    // Only key code 13 applies the box; every other key is left to the box.
    if (keyCode == 13) ApplyBox(xBox, index);
}

void FrmScales::TextLostFocus(bool xBox, int index) {
    // Focus lost while the dialog is hidden applies nothing.
    if (isVisible()) ApplyBox(xBox, index);
}

void FrmScales::ComClick(int index) {
    switch (index) {
        case 0:
            // OK stores the editor's working scale and returns 1; Defaults only reloads the
            // factory values into the editor and the boxes, and stores nothing.
            Editor->StoreUserScale();
            SetDialogResult(1);
            Unload();
            break;
        case 1:
            Editor->LoadFactoryScale();
            ShowScaleValues();
            break;
        case 2:
            SetDialogResult(2);
            Unload();
            break;
        default:
            break;
    }
}

int RunScalesDialog(QWidget* mainWindow, int plotType) {
    SetMousePointer(pointer::Hourglass);
    // The type must be set before the dialog is built, because OnLoad reads it back through
    // ScalesPlotType.
    SetScalesPlotType(static_cast<short>(plotType));
    auto* dialog = new FrmScales(mainWindow);
    int positionCode = 0;
    int modal = 1;
    // Any result other than 1 from ShowDialogAt becomes 2, so callers see only 1 or 2.
    const int result = ShowDialogAt(dialog, mainWindow, positionCode, modal) == 1 ? 1 : 2;
    SetMousePointer(pointer::Default);
    return result;
}

}  // namespace orv
