#pragma once
// Program-wide state of the glass selection, in one place so that a test can reset it.
#include <functional>
#include <string>

class QIcon;
class QWidget;

namespace orv {

class GlassComboList;

// The notices a new selection sends to the open single-instance views.
enum class ViewNotice {
    UpdateAllDataTable,
    ShowCurrentGlass,
    UpdateNdVdPlot,
    UpdateCustomPlot,
    UpdatePgFVdPlot,
    UpdatePdCVdPlot,
    UpdatePFdVdPlot,
    UpdatePCsVdPlot,
    UpdateNdDensityPlot,
    UpdateIndexDataTable,
};

// What a run of the selection needs of the main window and its views; the main window fills it
// when it is made. A hook left empty does nothing (the selection spreadsheet's, until that window
// exists).
struct SelectionHost {
    std::function<void(ViewNotice)> sendNotice;
    // The main window's position and status read-out of the current row.
    std::function<void()> showCurrentGlassStatus;
    // The count panel's caption ("n of m").
    std::function<void(const std::string&)> setGlassCountCaption;
    // The current-glass combo box, and the choice of its entry at a list index (0 the first).
    std::function<GlassComboList*()> currentGlassCombo;
    std::function<void(int)> selectCurrentGlassEntry;
    // Selects the second glass in the refilled second-glass combo box.
    std::function<void()> selectOtherGlassInCombo;
    // The selection spreadsheet: whether it is open, and hiding or showing its grid.
    std::function<bool()> spreadsheetOpen;
    std::function<void(bool)> showSpreadsheetGrid;
    // The main window's graph popup over a window (PrepareGraphPopup, PopupTargetForm, pop up).
    std::function<void(QWidget*)> showGraphPopup;
    // Empties the caption of the main window's current-glass panel.
    std::function<void()> clearCurrentGlassCaption;
    // The icon of the main window.
    std::function<QIcon()> mainWindowIcon;
};

struct SelectionState {
    // The WHERE text (without " WHERE ") of the last statement the builder made, replaced at every
    // build, also by builds whose run then fails or finds no glass.
    std::string lastSearchWhere;
    // The WHERE text of the selection in force; set only when a run succeeds.
    std::string selectionWhere;
    // Selection statements fetched from the catalogue by runs.
    long selectionFetches = 0;
    SelectionHost host;
    // The criteria-file dialogs start in the folder of the file chosen last (with its separator).
    std::string lastCriteriaFile;
    std::string lastCriteriaFolder;
};

// The one selection state of the program.
SelectionState& Selection();

// Puts the state back to its start values.
void ResetSelection();

}  // namespace orv
