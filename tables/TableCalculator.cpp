/*
 * Runs the calculator window. The constructor lays out two number boxes, a wavelength picker
 * button and six result panels inside a results frame, and wires Enter, focus and right-press
 * events. OnLoad seeds the wavelength from the catalogue's d line and the thickness from a fixed
 * start, then computes. Each commit path (Enter in a box, or a wavelength picked through the
 * shell) reads the box with ReadBox, checks the range, stores the value in Wave or Thick, rewrites
 * the box and calls CalculatorCompute. CalculatorCompute passes the stored pair to the free
 * compute function, and the Update notice recomputes with the same stored values.
 */
#include "tables/TableCalculator.h"

#include <QEvent>
#include <QGroupBox>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QToolButton>
#include <cmath>
#include <limits>

#include "catalogue/CatalogueState.h"
#include "catalogue/Transmission.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "services/ui/DataEntry.h"
#include "services/ui/ErrorCodes.h"
#include "tables/CalculatorCompute.h"
#include "services/core/ShellPort.h"
#include "services/ui/WindowPositions.h"
#include "tables/TablesState.h"

namespace orv {

namespace {

// The name under which the window's place is saved on unload and looked up on load.
constexpr const char* kPositionKey = "CalculatorNew";
// Where the window opens while it has no saved place (twips in the frame's inner area).
constexpr double kDesignedLeft = 480, kDesignedTop = 480;
// Upper bound in nm for a committed wavelength: 2500 itself is accepted, and anything above it,
// including an overflow read as infinity, is refused with a message.
constexpr float kLongestWave = 2500.0f;
// The thickness in mm that every load sets, whatever the box held before.
constexpr float kStartThickness = 25.0f;

// Formats a value in the user's number locale. Both boxes and the limits quoted in messages use
// it, so a refused entry is replaced by the last accepted value in the same style.
QString Shortest(float value) { return QString::fromStdString(CStr(value, UserNumberLocale())); }

void Inform(const QString& text) { MsgBox(text, mb::OKOnly + mb::Information); }

// Creates a centred, plain-text label inset 30 twips inside a result panel. With plain text,
// computed strings show literally and are never read as markup.
Label* ResultLabel(QWidget* panel) {
    auto* label = new Label(panel);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    PlaceControl(label, 30, 30, 1140, 255);
    return label;
}

}  // namespace

TableCalculator::TableCalculator(QWidget* parent) : Form(parent) {
    SetCaption(QStringLiteral("Calculator"));
    // The frame ends 3225 twips down; the window leaves a margin below it.
    SetClientSize(4515, 3345);
    // Locks the window at the client size just set; OnLoad does the same for the sub-window that
    // holds it.
    setFixedSize(size());
    // Tracking delivers mouseMoveEvent without a button held, so the shell's caption is blanked on
    // any hover.
    setMouseTracking(true);

    // Writes into lbl[i]. Slots 8, 0 and 1 are the input captions and 2 to 7 the result captions,
    // filling all nine.
    auto label = [this](int i, QWidget* owner, const char* caption, double left, double top, double width) {
        lbl[i] = new Label(owner);
        lbl[i]->SetCaption(QString::fromLatin1(caption));
        PlaceControl(lbl[i], left, top, width, 255);
    };
    label(8, this, "Enter desired values:", 210, 150, 2400);
    label(0, this, "Wavelength [nm]:", 180, 570, 1620);
    label(1, this, "Thickness [mm]:", 2700, 570, 1620);

    // Creates inset panel pnl[panel] with a text box inside it and returns the box. Panels 0 and 4
    // hold the inputs and the rest hold results.
    auto numberBox = [this](int panel, double left) {
        pnl[panel] = new Panel3D(this);
        pnl[panel]->SetBevelOuter(Panel3D::Bevel::Inset);
        PlaceControl(pnl[panel], left, 870, 1620, 405);
        auto* box = new TextBox(pnl[panel]);
        box->setAlignment(Qt::AlignCenter);
        box->setContextMenuPolicy(Qt::PreventContextMenu);
        PlaceControl(box, 30, 30, 1560, 345);
        return box;
    };
    txtWave = numberBox(0, 180);
    // Design-time text only: OnLoad overwrites both boxes through ShowWave and ShowThick.
    txtWave->SetText(QStringLiteral("587.6"));
    txtThick = numberBox(4, 2700);
    txtThick->SetText(QStringLiteral("25"));

    comWavSel = new QToolButton(this);
    comWavSel->setText(QStringLiteral("..."));
    comWavSel->setToolTip(QStringLiteral("Selection of standard & custom wavelengths"));
    PlaceControl(comWavSel, 1860, 900, 375, 375);

    frm1 = new QGroupBox(QStringLiteral("Results: "), this);
    PlaceControl(frm1, 180, 1410, 4155, 1815);
    struct Result {
        int caption, panel;
        const char* text;
        double left, top;
    };
    // Each entry gives an lbl slot, a pnl slot, a caption and its place in frm1. The value panel
    // sits 240 twips below its caption. The order of the entries fixes which element of values
    // becomes which result label below.
    const Result results[] = {
        {2, 1, " Index n: ", 120, 420},       {5, 5, " dn/dWav: ", 1500, 420},
        {6, 6, " d2n/dWav2", 2880, 420},      {7, 7, " Reflect Loss:", 120, 1140},
        {3, 2, " Internal Trans:", 1500, 1140}, {4, 3, " Total Trans: ", 2880, 1140},
    };
    Label* values[6] = {};
    for (int i = 0; i < 6; ++i) {
        const Result& r = results[i];
        label(r.caption, frm1, r.text, r.left, r.top, 1260);
        pnl[r.panel] = new Panel3D(frm1);
        pnl[r.panel]->SetBevelOuter(Panel3D::Bevel::Inset);
        PlaceControl(pnl[r.panel], r.left, r.top + 240, 1200, 315);
        values[i] = ResultLabel(pnl[r.panel]);
    }
    lblIndex[0] = values[0];
    lblIndex[1] = values[1];
    lblIndex[2] = values[2];
    lblRefLoss = values[3];
    lblIntTrans = values[4];
    lblTotTrans = values[5];

    // Selecting the whole text on focus lets typing replace the old value.
    for (TextBox* box : {txtWave, txtThick}) {
        connect(box, &TextBox::GotFocus, this, [box] { SelectAllText(*box); });
    }
    // Key 13 is Enter. Only Enter commits a box; leaving the box does not.
    connect(txtWave, &TextBox::KeyDown, this, [this](int key, int) {
        if (key == 13) Guarded("txtWave", [this] { CalculatorCommitWave(); });
    });
    connect(txtThick, &TextBox::KeyDown, this, [this](int key, int) {
        if (key == 13) Guarded("txtThick", [this] { CommitThickness(); });
    });
    connect(comWavSel, &QToolButton::clicked, this, [this] { Guarded("comWavSel", [this] { WaveSelectClick(); }); });

    // A right press on a result, a number box, the results frame or a panel opens the popup.
    QList<QWidget*> popupSources{txtWave, txtThick, frm1};
    for (Panel3D* p : pnl)
        if (p) popupSources << p;
    for (Label* l : {lblIndex[0], lblIndex[1], lblIndex[2], lblRefLoss, lblIntTrans, lblTotTrans}) popupSources << l;
    // Each source's presses pass through eventFilter before the widget itself sees them.
    for (QWidget* w : popupSources) w->installEventFilter(this);
}

TableCalculator::~TableCalculator() = default;

void TableCalculator::OnLoad() {
    SetMousePointer(pointer::Hourglass);
    TheShellPort().SetProgramIcon(this);
    // SubWindow can be null when the form has no MDI wrapper; the flags and fixed size are then
    // left alone.
    if (QMdiSubWindow* sub = SubWindow()) {
        // A fixed border: no maximise button and no resizing.
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        // Fixed after the flag change, so the wrapper keeps its present size.
        sub->setFixedSize(sub->size());
    }
    if (!RestoreWindowPosition(this, kPositionKey)) PlaceAtDesignedPlace(this, kDesignedLeft, kDesignedTop);
    const CatalogueState& cat = TheCatalogueState();
    // Each load starts at the wavelength of the line table entry indexed by namedLines.d, not at
    // the design text.
    Wave = static_cast<float>(cat.lineTable[cat.namedLines.d].Wave);
    Thick = kStartThickness;
    ShowWave();
    ShowThick();
    CalculatorCompute();
    SetMousePointer(pointer::Default);
}

void TableCalculator::OnUnload() { SaveWindowPosition(kPositionKey, this); }

void TableCalculator::ShowWave() { txtWave->SetText(Shortest(Wave)); }
void TableCalculator::ShowThick() { txtThick->SetText(Shortest(Thick)); }

// Returns true only for Update, which it handles by recomputing with the stored Wave and Thick.
bool TableCalculator::OnMessage(ViewMessage message) {
    if (message != ViewMessage::Update) return false;
    CalculatorCompute();
    return true;
}

// Three stops in order: IsValidNumber refuses the text, the trimmed text is empty, or neither, in
// which case the converted value is stored and true returned.
bool TableCalculator::ReadBox(TextBox& box, float& value) {
    if (!IsValidNumber(box, false)) return false;
    const std::string text = Trim(box.Text().toStdString());
    if (text.empty()) return false;
    // One conversion in the user's number style, for the test and for the value kept. A number
    // beyond single precision reads as an infinity, which the box's own range test refuses.
    value = CSngOrInfinity(text, UserNumberLocale());
    return true;
}

void TableCalculator::CalculatorCommitWave() {
    float v = 0.0f;
    if (!ReadBox(*txtWave, v)) return;
    // The lower bound depends on the current glass. A value equal to it passes, because only a
    // strictly smaller one is refused; for example, with a limit of 300, typing 250 shows the
    // message and restores the box.
    const float limit = GetCurrentRowUvLimit();
    if (v < limit) {
        Inform(QStringLiteral("Try again: Wavelength must be > ") + Shortest(limit));
        // Rewrites the box with the last accepted Wave, discarding the refused text.
        ShowWave();
    } else if (v > kLongestWave) {
        Inform(QStringLiteral("Try again: Wavelength must be <= 2500nm"));
        ShowWave();
    } else {
        Wave = v;
        ShowWave();
        CalculatorCompute();
    }
}

void TableCalculator::CommitThickness() {
    float v = 0.0f;
    if (!ReadBox(*txtThick, v)) return;
    // Written as a negation so that zero, negatives and NaN, whose comparisons are all false, are
    // refused together.
    if (!(v > 0.0f)) {
        Inform(QStringLiteral("Try again: Thickness must be > zero"));
        ShowThick();
        return;
    }
    // An entry beyond single precision arrives as infinity and is refused here, with the largest
    // float quoted as the bound.
    if (std::isinf(v)) {
        Inform(QStringLiteral("Try again: Thickness must be <= ") + Shortest(std::numeric_limits<float>::max()));
        ShowThick();
        return;
    }
    Thick = v;
    ShowThick();
    CalculatorCompute();
}

void TableCalculator::WaveSelectClick() {
    ShellPort& shell = TheShellPort();
    float picked = 0.0f;
    // PickWavelength returning false (no pick) leaves everything unchanged.
    if (!shell.PickWavelength(picked)) return;
    txtWave->SetText(Shortest(picked));
    // The picked value goes through the same checks as typed text, so a pick below the current UV
    // limit is refused too.
    CalculatorCommitWave();
}

void TableCalculator::CalculatorCompute() {
    const CalculatorTexts t = orv::CalculatorCompute(Wave, Thick);
    // Each result text is optional; an absent one leaves its label showing its previous caption
    // rather than blanking it.
    auto show = [](Label* label, const std::optional<std::string>& text) {
        if (text) label->SetCaption(QString::fromStdString(*text));
    };
    for (int i = 0; i < 3; ++i) show(lblIndex[i], t.index[static_cast<std::size_t>(i)]);
    show(lblRefLoss, t.refLoss);
    show(lblIntTrans, t.intTrans);
    show(lblTotTrans, t.totTrans);
    // The frame title changes only when the compute returns a caption for it.
    if (t.frameCaption) frm1->setTitle(QString::fromStdString(*t.frameCaption));
}

bool TableCalculator::eventFilter(QObject* watched, QEvent* event) {
    // A right press on any watched widget opens the shell's graph popup.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ShellPort& shell = TheShellPort();
        shell.ShowGraphPopup(this);
        return true;  // once, not again by the containers the press would reach
    }
    // Every other event goes through Form's normal filtering.
    return Form::eventFilter(watched, event);
}

void TableCalculator::mouseMoveEvent(QMouseEvent* event) {
    ShellPort& shell = TheShellPort();
    // Blanks the shell's current-glass caption whenever the mouse moves over the window's own
    // surface.
    shell.SetCurrentGlassCaption("");
    Form::mouseMoveEvent(event);
}

}  // namespace orv
