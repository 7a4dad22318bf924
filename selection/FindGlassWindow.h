#pragma once
// frmFindGlass, the modal "Find a Glass" dialog: up to three finder rows, the glass-type, ECO and
// mould filters, the live list of matching glasses of the current selection and the list of
// glasses inspected earlier. A click on a line of either list picks that glass at once, and so
// does moving the selection in a list with the keys. The rows and filters are the quick finder's
// (QuickFinder.h), so every opening shows them as the user left them.
#include <QAbstractTableModel>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "selection/QuickFinder.h"

class QCheckBox;
class QTreeView;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace orv {

class ComboBox;
class Label;
class TextBox;

// The lines of the matching list in their columns under their headings, replaced in one go.
class FinderMatchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void SetMatches(std::vector<FinderMatch> matches, std::vector<std::string> headings, std::vector<bool> numeric);
    QModelIndex index(int row, int column = 0, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    std::int32_t GlassIdAt(int row) const { return m_matches.at(static_cast<std::size_t>(row)).glassId; }

private:
    std::vector<FinderMatch> m_matches;
    std::vector<std::string> m_headings;
    std::vector<bool> m_numeric;
};

// The window's controls and the model of its matching list: its own, reached from outside only by
// tests and benchmarks (TestAccess).
struct FindGlassParts {
    FinderMatchModel* MatchModel = nullptr;
    std::array<Label*, kFinderRows> lblSearchType{};
    std::array<TextBox*, kFinderRows> txtSearchValue{};
    std::array<ComboBox*, kFinderRows> cmbSearchCompare{};
    std::array<ComboBox*, kFinderRows> cmbSearchType{};
    Label* lblGlassMatching = nullptr;
    QTreeView* lstGlassesMatching = nullptr;
    Label* lblGlassMatchingDesc = nullptr;
    Label* lblGlassPrevious = nullptr;
    QListWidget* lstGlassesPrevious = nullptr;
    QListWidget* lstIncGlassTypes17 = nullptr;
    QListWidget* lstStatusIncECO = nullptr;
    QListWidget* lstStatusIncMould = nullptr;
    QCheckBox* chkOldName = nullptr;
    QCheckBox* chkDubGlass = nullptr;
    QPushButton* com1 = nullptr;  // "&Cancel", answers Esc
};

class FindGlassWindow : public Form, protected FindGlassParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = FindGlassParts;

public:
    explicit FindGlassWindow(QWidget* parent = nullptr);

    // Shows the dialog modally. True after a pick: szGlass empty, nGlassID the picked glass and
    // nFindGlassType the find type (0 for a pick from the earlier glasses; 0 coming in counts as
    // 1). False after Cancel with the three arguments untouched.
    static bool Display(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType);

protected:
    void OnLoad() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowRows();
    void Rebuild();
    // Sizes the matching list's columns to their headings and lines, and widens the list and the
    // window when the columns need more room than the list has.
    void FitMatchColumns();
    void TextChanged(int row);
    void PropertyClicked(int row);
    void ComparisonClicked(int row);
    void FlagClicked(QListWidgetItem* item, int set);
    void OldNameClicked();
    void MatchPicked(int row);
    void PreviousPicked(int row);
    void Pick(std::int32_t glassId);

    std::int32_t m_pickedGlass = 0;
    std::int32_t m_findType = 1;
    bool m_oldStyle = false;
    bool m_result = false;
    bool m_loading = false;
    bool m_refreshing = false;
};

}  // namespace orv
