#pragma once
// The selector window "Search": nine pages of criteria, the sort frame with up to three sort keys
// in the order of ticking, the search name and the commands search, clear, cancel, save and load.
// It is loaded once and then only hidden, so the criteria of the selection in force outlive a
// show; each show starts from the current entry of the search log.
#include <QPointer>
#include <array>
#include <memory>

#include "platform/ui/Form.h"
#include "services/search/SearchCriteria.h"
#include "selection/SelectionRun.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace orv {

class CommonDialog;
class Label;
class TextBox;

// The window's sort keys and controls: its own, reached from outside only by tests (TestAccess).
struct SearchWindowParts {
    // State: the sort keys chosen, and the Tag of each sort label (the chosen sort box's index, -1
    // when the label is empty).
    int SortKeyCount = 0;
    std::array<int, 3> SortLabelTag{-1, -1, -1};

    // Controls (indices as the element map gives them).
    QTabWidget* SSTab1 = nullptr;
    QGroupBox* FrameSearch = nullptr;
    QGroupBox* FrameSort = nullptr;
    std::array<TextBox*, 7> txtGen{};
    std::array<TextBox*, 7> txtGen2{};
    std::array<QCheckBox*, 11> chkSource{};
    std::array<QCheckBox*, 11> chkSource2{};
    std::array<QRadioButton*, 2> optIsolate{};
    std::array<TextBox*, 12> txtPD{};
    std::array<TextBox*, 12> txtTrans{};
    TextBox* txtTransThick = nullptr;
    std::array<TextBox*, 4> txtTransCC{};
    std::array<TextBox*, 5> txtChem{};
    std::array<QRadioButton*, 2> optNullChem{};
    std::array<TextBox*, 10> txtMech{};
    std::array<QRadioButton*, 2> optNullMech{};
    std::array<TextBox*, 14> txtTherm{};
    std::array<QRadioButton*, 2> optNullTherm{};
    QListWidget* lstStatusIncGlassTypes = nullptr;
    QListWidget* lstStatusIncECO = nullptr;
    QListWidget* lstStatusIncMould = nullptr;
    std::array<TextBox*, 3> txtOther{};
    std::array<QCheckBox*, 4> chkAvail{};
    std::array<QRadioButton*, 2> optNullOther{};
    std::array<QCheckBox*, 14> chkSort{};
    std::array<Label*, 3> lblSort{};
    TextBox* txtSearch = nullptr;
    std::array<QPushButton*, 10> comHlpGen{};
    std::array<QPushButton*, 6> comSearch{};  // no comSearch(1)
};

class SearchWindow : public Form, public SelectionRunClient, protected SearchWindowParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = SearchWindowParts;

public:
    explicit SearchWindow(QWidget* parent = nullptr);
    ~SearchWindow() override;

    // The one selector window, made on first use.
    static SearchWindow* Instance();
    // Destroys the window, so that the next Instance() makes a new one (tests and benchmarks).
    static void Discard();

    // The criteria record and the controls.
    void ReadCriteria() override;
    void ApplyCriteria(const SearchCriteria& record) override;
    void ApplySearchRecord(SearchCriteria record);
    void KeepPreviousCriteria() { m_previous = m_current; }
    void ClearCriteria();
    SearchCriteria& CurrentCriteria() override { return m_current; }
    SearchCriteria& PreviousCriteria() override { return m_previous; }
    void EnableClearSearch() override;

    // The commands of the buttons comSearch(0), (2), (3), (4) and (5).
    void SearchCommand();
    void ClearCommand();
    void CancelCommand();
    void SaveCriteriaFile();
    void LoadCriteriaFile();
    // The help button of a page (0 to 9).
    void HelpCommand(int index);

protected:
    void OnLoad() override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    // The builders of Build: each page, the sort frame, the name row and command buttons, and the
    // wiring of the boxes, the popup and the page keys.
    void BuildGeneralPages();
    void BuildPartialDispersionPage();
    void BuildTransmissionPage();
    void BuildChemicalPage();
    void BuildMechanicalPage();
    void BuildThermalPage();
    void BuildAvailabilityPage();
    void BuildOthersPage();
    void BuildSortFrame();
    void BuildCommands(QGridLayout* root);
    void WireControls();
    QPushButton* HelpButton(QWidget* parent, int index);
    void MakerClick(int page, int index, bool value);
    void SortClick(int index, bool value);
    void AddSortKey(int index);
    void RemoveSortKey(int index);
    // Shows a one-time note unless the user asked not to see it again.
    void InitialNote(const char* key, const char* title, const char* text, const char* closing);
    void WireNumberBox(TextBox* box, bool check, int note);
    bool ChooseCriteriaFile(bool save);

    SearchCriteria m_current;
    SearchCriteria m_previous;
    bool m_sortKeyRemoval = true;
    std::array<int, 2> m_makerClickGuard{};
    std::unique_ptr<CommonDialog> m_fileDialog;
};

}  // namespace orv
