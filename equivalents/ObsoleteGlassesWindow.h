#pragma once
// frmOldGlas, the modal "Obsolete Glasses" window: the catalogue's obsolete glasses (table XGlass,
// or on request every glass of GlassData) in a read-only, sortable list whose current row is the
// glass searched for; the nearest available equivalents of that glass by a weighted nd and Vd
// distance, with the count, the weighting and the glass-type filter as options; tagging an
// equivalent into the main window's tag slots and printing the result.
#include <array>
#include <string>

#include "equivalents/EquivalentsPrintout.h"
#include "equivalents/EquivalentsSearch.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Form.h"

class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace orv {

class Label;
class Panel3D;
class SpreadGrid;
class TextBox;

// The obsolete-glasses window's search settings and controls, by their names in the window: the
// window's own, reached from outside only by tests (TestAccess).
struct ObsoleteGlassesParts {
    // State: the count of equivalents to find, the list's source (0 the obsolete glasses, 1 every
    // glass) and the searches run since the window opened.
    int EquivalentCount = 5;
    int ListSource = 0;
    int SearchCount = 0;

    // Controls.
    QWidget* Picture1 = nullptr;
    Panel3D* pnlName = nullptr;
    Panel3D* pnlSupplier = nullptr;
    Label* lblNd = nullptr;
    Label* lblVd = nullptr;
    Label* lblDensity = nullptr;
    std::array<QPushButton*, 3> comTag{};
    std::array<QGroupBox*, 3> frm{};
    SpreadGrid* ssObs = nullptr;
    std::array<QRadioButton*, 5> optSort{};
    SpreadGrid* Grid = nullptr;
    TextBox* txtNearestNos = nullptr;
    QScrollBar* HScroll1 = nullptr;
    std::array<QRadioButton*, 2> optGllassType{};
    QListWidget* lstGlassChoice = nullptr;
    // com(0) "&Close", com(1) Find, com(3) "&Print Equivalents".
    QPushButton* comClose = nullptr;
    QPushButton* comFind = nullptr;
    QPushButton* comPrint = nullptr;
};

class ObsoleteGlassesWindow : public Form, protected ObsoleteGlassesParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = ObsoleteGlassesParts;

public:
    explicit ObsoleteGlassesWindow(QWidget* parent = nullptr);
    ~ObsoleteGlassesWindow() override;

    // The printout's reading of the window.
    EquivalentsPage PrintPage() const;

protected:
    void OnLoad() override;
    // The right button over the window's background, bars, labels and frames: the view popup.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LoadGlassList(const std::string& table);
    void FormatListColumns();
    void LayoutResultGrid();
    void ApplyEquivalentCount();
    void ShowResultControls(bool visible);
    void Reposition(long record);
    void Sort(int option);
    // Sizes the list's columns to their headings and values, and the list to its columns.
    void FitListColumns();
    // Searches for the equivalents of the list's current glass; false when no search ran: no
    // glass (the result is empty) or one whose nd or Vd cannot be searched with (a message
    // names it).
    bool FindNearest();
    // Makes a result row the grid's current row and, when a glass reached it, its highlighted one.
    void SelectResultRow(int row);
    // Widen the list or the result grid, with their frames and the window, as far as their
    // columns need, so that they read whole; nothing gets narrower.
    void WidenForListColumns();
    void WidenForResultColumns();
    void TagEquivalent(int slot);
    void UpdateTagButtons();
    std::string FieldName(const char* xglass, const char* glassData) const;

    Recordset m_rows;
    long m_current = -1;  // the list's current record (0-based), the glass searched for
    int m_filter = 0;
    EquivalentTable m_table;
    // The result grid's column widths from its sample texts, in twips: the least each is given.
    std::array<double, 6> m_designWidths{};
    EquivalentSearch m_lastSearch;
};

}  // namespace orv
