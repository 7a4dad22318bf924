#pragma once
// frmTableEco, the modal "Glass comparison" window: a glass picked from a list (or by typing the
// beginning of its name) and its counterpart side by side in six property grids. Four modes
// decide what the two lists offer and what the counterpart is: an ECO glass and the conventional
// glass of its maker, the reverse, any two glasses, an obsolete glass beside a current one. Tag
// buttons hand the top or the bottom glass to the main window's tag slots. The lists are as wide
// as their longest lines, in every mode and sort.
#include <QAbstractListModel>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "equivalents/ComparisonRules.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

class QListView;
class QPushButton;

namespace orv {

class ComboBox;
class Label;
class SpreadGrid;
class TextBox;

// The lines of a pick list, kept in ascending order of the whole line (without regard to case),
// each with the 1-based position of its entry in the comparison list it was filled from.
class ComparisonListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void Fill(GlassList list, ListSort sort);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QString Line(int row) const { return m_lines.at(static_cast<std::size_t>(row)).first; }
    std::int32_t ItemData(int row) const { return m_lines.at(static_cast<std::size_t>(row)).second; }
    // The row whose item data is that position, or -1.
    int RowOfPosition(std::int32_t position) const;

private:
    std::vector<std::pair<QString, std::int32_t>> m_lines;
};

// The comparison window's mode, its count of pair queries and its controls, by their names in the
// window: the window's own, reached from outside only by tests and benchmarks (TestAccess).
struct GlassComparisonParts {
    // State: the entry of the selection-type box in force (0 eco to non-eco, 1 non-eco to eco, 2 any
    // to any, 3 obsolete to current), and the pair queries run since the window opened.
    int Mode = 0;
    int QueryCount = 0;

    // Controls.
    TextBox* txtGlass1 = nullptr;
    TextBox* txtGlass2 = nullptr;
    QListView* lstGlass1 = nullptr;
    QListView* lstGlass2 = nullptr;
    Label* lblSort = nullptr;
    Label* lblSelection = nullptr;
    std::array<ComboBox*, 2> cmbSortType{};
    ComboBox* cmbSelType = nullptr;
    std::array<QPushButton*, 3> comTagTop{};
    std::array<QPushButton*, 3> comTagBot{};
    QPushButton* comClose = nullptr;
    SpreadGrid* ss = nullptr;
    SpreadGrid* ssTrans = nullptr;
    SpreadGrid* ssChem = nullptr;
    SpreadGrid* ssMech = nullptr;
    SpreadGrid* ssTherm = nullptr;
    SpreadGrid* ssOther = nullptr;
};

class GlassComparisonWindow : public Form, protected GlassComparisonParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = GlassComparisonParts;

public:
    explicit GlassComparisonWindow(QWidget* parent = nullptr);

    // frmTableEco.Display: opens the window modally and returns when it has closed.
    static void Display();

    ComparisonListModel& ListModel(int list) { return list == 1 ? m_model1 : m_model2; }
    // The selected line of list 1 or 2 (-1 for none).
    int SelectedRow(int list) const;

protected:
    void OnLoad() override;

private:
    void SetUpComparisonGrids();
    void FillList(int list);
    GlassList ListOf(int list) const;
    void ModeChanged();
    void SortChanged(int box);
    void LineClicked(int list);
    void TypedName(int list);
    void SelectListLineById(std::int32_t glassId, int list);
    void SelectRow(int list, int row);
    void RunComparisonQuery(PairQuery query);
    void FillGrids(const Recordset& rows);
    // Grows each grid that cannot show its heading and both rows whole (with the scroll bar its
    // columns need), moving what lies below it down and the window with it; nothing shrinks.
    void FitGridHeights();
    void Tag(bool bottom, int slot);
    void ShowListControls(int list, bool shown);

    ComparisonListModel m_model1;
    ComparisonListModel m_model2;
    std::array<ListSort, 2> m_sort{ListSort::Name, ListSort::Name};
    bool m_loading = false;
    bool m_listRefill = false;
    bool m_sortFill = false;
    PairQuery m_lastQuery;
    // The transmission grid's fields, column 2 onward.
    std::vector<std::string> m_transFields;
};

}  // namespace orv
