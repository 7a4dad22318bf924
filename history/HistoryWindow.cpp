/*
 * Builds and drives the history window: six title-over-list columns made in the constructor,
 * filled from TheHistoryState() on load and kept in step through Update, UpdateDub and ShowLog,
 * and laid out side by side in the order ColumnPosition holds. A file-level pointer records the
 * open window: OnLoad sets it and the window-open flag, and OnUnload or the destructor clears
 * both. Mouse input reaches the window through an event filter on each title and list viewport,
 * while selection signals lead to ClickEntry. The m_filling and m_hilite flags keep selections
 * made by the program from re-applying entries, and each resize queues one call to BoundSize.
 */
#include "history/HistoryWindow.h"

#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "history/HistorySubsystem.h"
#include "history/HistoryWindowPlace.h"
#include "history/LogRules.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextFit.h"
#include "services/ui/CSWindow.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "views/registry/ViewNotification.h"

namespace orv {

namespace {

// Null until OnLoad registers the window, and null again once that window unloads or is destroyed.
HistoryWindow* openWindow = nullptr;

constexpr double kTitleTop = 30, kTitleHeight = 195, kListTop = 270;

constexpr const char* kTitles[6] = {"Y axis log:", "X axis log:", "Color code log:", "Search log:", "Glass log:",
                                    "Glass 2nd log:"};
constexpr const char* kTips[6] = {"Y axis for custom plot", "X axis for custom plot", "Colour coding for all plots",
                                  "Searches", "current glasses", "doublet glasses"};

// An exact comparison: any non-zero doublet power shows the second-glass column.
bool DoubletPowerSet() { return TheCatalogueState().doubletPower != 0.0f; }

// Each item keeps its glass ID under Qt::UserRole, because ClickEntry needs the ID and the shown
// text holds only name and source. Unlike FillTexts, every item is rebuilt.
void FillGlassList(QListWidget& list, const std::vector<LoggedGlass>& log) {
    list.clear();
    for (const LoggedGlass& entry : log) {
        auto* item = new QListWidgetItem(QString::fromStdString(GlassLogLine(entry)), &list);
        item->setData(Qt::UserRole, entry.GlassID);
    }
}

}  // namespace

HistoryWindow* OpenHistoryWindow() { return openWindow; }

// Only creates the controls; their places and contents come from OnLoad.
HistoryWindow::HistoryWindow(QWidget* parent) : Form(parent) {
    setObjectName(QStringLiteral("frmHistoryLog"));
    SetCaption(QStringLiteral("History logs"));
    SetClientSize(5000, 4000);
    pnlBarLog = new QFrame(this);
    pnlBarLog->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (int i = 0; i < 6; ++i) {
        auto* title = new QLabel(QString::fromLatin1(kTitles[i]), pnlBarLog);
        title->setObjectName(QStringLiteral("lblLog%1").arg(i));
        title->setCursor(Qt::PointingHandCursor);
        // The filter turns a title's left-button release into ClickTitle.
        title->installEventFilter(this);
        auto* list = new QListWidget(pnlBarLog);
        list->setObjectName(QStringLiteral("lstLog%1").arg(i));
        list->setToolTip(QString::fromLatin1(kTips[i]));
        // With one selection at most, the first selected index is the entry the user chose.
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // The filter sees presses here: a right press opens the popup, and any other press records
        // the selection that came before it.
        list->viewport()->installEventFilter(this);
        // An entry the user selects is applied. Only a selection counts: the list makes its first
        // entry current, unselected, when it takes the focus with no current entry (after a
        // refill), and that applies nothing.
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, i](const QItemSelection& selected) {
                    if (!selected.isEmpty()) ClickEntry(i, selected.indexes().front().row());
                });
        // A click on the entry already selected changes no selection: it re-applies that entry too.
        connect(list, &QListWidget::itemClicked, this, [this, i, list](QListWidgetItem* item) {
            const int row = list->row(item);
            // m_selectedAtPress was set by the press before this click. When the row changed,
            // selectionChanged has already applied it, so this applies only an unchanged row and
            // nothing runs twice.
            if (row == m_selectedAtPress[static_cast<std::size_t>(i)]) ClickEntry(i, row);
        });
        lblLog[static_cast<std::size_t>(i)] = title;
        lstLog[static_cast<std::size_t>(i)] = list;
    }
}

// Only the registered window clears the registration, so destroying another instance leaves a
// newer open window registered.
HistoryWindow::~HistoryWindow() {
    if (openWindow == this) {
        openWindow = nullptr;
        TheHistoryState().windowOpen = false;
    }
}

void HistoryWindow::OnLoad() {
    TheShellPort().SetProgramIcon(this);
    // Keeps the fills and selections below from re-applying any entry.
    m_filling = true;
    HistoryState& s = TheHistoryState();
    // Every opening starts in the default column order. The axis columns show only while the
    // custom plot is open.
    ColumnPosition = {0, 1, 2, 3, 4, 5};
    ColumnHidden = {};
    ColumnHidden[loglist::AxisY] = ColumnHidden[loglist::AxisX] = !s.customPlotOpen;
    if (QMdiSubWindow* sub = SubWindow()) sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    CSWindow().OnTop(this, -1);

    // Size and place, bounded to the main window's inner area. A window whose siblings are
    // maximized opens maximized and takes no bounds.
    const bool doublet = DoubletPowerSet();
    m_dubColumn = doublet;
    const bool siblingsMaximized = SubWindow() && SubWindow()->mdiArea() && SubWindow()->mdiArea()->activeSubWindow() &&
                                   SubWindow()->mdiArea()->activeSubWindow()->isMaximized();
    if (siblingsMaximized) {
        SetState(WindowState::Maximized);
    } else {
        // The stored place arrives already bounded to the container's inner size.
        const PlacementRect p = StoredHistoryWindowPlace(doublet, ContainerWidth(this), ContainerHeight(this));
        Move(p.left, p.top, p.width, p.height);
    }

    Update();
    UpdateDub();
    m_filling = true;
    s.windowOpen = true;
    openWindow = this;
    // Selecting each log's current entry applies nothing while m_filling is set.
    for (int list : {loglist::AxisX, loglist::AxisY, loglist::Colour, loglist::Search}) ShowLog(list, true);
    m_filling = false;
    // Laid out after the fills, with the column flags decided above.
    LayoutLogPanel();
}

void HistoryWindow::OnResize() {
    // A minimized window keeps its last layout; showEvent lays it out again when it comes back.
    if (State() == WindowState::Minimized) return;
    // The columns always fill the size the window has now; a size out of bounds is brought back
    // once this resize is over (a move from inside it, or during a drag, does not reach the
    // window's contents), and that resize lays the columns out again.
    m_dubColumn = DoubletPowerSet();
    LayoutLogPanel();
    QueueBoundSize();
}

void HistoryWindow::QueueBoundSize() {
    // m_boundingQueued leaves at most one BoundSize pending, however many resizes arrive before it
    // runs.
    if (State() == WindowState::Normal && IsLoaded() && !m_boundingQueued) {
        m_boundingQueued = true;
        QMetaObject::invokeMethod(
            this, [this] { BoundSize(); }, Qt::QueuedConnection);
    }
}

double HistoryWindow::TitlesWidth() const {
    int shown = 0;
    int widest = 0;
    for (std::size_t c = 0; c < 6; ++c) {
        // The second-glass column follows m_dubColumn, because ColumnHidden for it is refreshed
        // only at layout time.
        const bool hidden = c == static_cast<std::size_t>(loglist::OtherGlass) ? !m_dubColumn : ColumnHidden[c];
        if (hidden) continue;
        ++shown;
        widest = std::max(widest, NeededTextWidth(lblLog[c], lblLog[c]->text()));
    }
    // A title is 30 twips narrower than its column (and a pixel for rounding); the columns share
    // the inner width less 60; the frame adds the rest.
    const double column = PixelsToTwipsX(widest + 1) + 30;
    // For example, if the widest title is 100 pixels and a pixel is 15 twips, a column needs 1515
    // + 30 = 1545. Four shown columns need 6180 + 60 plus the frame.
    return shown * column + 60 + (Width() - ScaleWidth());
}

// The bounds of the normal window: height 1500 to 5000; width from 5000, or the width its titles
// need when that is more, to 8000 with a doublet power set, else 7000, or that same least width.
void HistoryWindow::BoundSize() {
    // Cleared first, so a resize caused by the Move below can queue the next check.
    m_boundingQueued = false;
    if (State() != WindowState::Normal) return;
    const double width = Width(), height = Height();
    const double least = std::max(5000.0, std::ceil(TitlesWidth()));
    // The maximum is never below the least width, as std::clamp requires. For example, 9000 wide
    // with no doublet and a least width of 5000 becomes 7000.
    const double maxWidth = std::max(DoubletPowerSet() ? 8000.0 : 7000.0, least);
    const double boundedHeight = std::clamp(height, 1500.0, 5000.0);
    const double boundedWidth = std::clamp(width, least, maxWidth);
    // A difference under a twip is taken as rounding, so the window is not moved again for it.
    if (std::abs(boundedWidth - width) >= 1 || std::abs(boundedHeight - height) >= 1)
        Move(Left(), Top(), boundedWidth, boundedHeight);
}

void HistoryWindow::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Shown again (a restore, a reopening) with the size it has now, resized or not.
    if (State() != WindowState::Minimized) LayoutLogPanel();
}

void HistoryWindow::OnUnload() {
    // Only a normal window's geometry is stored, so a maximized or minimized size never replaces
    // the saved place.
    if (State() == WindowState::Normal) SaveHistoryWindowPlace({Left(), Top(), Width(), Height()});
    TheHistoryState().windowOpen = false;
    if (openWindow == this) openWindow = nullptr;
}

void HistoryWindow::LayoutLogPanel() {
    // The panel covers the whole client area, and the columns are placed in twips from the scale
    // size.
    pnlBarLog->setGeometry(0, 0, width(), height());
    LayoutLogColumns(std::round(ScaleWidth()), std::round(ScaleHeight()));
}

void HistoryWindow::LayoutLogColumns(double width, double height) {
    // Refreshed at every layout so that it follows m_dubColumn.
    ColumnHidden[loglist::OtherGlass] = !m_dubColumn;
    const auto shown = static_cast<int>(std::count(ColumnHidden.begin(), ColumnHidden.end(), false));
    const double listHeight = std::round(height - 1.2 * kListTop);
    // For example, a width of 5000 with four columns shown gives (5000 - 60) / 4 = 1235. Columns
    // start at 30, 1265, 2500 and 3735, each 1205 wide, leaving 30 between them.
    const double w = std::round((width - 60) / shown);
    int k = 0;
    for (int position = 0; position < 6; ++position) {
        // Finds the column at this position. ClickTitle keeps ColumnPosition a permutation of 0 to
        // 5, so one column always matches.
        const auto column = static_cast<std::size_t>(std::find(ColumnPosition.begin(), ColumnPosition.end(), position) -
                                                     ColumnPosition.begin());
        if (ColumnHidden[column]) {
            lblLog[column]->setVisible(false);
            lstLog[column]->setVisible(false);
            continue;
        }
        // k counts only the shown columns, so a hidden column leaves no gap.
        const double left = w * k + 30;
        PlaceControl(lblLog[column], left, kTitleTop, w - 30, kTitleHeight);
        PlaceControl(lstLog[column], left, kListTop, w - 30, std::max(0.0, listHeight));
        lblLog[column]->setVisible(true);
        lstLog[column]->setVisible(true);
        ++k;
    }
}

void HistoryWindow::CustPlotStatus(bool loaded) {
    // The flags change even while minimized, so the next show lays out the right columns.
    ColumnHidden[loglist::AxisY] = ColumnHidden[loglist::AxisX] = !loaded;
    if (State() == WindowState::Minimized) return;
    LayoutLogPanel();
    // More columns may need more width for their titles.
    QueueBoundSize();
}

void HistoryWindow::LogHiLite(int list, int item) {
    if (list < 0 || list >= 6) return;
    QListWidget* l = lstLog[static_cast<std::size_t>(list)];
    if (item < 0 || item >= l->count()) return;
    // setCurrentRow fires selectionChanged; m_hilite makes ClickEntry ignore it.
    m_hilite = true;
    l->setCurrentRow(item);
    m_hilite = false;
}

void HistoryWindow::Update() {
    // The old value is saved and restored, so a call made inside OnLoad's filling leaves m_filling
    // set.
    const bool was = m_filling;
    m_filling = true;
    FillGlassList(*lstLog[loglist::Glass], TheHistoryState().glassLog);
    m_filling = was;
}

void HistoryWindow::UpdateDub() {
    const bool was = m_filling;
    m_filling = true;
    FillGlassList(*lstLog[loglist::OtherGlass], TheHistoryState().otherGlassLog);
    m_filling = was;
}

void HistoryWindow::ShowHideDub() {
    const bool doublet = DoubletPowerSet();
    // When the column's visibility is unchanged, no layout is needed.
    if (doublet == m_dubColumn) return;
    m_dubColumn = doublet;
    if (State() == WindowState::Minimized) return;
    LayoutLogPanel();
    QueueBoundSize();
}

void HistoryWindow::ShowLog(int list, bool selectCurrent) {
    const HistoryState& s = TheHistoryState();
    int current = 0;
    switch (list) {
        case loglist::AxisY: current = s.axisY.current; break;
        case loglist::AxisX: current = s.axisX.current; break;
        case loglist::Colour: current = s.colour.current; break;
        case loglist::Search: current = s.search.current; break;
        // The glass lists are not handled here; Update and UpdateDub fill them.
        default: return;
    }
    FillTexts(list, LogTexts(list), selectCurrent, current);
}

// Adds or removes items at the end only and rewrites the texts in place.
void HistoryWindow::FillTexts(int list, const std::vector<std::string>& texts, bool select, int position) {
    QListWidget* l = lstLog[static_cast<std::size_t>(list)];
    const bool was = m_filling;
    m_filling = true;
    const int count = static_cast<int>(texts.size());
    while (l->count() > count) delete l->takeItem(l->count() - 1);
    while (l->count() < count) l->addItem(QString());
    for (int i = 0; i < count; ++i) {
        const QString text = QString::fromStdString(texts[static_cast<std::size_t>(i)]);
        if (l->item(i)->text() != text) l->item(i)->setText(text);
    }
    // A position outside the list selects nothing.
    if (select && position >= 0 && position < count) l->setCurrentRow(position);
    m_filling = was;
}

void HistoryWindow::ClickTitle(int column) {
    // Moves this column to position 0 and shifts the columns before it right by one. For example,
    // from 0 to 5, clicking column 3 gives the order 3, 0, 1, 2, 4, 5.
    const int p = ColumnPosition[static_cast<std::size_t>(column)];
    for (int& position : ColumnPosition)
        if (position < p) ++position;
    ColumnPosition[static_cast<std::size_t>(column)] = 0;
    LayoutLogPanel();
}

void HistoryWindow::ClickEntry(int column, int row) {
    if (m_filling || m_hilite) return;
    Guarded("lstLog_Click", [this, column, row] {
        SetMousePointer(pointer::Hourglass);
        // The destructor restores the pointer on every return path.
        struct Restore {
            ~Restore() { SetMousePointer(pointer::Default); }
        } restore;
        // The plot and search lists (0 to 3) are re-applied through ApplyLogEntry.
        if (column <= loglist::Search) {
            ApplyLogEntry(column, row);
            return;
        }
        QListWidgetItem* item = lstLog[static_cast<std::size_t>(column)]->item(row);
        if (!item) return;
        // The glass ID stored by FillGlassList.
        const std::int32_t id = item->data(Qt::UserRole).toInt();
        HistoryState& s = TheHistoryState();
        if (column == loglist::Glass) {
            // The glass becomes current and keeps its place in the log.
            s.glassLogSuspended = true;
            // Clears the suspension on every exit, including the "no match" paths.
            struct Resume {
                ~Resume() { TheHistoryState().glassLogSuspended = false; }
            } resume;
            if (!GoToGlassInSelection(id)) MsgBox(QStringLiteral("no match"));
            return;
        }
        // Going to the second glass must not reorder its log either.
        s.otherGlassLogSuspended = true;
        struct Resume {
            ~Resume() { TheHistoryState().otherGlassLogSuspended = false; }
        } resume;
        // A copy of the selection, so that the current glass stays where it is.
        Recordset copy = SelectionControl().GetRecordset().Clone();
        if (!MoveToGlass(copy, id)) {
            MsgBox(QStringLiteral("no match"));
            return;
        }
        // Read from the clone into the second glass, then views, the doublet panel and the combo
        // box are told.
        ReadGlassRecord(copy, TheCatalogueState().otherGlass, false);
        UpdateOtherGlassUvLimit();
        Notify(ViewEvent::SecondGlassChanged);
        TheShellPort().UpdateDoubletPanel();
        TheShellPort().SelectOtherGlassInCombo();
    });
}

int HistoryWindow::NearestEntry(int column, const QPoint& point) const {
    const QListWidget* l = lstLog[static_cast<std::size_t>(column)];
    // Returns -1 when the point is outside the viewport or the list is empty.
    if (!l->viewport()->rect().contains(point) || l->count() == 0) return -1;
    if (QListWidgetItem* item = l->itemAt(point)) return l->row(item);
    // Below the last entry (or beside one): the entry nearest to the pointer.
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < l->count(); ++i) {
        const QRect r = l->visualItemRect(l->item(i));
        // Items without a valid rectangle are skipped.
        if (!r.isValid()) continue;
        // Only vertical distance counts; a point level with an item's rows has distance 0.
        const int distance = point.y() < r.top() ? r.top() - point.y() : point.y() > r.bottom() ? point.y() - r.bottom() : 0;
        // On a tie, the earlier entry is kept.
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void HistoryWindow::RightPress(int column, const QPoint& point) {
    const int entry = NearestEntry(column, point);
    SetLogPopupTarget(column, entry);
    // The popup is told whether an entry is targeted.
    TheShellPort().ShowHistoryPopup(entry != -1);
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 6; ++i) {
        const auto column = static_cast<std::size_t>(i);
        // The constructor installs the filter before it stores the pointers, so events arriving
        // earlier stop here.
        if (!lblLog[column] || !lstLog[column]) break;
        if (watched == lblLog[column] && event->type() == QEvent::MouseButtonRelease) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ClickTitle(i);
            // Returning false leaves the label to handle the release as well.
            return false;
        }
        if (watched == lstLog[column]->viewport() && event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton) {
                RightPress(i, mouse->position().toPoint());
                // Consumed, so a right press does not change the list's selection.
                return true;
            }
            const QList<QListWidgetItem*> selected = lstLog[column]->selectedItems();
            // Recorded before the press can change the selection, for the itemClicked check.
            m_selectedAtPress[column] = selected.isEmpty() ? -1 : lstLog[column]->row(selected.front());
            return false;
        }
    }
    return Form::eventFilter(watched, event);
}

}  // namespace orv
