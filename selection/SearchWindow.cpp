/*
 * The glass browser's Search dialog: nine pages of number boxes, maker check boxes, null options
 * and status lists, plus a sort frame that holds up to three sort keys. ReadCriteria copies the
 * controls into the record m_current, and ApplyCriteria copies a record back into the controls.
 * Search reads the controls, builds and runs the statement, and on success hides the window and
 * logs the record in the history. Instance and Discard keep a single window, each show reloads the
 * current search-log entry, and criteria can be saved to and loaded from .SEA files.
 */
#include "selection/SearchWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "history/HistoryService.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/SafeFile.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "selection/CriteriaFile.h"
#include "selection/SearchStatement.h"
#include "selection/SelectionState.h"
#include "services/info/Help.h"
#include "services/ui/DataEntry.h"
#include "services/ui/DialogPlacement.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/IniFile.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"

namespace orv {

namespace {

using namespace criteria;

// A guarded pointer that reads null once the window is deleted, so Instance builds a new window
// after Discard.
QPointer<SearchWindow>& TheWindow() {
    static QPointer<SearchWindow> window;
    return window;
}

constexpr const char* kChemNote =
    "BE CAREFULL about directly comparing chemical properties for glasses from different manufacturers.  The main "
    "suppliers have DIFFERENT test/grading schemes.";
constexpr const char* kBubbleNote =
    "BE CAREFULL about directly comparing bubble class for glasses from different manufacturers.  The main suppliers "
    "have slightly different grading schemes.";
constexpr const char* kAgainOption = "Select YES if you want to see this note when you select this option again.";
constexpr const char* kAgainText = "Select YES if you want to see this note when you alter this text again.";

// Notes shown on Enter in a number box.
enum Note { NoNote, ChemNote, BubbleNote };

// The help topic of each help button, on the selector's help page.
constexpr const char* kHelpTopics[10] = {"general", "partial-dispersion", "transmission", "chemical", "mechanical",
                                         "thermal", "others",             "general-2",    "sorting",  "availability"};

QString Q(const char* text) { return QString::fromUtf8(text); }

CriterionValue TextOf(const TextBox* box) { return CriterionValue::Text(box->Text().toStdString()); }
CriterionValue FlagOf(const QAbstractButton* button) { return CriterionValue::Flag(button->isChecked()); }

void SetBox(TextBox* box, const CriterionValue& value) { box->SetText(QString::fromStdString(BoxText(value))); }

// A null-option pair: "Include nulls" only when its own value is set and the other is not; a pair
// with neither set shows "Exclude nulls", which is what the statement applies.
void SetNullPair(const std::array<QRadioButton*, 2>& pair, const CriterionValue& include, const CriterionValue& exclude) {
    const bool in = IncludeNulls(include, exclude);
    pair[0]->setChecked(in);
    pair[1]->setChecked(!in);
}

bool ItemChecked(const QListWidget* list, int row) { return list->item(row)->checkState() == Qt::Checked; }
void SetItemChecked(QListWidget* list, int row, bool checked) {
    list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

// Creates the window on first use; later calls return the same window.
SearchWindow* SearchWindow::Instance() {
    QPointer<SearchWindow>& window = TheWindow();
    if (!window) window = new SearchWindow;
    return window;
}

// The window is hidden, unloaded if loaded, then deleted, after which the guarded pointer reads
// null.
void SearchWindow::Discard() {
    QPointer<SearchWindow>& window = TheWindow();
    if (!window) return;
    window->hide();
    if (window->IsLoaded()) window->Unload();
    delete window.data();
}

SearchWindow::SearchWindow(QWidget* parent)
    // A fixed dialog: title and close box only. Without the close box among the hints the window
    // manager is told nothing of what the window allows and offers minimise and maximise too.
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint),
      m_fileDialog(std::make_unique<CommonDialog>(this)) {
    setObjectName(QStringLiteral("Search"));
    SetDestroyOnUnload(false);
    SetCaption(QStringLiteral("Glass Browser (Search facility)"));
    Build();
}

SearchWindow::~SearchWindow() = default;

void SearchWindow::Build() {
    // The designed client size, fixed at once and widened at the end of Build if the contents need
    // more room.
    SetClientSize(8985, 6210);
    setFixedSize(size());
    auto* root = new QGridLayout(this);

    // ---- the pages ----
    FrameSearch = new QGroupBox(QStringLiteral("Select Search Criterion"), this);
    FrameSearch->setObjectName(QStringLiteral("FrameSearch"));
    auto* searchLayout = new QVBoxLayout(FrameSearch);
    SSTab1 = new QTabWidget(FrameSearch);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setDocumentMode(true);
    // Every page's tab in view, whole: the window grows to the width of the tab row.
    SSTab1->setUsesScrollButtons(false);
    SSTab1->setElideMode(Qt::ElideNone);
    searchLayout->addWidget(SSTab1);

    BuildGeneralPages();
    BuildPartialDispersionPage();
    BuildTransmissionPage();
    BuildChemicalPage();
    BuildMechanicalPage();
    BuildThermalPage();
    BuildAvailabilityPage();
    BuildOthersPage();
    // Built here so that FrameSort exists for the layout call below.
    BuildSortFrame();

    root->addWidget(FrameSearch, 0, 0);
    root->addWidget(FrameSort, 0, 1);
    BuildCommands(root);
    root->setColumnStretch(0, 1);

    // Must run after every control exists, because the event-filter loop walks findChildren and
    // would miss widgets added later.
    WireControls();
    // The designed size, grown where the pages' texts need more room in this font.
    setFixedSize(size().expandedTo(minimumSizeHint()));
}

// The number boxes' checks and notes, the popup on the right button and the page keys.
void SearchWindow::WireControls() {
    // Number boxes: which are checked, and which show a note on Enter.
    for (int p = 0; p < 2; ++p) {
        auto& boxes = p == 0 ? txtGen : txtGen2;
        // General boxes 0 to 2 only select their text on focus. Boxes 3 to 6 also get the Enter
        // check and the lost-focus check.
        for (int i = 0; i < 7; ++i) WireNumberBox(boxes[static_cast<std::size_t>(i)], i >= 3, NoNote);
    }
    for (TextBox* b : txtPD) WireNumberBox(b, true, NoNote);
    for (TextBox* b : txtTrans) WireNumberBox(b, true, NoNote);
    for (TextBox* b : txtTransCC) WireNumberBox(b, true, NoNote);
    WireNumberBox(txtTransThick, true, NoNote);
    for (TextBox* b : txtMech) WireNumberBox(b, true, NoNote);
    for (TextBox* b : txtTherm) WireNumberBox(b, true, NoNote);
    for (TextBox* b : txtChem) WireNumberBox(b, true, ChemNote);
    // Of the three Others boxes, only the third (index 2) shows the bubble-class note.
    for (int i = 0; i < 3; ++i) WireNumberBox(txtOther[static_cast<std::size_t>(i)], true, i == 2 ? BubbleNote : NoNote);

    // The right button opens the main window's graph popup over the selector from the window's
    // surface, the frames, the tab control, the boxes, labels and options of the pages.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) {
        // The name box, push buttons and lists keep their own right-click handling.
        if (w == txtSearch || qobject_cast<QPushButton*>(w) || qobject_cast<QListWidget*>(w)) continue;
        // Items placed in a list sit in its viewport, whose parent is the list, so they are
        // skipped too.
        if (w->parentWidget() && qobject_cast<QListWidget*>(w->parentWidget()->parentWidget())) continue;
        w->installEventFilter(this);
    }
    // Ctrl+Tab and Ctrl+PageDown turn to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the
    // previous one, from whichever control has the focus; the last page wraps to the first.
    const auto pageKeys = [this](std::initializer_list<QKeySequence> keys, int step) {
        for (const QKeySequence& key : keys) {
            auto* shortcut = new QShortcut(key, this);
            connect(shortcut, &QShortcut::activated, this, [this, step] {
                const int n = SSTab1->count();
                // Adding n before the modulo keeps the index from going negative. From page 0 with
                // step -1 and 9 pages, (0 - 1 + 9) % 9 = 8, the last page.
                if (n > 0) SSTab1->setCurrentIndex((SSTab1->currentIndex() + step + n) % n);
            });
        }
    };
    pageKeys({QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Qt can report Shift+Tab as Backtab, so both forms are bound.
    pageKeys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
              QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
             -1);

}

void SearchWindow::WireNumberBox(TextBox* box, bool check, int note) {
    // Every number box selects all its text on focus, checked or not.
    connect(box, &TextBox::GotFocus, this, [box] { SelectAllText(*box); });
    if (!check) return;
    connect(box, &TextBox::KeyDown, this, [this, box, note](int keyCode, int) {
        // Only key code 13 (Enter) triggers the check and the note.
        if (keyCode != 13) return;
        // The box is checked first; the note, if any, comes after.
        NumberBoxKeyDown(*box, keyCode);
        if (note == ChemNote) InitialNote("ChemPropSearchSearch", "Chemical Properties", kChemNote, kAgainText);
        if (note == BubbleNote) InitialNote("OtherPropSearchSearch", "Bubble Class", kBubbleNote, kAgainText);
    });
    // Leaving the box validates it, or clears it.
    connect(box, &TextBox::LostFocus, this, [box] { ValidateOrClearNumber(*box); });
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
    // Any right press on a filtered widget opens the graph popup and is consumed, so the widget
    // itself never sees it.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        TheShellPort().ShowGraphPopup(this);
        return true;
    }
    return Form::eventFilter(watched, event);
}

// The close box answers as Cancel does: the window is hidden and keeps its criteria.
void SearchWindow::closeEvent(QCloseEvent* event) {
    // Only a close from the window system becomes Cancel; a close from code goes on to Form.
    if (event->spontaneous()) {
        event->ignore();
        CancelCommand();
        return;
    }
    Form::closeEvent(event);
}

void SearchWindow::keyPressEvent(QKeyEvent* event) {
    // Escape hides the window as Cancel does, keeping the criteria.
    if (event->key() == Qt::Key_Escape) {
        CancelCommand();
        return;
    }
    Form::keyPressEvent(event);
}

// ---- life cycle ----

void SearchWindow::OnLoad() {
    TheShellPort().SetProgramIcon(this);
    PlaceDialog(this);
    // The sort frame starts with no keys in use.
    SortKeyCount = 0;
    FrameSearch->show();
    // The controls as built become m_current. KeepPreviousCriteria then keeps that record as the
    // fallback until the first show replaces it.
    ReadCriteria();
    KeepPreviousCriteria();
    SetMousePointer(pointer::Default);
}

// Each show (not each activation: closing a note or the file dialog must leave the controls as
// they are) starts from the current search-log entry.
void SearchWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // A spontaneous show comes from the window system and must leave the controls as they are.
    if (event->spontaneous()) return;
    SetMousePointer(pointer::Default);
    TheShellPort().SetCurrentGlassCaption("");
    // The log entry is taken by value, so applying it does not change the history.
    ApplySearchRecord(History().CurrentSearchLogEntry());
    // The current entry is the selection in force, so it is what a search that finds nothing
    // puts back (rather than the controls as they stood before the first show).
    KeepPreviousCriteria();
    // The kept copy's status flags are normalised in the same way as the applied record's.
    NormaliseSearchFlags(m_previous.Status);
}

// ---- the record and the controls ----

void SearchWindow::ReadCriteria() {
    SearchCriteria& c = m_current;
    // Every control is read, whether its page is in use or not; an empty box gives an empty text.
    for (int i = 0; i < ChemBoxes; ++i) c.Chemical[i] = TextOf(txtChem[i]);
    c.Chemical[ChemIncludeNulls] = FlagOf(optNullChem[0]);
    c.Chemical[ChemExcludeNulls] = FlagOf(optNullChem[1]);
    for (int i = 0; i < 7; ++i) {
        c.General1[i] = TextOf(txtGen[i]);
        c.General2[i] = TextOf(txtGen2[i]);
    }
    for (int i = 0; i < GenMakerCount; ++i) {
        c.General1[GenMakerAll + i] = FlagOf(chkSource[i]);
        c.General2[GenMakerAll + i] = FlagOf(chkSource2[i]);
    }
    c.General2[GenIsolate] = FlagOf(optIsolate[0]);
    // The No value is stored as the negation of Yes, not read from its own option, so the pair is
    // always opposite in the record.
    c.General2[GenIsolateNo] = CriterionValue::Flag(!optIsolate[0]->isChecked());
    for (int i = 0; i < MechBoxes; ++i) c.Mechanical[i] = TextOf(txtMech[i]);
    c.Mechanical[MechIncludeNulls] = FlagOf(optNullMech[0]);
    c.Mechanical[MechExcludeNulls] = FlagOf(optNullMech[1]);
    // Only the first three entries of the glass-type list are read.
    for (int i = 0; i < 3; ++i) c.Status[StatusTypes + i] = CriterionValue::Flag(ItemChecked(lstStatusIncGlassTypes, i));
    c.Status[StatusEco] = CriterionValue::Flag(ItemChecked(lstStatusIncECO, 0));
    c.Status[StatusNonEco] = CriterionValue::Flag(ItemChecked(lstStatusIncECO, 1));
    c.Status[StatusMould] = CriterionValue::Flag(ItemChecked(lstStatusIncMould, 0));
    c.Status[StatusNonMould] = CriterionValue::Flag(ItemChecked(lstStatusIncMould, 1));
    for (int i = 0; i < 3; ++i) c.Other[i] = TextOf(txtOther[i]);
    for (int i = 0; i < 4; ++i) c.Other[OtherAvail + i] = FlagOf(chkAvail[i]);
    c.Other[OtherIncludeNulls] = FlagOf(optNullOther[0]);
    c.Other[OtherExcludeNulls] = FlagOf(optNullOther[1]);
    for (int i = 0; i < 12; ++i) c.PartialDispersion[i] = TextOf(txtPD[i]);
    // Each sort slot is stored as the text of its label tag. A slot freed by RemoveSortKey holds
    // -1, which ChosenSortKeys reads as the end of the key list.
    for (int i = 0; i < 3; ++i) c.SortKeys[i] = CriterionValue::Text(std::to_string(SortLabelTag[i]));
    for (int i = 0; i < ThermBoxes; ++i) c.Thermal[i] = TextOf(txtTherm[i]);
    c.Thermal[ThermIncludeNulls] = FlagOf(optNullTherm[0]);
    c.Thermal[ThermExcludeNulls] = FlagOf(optNullTherm[1]);
    for (int i = 0; i < TransBoxes; ++i) c.Transmission[i] = TextOf(txtTrans[i]);
    c.Transmission[TransThickness] = TextOf(txtTransThick);
    for (int i = 0; i < 4; ++i) c.Transmission[TransColourCode + i] = TextOf(txtTransCC[i]);
}

void SearchWindow::ApplyCriteria(const SearchCriteria& record) {
    // Copied first: a record of this window may change while its controls are set.
    const SearchCriteria r = record;
    for (int i = 0; i < 7; ++i) SetBox(txtGen[i], r.General1[i]);
    for (int i = 0; i < GenMakerCount; ++i) chkSource[i]->setChecked(Ticked(r.General1[GenMakerAll + i]));
    for (int i = 0; i < 7; ++i) SetBox(txtGen2[i], r.General2[i]);
    for (int i = 0; i < GenMakerCount; ++i) chkSource2[i]->setChecked(Ticked(r.General2[GenMakerAll + i]));
    const bool isolate = Ticked(r.General2[GenIsolate]);
    optIsolate[0]->setChecked(isolate);
    optIsolate[1]->setChecked(!isolate);
    for (int i = 0; i < 12; ++i) SetBox(txtPD[i], r.PartialDispersion[i]);
    for (int i = 0; i < TransBoxes; ++i) SetBox(txtTrans[i], r.Transmission[i]);
    SetBox(txtTransThick, r.Transmission[TransThickness]);
    for (int i = 0; i < 4; ++i) SetBox(txtTransCC[i], r.Transmission[TransColourCode + i]);
    for (int i = 0; i < ChemBoxes; ++i) SetBox(txtChem[i], r.Chemical[i]);
    SetNullPair(optNullChem, r.Chemical[ChemIncludeNulls], r.Chemical[ChemExcludeNulls]);
    for (int i = 0; i < MechBoxes; ++i) SetBox(txtMech[i], r.Mechanical[i]);
    SetNullPair(optNullMech, r.Mechanical[MechIncludeNulls], r.Mechanical[MechExcludeNulls]);
    for (int i = 0; i < 3; ++i) SetItemChecked(lstStatusIncGlassTypes, i, FlagOrTrue(r.Status[StatusTypes + i]));
    SetItemChecked(lstStatusIncECO, 0, FlagOrTrue(r.Status[StatusEco]));
    SetItemChecked(lstStatusIncECO, 1, FlagOrTrue(r.Status[StatusNonEco]));
    SetItemChecked(lstStatusIncMould, 0, FlagOrTrue(r.Status[StatusMould]));
    SetItemChecked(lstStatusIncMould, 1, FlagOrTrue(r.Status[StatusNonMould]));
    for (int i = 0; i < ThermBoxes; ++i) SetBox(txtTherm[i], r.Thermal[i]);
    SetNullPair(optNullTherm, r.Thermal[ThermIncludeNulls], r.Thermal[ThermExcludeNulls]);
    for (int i = 0; i < 3; ++i) SetBox(txtOther[i], r.Other[i]);
    for (int i = 0; i < 4; ++i) chkAvail[i]->setChecked(Ticked(r.Other[OtherAvail + i]));
    SetNullPair(optNullOther, r.Other[OtherIncludeNulls], r.Other[OtherExcludeNulls]);

    // Sort keys: every ticked box unticked (each removes its key), then the record's keys ticked
    // in order, each adding its key as a user's tick would.
    m_sortKeyRemoval = true;
    for (QCheckBox* c : chkSort) c->setChecked(false);
    // Forced to zero after the unticking, so the record's keys fill the slots from the first one.
    SortKeyCount = 0;
    // ChosenSortKeys gives each key only once, so no box is ticked twice.
    for (int key : ChosenSortKeys(r)) chkSort[static_cast<std::size_t>(key)]->setChecked(true);
}

void SearchWindow::ApplySearchRecord(SearchCriteria record) {
    SetAllMakerFlags(record);
    NormaliseSearchFlags(record.Status);
    // The record is taken by value and moved in, so the caller's copy is untouched.
    m_current = std::move(record);
    ApplyCriteria(m_current);
    // Only this path sets the name box; ClearCriteria and LoadCriteriaFile leave it as it is.
    txtSearch->SetText(QString::fromStdString(m_current.Name));
}

void SearchWindow::ClearCriteria() {
    SearchCriteria cleared;
    // The cleared record carries the all-glasses name, but the name box is not updated here.
    cleared.Name = kAllGlassesName;
    SetAllMakerFlags(cleared);
    m_current = std::move(cleared);
    ApplyCriteria(m_current);
}

// Index 2 is the button that ClearCommand disables.
void SearchWindow::EnableClearSearch() { comSearch[2]->setEnabled(true); }

// ---- maker and sort rules ----

void SearchWindow::MakerClick(int page, int index, bool value) {
    // Counts nested calls caused by this handler's own setChecked. The rules run only when the
    // count is 1 after the increment, and it is set back to 0 on every exit.
    int& guard = m_makerClickGuard[static_cast<std::size_t>(page)];
    auto& boxes = page == 0 ? chkSource : chkSource2;
    if (++guard < 2) {
        bool anyMaker = false;
        // Whether any particular maker (index 1 onward) is ticked, read as the boxes stand after
        // the click.
        for (int i = 1; i < GenMakerCount; ++i) anyMaker = anyMaker || boxes[static_cast<std::size_t>(i)]->isChecked();
        // Ticking "all" (index 0) unticks every maker. Ticking a maker unticks "all". Unticking
        // when no maker is left ticks "all" again.
        if (index == 0 && value) {
            for (int i = 1; i < GenMakerCount; ++i) boxes[static_cast<std::size_t>(i)]->setChecked(false);
        } else if (index > 0 && value) {
            if (boxes[0]->isChecked()) boxes[0]->setChecked(false);
        } else if (!value && !anyMaker) {
            boxes[0]->setChecked(true);
        }
    }
    guard = 0;
}

void SearchWindow::SortClick(int index, bool value) {
    if (value) {
        AddSortKey(index);
        // Indices 8 to 11 are the CR, FR, SR and AR keys (see kSortTerms), the chemical ones.
        if (index >= 8 && index <= 11) InitialNote("ChemPropSearchSort", "Chemical Properties", kChemNote, kAgainOption);
    } else if (m_sortKeyRemoval) {
        RemoveSortKey(index);
    }
}

void SearchWindow::AddSortKey(int index) {
    // Fills the next free label and tag slot. With three keys already in use, the new tick is
    // undone instead.
    if (SortKeyCount < kMaxSortKeys) {
        Label* l = lblSort[static_cast<std::size_t>(SortKeyCount)];
        l->SetCaption(chkSort[static_cast<std::size_t>(index)]->text());
        SortLabelTag[static_cast<std::size_t>(SortKeyCount)] = index;
        ++SortKeyCount;
        return;
    }
    m_sortKeyRemoval = false;
    chkSort[static_cast<std::size_t>(index)]->setChecked(false);
    m_sortKeyRemoval = true;
}

void SearchWindow::RemoveSortKey(int index) {
    // With a single key there is nothing to shift. Otherwise the slots after the removed key move
    // up one. For example, with tags 3, 5, 7 and 5 removed, slot 1 gets 7, the count drops to 2
    // and slot 2 is cleared to -1.
    if (SortKeyCount != 1) {
        for (int j = 0; j < SortKeyCount; ++j) {
            if (SortLabelTag[static_cast<std::size_t>(j)] != index) continue;
            for (int i = j; i <= SortKeyCount - 2; ++i) {
                lblSort[static_cast<std::size_t>(i)]->SetCaption(lblSort[static_cast<std::size_t>(i + 1)]->Caption());
                SortLabelTag[static_cast<std::size_t>(i)] = SortLabelTag[static_cast<std::size_t>(i + 1)];
            }
            break;
        }
    }
    if (SortKeyCount > 0) {
        --SortKeyCount;
        lblSort[static_cast<std::size_t>(SortKeyCount)]->SetCaption(QString());
        SortLabelTag[static_cast<std::size_t>(SortKeyCount)] = -1;
    }
}

void SearchWindow::InitialNote(const char* key, const char* title, const char* text, const char* closing) {
    const std::string& folder = TheShellState().programFolder;
    // The note shows only while the stored flag is -1. Answering No stores 0, which silences this
    // key from then on.
    if (InitialMessageFlag(folder, key) != -1) return;
    const QString lineBreak = QString::fromStdString(TheShellState().lineBreak);
    const int answer = MsgBox(Q(text) + lineBreak + lineBreak + Q(closing), mb::YesNo, Q(title));
    if (answer == mb::No) SetInitialMessageFlag(folder, key, 0);
}

// ---- the commands ----

void SearchWindow::SearchCommand() {
    SetMousePointer(pointer::Hourglass);
    // The controls are read into m_current first, so the statement follows what is on screen.
    ReadCriteria();
    std::string where;
    const std::string sql = BuildSearchSql(m_current, where);
    // Only on success is the window hidden and the record logged, together with its statement, its
    // WHERE text and the name typed in the name box.
    if (RunSearch(sql, *this)) {
        hide();
        SearchCriteria entry = m_current;
        entry.Sql = sql;
        entry.Where = where;
        entry.Name = txtSearch->Text().toStdString();
        History().AddSearchLogEntry(std::move(entry));
    }
    SetMousePointer(pointer::Default);
}

void SearchWindow::ClearCommand() {
    SetMousePointer(pointer::Hourglass);
    // Clear greys out its own button until EnableClearSearch turns it back on.
    comSearch[2]->setEnabled(false);
    ClearCriteria();
}

void SearchWindow::CancelCommand() { hide(); }

void SearchWindow::HelpCommand(int index) {
    // The index must be 0 to 9, the range of kHelpTopics.
    ShowHelpTopic("search.html", kHelpTopics[index]);
}

bool SearchWindow::ChooseCriteriaFile(bool save) {
    SelectionState& state = TheSelectionState();
    CommonDialog& d = *m_fileDialog;
    // Cleared so that an empty name after the dialog means nothing was chosen.
    d.fileName.clear();
    d.filter = QStringLiteral("Search Criteria (*.SEA)|*.SEA;*.sea");
    d.filterIndex = 1;
    d.defaultExt = Q(kCriteriaFileExtension);
    d.dialogTitle = save ? QStringLiteral("Save Search Criteria As") : QStringLiteral("Load Search Criteria");
    d.initDir = QString::fromStdString(Trim(state.lastCriteriaFolder));
    d.flags = cdl::HideReadOnly | cdl::PathMustExist | (save ? cdl::OverwritePrompt : cdl::FileMustExist);
    // With this set, a cancel shows up as the RuntimeError caught below.
    d.cancelError = true;
    try {
        if (save) d.ShowSave();
        else d.ShowOpen();
    } catch (const RuntimeError&) {
        return false;  // cancelled or failed: nothing to report
    }
    if (d.fileName.isEmpty()) return false;
    state.lastCriteriaFile = d.fileName.toStdString();
    // The folder is kept so the next dialog opens there, through initDir above.
    state.lastCriteriaFolder = FolderOfPath(state.lastCriteriaFile);
    return true;
}

void SearchWindow::SaveCriteriaFile() {
    // Read first so that both the quote check and the file text see the current controls.
    ReadCriteria();
    // A double quote cannot stand inside a text of the file: refused before a file is chosen.
    if (const std::optional<std::string> boxName = BoxWithDoubleQuote(m_current)) {
        MsgBox(QStringLiteral("The text of the box %1 holds a double quote (\"), which a search file cannot keep.")
                       .arg(QString::fromStdString(*boxName)) +
                   QString::fromStdString(TheShellState().lineBreak) +
                   QStringLiteral("Please remove it and save again."),
               mb::Exclamation | mb::OKOnly);
        return;
    }
    if (!ChooseCriteriaFile(true)) return;
    const std::string text =
        CriteriaFileText(m_current, SortKeyCount, QDate::currentDate().toString(Qt::ISODate).toStdString());
    // Replaced whole or not at all: a failed save keeps the file that was there.
    const FileWriteStatus written = WriteFileSafely(TheSelectionState().lastCriteriaFile, text);
    if (!written)
        MsgBox(QStringLiteral("error in search save") +
                   QString::fromStdString(TheShellState().lineBreak + written.Message()),
               mb::OKOnly);
}

void SearchWindow::LoadCriteriaFile() {
    SetMousePointer(pointer::Hourglass);
    if (!ChooseCriteriaFile(false)) return;
    const std::string& path = TheSelectionState().lastCriteriaFile;
    CriteriaFileRead read = ReadCriteriaFile(path);
    if (!read.criteria) {
        // The record is read whole before anything is applied: the pages keep their criteria.
        const std::string& lb = TheShellState().lineBreak;
        MsgBox(QString::fromStdString("error" + lb + "The search file \"" + path + "\" was not loaded: " + read.cause +
                                      "." + lb + "The criteria on the pages are unchanged."),
               mb::OKOnly);
        return;
    }
    // Applied as read; the name box keeps its text.
    m_current = std::move(*read.criteria);
    ApplyCriteria(m_current);
}

}  // namespace orv
