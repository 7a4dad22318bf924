/*
 * Builds and runs the "Custom plot options" dialog: a vertical-axis frame on the left and a
 * horizontal-axis frame on the right, each with one radio button per quantity, a relative-values
 * box, a wavelength list and a thickness box, plus OK and Cancel. Display makes a local dialog and
 * Prepare copies the caller's axes into m_x and m_y. OnLoad then fills the captions and lists and
 * selects the stored choices, and every handler edits only those copies. OK sets m_result to -1
 * and Display writes the copies back. m_loading stops the selection made during OnLoad from
 * rewriting nAxisType.
 */
#include "customplot/CustomOptionsDialog.h"

#include <optional>

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "customplot/CustomPlotRules.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screen.h"
#include "services/ui/CSWindow.h"
#include "services/ui/DataEntry.h"
#include "views/style/ColourDialogRules.h"
#include "views/widgets/DialogIcon.h"

namespace orv {

namespace {

const QString kDialogFace = QStringLiteral("MS Sans Serif");
// A fixed dialog without a control box: OK and Cancel are its only exits.
constexpr Qt::WindowFlags kDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
// Sizes and positions are in the units SetClientSize and PlaceControl take; kRow is the vertical
// pitch of the radio button rows.
constexpr double kRow = 300;
constexpr double kFrameWidth = 3420;
constexpr double kFrameHeight = 6060;

// fromStdString reads the bytes as UTF-8, which is how every catalogue caption below reaches Qt.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Client area: 120 + 2 × 3420 + 120 + 120 = 7080 wide and 90 + 6060 + 600 = 6750 high, so the
// vertical frame sits at 120 and the horizontal one at 120 + 3420 + 120 = 3660.
PopCustomOptions::PopCustomOptions(QWidget* parent) : Form(parent, kDialogFlags) {
    SetCaption("Custom plot options");
    setFont(MakeFont(kDialogFace, 8.25));
    SetClientSize(120 + 2 * kFrameWidth + 120 + 120, 90 + kFrameHeight + 600);
    BuildFrame(false, 120);
    BuildFrame(true, 120 + kFrameWidth + 120);

    comOK = new QPushButton(QStringLiteral("&OK"), this);
    comCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    // With auto-default and default both off, Enter presses neither button, so only a click closes
    // the dialog.
    for (QPushButton* b : {comOK, comCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // The buttons are right-aligned: OK at 7080 − 2250 − 120 = 4710, Cancel at 5955, both 150
    // below the frames.
    const double right = 120 + 2 * kFrameWidth + 120;
    PlaceControl(comOK, right - 2 * 1125 - 120, 90 + kFrameHeight + 150, 1125, 375);
    PlaceControl(comCancel, right - 1125, 90 + kFrameHeight + 150, 1125, 375);
    connect(comOK, &QPushButton::clicked, this, [this] { ComOKClick(); });
    connect(comCancel, &QPushButton::clicked, this, [this] { ComCancelClick(); });
}

PopCustomOptions::~PopCustomOptions() = default;

void PopCustomOptions::BuildFrame(bool horizontal, double left) {
    QGroupBox* frame = new QGroupBox(horizontal ? QStringLiteral("Horizontal axis: ") : QStringLiteral("Vertical axis: "), this);
    fraAxis[horizontal ? 1 : 0] = frame;
    PlaceControl(frame, left, 90, kFrameWidth, kFrameHeight);
    QRadioButton** options = horizontal ? optAxisX : optAxisY;
    static const char* const kTips[4] = {"Stain resistance", "Stain [acid] resistance", "Alkali resistance",
                                         "Phosphate resistance"};
    // Quantities 0 to 16 form one column at 300 per row from 270. Later ones share a row at 270 +
    // 5100 + 60 = 5430, 780 apart; for example, index 18 sits at x 900. kTips gives tooltips for
    // indices 17 to 20.
    for (int i = 0; i < param::Count; ++i) {
        options[i] = new QRadioButton(frame);
        if (i <= 16)
            PlaceControl(options[i], 120, 270 + kRow * i, 1800, 285);
        else
            PlaceControl(options[i], 120 + 780 * (i - 17), 270 + kRow * 17 + 60, 760, 285);
        if (i >= 17) options[i]->setToolTip(QString::fromLatin1(kTips[i - 17]));
        // toggled fires for the button turned off as well; only the one turned on calls
        // OptAxisClick, so each change is handled once.
        connect(options[i], &QRadioButton::toggled, this, [this, horizontal, i](bool on) {
            if (on) OptAxisClick(horizontal, i);
        });
    }
    auto* relative = new CheckBox3D(frame);
    relative->setText(QStringLiteral("use relative values"));
    PlaceControl(relative, 1935, 270 + kRow * 8, 1400, 285);
    connect(relative, &CheckBox3D::Click, this, [this, horizontal](bool on) {
        (horizontal ? m_x : m_y).bRelDisp = on;
    });
    auto* wavelengths = new ComboBox(frame);
    wavelengths->setEnabled(false);
    PlaceControl(wavelengths, 1935, 255 + kRow * 10, 1365, 315);
    // List index 0 is column 1, so index 5 stores column 6; with nothing selected (index −1) the
    // stored column is left alone.
    connect(wavelengths, &ComboBox::Click, this, [this, horizontal, wavelengths] {
        if (wavelengths->ListIndex() >= 0) (horizontal ? m_x : m_y).nTransField = static_cast<short>(wavelengths->ListIndex() + 1);
    });
    auto* width = new TextBox(frame);
    PlaceControl(width, 1935, 255 + kRow * 11, 1000, 315);
    connect(width, &TextBox::GotFocus, this, [width] { SelectAllText(*width); });
    // Key 13 (Enter) applies the thickness at once, without waiting for the box to lose focus.
    connect(width, &TextBox::KeyDown, this, [this, horizontal](int key, int) {
        if (key == 13) ThicknessApply(horizontal);
    });
    // A focus loss while the dialog is not shown, as when it closes, applies nothing and raises no
    // message.
    connect(width, &TextBox::LostFocus, this, [this, horizontal] {
        if (isVisible()) ThicknessApply(horizontal);
    });
    (horizontal ? chkRelParDispX : chkRelParDispY) = relative;
    (horizontal ? cmbWavX : cmbWavY) = wavelengths;
    (horizontal ? txtWidthX : txtWidthY) = width;
}

// Must run before the dialog is shown, because OnLoad reads m_x and m_y to fill and select the
// controls.
void PopCustomOptions::Prepare(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis) {
    m_result = 0;
    m_x = xAxis;
    m_y = yAxis;
    PrepareOptionsAxis(m_x.nTransField, m_x.sTransWidth);
    PrepareOptionsAxis(m_y.nTransField, m_y.sTransWidth);
}

// The dialog is a local whose m_result, m_x and m_y are read after ShowModal returns. With
// destroy-on-unload off, Unload from OK or Cancel leaves it readable. Any result other than −1
// leaves the caller's axes untouched.
int PopCustomOptions::Display(PlotAxisSpec& xAxis, PlotAxisSpec& yAxis, QWidget* owner) {
    PopCustomOptions dialog(owner);
    dialog.SetDestroyOnUnload(false);
    dialog.Prepare(xAxis, yAxis);
    dialog.ShowModal();
    if (dialog.m_result == -1) {
        xAxis = dialog.m_x;
        yAxis = dialog.m_y;
    }
    return dialog.m_result;
}

void PopCustomOptions::OnLoad() {
    m_result = 0;
    // Set so that the setChecked calls below reach OptAxisClick without changing nAxisType.
    m_loading = true;
    SetOwnerIcon(*this, parentWidget());
    CSWindow().Center(this);
    for (bool horizontal : {true, false}) {
        ComboBox* list = horizontal ? cmbWavX : cmbWavY;
        const PlotAxisSpec& axis = horizontal ? m_x : m_y;
        list->Clear();
        // Twelve entries, columns 1 to 12 at list indices 0 to 11.
        for (int field = 1; field <= 12; ++field) list->AddItem(Q(TransFieldName(field) + "nm"));
        // A stored column outside the list selects nothing and stays as it is.
        if (axis.nTransField >= 1 && axis.nTransField <= 12) list->SetListIndex(axis.nTransField - 1);
    }
    for (int i = 0; i < param::Count; ++i) {
        // Quantities 0 to 9 are captioned with their axis title, the rest with their short name;
        // both frames get the same text.
        const QString caption = Q(i <= 9 ? ParamAxisTitle(i, 0, 0.0f, false) : ParamShortName(i, false));
        optAxisX[i]->setText(caption);
        optAxisY[i]->setText(caption);
    }
    for (bool horizontal : {true, false}) {
        const PlotAxisSpec& axis = horizontal ? m_x : m_y;
        QRadioButton** options = horizontal ? optAxisX : optAxisY;
        if (axis.bRelDisp) (horizontal ? chkRelParDispX : chkRelParDispY)->SetValue(true);
        if (axis.nAxisType < 0 || axis.nAxisType >= param::Count) continue;
        // setChecked on a button that is already checked emits no toggled, so OptAxisClick is
        // called directly to set the enabled state. A quantity outside 0..Count−1 selects nothing,
        // and that frame keeps its list and box as built.
        if (options[axis.nAxisType]->isChecked())
            OptAxisClick(horizontal, axis.nAxisType);
        else
            options[axis.nAxisType]->setChecked(true);
    }
    ShowThickness(true);
    ShowThickness(false);
    setFixedSize(size());
    FitToTexts();
    m_loading = false;
}

// The wavelength list and thickness box are enabled only for quantities that use them, and the
// relative box only where ParamOptionsFor allows it.
void PopCustomOptions::OptAxisClick(bool horizontal, int index) {
    const ParamOptionControls enabled = ParamOptionsFor(index);
    ComboBox* list = horizontal ? cmbWavX : cmbWavY;
    TextBox* width = horizontal ? txtWidthX : txtWidthY;
    CheckBox3D* relative = horizontal ? chkRelParDispX : chkRelParDispY;
    list->setEnabled(enabled.waveAndThickness);
    width->setEnabled(enabled.waveAndThickness);
    relative->setEnabled(enabled.relative);
    PlotAxisSpec& axis = horizontal ? m_x : m_y;
    if (!enabled.relative) {
        relative->SetValue(false);
        axis.bRelDisp = false;  // the flag follows the box
    }
    if (!m_loading) axis.nAxisType = static_cast<short>(index);
}

void PopCustomOptions::ThicknessApply(bool horizontal) {
    TextBox& box = horizontal ? *txtWidthX : *txtWidthY;
    // IsValidNumber is checked first. CSng can still throw, which leaves t empty and leads to the
    // refusal message below.
    if (!IsValidNumber(box, false)) return;  // no number: the box keeps its text, the value stays
    std::optional<float> t;
    try {
        t = CSng(box.Text().toStdString(), UserNumberLocale());
    } catch (...) {
    }
    PlotAxisSpec& axis = horizontal ? m_x : m_y;
    // The limits differ by axis: 1000 is accepted for Y but refused for X. Either way, the box is
    // then rewritten from the stored value, so a refused entry shows the previous thickness again.
    if (t && IsAcceptedThickness(*t, horizontal))
        axis.sTransWidth = *t;
    else
        MsgBox(Q(ThicknessRefusal(horizontal)), mb::OKOnly | mb::Exclamation);
    ShowThickness(horizontal);
}

// Written with one decimal and "mm", so 12.34 shows as "12.3mm".
void PopCustomOptions::ShowThickness(bool horizontal) {
    (horizontal ? txtWidthX : txtWidthY)->SetText(Q(ThicknessText((horizontal ? m_x : m_y).sTransWidth)));
}

void PopCustomOptions::keyPressEvent(QKeyEvent* event) {
    // Esc is accepted and dropped here instead of going to Form, so it never closes the dialog.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    Form::keyPressEvent(event);
}

void PopCustomOptions::ComOKClick() {
    // −1 is the value Display tests before copying the axes back.
    m_result = -1;
    Unload();
}

void PopCustomOptions::ComCancelClick() {
    m_result = 0;
    Unload();
}

}  // namespace orv
