#pragma once
// The history window ("History logs"): the six logs side by side, each a title over a list (Y
// axis, X axis, colour code, search, glasses, second glasses). A click re-applies an entry, a
// right press offers "Delete item" and "Clear log", a click on a title moves its column first.
// The axis columns show while the custom plot is open, the second-glass column while a doublet
// power is set. It stays above the other windows and keeps its size and place in the per-user
// settings section "HistoryLogs"; it is never narrower than the width at which every shown title
// fits its column.
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Form.h"

class QLabel;
class QListWidget;
class QFrame;

namespace orv {

// The window's controls and the place of its columns: its own, reached from outside only by tests
// (TestAccess).
struct HistoryWindowParts {
    // State: the position of each column (0 the leftmost), whether each column is hidden.
    std::array<int, 6> ColumnPosition{0, 1, 2, 3, 4, 5};
    std::array<bool, 6> ColumnHidden{};

    // Controls: each column's title over its list.
    QFrame* pnlBarLog = nullptr;
    std::array<QLabel*, 6> lblLog{};
    std::array<QListWidget*, 6> lstLog{};
};

class HistoryWindow final : public Form, protected HistoryWindowParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = HistoryWindowParts;

public:
    explicit HistoryWindow(QWidget* parent = nullptr);
    ~HistoryWindow() override;

    // The custom plot opened or closed: the axis columns follow.
    void CustPlotStatus(bool loaded);
    // Selects an entry of a list without re-applying it.
    void LogHiLite(int list, int item);
    // Refills the glass list, the second-glass list.
    void Update();
    void UpdateDub();
    // The second-glass column follows the doublet power.
    void ShowHideDub();
    // Brings a plot or search list (0 to 3) in step with its log; `selectCurrent` selects the
    // log's current entry without re-applying it.
    void ShowLog(int list, bool selectCurrent);

protected:
    void OnLoad() override;
    void OnResize() override;
    void OnUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Brings a normal window's size back within its bounds, once the resize in progress is over.
    void QueueBoundSize();
    void BoundSize();
    // The width (twips, frame included) at which every shown column's title fits its share.
    double TitlesWidth() const;
    void LayoutLogPanel();
    void LayoutLogColumns(double width, double height);
    void FillTexts(int list, const std::vector<std::string>& texts, bool select, int position);
    int NearestEntry(int column, const QPoint& point) const;
    // A click on the title of a column (it moves first), on an entry (it is applied), a right
    // press at a point of a list (the popup for the entry nearest to it).
    void ClickTitle(int column);
    void ClickEntry(int column, int row);
    void RightPress(int column, const QPoint& point);

    std::array<int, 6> m_selectedAtPress{-1, -1, -1, -1, -1, -1};
    bool m_dubColumn = false;
    bool m_filling = false;
    bool m_hilite = false;
    bool m_boundingQueued = false;
};

// The open history window, or nullptr.
HistoryWindow* OpenHistoryWindow();

}  // namespace orv
