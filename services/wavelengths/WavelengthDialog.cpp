/*
 * The constructor builds the band picture with five draggable pointers and five entry frames.
 * OnLoad then reads the waveband list and the current analysis wavelengths into Working, the
 * dialog's working copy. Typing, spinning, picking, dragging and choosing a waveband each write
 * one or all positions of Working and redraw through ShowWavelength, which can also re-select the
 * matching waveband. The band's vertical unit is ln nm, so drawing goes through U and the drag
 * status converts back with exp. OkClick copies Working into the catalogue's analysis lines and
 * saves, CancelClick drops it, and RunWavelengthCommand shows the dialog under the error guard.
 */
#include "services/wavelengths/WavelengthDialog.h"

#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cmath>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/AutoDrag.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TextFit.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "services/ui/CSWindow.h"
#include "services/ui/DataEntry.h"
#include "services/ui/DialogPlacement.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "services/core/IniFile.h"
#include "services/wavelengths/WavelengthPicker.h"
#include "services/common/WindowIcons.h"

namespace orv {

namespace {

// Entry i colours pointer i's line and label, so each pointer label matches its line.
constexpr ColourValue kPointerColours[5] = {0x000080, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF};
constexpr ColourValue kCursorColour = 0xC0C0C0;

// The pointer labels' size in twips.
constexpr double kPointerWidth = 420;
constexpr double kPointerHeight = 195;

// Maps nanometres to the band's vertical unit, the natural log: 500 nm gives about 6.215 and 1000
// nm about 6.908, so each doubling spans the same height.
float U(float nm) { return std::log(nm); }

// Position 0 is VLong through 4 VShort, the same longest-first order as Working; there is no range
// check, so position must be 0 to 4.
SpectralLine* AnalysisLine(int position) {
    AnalysisWavelengths& a = TheCatalogueState().analysis;
    SpectralLine* lines[5] = {&a.VLong, &a.Long, &a.Mid, &a.Short, &a.VShort};
    return lines[position];
}

}  // namespace

WavelengthDialogState& TheWavelengthDialogState() {
    static WavelengthDialogState state;
    return state;
}

TableWavSelector::TableWavSelector(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    SetCaption("Analysis Wavelengths [nm]");
    SetClientSize(6090, 5340);
    // Fixed at the size just set, so the twips layout below never has to reflow.
    setFixedSize(size());
    // The form and its containers are all filtered, so a right press on any of them reaches
    // eventFilter.
    installEventFilter(this);

    // The band with its pointers, on the left.
    pnl[0] = new Panel3D(this);
    PlaceControl(pnl[0], 60, 60, 3180, 4755);
    pnl[0]->installEventFilter(this);
    pctWaveBand = new PictureBox(pnl[0]);
    PlaceControl(pctWaveBand, 60, 60, 3060, 4635);
    pctWaveBand->SetBackColor(0xFFFFFF);
    pctWaveBand->SetAutoRedraw(true);
    pctWaveBand->installEventFilter(this);
    for (int i = 0; i < 5; ++i) {
        lneWavePtr[i] = pctWaveBand->AddLine();
        lneWavePtr[i]->SetColour(kPointerColours[i]);
        lneWavePtr[i]->SetWidth(2);
    }
    lneWaveCursor = pctWaveBand->AddLine();
    lneWaveCursor->SetColour(kCursorColour);
    lneWaveCursor->SetVisible(false);
    for (int i = 0; i < 5; ++i) {
        Label* ptr = new Label(pctWaveBand);
        ptr->setProperty("Tag", QString::number(i));
        ptr->SetBackColor(kPointerColours[i]);
        ptr->setFrameStyle(QFrame::Box | QFrame::Plain);
        QFont bold = ptr->font();
        bold.setBold(true);
        ptr->setFont(bold);
        ptr->setCursor(Qt::SizeVerCursor);
        ptr->resize(TwipsToPixelsX(kPointerWidth), TwipsToPixelsY(kPointerHeight));
        SetAutoDrag(ptr);
        // A pointer dropped on a pointer changes nothing.
        SetDropHandler(ptr, {}, [this](QWidget*, QPoint) { lneWaveCursor->SetVisible(false); });
        lblWavePtr[i] = ptr;
    }
    // The band reports drags in its own scale, so u arrives as ln nm.
    connect(pctWaveBand, &PictureBox::DragOver, this,
            [this](QWidget* source, double x, double u, int state) { BandDragOver(source, x, u, state); });
    connect(pctWaveBand, &PictureBox::DragDrop, this,
            [this](QWidget* source, double x, double u) { BandDragDrop(source, x, u); });

    // The five positions, the status and the waveband list, on the right.
    pnl[1] = new Panel3D(this);
    PlaceControl(pnl[1], 3300, 60, 2730, 4755);
    pnl[1]->installEventFilter(this);
    lblMovingWave = new Label(pnl[1]);
    lblMovingWave->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceControl(lblMovingWave, 60, 60, 2610, 255);
    // Room for either status text.
    SetLongestTexts(lblMovingWave, {QString::fromStdString(WaveStatusText(StandardAnalysisWaves())),
                                    QString::fromStdString(WaveStatusText(FiveWaves{}))});
    lblMovingWave->installEventFilter(this);
    // A frame's title names the line its wavelength falls on, which may be chosen later: every
    // frame has room for any named line's title at any position, so the five stay one width.
    QStringList captions;
    // One caption for every position and every line of WavesFraun and WavesLaser, so
    // SetLongestTexts sizes each frame for the widest possible title.
    for (int i = 0; i < 5; ++i)
        for (const NamedWavelengthList* lines : {&WavesFraun(), &WavesLaser()})
            for (const NamedWavelength& line : *lines) captions << QString::fromStdString(WavePositionCaption(i, line.Wave));
    for (int i = 0; i < 5; ++i) {
        frm[i] = new QGroupBox(pnl[1]);
        // Frame i's top is 360 + 780·i twips: frame 4 starts at 3480 and ends at 4200, above the
        // waveband list at 4335.
        PlaceControl(frm[i], 60, 360 + i * 780, 2610, 720);
        SetLongestTexts(frm[i], captions);
        frm[i]->installEventFilter(this);
        spnWav[i] = new SpinButton(frm[i]);
        PlaceControl(spnWav[i], 90, 270, 240, 375);
        pnl[i + 2] = new Panel3D(frm[i]);
        pnl[i + 2]->SetBevelOuter(Panel3D::Bevel::Inset);
        PlaceControl(pnl[i + 2], 390, 270, 1380, 375);
        pnl[i + 2]->installEventFilter(this);
        txtWaveVal[i] = new TextBox(pnl[i + 2]);
        PlaceControl(txtWaveVal[i], 30, 30, 1320, 315);
        txtWaveVal[i]->setContextMenuPolicy(Qt::NoContextMenu);
        txtWaveVal[i]->installEventFilter(this);
        comWavSel[i] = new QPushButton("...", frm[i]);
        comWavSel[i]->setToolTip("Selection of standard & custom wavelengths");
        PlaceControl(comWavSel[i], 1860, 270, 660, 375);

        connect(spnWav[i], &SpinButton::SpinDown, this, [this, i] { SpinDown(i); });
        connect(spnWav[i], &SpinButton::SpinUp, this, [this, i] { SpinUp(i); });
        connect(txtWaveVal[i], &TextBox::GotFocus, this, [this, i] { SelectAllText(*txtWaveVal[i]); });
        connect(txtWaveVal[i], &TextBox::KeyDown, this, [this, i](int key, int) { TextKeyDown(i, key); });
        connect(txtWaveVal[i], &TextBox::LostFocus, this, [this, i] { TextLostFocus(i); });
        connect(comWavSel[i], &QPushButton::clicked, this, [this, i] { PickClick(i); });
    }
    cmbWaveBands = new ComboBox(pnl[1]);
    PlaceControl(cmbWaveBands, 60, 4335, 2160, 315);
    connect(cmbWaveBands, &ComboBox::Click, this, [this] { WaveBandsClick(); });
    comWaveBandAdd = new QToolButton(pnl[1]);
    comWaveBandAdd->setText("+");
    comWaveBandAdd->setToolTip("Add current wavelengths to waveband list");
    PlaceControl(comWaveBandAdd, 2280, 4320, 375, 345);
    connect(comWaveBandAdd, &QToolButton::clicked, this, [this] { AddWavebandClick(); });

    // Neither button is the default: Enter in a text box applies the typed value.
    comWaveOK = new QPushButton("&OK", this);
    comWaveOK->setAutoDefault(false);
    PlaceControl(comWaveOK, 300, 4890, 1200, 375);
    connect(comWaveOK, &QPushButton::clicked, this, [this] { OkClick(); });
    comWaveCancel = new QPushButton("&Cancel", this);
    comWaveCancel->setAutoDefault(false);
    PlaceControl(comWaveCancel, 4590, 4890, 1200, 375);
    connect(comWaveCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    SetCancelButton(comWaveCancel);
}

TableWavSelector::~TableWavSelector() = default;

void TableWavSelector::OnLoad() {
    // The parent given to ShowDialogAt is preferred over the Qt parent for the icon; with neither
    // icon ProgramIcon is used, and a null icon sets none.
    QWidget* parent = DialogParent() ? DialogParent() : parentWidget();
    const QIcon icon = parent && !parent->windowIcon().isNull() ? parent->windowIcon() : ProgramIcon("DOD2014");
    if (!icon.isNull()) SetIcon(icon);
    // Lines that did not parse are kept in m_skippedWavebandLines so OkClick can write them back.
    Wavebands = LoadWavebands(WavelengthFilesFolder(), &m_skippedWavebandLines);
    lneWaveCursor->SetVisible(false);
    // Values from a hand-edited settings file are moved onto the band.
    Working = ClampToBand(CurrentAnalysisWaves());
    // The scale must be set before anything is drawn: top is the longest wavelength's log and
    // bottom the shortest's, with the width in twips. FillWavebandCombo runs before
    // ShowAllWavelengths because the last ShowWavelength selects the matching combo entry.
    pctWaveBand->Scale(0, U(kBandLongest), PixelsToTwipsX(pctWaveBand->InnerWidthPixels()), U(kBandShortest));
    DrawBandScale();
    FillWavebandCombo();
    ShowAllWavelengths();
    // Sized to the final texts before centring, so the centring uses the final size.
    FitToTexts();
    CSWindow().Center(this);
    TheWavelengthDialogState().open = true;
    SetMousePointer(pointer::Default);
}

void TableWavSelector::OnUnload() { TheWavelengthDialogState().open = false; }

void TableWavSelector::OnActivate() { SetMousePointer(pointer::Default); }

float TableWavSelector::PointerHeight() const {
    return static_cast<float>(pctWaveBand->ChildHeight(lblWavePtr[0]));
}

// The axis stands at 19.5/60 of the width. Ticks run every 50 nm from 200 to 2500: multiples of
// 500 reach the axis, other multiples of 100 reach w/8, the rest w/16. Labels, right-aligned at
// 2w/7, mark each 500 and each 100 below 1000, so 700 is labelled and 1200 is not.
void TableWavSelector::DrawBandScale() {
    PictureBox& p = *pctWaveBand;
    const double w = p.ScaleWidth();
    const double axis = w * 19.5 / 60;
    p.SetForeColor(0);
    p.SetFontName("MS Sans Serif");
    p.SetFontSize(8.25);
    p.SetFontBold(false);
    // The axis runs from the top down to the log of 100 nm.
    p.Line(axis, p.ScaleTop(), axis, U(100.0f), ColourValue{0});
    for (int nm = 200; nm <= 2500; nm += 50) {
        const double u = U(static_cast<float>(nm));
        const double end = nm % 500 == 0 ? axis : nm % 100 == 0 ? w / 8 : w / 16;
        p.Line(0, u, end, u, ColourValue{0});
        if (nm % 500 == 0 || (nm % 100 == 0 && nm < 1000)) {
            const QString text = QString::number(nm);
            p.SetCurrentX(2 * w / 7 - p.TextWidth(text));
            p.SetCurrentY(u);
            p.Print(text, false);
        }
    }
    p.SetCurrentY(p.ScaleTop());
    for (const char* line : {"Bars can be dragged", "to alter wavelengths"}) {
        p.SetCurrentX(2 * w / 3 - p.TextWidth(line) / 2);
        p.Print(line);
    }
}

void TableWavSelector::ShowWavelength(float value, int index, bool sync) {
    txtWaveVal[index]->SetText(QString::fromStdString(WaveValueText(value)));
    const double w = pctWaveBand->ScaleWidth();
    const double u = U(value);
    // The line runs from a third of the width to the right edge at height u.
    lneWavePtr[index]->SetPoints(w / 3, u, w, u);
    const double labelWidth = pctWaveBand->ChildWidth(lblWavePtr[index]);
    // The label sits flush right, offset by half its height so that it straddles the line.
    pctWaveBand->MoveChild(lblWavePtr[index], w - labelWidth, u + PointerHeight() / 2);
    lblMovingWave->SetCaption(QString::fromStdString(WaveStatusText(Working)));
    frm[index]->setTitle(QString::fromStdString(WavePositionCaption(index, value)));
    // ShowAllWavelengths passes sync only for the last position, so the match runs once, with all
    // five values current.
    if (sync) SelectMatchingWaveband();
}

void TableWavSelector::ShowAllWavelengths() {
    for (int i = 0; i < 5; ++i) ShowWavelength(Working[i], i, i == 4);
}

void TableWavSelector::SelectMatchingWaveband() {
    m_comboFilling = true;
    // Items are in Wavebands order with 1-based data, so entry k sits at list index k−1, and a
    // result of 0 gives index −1; m_comboFilling makes WaveBandsClick return at once if this
    // raises Click.
    cmbWaveBands->SetListIndex(MatchingWaveband(Wavebands, Working) - 1);
    m_comboFilling = false;
}

void TableWavSelector::FillWavebandCombo() {
    m_comboFilling = true;
    cmbWaveBands->Clear();
    QStringList names;
    for (std::size_t k = 0; k < Wavebands.size(); ++k) {
        names << QString::fromStdString(Wavebands[k].Name);
        // The item data is the 1-based entry number that WaveBandsClick reads back and
        // range-checks.
        cmbWaveBands->AddItem(names.back(), static_cast<std::int32_t>(k + 1));
    }
    // The box is as wide as the longest waveband name.
    SetLongestTexts(cmbWaveBands, names);
    m_comboFilling = false;
}

void TableWavSelector::ApplyTypedWavelength(int index, const QString& text) {
    float value = 0.0f;
    bool number = true;
    try {
        // Parsed in the user's number locale; a throw marks the text as not a number.
        value = CSng(text.toStdString(), UserNumberLocale());
    } catch (const std::exception&) {
        number = false;
    }
    if (number && TypedWavelengthAccepted(index, value, Working)) {
        Working[index] = value;
        ShowWavelength(value, index, true);
    } else {
        // A non-number, or a value TypedWavelengthAccepted rejects, puts the working value back
        // into the box.
        txtWaveVal[index]->SetText(QString::fromStdString(WaveValueText(Working[index])));
    }
}

void TableWavSelector::TextKeyDown(int index, int keyCode) {
    // Only Enter (key code 13) applies the value; a blank or invalid box is left as typed.
    if (keyCode != 13) return;
    Guarded("txtWaveVal", [&] {
        TextBox& box = *txtWaveVal[index];
        if (IsValidNumber(box, false) && !Trim(box.Text().toStdString()).empty())
            ApplyTypedWavelength(index, box.Text());
    });
}

void TableWavSelector::TextLostFocus(int index) {
    if (!IsLoaded()) return;
    TextBox& box = *txtWaveVal[index];
    if (IsValidNumber(box, false) && !Trim(box.Text().toStdString()).empty()) ApplyTypedWavelength(index, box.Text());
}

void TableWavSelector::SpinDown(int index) {
    Guarded("spnWav", [&] {
        // SpinDownValue gives no value when the position cannot step, and Working then stays as it
        // was.
        if (const auto next = SpinDownValue(index, Working)) {
            Working[index] = *next;
            ShowWavelength(*next, index, true);
        }
    });
}

void TableWavSelector::SpinUp(int index) {
    if (const auto next = SpinUpValue(index, Working)) {
        Working[index] = *next;
        ShowWavelength(*next, index, true);
    }
}

void TableWavSelector::PickClick(int index) {
    std::vector<float> values(Working.begin(), Working.end());
    short position = static_cast<short>(index);
    int x = 0, y = 0;
    bool anyWave = false;
    // The picker edits a copy of all five values; only a result of −1 takes the value back, from
    // this position's slot.
    if (WavelengthPicker::Display(position, values, x, y, anyWave) == -1) {
        // A laser line beyond the band's top is kept on the band.
        Working[index] = ClampToBand(values[static_cast<std::size_t>(index)]);
        ShowWavelength(Working[index], index, true);
    }
}

void TableWavSelector::WaveBandsClick() {
    if (m_comboFilling) return;
    const int listIndex = cmbWaveBands->ListIndex();
    if (listIndex < 0) return;
    const int entry = cmbWaveBands->ItemData(listIndex);
    // A filling in progress, no selection, or item data outside the list all leave Working
    // unchanged.
    if (entry < 1 || entry > static_cast<int>(Wavebands.size())) return;
    // Taken without any order test; a value off the band (a hand-edited file) is moved onto it.
    Working = ClampToBand(Wavebands[static_cast<std::size_t>(entry) - 1].Wave);
    ShowAllWavelengths();
}

void TableWavSelector::AddWavebandClick() {
    const QString name = InputBox("Enter a name for this waveband", "Default wavebands", "");
    if (name.isEmpty()) return;
    const std::string text = name.toStdString();
    if (!IsValidWavebandName(text)) {
        MsgBox("A waveband name cannot contain \"|\" or a line break.", mb::Exclamation | mb::OKOnly);
        return;
    }
    // Added to the working list only, with no duplicate check, so a repeated name makes a second
    // entry; OkClick writes the file.
    Wavebands.push_back({text, Working});
    FillWavebandCombo();
    ShowAllWavelengths();
}

int TableWavSelector::PointerIndex(const QWidget* source) const {
    for (int i = 0; i < 5; ++i)
        if (source == lblWavePtr[i]) return i;
    // Any widget other than the five pointer labels gives −1, so its drags are ignored.
    return -1;
}

void TableWavSelector::BandDragOver(QWidget* source, double x, double u, int state) {
    (void)x;
    (void)state;
    const int a = PointerIndex(source);
    if (a < 0) return;
    if (!lneWaveCursor->Visible()) lneWaveCursor->SetVisible(true);
    // The status shows exp(u): for example, u = 6.215 shows about 500nm.
    lblMovingWave->SetCaption(QString::fromStdString(Format(std::exp(static_cast<float>(u)), "#nm", UserNumberLocale())));
    const float fu = static_cast<float>(u);
    // The cursor line moves only where DragCursorFollows allows, given this position, the other
    // four values and the pointer height.
    if (DragCursorFollows(a, fu, Working, PointerHeight())) {
        const double w = pctWaveBand->ScaleWidth();
        lneWaveCursor->SetPoints(0, fu, w, fu);
    }
}

void TableWavSelector::BandDragDrop(QWidget* source, double x, double u) {
    (void)x;
    Guarded("pctWaveBand", [&] {
        lneWaveCursor->SetVisible(false);
        const int a = PointerIndex(source);
        if (a < 0) return;
        // DroppedWavelength turns the drop height into this position's value, given the other four
        // values and the pointer height.
        Working[a] = DroppedWavelength(a, static_cast<float>(u), Working, PointerHeight());
        ShowWavelength(Working[a], a, true);
    });
}

void TableWavSelector::OkClick() {
    SetMousePointer(pointer::Hourglass);
    const FiveWaves standard = StandardAnalysisWaves();
    for (int i = 0; i < 5; ++i) {
        try {
            // Works on a copy, so a throw from MakeSpectralLine leaves the stored line untouched.
            SpectralLine line = *AnalysisLine(i);
            MakeSpectralLine(Working[i], line);
            // A standard value is named by its letter and saved as 0; any other value is named by
            // its nm rounded by CLng (587.6 gives "588") and saved as itself.
            if (Working[i] == standard[i]) {
                line.Name = StandardLineLetter(i);
                *AnalysisLine(i) = line;
                SaveWavelengthSetting(i, 0.0f);
            } else {
                line.Name = std::to_string(CLng(static_cast<double>(Working[i])));
                *AnalysisLine(i) = line;
                SaveWavelengthSetting(i, Working[i]);
            }
        } catch (const std::exception&) {
            // This position keeps its line; the next one is set.
        }
    }
    UpdateStandardLineFlags();
    const std::string folder = WavelengthFilesFolder();
    if (const FileWriteStatus saved = SaveWavebands(Wavebands, folder, m_skippedWavebandLines); !saved) {
        // The pointer is reset before the box is shown; a failed save still closes the dialog with
        // result 1.
        SetMousePointer(pointer::Default);
        MsgBox(QString::fromStdString("The waveband list could not be saved. " + saved.Message()),
               mb::Exclamation | mb::OKOnly);
    }
    // Set before Unload so that ShowDialogAt returns it.
    SetDialogResult(1);
    Unload();
    SetMousePointer(pointer::Default);
}

void TableWavSelector::CancelClick() {
    SetDialogResult(2);
    Unload();
}

void TableWavSelector::ShowWindowPopup(int button) {
    if (button != mouse::Right) return;
    TheShellPort().ShowGraphPopup(this);
}

bool TableWavSelector::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::RightButton) {
            ShowWindowPopup(mouse::Right);
            return true;  // shown once, not again by the containers the press would reach
        }
    }
    return Form::eventFilter(watched, event);
}

int RunWavelengthCommand(QWidget* mainWindow, const std::function<void()>& notifyViews) {
    // Stays 0 when a pending error blocks the body or a throw comes before the show.
    int result = 0;
    Guarded("mnuWave", [&] {
        SetMousePointer(pointer::Hourglass);
        auto* dialog = new TableWavSelector(mainWindow);
        int positionCode = 0;
        int modal = 1;
        // Position code 0 centres on the screen; OnLoad then centres the dialog through CSWindow
        // as well.
        result = ShowDialogAt(dialog, mainWindow, positionCode, modal);
        if (result == 1) {
            RecomputeAllGlasses();
            if (notifyViews) notifyViews();
        }
        // When the guard catches a throw this reset is skipped, but showing the error resets the
        // pointer.
        SetMousePointer(pointer::Default);
    });
    return result;
}

}  // namespace orv
