/*
 * Lets the user replace one analysis wavelength with a named line from one of three lists. Display
 * builds a picker on the stack. Its constructor loads the lists and fills one grid per tab, and
 * OnLoad sizes and centres the window. A row click in GridClick checks the pick's order against
 * the neighbouring wavelengths, stores the row and closes the window. Result and Chosen carry the
 * answer back to Display, which writes into the caller's vector only after a pick. m_busy shuts
 * out clicks while a grid is being filled.
 */
#include "services/wavelengths/WavelengthPicker.h"

#include <QApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "platform/settings/AppPath.h"
#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "services/ui/CSWindow.h"
#include "services/core/ShellState.h"
#include "services/core/UserOptions.h"
#include "services/common/WindowIcons.h"

namespace orv {

namespace {

// Each list's last picked row is read and saved under its own key, so the three lists remember
// their rows separately.
const char* SettingKey(PickerList kind) {
    switch (kind) {
        case PickerList::Spectral: return "GlassCat";
        case PickerList::Laser: return "Laser";
        case PickerList::Custom: return "User";
    }
    return "";
}

// A grid as designed: no headings, the grid's font, 200 rows, the columns of its list.
SpreadGrid* MakeGrid(QWidget* page, std::initializer_list<double> widths) {
    auto* grid = new SpreadGrid(page);
    grid->SetDisplayColHeaders(false);
    grid->SetDisplayRowHeaders(false);
    grid->SetGridFont("MS Sans Serif", 8.25);
    // Columns are numbered from 1. The width list gives one column per entry, in order, so the
    // list's length fixes the column count.
    grid->SetMaxCols(static_cast<int>(widths.size()));
    grid->SetMaxRows(200);
    int col = 1;
    for (double w : widths) grid->SetColWidth(col++, w);
    grid->SetLock({-1, -1, -1, -1}, true);
    // A click selects a whole row, which matches GridClick using only the row.
    grid->SetSelectionPolicy(SelectionPolicy::SingleRow);
    // Narrow columns show what fits ("A'" of "A'  ") rather than an ellipsis.
    grid->setTextElideMode(Qt::ElideNone);
    PlaceControl(grid, 60, 60, 3705, 4740);
    return grid;
}

}  // namespace

// The shell's program folder is empty until start-up sets it, so an earlier call falls back to
// AppPath().
std::string WavelengthFilesFolder() {
    const std::string& folder = TheShellState().programFolder;
    return folder.empty() ? AppPath() : folder;
}

WavelengthPicker::WavelengthPicker(short nWaveNos, const std::vector<float>& waveVals, bool anyWave, QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_waveNos(nWaveNos),
      m_waveVals(waveVals),
      m_anyWave(anyWave) {
    SetCaption("Wavelengths [nm]");
    SetClientSize(4200, 6060);
    // The window is pinned at the size that SetClientSize gave it, so it cannot be resized.
    setFixedSize(size());

    tabWaveSel = new QTabWidget(this);
    PlaceControl(tabWaveSel, 150, 120, 3915, 5325);
    tabWaveSel->setUsesScrollButtons(false);  // all three tabs in view
    tabWaveSel->tabBar()->setFont(MakeFont("MS Sans Serif", 8.25));
    auto* pageFraun = new QWidget;
    auto* pageLaser = new QWidget;
    auto* pageCustom = new QWidget;
    tabWaveSel->addTab(pageFraun, "&Glass catalog lines");
    tabWaveSel->addTab(pageLaser, "&Laser lines");
    tabWaveSel->addTab(pageCustom, "&Custom lines");
    ssWavesFraun = MakeGrid(pageFraun, {10, 3, 14});
    // The laser grid's third column has width 0. OnLoad widens only columns wider than 0, so this
    // column stays hidden.
    ssWavesLaser = MakeGrid(pageLaser, {10, 12, 0, 5});
    ssWavesCustom = MakeGrid(pageCustom, {10, 12, 5});

    lblWave = new Label(this);
    lblWave->setWordWrap(true);
    PlaceControl(lblWave, 150, 5480, 2715, 560);
    comCancel = new QPushButton("&Cancel", this);
    PlaceControl(comCancel, 2970, 5610, 1095, 375);

    // Each grid's click carries its own list kind, so GridClick knows which member list the row
    // indexes.
    connect(ssWavesFraun, &SpreadGrid::Click, this, [this](int c, int r) { GridClick(PickerList::Spectral, c, r); });
    connect(ssWavesLaser, &SpreadGrid::Click, this, [this](int c, int r) { GridClick(PickerList::Laser, c, r); });
    connect(ssWavesCustom, &SpreadGrid::Click, this, [this](int c, int r) { GridClick(PickerList::Custom, c, r); });
    connect(comCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
    SetCancelButton(comCancel);

    // The lists are loaded before any grid is filled, because FillGrid and GridClick both read
    // these members.
    m_custom = LoadWavesCustom(WavelengthFilesFolder());
    // An empty custom list leaves its grid unfilled. GridClick then answers a click there with a
    // message instead of a pick.
    HasCustomList = !m_custom.empty();
    m_fraun = GetWavesFraun();
    m_laser = GetWavesLaser();
    if (HasCustomList) FillGrid(ssWavesCustom, m_custom, PickerList::Custom);
    FillGrid(ssWavesFraun, m_fraun, PickerList::Spectral);
    FillGrid(ssWavesLaser, m_laser, PickerList::Laser);
}

void WavelengthPicker::OnLoad() {
    const QIcon icon = ProgramIcon("DOD2014");
    if (!icon.isNull()) SetIcon(icon);
    tabWaveSel->setCurrentIndex(0);
    // The label text is built from the position being replaced and the current values.
    lblWave->SetCaption(QString::fromStdString(PickerLabelText(m_waveNos, m_waveVals)));
    // The texts are fitted first, so the widening below measures entries in the fitted font. For
    // example, an entry that is 12.3 wide in a column of 10 makes the column 12.8 wide.
    FitToTexts();
    // A shown column is at least as wide as its longest entry ("Na: middle of pair"), in the
    // grid's font as fitted.
    for (SpreadGrid* grid : {ssWavesFraun, ssWavesLaser, ssWavesCustom})
        for (int col = 1; col <= grid->MaxCols(); ++col)
            if (grid->ColWidth(col) > 0 && grid->MaxTextColWidth(col) > grid->ColWidth(col))
                grid->SetColWidth(col, grid->MaxTextColWidth(col) + 0.5);
    // Centring comes last, after every size has been settled.
    CSWindow().Center(this);
}

// Custom is also the fallback for any value outside the three named cases.
const NamedWavelengthList& WavelengthPicker::ListOf(PickerList kind) const {
    switch (kind) {
        case PickerList::Spectral: return m_fraun;
        case PickerList::Laser: return m_laser;
        case PickerList::Custom: break;
    }
    return m_custom;
}

// The grid text for the whole list is built in one piece and pasted into the block of columns by
// rows. The redraw is turned off meanwhile.
void WavelengthPicker::FillGrid(SpreadGrid* grid, const NamedWavelengthList& list, PickerList kind) {
    // GridClick ignores clicks while this flag is set, so setting the active cell below cannot
    // count as a pick.
    m_busy = true;
    const QString text = QString::fromStdString(PickerGridText(list, kind));
    const int remembered = ReadWaveLineRow(SettingKey(kind));
    grid->SetReDraw(false);
    const int rows = static_cast<int>(list.size());
    // The row count shrinks or grows from MakeGrid's 200 to match the list exactly.
    grid->SetMaxRows(rows);
    grid->SetClip({1, 1, grid->MaxCols(), rows}, text);
    // The remembered row is restored only when it lies between 1 and the list's row count. A
    // stored row past the end of a list that has since shrunk is skipped.
    if (remembered != 0 && remembered <= grid->MaxRows() && remembered > 0) grid->SetActiveCell(1, remembered);
    grid->SetReDraw(true);
    m_busy = false;
}

void WavelengthPicker::GridClick(PickerList list, int col, int row) {
    (void)col;
    if (m_busy) return;
    if (list == PickerList::Custom && !HasCustomList) {
        MsgBox("No custom wavelengths have been found.", mb::OKOnly);
        return;
    }
    const NamedWavelengthList& entries = ListOf(list);
    // Rows are numbered from 1. A row outside the list is ignored, and the picker stays open.
    if (row < 1 || row > static_cast<int>(entries.size())) return;
    // Row 1 maps to entries[0]. Chosen is set before the order check, but Display reads it only
    // when Result is -1.
    Chosen = entries[static_cast<std::size_t>(row) - 1];
    // Unless m_anyWave is set, a non-empty warning rejects the pick. The box is shown, and the
    // picker stays open for another choice.
    const std::string warning = WaveOrderWarning(m_waveNos, Chosen.Wave, m_waveVals, m_anyWave);
    if (!warning.empty()) {
        MsgBox(QString::fromStdString(warning), mb::Exclamation | mb::OKOnly);
        return;
    }
    Result = -1;
    // The row is saved only for an accepted pick, so a rejected click leaves the remembered row
    // unchanged.
    SaveWaveLineRow(SettingKey(list), row);
    Unload();
}

void WavelengthPicker::CancelClick() {
    Result = 0;
    Unload();
}

short WavelengthPicker::Display(short& nWaveNos, std::vector<float>& sWaveVals, int& lX, int& lY, bool& bAnyWave) {
    (void)lX;
    (void)lY;
    WavelengthPicker picker(nWaveNos, sWaveVals, bAnyWave, QApplication::activeWindow());
    // The picker lives on the stack, so it must not be destroyed on unload. Result and Chosen are
    // read after ShowModal returns.
    picker.SetDestroyOnUnload(false);
    picker.ShowModal();
    const short result = picker.Result;
    // A negative position writes nothing. Otherwise the vector grows with zeros to reach the
    // position. For example, position 3 of a two-value list gives four values, with the pick at
    // index 3.
    if (result == -1 && nWaveNos >= 0) {
        const auto index = static_cast<std::size_t>(nWaveNos);
        if (sWaveVals.size() <= index) sWaveVals.resize(index + 1, 0.0f);
        sWaveVals[index] = picker.Chosen.Wave;
    }
    return result;
}

}  // namespace orv
