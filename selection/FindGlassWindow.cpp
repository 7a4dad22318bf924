/*
 * Runs the glass finder dialog. The constructor lays out three finder rows, the matching list, the
 * earlier-glasses list and the filter check lists, and connects each control to a handler. Display
 * builds the window on the stack, prepares the finder state and shows the window modally. OnLoad
 * copies the finder state into the controls while m_loading is set, and the state-changing
 * handlers check that flag, so filling the controls changes nothing. Each edit writes the finder
 * state and calls Rebuild, which reruns MatchGlasses, resets FinderMatchModel and refits the
 * columns. A pick from either list goes through Pick, which sets m_result and unloads; Display
 * then copies the picked glass out.
 */
#include "selection/FindGlassWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeView>

#include "catalogue/CatalogueState.h"
#include "history/HistoryService.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "services/common/WindowIcons.h"
#include "services/ui/CSWindow.h"
#include "services/ui/DataEntry.h"
#include "views/style/GlassStatus.h"

namespace orv {

namespace {

// Top of each finder row in form units. Within a row the label sits at the top, the text box 240
// below it and the two lists 660 below it.
constexpr std::array<int, kFinderRows> kRowTops{270, 1380, 2490};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A list that does not move its selection by itself when it takes the focus: a view with no current
// line makes its first line current on a focus by the keyboard, which here would pick that glass
// as soon as the user tabs into the list. Lines are picked by click and by the arrow keys only.
template <class Base>
class PickList : public Base {
public:
    using Base::Base;
    // True only while focusInEvent runs. The selection handlers in the constructor read it to
    // ignore a current-line change made by the base class's focus handling.
    bool TakingFocus() const { return m_takingFocus; }

protected:
    void focusInEvent(QFocusEvent* event) override {
        m_takingFocus = true;
        // Only a current line that the base handler created is cleared; a line the user had
        // already made current stays.
        const bool hadCurrent = this->currentIndex().isValid();
        Base::focusInEvent(event);
        // Back to no current line, so that the first arrow key moves onto the first line.
        if (!hadCurrent && this->currentIndex().isValid()) this->selectionModel()->clearCurrentIndex();
        // Reset after the base handler, so that later current-line changes from the arrow keys
        // count as picks.
        m_takingFocus = false;
    }

private:
    bool m_takingFocus = false;
};

// The item is created with the list as its parent, so the list owns it. Qt::UserRole carries the
// value that FlagClicked reads back. Setting the check state emits itemChanged, which FlagClicked
// ignores while m_loading is set.
void AddCheckLine(QListWidget* list, const QString& text, int itemData, bool ticked) {
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    item->setData(Qt::UserRole, itemData);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void FillCombo(ComboBox* combo, const FinderListEntries& entries) {
    QStringList texts;
    for (const std::string& t : entries.texts) texts << Q(t);
    combo->Clear();
    combo->AddItems(texts, entries.codes);
    combo->SetListIndex(entries.selected);
}

}  // namespace

// The reset brackets make attached views drop their old rows and ask again for counts, cells and
// headings.
void FinderMatchModel::SetMatches(std::vector<FinderMatch> matches, std::vector<std::string> headings,
                                  std::vector<bool> numeric) {
    beginResetModel();
    m_matches = std::move(matches);
    m_headings = std::move(headings);
    m_numeric = std::move(numeric);
    endResetModel();
}

QModelIndex FinderMatchModel::index(int row, int column, const QModelIndex& parent) const {
    return QAbstractTableModel::index(row, column, parent);
}

int FinderMatchModel::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has children.
    return parent.isValid() ? 0 : static_cast<int>(m_matches.size());
}

int FinderMatchModel::columnCount(const QModelIndex& parent) const {
    // At least one column, so that matches without headings can still show their line text in
    // column 0.
    return parent.isValid() ? 0 : std::max(1, static_cast<int>(m_headings.size()));
}

QVariant FinderMatchModel::data(const QModelIndex& index, int role) const {
    // The row check also covers an index left over from before a reset.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const FinderMatch& m = m_matches[static_cast<std::size_t>(index.row())];
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::DisplayRole) {
        // A match without cells shows its whole line in the first column. Otherwise each column
        // shows its own cell, and columns past the last cell stay blank. For example, two cells
        // under three headings leave the third column empty.
        if (m.cells.empty()) return index.column() == 0 ? Q(m.line) : QVariant();
        return column < m.cells.size() ? Q(m.cells[column]) : QVariant();
    }
    // Only columns flagged numeric are right-aligned. Columns past the end of m_numeric keep the
    // view's default alignment.
    if (role == Qt::TextAlignmentRole && column < m_numeric.size() && m_numeric[column])
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    // Every column of a line returns the same glass id, so a click anywhere on the line identifies
    // the glass.
    if (role == Qt::UserRole) return m.glassId;
    return {};
}

QVariant FinderMatchModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // There are no vertical headings, and negative sections are rejected before the unsigned cast.
    if (orientation != Qt::Horizontal || section < 0) return {};
    const auto column = static_cast<std::size_t>(section);
    // Columns without a heading, such as the single fallback column, get an empty caption.
    if (role == Qt::DisplayRole) return column < m_headings.size() ? Q(m_headings[column]) : QVariant(QString());
    if (role == Qt::TextAlignmentRole && column < m_numeric.size() && m_numeric[column])
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

// A fixed-size dialog with only a title bar. All positions and sizes below are in the form units
// that PlaceControl takes.
FindGlassWindow::FindGlassWindow(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmFindGlass"));
    SetCaption(QStringLiteral("Find a Glass"));
    SetClientSize(6570, 6690);

    for (int i = 0; i < kFinderRows; ++i) {
        const int top = kRowTops[static_cast<std::size_t>(i)];
        lblSearchType[i] = new Label(this);
        lblSearchType[i]->SetCaption(QStringLiteral("Enter:"));
        PlaceControl(lblSearchType[i], 210, top, 2355, 255);
        txtSearchValue[i] = new TextBox(this);
        txtSearchValue[i]->setToolTip(QStringLiteral("Type in name of glass that you want"));
        PlaceControl(txtSearchValue[i], 210, top + 240, 2355, 375);
        cmbSearchCompare[i] = new ComboBox(this);
        cmbSearchCompare[i]->setToolTip(QStringLiteral("Type of comparison"));
        PlaceControl(cmbSearchCompare[i], 210, top + 660, 555, 315);
        cmbSearchType[i] = new ComboBox(this);
        cmbSearchType[i]->setToolTip(QStringLiteral("Select type of search"));
        PlaceControl(cmbSearchType[i], 735, top + 660, 1845, 315);
        // i is captured by value, so each control's signal reaches its own row's handler.
        connect(txtSearchValue[i], &TextBox::Change, this, [this, i] { TextChanged(i); });
        // Selecting all text on focus makes typing replace the previous value.
        connect(txtSearchValue[i], &TextBox::GotFocus, this, [this, i] { SelectAllText(*txtSearchValue[i]); });
        connect(cmbSearchType[i], &ComboBox::Click, this, [this, i] { PropertyClicked(i); });
        connect(cmbSearchCompare[i], &ComboBox::Click, this, [this, i] { ComparisonClicked(i); });
    }
    // The last row's lists end where the earlier-glasses label begins.
    PlaceControl(cmbSearchCompare[2], 210, 3150, 555, 315);
    PlaceControl(cmbSearchType[2], 735, 3150, 1845, 315);

    // The count runs the whole width of the list ("2801 glasses matching").
    lblGlassMatching = new Label(this);
    lblGlassMatching->SetCaption(QStringLiteral("matching glasses:"));
    PlaceControl(lblGlassMatching, 2760, 270, 3675, 255);

    // The matching glasses in columns under their headings; the column header of the finder's
    // result is the list's own heading row, so it always lines up with the columns.
    MatchModel = new FinderMatchModel(this);
    // PickList keeps keyboard focus from picking the first match by itself.
    auto* matching = new PickList<QTreeView>(this);
    lstGlassesMatching = matching;
    lstGlassesMatching->setModel(MatchModel);
    lstGlassesMatching->setRootIsDecorated(false);
    lstGlassesMatching->setItemsExpandable(false);
    lstGlassesMatching->setUniformRowHeights(true);
    lstGlassesMatching->setAllColumnsShowFocus(true);
    lstGlassesMatching->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstGlassesMatching->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstGlassesMatching->header()->setSectionsMovable(false);
    lstGlassesMatching->header()->setStretchLastSection(true);
    lstGlassesMatching->header()->setResizeContentsPrecision(200);
    lstGlassesMatching->setToolTip(QStringLiteral("Matching materials - click to use"));
    PlaceControl(lstGlassesMatching, 2760, 510, 3675, 4245);
    // A click picks even the line that is already current, which currentChanged would not report.
    connect(lstGlassesMatching, &QListView::clicked, this, [this](const QModelIndex& index) { MatchPicked(index.row()); });
    connect(lstGlassesMatching->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, matching](const QModelIndex& current) {
                // Arrow-key moves pick at once. A change made during focus handling, or an index
                // cleared to invalid, does not.
                if (current.isValid() && !matching->TakingFocus()) MatchPicked(current.row());
            });

    // Keeps the header text of the result; the list's heading row shows it.
    lblGlassMatchingDesc = new Label(this);
    // Rebuild still writes this hidden label's caption.
    PlaceControl(lblGlassMatchingDesc, 2790, 4500, 3645, 255);
    lblGlassMatchingDesc->hide();

    lblGlassPrevious = new Label(this);
    lblGlassPrevious->SetCaption(QStringLiteral("glasses inspected earlier:"));
    PlaceControl(lblGlassPrevious, 210, 3600, 2355, 225);
    auto* previous = new PickList<QListWidget>(this);
    lstGlassesPrevious = previous;
    lstGlassesPrevious->setToolTip(QStringLiteral("Glasses inspected before - click to use"));
    PlaceControl(lstGlassesPrevious, 210, 3840, 2355, 2205);
    connect(lstGlassesPrevious, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { PreviousPicked(lstGlassesPrevious->row(item)); });
    // Emitted with -1 when the list is cleared. PreviousPicked rejects negative rows, and during
    // OnLoad it returns early anyway because m_loading is set.
    connect(lstGlassesPrevious, &QListWidget::currentRowChanged, this, [this, previous](int row) {
        if (!previous->TakingFocus()) PreviousPicked(row);
    });

    // The set number passed by each itemChanged connection below (0, 1, 2) tells FlagClicked which
    // filter the item belongs to.
    lstIncGlassTypes17 = new QListWidget(this);
    lstIncGlassTypes17->setToolTip(QStringLiteral("Select glass types"));
    PlaceControl(lstIncGlassTypes17, 2760, 4860, 1995, 1185);
    lstStatusIncECO = new QListWidget(this);
    lstStatusIncECO->setToolTip(QStringLiteral("Glass ECO status [lead/arsenic]"));
    PlaceControl(lstStatusIncECO, 4890, 4860, 1545, 600);
    lstStatusIncMould = new QListWidget(this);
    lstStatusIncMould->setToolTip(QStringLiteral("Glass moldability status"));
    PlaceControl(lstStatusIncMould, 4890, 5520, 1545, 600);
    // The check lists are narrow: a smaller type and no horizontal scroll bar keep every line in
    // view.
    for (QListWidget* list : {lstIncGlassTypes17, lstStatusIncECO, lstStatusIncMould}) {
        QFont small = list->font();
        // 85% of the list's own point size.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        list->setFont(small);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    connect(lstIncGlassTypes17, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { FlagClicked(item, 0); });
    connect(lstStatusIncECO, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { FlagClicked(item, 1); });
    connect(lstStatusIncMould, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { FlagClicked(item, 2); });

    chkOldName = new QCheckBox(QStringLiteral("alternative Schott style name"), this);
    chkOldName->setToolTip(QStringLiteral("Some non Schott glasses have alternative Schott style name"));
    PlaceControl(chkOldName, 240, 6240, 2325, 315);
    // toggled also fires for the setChecked in OnLoad, which OldNameClicked ignores while
    // m_loading is set.
    connect(chkOldName, &QCheckBox::toggled, this, [this] { OldNameClicked(); });
    chkDubGlass = new QCheckBox(QStringLiteral("second glass in doublet"), this);
    chkDubGlass->setToolTip(
        QStringLiteral("Check this so that the glass chosen is for the second glass in the doublet"));
    PlaceControl(chkDubGlass, 2730, 6240, 2025, 315);

    // The two check boxes' captions fit their places in the lists' smaller type.
    for (QCheckBox* box : {chkOldName, chkDubGlass}) box->setFont(lstIncGlassTypes17->font());

    com1 = new QPushButton(QStringLiteral("&Cancel"), this);
    PlaceControl(com1, 5040, 6210, 1395, 375);
    // Unload without a pick leaves m_result false, so Display returns false.
    connect(com1, &QPushButton::clicked, this, [this] { Unload(); });
}

bool FindGlassWindow::Display(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType) {
    // The window lives on the stack for one call. It is centred over the active window, which
    // becomes its parent.
    FindGlassWindow window(QApplication::activeWindow());
    window.m_result = false;
    window.m_oldStyle = TheFinderState().finderOldStyleNames;
    // A find type of 0 coming in is treated as 1.
    window.m_findType = nFindGlassType == 0 ? 1 : nFindGlassType;
    // The finder's row properties and its type selection are prepared before OnLoad reads them.
    DefaultFinderRowProperties();
    EnsureFinderTypeSelected();
    // The object is on the stack, so Unload must not destroy it; its fields are read after
    // ShowModal returns.
    window.SetDestroyOnUnload(false);
    window.ShowModal();
    if (!window.m_result) return false;
    szGlass.clear();
    nGlassID = window.m_pickedGlass;
    nFindGlassType = window.m_findType;
    return true;
}

// m_loading stays set from here to the end, so the signals fired while the controls are filled
// change no finder state.
void FindGlassWindow::OnLoad() {
    FinderState& s = TheFinderState();
    SetIcon(ProgramIcon(QStringLiteral("DOD2014")));
    m_loading = true;
    if (QWidget* owner = parentWidget()) {
        const QRect o = owner->frameGeometry();
        // The window is centred on the owner's frame rather than on the screen.
        move(o.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
    } else {
        CSWindow().Center(this);
    }
    // Cleared on each opening; Pick sets it again from the doublet box.
    s.finderSecondGlass = false;

    for (int i = 0; i < kFinderRows; ++i) {
        txtSearchValue[i]->SetText(Q(FinderRowText(i)));
        FillCombo(cmbSearchType[i], FinderPropertyEntries(i));
        FillCombo(cmbSearchCompare[i], FinderComparisonEntries(i));
    }
    // One Rebuild after all rows are filled. m_oldStyle was already set by Display, so the first
    // matching list uses it.
    Rebuild();
    chkOldName->setChecked(m_oldStyle);

    lstGlassesPrevious->clear();
    History().FillGlassLogList(*lstGlassesPrevious);
    // No current line, so the first arrow key lands on the first entry.
    lstGlassesPrevious->setCurrentRow(-1);
    ShowRows();

    lstIncGlassTypes17->clear();
    for (int t : {finder::TypeRecommended, finder::TypeAvailable, finder::TypeObsolete, finder::TypeUserDefined}) {
        // The type value indexes this table directly. The user-defined type takes its own caption
        // instead of a status text.
        static const std::array<const char*, 5> letters{"R", "", "A", "O", ""};
        const QString line = t == finder::TypeUserDefined
                                 ? QStringLiteral("Specials/User Defined")
                                 : Q(GlassStatusText(letters[static_cast<std::size_t>(t)], 0, 0));
        AddCheckLine(lstIncGlassTypes17, line, t, FinderGlassType(t));
    }
    lstStatusIncECO->clear();
    AddCheckLine(lstStatusIncECO, QStringLiteral("ECO"), 0, FinderEco(0));
    AddCheckLine(lstStatusIncECO, QStringLiteral("Non ECO"), 1, FinderEco(1));
    lstStatusIncMould->clear();
    AddCheckLine(lstStatusIncMould, QStringLiteral("Mouldable"), 0, FinderMould(0));
    AddCheckLine(lstStatusIncMould, QStringLiteral("Non mouldable"), 1, FinderMould(1));

    // Each Display builds a fresh window, so a hidden doublet box is unchecked and Pick stores
    // false.
    const bool doublet = TheCatalogueState().doubletPower != 0.0f;
    chkDubGlass->setEnabled(doublet);
    chkDubGlass->setVisible(doublet);
    // Runs after all captions and lists are filled, so the fit sees their final texts.
    FitToTexts();
    m_loading = false;
    SetMousePointer(pointer::Default);
}

void FindGlassWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Escape takes the same path as the Cancel button.
        com1->click();
        return;
    }
    Form::keyPressEvent(event);
}

// Row 0 is shown at all times. A later row is shown when it or the row before it has text, or when
// a row after it is shown. The loop walks upwards so that after carries the later rows'
// visibility. For example, with text only in row 0, row 2 is hidden and row 1 is shown as one
// empty row to fill. With text in row 2 but none in row 1, both rows stay visible.
void FindGlassWindow::ShowRows() {
    auto show = [this](int row, bool visible) {
        for (QWidget* w : std::initializer_list<QWidget*>{lblSearchType[row], txtSearchValue[row],
                                                          cmbSearchCompare[row], cmbSearchType[row]})
            w->setVisible(visible);
    };
    show(0, true);
    bool after = false;
    for (int row = 2; row >= 1; --row) {
        const bool visible = !FinderRowText(row).empty() || !FinderRowText(row - 1).empty() || after;
        show(row, visible);
        after = visible;
    }
}

void FindGlassWindow::Rebuild() {
    // The model reset moves the current index; m_refreshing keeps MatchPicked from treating that
    // move as a pick.
    m_refreshing = true;
    FinderResult r = MatchGlasses(m_oldStyle);
    MatchModel->SetMatches(std::move(r.matches), std::move(r.headings), std::move(r.numeric));
    lblGlassMatching->SetCaption(Q(r.countText));
    // Without a condition the previous header caption is kept.
    if (!r.noCondition) lblGlassMatchingDesc->SetCaption(Q(r.header));
    FitMatchColumns();
    m_refreshing = false;
}

void FindGlassWindow::FitMatchColumns() {
    QTreeView* list = lstGlassesMatching;
    QHeaderView* header = list->header();
    const int columns = MatchModel->columnCount();
    // With no rows the columns keep their widths and the window is not resized.
    if (MatchModel->rowCount() == 0) return;
    int need = 0;
    for (int c = 0; c < columns; ++c) {
        // The lines near the top, and the heading (the view measures no more than that).
        const int width = std::max(static_cast<QAbstractItemView*>(list)->sizeHintForColumn(c), header->sectionSizeHint(c));
        // The last column is not resized because it stretches to fill the list. Its width still
        // counts in need.
        if (c + 1 < columns) header->resizeSection(c, width);
        need += width;
    }
    const int spare = list->viewport()->width() - need;
    if (spare >= 0) return;
    // Wider by what is missing, and by a scroll bar's width that a long list brings: the list,
    // the count above it and the window grow; the controls at the window's right edge move along.
    const int grow = -spare + list->verticalScrollBar()->sizeHint().width();
    const int listRight = list->geometry().right();
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == list || w == lblGlassMatching) continue;
        // Controls whose right edge reaches the list's right edge and that start right of the
        // list's left edge move along. The list and the count label are resized instead.
        if (w->geometry().right() >= listRight - 2 && w->x() > list->x()) w->move(w->x() + grow, w->y());
    }
    list->resize(list->width() + grow, list->height());
    lblGlassMatching->resize(list->width(), lblGlassMatching->height());
    // A fixed-size dialog has equal minimum and maximum sizes and would clamp a plain resize, so
    // it gets a new fixed size instead.
    const bool fixed = minimumSize() == maximumSize();
    if (fixed)
        setFixedSize(width() + grow, height());
    else
        resize(width() + grow, height());
}

void FindGlassWindow::TextChanged(int row) {
    // Stored trimmed and upper-cased. ShowRows runs before Rebuild, so a row that now has text
    // opens the next row.
    SetFinderRowText(row, UCase(Trim(txtSearchValue[row]->Text().toStdString())));
    ShowRows();
    Rebuild();
}

void FindGlassWindow::PropertyClicked(int row) {
    ComboBox* list = cmbSearchType[row];
    // During loading the chosen entry is not applied, but the prompt and tooltip below are still
    // set from the stored property.
    if (!m_loading && list->ListIndex() >= 0) {
        const std::int32_t chosen = list->ItemData(list->ListIndex());
        if (chosen != FinderRowProperty(row)) {
            // A new property drops the finder's saved text and clears this row, since the old
            // value belongs to another property.
            TheFinderState().finderText.clear();
            SetFinderRowProperty(row, chosen);
            SetFinderRowText(row, {});
            txtSearchValue[row]->SetText(QString());
            ShowRows();
        }
    }
    const std::int32_t property = FinderRowProperty(row);
    lblSearchType[row]->SetCaption(Q(FinderPropertyPrompt(property)));
    txtSearchValue[row]->setToolTip(Q(FinderPropertyToolTip(property)));
    // Focus goes back to the text box so the user can type a value for the new property.
    if (!m_loading) txtSearchValue[row]->setFocus();
}

void FindGlassWindow::ComparisonClicked(int row) {
    if (m_loading) return;
    ComboBox* list = cmbSearchCompare[row];
    // With no entry chosen the comparison is left as it was, but the list is still rebuilt.
    if (list->ListIndex() >= 0) SetFinderRowComparison(row, list->ItemData(list->ListIndex()));
    Rebuild();
    txtSearchValue[row]->setFocus();
}

void FindGlassWindow::FlagClicked(QListWidgetItem* item, int set) {
    if (m_loading) return;
    // The index is the Qt::UserRole value that AddCheckLine stored.
    const int index = item->data(Qt::UserRole).toInt();
    const bool ticked = item->checkState() == Qt::Checked;
    if (set == 0) SetFinderGlassType(index, ticked);
    if (set == 1) SetFinderEco(index, ticked);
    if (set == 2) SetFinderMould(index, ticked);
    Rebuild();
}

void FindGlassWindow::OldNameClicked() {
    if (m_loading) return;
    // The choice is kept in the window; MatchPicked saves it to the finder state only on a pick.
    m_oldStyle = chkOldName->isChecked();
    Rebuild();
}

void FindGlassWindow::MatchPicked(int row) {
    // m_result blocks a second pick once one has been made. One click can both move the current
    // line and emit clicked, which would otherwise pick twice.
    if (m_loading || m_refreshing || m_result || MatchModel->rowCount() == 0 || row < 0) return;
    FinderState& s = TheFinderState();
    // Row 0's text and the name style are kept for the next opening.
    s.finderText = UCase(txtSearchValue[0]->Text().toStdString());
    s.finderOldStyleNames = m_oldStyle;
    Pick(MatchModel->GlassIdAt(row));
}

void FindGlassWindow::PreviousPicked(int row) {
    if (m_loading || m_result || lstGlassesPrevious->count() == 0 || row < 0) return;
    // Display reports a find type of 0 for a pick from the earlier glasses.
    m_findType = 0;
    Pick(lstGlassesPrevious->item(row)->data(Qt::UserRole).toInt());
}

void FindGlassWindow::Pick(std::int32_t glassId) {
    m_pickedGlass = glassId;
    TheFinderState().finderSecondGlass = chkDubGlass->isChecked();
    m_result = true;
    // Unload ends ShowModal in Display, which then reads m_pickedGlass and m_findType.
    Unload();
}

}  // namespace orv
