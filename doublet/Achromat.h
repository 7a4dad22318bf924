#pragma once
// The doublet designer dialog "Achromatised Glass Pair Selector": glass A is the main window's
// current glass; the user enters the total power K, chooses an achromat or a pseudo glass of
// Abbe number V and presses Search, which stores the pairs of A with every selected glass and
// lists them; a row click makes that row's glass the partner candidate, and Close makes the
// candidate the main window's second glass. Created once; Close and Esc only hide it, so the
// list and the candidate stay for the next opening.
#include <array>
#include <cstdint>
#include <vector>
#include <QString>

#include "doublet/PairLayout.h"
#include "doublet/PairSheet.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace orv {

class Label;
class Panel3D;
class SpreadGrid;
class TextBox;

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct AchromatParts {
    QGroupBox* fraGlasses;
    QGroupBox* fraCurrent;
    QGroupBox* fraOther;
    std::array<Label*, 3> lblGlass1;  // name, nd, Vd of glass A
    std::array<Label*, 3> lblGlass2;  // name, nd, Vd of the partner
    QGroupBox* fraSpec;
    std::array<QRadioButton*, 2> optDubType;  // Achromat, Pseudo Glass
    Panel3D* pnlK;
    Panel3D* pnlV;
    TextBox* txtK;
    TextBox* txtV;
    QGroupBox* fraPairs;  // "Other Glass and Doublet Data:": the pair grid
    SpreadGrid* ss;
    std::array<QCheckBox*, kPairColumnGroups> chkCustom{};  // the column groups under the grid
    QGroupBox* fraSort;  // "Sort Criterion ...": the sort keys and their priority labels
    std::array<QCheckBox*, kPairSortKeys> chkSort{};
    std::array<Panel3D*, kMaxSortKeys> pnlSort{};
    std::array<Label*, kMaxSortKeys> lblSort{};
    Panel3D* pnlButtons;
    std::array<QPushButton*, 5> Comm{};  // index 3 unused
};

class Achromat : public Form, protected AchromatParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = AchromatParts;

public:
    explicit Achromat(QWidget* parent = nullptr);
    ~Achromat() override;

    // The buttons Search, Re-Sort, Print SpreadSheet and Close.
    enum Button { Search = 0, ReSort = 1, PrintSheet = 2, Close = 4 };

    void CommClick(int index);
    void GridClick(int col, int row);
    // A key box ticked or unticked (from the user or from code).
    void SortKeyClick(int index, bool ticked);
    // A column-group box changed: the pairs are queried again with the pick kept.
    void CustomClick(int index);
    void AddSortKey(int key);
    void RemoveSortKey(int key);
    // The chosen keys in priority order, and the ticked column groups.
    std::vector<int> SortKeys() const { return m_sortLabels.Keys(); }
    PairGroupSet ColumnGroups() const;
    void OptDubTypeClick(int index);
    // Enter in a box or leaving it: a number of the doublet power's range becomes K (V) and the
    // pairs are no longer valid; a number outside the range is refused with its message, any
    // other text without a word, and the value stays. Either way the box then shows the value in
    // force.
    void ApplyPowerEntry();
    void ApplyVEntry();

    // Loads that glass as the partner candidate and shows it under "Other Glass:"; false after
    // the box "NoMatch" when the catalogue holds no such glass.
    bool LoadCandidatePartner(std::int32_t glassId);
    // Enables Re-Sort and Print and shows the pair frame while the pairs are valid.
    void UpdatePairButtons();
    // The pair query and the grid's columns and rows; the first row's glass becomes the candidate.
    void QueryGlassPairs();
    // Hides the dialog and hands the candidate over as the second glass (see the .cpp).
    void CloseDoubletDesigner();

    // The pair query's record set (valid after a query).
    const DataControl& PairData() const { return m_pairData; }
    // The page header of Print SpreadSheet.
    QString PrintHeader() const;

protected:
    void OnLoad() override;
    void OnUnload() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Activate();
    void Step(int index);
    void RunSearch();
    // After Search and Re-Sort: the first row becomes the pick, shown and highlighted.
    void PickFirstRow();
    void ShowGlassA();
    void ShowPartner(const std::string& name, float nd, float vd);
    void ShowPopup();
    void ApplyEntry(TextBox& box, float& value);
    // The message of a box whose number lies outside the range; the box shows the value in force,
    // selected.
    void RefuseNumber(TextBox& box);
    // The K or V box rewritten from the value in force (V's box is empty for an achromat).
    void ShowValueInForce(TextBox& box);
    // The grid's columns for the next query, and the ORDER BY text of the chosen sort keys.
    std::vector<PairColumn> PairColumns() const;
    std::string PairOrderTerms() const;
    // The captions of the four df key boxes from the current analysis wavelengths.
    void CaptionDfKeys();
    // Every label of the dialog fits the longest text it may show; the dialog grows when needed.
    void FitDesignerTexts();
    void BuildSortPanel();
    void ShowSortLabels();
    void ChemicalNote();

    DataControl m_pairData;
    // The pair query's rows of the last search in the order of storing, which every query of
    // the same pairs puts in its order.
    Recordset m_pairRows;
    PairSheetRows m_rows;
    SortKeyLabels m_sortLabels;
    // While false, unticking a key box removes nothing (the refusal of a fourth key).
    bool m_sortKeyRemovalArmed = true;
    bool m_loading = false;
    // Set when a box left for a pressed button refused its number: the button's step does not run.
    bool m_entryRefused = false;
};

}  // namespace orv
