/*
 * Runs the melt data calculator. The user defines a melt either by two wavelengths with their melt
 * indices ("n1, n2") or by an index and a V value ("n, V"), and a 21-row, nine-column grid shows
 * catalogue and melt values side by side. The melt definition, results and changes flag live in
 * the shared MeltWindowState reached through MeltState, not in the window. Each action edits that
 * state through the free Melt functions, then rewrites the six input boxes (ShowMeltInputs) and
 * recomputes the grid (ComputeMeltTable) inside a MeltMessageScope. Both Clear buttons are enabled
 * only while changesMade is set.
 */
#include "tables/TableMelt.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <functional>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "services/ui/DataEntry.h"
#include "services/ui/ErrorCodes.h"
#include "tables/MeltPrintout.h"
#include "tables/MeltTableCompute.h"
#include "services/core/ShellPort.h"
#include "services/ui/WindowPositions.h"
#include "tables/TablesState.h"

namespace orv {

namespace {

constexpr const char* kPositionKey = "TableMelt";
// Where the window opens while it has no saved place (twips in the frame's inner area).
constexpr double kDesignedLeft = 240, kDesignedTop = 240;
constexpr double kMinWidth = 7550;
constexpr double kMinHeight = 3000;

// Both helpers look the state up on each call, so every recompute uses whichever glass is current
// at that moment.
MeltWindowState& MeltState() { return TheTablesState().meltWindow; }
const GlassRecord& CurrentGlass() { return TheCatalogueState().currentGlass; }

QPushButton* Button(QWidget* owner, const char* caption, double left, double top, double width, double height) {
    auto* b = new QPushButton(QString::fromLatin1(caption), owner);
    PlaceControl(b, left, top, width, height);
    return b;
}

}  // namespace

TableMelt::TableMelt(QWidget* parent) : Form(parent) {
    SetCaption(QStringLiteral("Melt Data Calculator"));
    SetClientSize(9480, 5355);

    frmType = new QGroupBox(QStringLiteral("Select melt definition:"), this);
    PlaceControl(frmType, 90, 0, 1935, 1035);
    // The option index is the melt Mode written by OptMeltTypeClick: 0 for "n1, n2" and 1 for "n,
    // V".
    optMeltType[0] = new QRadioButton(QStringLiteral("n1, n2"), frmType);
    PlaceControl(optMeltType[0], 540, 270, 975, 315);
    optMeltType[1] = new QRadioButton(QStringLiteral("n, V"), frmType);
    PlaceControl(optMeltType[1], 540, 630, 975, 315);
    // Checked before any connection exists, so OptMeltTypeClick does not run during construction.
    optMeltType[0]->setChecked(true);

    auto label = [this](int i, QWidget* owner, const char* caption, double left, double top) {
        lbl[i] = new Label(owner);
        lbl[i]->SetCaption(QString::fromLatin1(caption));
        PlaceControl(lbl[i], left, top, 1100, 255);
    };
    auto box = [](QWidget* owner, double left, double top, double width) {
        auto* b = new TextBox(owner);
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        PlaceControl(b, left, top, width, 315);
        return b;
    };

    frmN1N2 = new QGroupBox(QStringLiteral("Enter melt data: "), this);
    PlaceControl(frmN1N2, 2070, 0, 3915, 1455);
    label(0, frmN1N2, "Wavelengths", 200, 300);
    label(1, frmN1N2, "Melt indices", 1300, 300);
    // Only slots 1 and 2 of txtWav and txtMeltIndex are created.
    txtWav[1] = box(frmN1N2, 200, 600, 975);
    txtWav[2] = box(frmN1N2, 200, 1020, 975);
    txtMeltIndex[1] = box(frmN1N2, 1300, 600, 1155);
    txtMeltIndex[2] = box(frmN1N2, 1300, 1020, 1155);
    // Slots 3 to 5 belong to the n1/n2 frame and slots 0 to 1 to the n/V frame. Slot 2 is never
    // created, and the connection loop below skips it.
    com[3] = Button(frmN1N2, "Clear c&hanges", 2600, 180, 1200, 315);
    com[4] = Button(frmN1N2, "C&atalog n1 n2", 2600, 600, 1200, 315);
    com[5] = Button(frmN1N2, "&Default waves", 2600, 1020, 1200, 315);

    // Laid over frmN1N2 at load; shown in the "n, V" mode only.
    frmNV = new QGroupBox(QStringLiteral("Enter melt data: "), this);
    PlaceControl(frmNV, 2070, 1560, 3915, 1455);
    frmNV->hide();
    label(2, frmNV, "n (mid wave)", 180, 300);
    label(3, frmNV, "V Value", 1380, 300);
    txtMeltN = box(frmNV, 180, 600, 1035);
    txtMeltV = box(frmNV, 1380, 600, 1035);
    com[0] = Button(frmNV, "Clear c&hanges", 2600, 180, 1200, 315);
    com[1] = Button(frmNV, "C&atalog n, V", 2600, 600, 1200, 315);
    // Both Clear buttons start disabled; SetChangesState always switches them together.
    com[0]->setEnabled(false);
    com[3]->setEnabled(false);

    comPrint = Button(this, "&Print melt data", 120, 1080, 1905, 375);
    comClose = Button(this, "&Close", 6090, 90, 1275, 435);

    ssMelt = new SpreadGrid(this);
    ssMelt->SetMaxCols(9);
    ssMelt->SetMaxRows(21);
    ssMelt->SetDisplayRowHeaders(false);
    // Column 0 is hidden, and the grid shows no row headers.
    ssMelt->SetColWidth(0, 0);
    // Columns 1 and 6 hold wavelengths and the Cat/Melt/Diff columns are wider. Column 5 is a
    // one-unit spacer between the two halves, matching its blank heading.
    for (int col : {1, 6}) ssMelt->SetColWidth(col, 9);
    for (int col : {2, 3, 4, 7, 8, 9}) ssMelt->SetColWidth(col, 11);
    ssMelt->SetColWidth(5, 1);
    ssMelt->SetLock({-1, -1, -1, -1}, true);
    PlaceControl(ssMelt, 60, 1560, 8295, 3435);

    for (int i = 0; i < 2; ++i)
        connect(optMeltType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // toggled fires for the button turning off as well, and acting only on the one turning
            // on runs each switch once.
            if (on) OptMeltTypeClick(i);
        });
    for (int i : {0, 1, 3, 4, 5})
        connect(com[i], &QPushButton::clicked, this, [this, i] { ComClick(i); });
    connect(comPrint, &QPushButton::clicked, this, [this] { ComPrintClick(); });
    connect(comClose, &QPushButton::clicked, this, [this] { Unload(); });
    connect(ssMelt, &SpreadGrid::MouseDown, this, [this](int button, int, double, double) { ShowTablePopup(button); });
    connect(this, &Form::Resized, this, [this] { OnResized(); });

    // kind selects the commit: 0 wavelength, 1 melt index, 2 n, 3 V. i is the box's slot.
    struct Box {
        TextBox* box;
        int kind, i;
    };
    for (const Box& b : {Box{txtWav[1], 0, 1}, Box{txtWav[2], 0, 2}, Box{txtMeltIndex[1], 1, 1},
                         Box{txtMeltIndex[2], 1, 2}, Box{txtMeltN, 2, 0}, Box{txtMeltV, 3, 0}}) {
        TextBox* t = b.box;
        connect(t, &TextBox::GotFocus, this, [t] { SelectAllText(*t); });
        // Enter and losing focus both commit, through the same BoxCommit path.
        connect(t, &TextBox::KeyDown, this, [this, b](int key, int) {
            if (key == 13) BoxCommit(*b.box, b.kind, b.i);
        });
        connect(t, &TextBox::LostFocus, this, [this, b] { BoxCommit(*b.box, b.kind, b.i); });
    }
}

TableMelt::~TableMelt() = default;

void TableMelt::OnLoad() {
    TheShellPort().SetProgramIcon(this);
    if (!RestoreWindowPosition(this, kPositionKey)) PlaceAtDesignedPlace(this, kDesignedLeft, kDesignedTop);
    // Lays frmNV over frmN1N2, at the same left and the top edge; its design position applies only
    // until load.
    frmNV->move(frmN1N2->x(), 0);
    // The option buttons open on "n1, n2"; the printout's header follows the same mode.
    MeltWindowState& s = MeltState();
    // Mode returns to 0 on each load, whatever the shared state held before, to match the option
    // checked at construction.
    s.melt.Mode = 0;
    s.changesMade = false;
    // One action, one showing of each message: the catalogue melt and the table meet the same.
    MeltMessageScope messages;
    // The melt is taken from the current glass before its inputs are shown and the grid is
    // computed.
    InitMeltFromGlass(s, CurrentGlass());
    ShowMeltInputs();
    InitMeltWavelengths(s);
    MeltSetup();
    ComputeMeltTable();
    // Clears the flag and disables both Clear buttons after the load's own edits.
    SetChangesState(false);
    SetMousePointer(pointer::Default);
}

void TableMelt::OnUnload() { SaveWindowPosition(kPositionKey, this); }

void TableMelt::SetChangesState(bool enabled) {
    MeltState().changesMade = enabled;
    com[0]->setEnabled(enabled);
    com[3]->setEnabled(enabled);
}

void TableMelt::ShowMeltInputs() {
    const auto t = MeltInputTexts(MeltState().melt);
    // The box order matches the six texts MeltInputTexts returns: two wavelengths, two melt
    // indices, n, V.
    TextBox* boxes[6] = {txtWav[1], txtWav[2], txtMeltIndex[1], txtMeltIndex[2], txtMeltN, txtMeltV};
    for (int k = 0; k < 6; ++k) boxes[k]->SetText(QString::fromStdString(t[static_cast<std::size_t>(k)]));
}

void TableMelt::MeltSetup() {
    Guarded("MeltSetup", [this] {
        if (TablesErrorPending()) return;
        ssMelt->SetReDraw(false);
        // Headings are written into row 0 as tab-separated text ending in CR LF; column 5 gets a
        // blank spacer heading.
        ssMelt->SetClip({1, 0, ssMelt->MaxCols(), 0},
                        QStringLiteral("Wav[nm]\tCat\tMelt\tDiff\t  \tWav[nm]\tCat\tMelt\tDiff\r\n"));
        ssMelt->SetReDraw(true);
    });
}

void TableMelt::ComputeMeltTable() {
    MeltWindowState& s = MeltState();
    const GlassRecord& glass = CurrentGlass();
    // Results are stored in the shared state before being formatted, so printing reuses the same
    // s.results.
    ComputeMeltResults(s, glass);
    const std::string text = MeltGridText(s, glass.IndexWvMin);
    ssMelt->SetReDraw(false);
    // The formatted text fills rows 1 to MaxRows across every column in one write.
    ssMelt->SetClip({1, 1, ssMelt->MaxCols(), ssMelt->MaxRows()}, QString::fromStdString(text));
    ssMelt->SetReDraw(true);
}

bool TableMelt::OnMessage(ViewMessage message) {
    if (message != ViewMessage::Update) return false;
    // Update recomputes with the new current glass but keeps the user's melt definition.
    Guarded("lblSM", [this] { ComputeMeltTable(); });
    return true;
}

void TableMelt::BoxCommit(TextBox& box, int kind, int i) {
    Guarded("txtMelt", [&] {
        MeltMessageScope messages;
        // Stops on text that IsValidNumber refuses or on blank text, before any state changes.
        if (!IsValidNumber(box, false)) return;
        const std::string text = box.Text().toStdString();
        if (Trim(text).empty()) return;
        MeltWindowState& s = MeltState();
        const GlassRecord& glass = CurrentGlass();
        MeltCommit result = MeltCommit::Unchanged;
        switch (kind) {
            case 0:
                // An unchanged wavelength stops the commit before the other box is touched.
                if (MeltWavelengthUnchanged(s, i, text)) return;
                // Both wavelength boxes lose their "nm" before the pair is checked.
                IsValidNumber(*txtWav[1], false);
                IsValidNumber(*txtWav[2], false);
                result = CommitMeltWavelength(s, i, txtWav[1]->Text().toStdString(), txtWav[2]->Text().toStdString());
                break;
            case 1: result = CommitMeltIndex(s, i, text); break;
            case 2: result = CommitMeltN(s, glass, text); break;
            default: result = CommitMeltV(s, glass, text); break;
        }
        // When nothing changed, the boxes and grid stay as they are.
        if (result == MeltCommit::Unchanged) return;
        // Copies the flag the commit left in the state onto the Clear buttons.
        SetChangesState(s.changesMade);
        ShowMeltInputs();
        ComputeMeltTable();
    });
}

void TableMelt::OptMeltTypeClick(int index) {
    Guarded("optMeltType", [&] {
        MeltMessageScope messages;
        MeltWindowState& s = MeltState();
        s.melt.Mode = static_cast<std::int16_t>(index);
        // Switching back to "n1, n2" only swaps the frames; the inputs and grid keep the n/V
        // result.
        if (index == 0) {
            frmN1N2->show();
            frmNV->hide();
            return;
        }
        // Entering "n, V" derives that definition for the current glass before the frame is shown.
        SelectNVDefinition(s, CurrentGlass());
        ShowMeltInputs();
        ComputeMeltTable();
        frmN1N2->hide();
        frmNV->show();
    });
}

void TableMelt::ComClick(int index) {
    Guarded("com", [&] {
        MeltMessageScope messages;
        MeltWindowState& s = MeltState();
        const GlassRecord& glass = CurrentGlass();
        switch (index) {
            // Both "Catalog" buttons load the catalogue values and count as a change.
            case 1:
            case 4:
                MeltFromCatalogue(s, glass);
                ShowMeltInputs();
                ComputeMeltTable();
                SetChangesState(true);
                break;
            case 5:
                // Resets to the default wavelengths, also counted as a change.
                MeltDefaultWaves(s, glass);
                ShowMeltInputs();
                ComputeMeltTable();
                SetChangesState(true);
                break;
            default:  // 0 and 3: the catalogue melt at the wavelengths in use
                InitMeltFromGlass(s, glass);
                ShowMeltInputs();
                ComputeMeltTable();
                // Clearing returns to the catalogue melt and disables the Clear buttons.
                SetChangesState(false);
                break;
        }
    });
}

void TableMelt::ComPrintClick() {
    Guarded("comPrint", [] {
        if (TablesErrorPending()) return;
        SetMousePointer(pointer::Hourglass);
        try {
            const MeltWindowState& s = MeltState();
            PrintMeltPredictions(s.melt, s.results);
        } catch (...) {
            // Restores the pointer before rethrowing, so a failed print does not leave the
            // hourglass.
            SetMousePointer(pointer::Default);
            throw;
        }
        SetMousePointer(pointer::Default);
    });
}

void TableMelt::OnResized() {
    if (State() == WindowState::Minimized) return;
    if (Width() < kMinWidth || Height() < kMinHeight) {
        // The new size raises Resized again, which places the grid.
        Move(Left(), Top(), std::max(Width(), kMinWidth), std::max(Height(), kMinHeight));
        return;
    }
    // The grid height is the client height minus the n1/n2 frame's height and six pixels. At 15
    // twips per pixel, 5355 − 1455 − 90 = 3810 twips. Only the size changes; the grid keeps its
    // designed top-left place.
    const double height = ScaleHeight() - PixelsToTwipsY(frmN1N2->height()) - 6 * TwipsPerPixelX();
    ssMelt->resize(TwipsToPixelsX(ScaleWidth()), std::max(0, TwipsToPixelsY(height)));
}

void TableMelt::ShowTablePopup(int button) {
    // Button value 2 is the right button, as mousePressEvent below passes it.
    if (button != 2) return;
    TheShellPort().ShowTablePopup(this, ssMelt);
}

void TableMelt::mousePressEvent(QMouseEvent* event) {
    // A right press on the window's own surface also opens the popup, and the event still reaches
    // Form.
    if (event->button() == Qt::RightButton) ShowTablePopup(2);
    Form::mousePressEvent(event);
}

}  // namespace orv
