#pragma once
// Program-wide state of the glass selection, in one place so that a test can reset it.
#include <string>

namespace orv {

struct SelectionState {
    // The WHERE text (without " WHERE ") of the last statement the builder made, replaced at every
    // build, also by builds whose run then fails or finds no glass.
    std::string lastSearchWhere;
    // The WHERE text of the selection in force; set only when a run succeeds.
    std::string selectionWhere;
    // Selection statements fetched from the catalogue by runs.
    long selectionFetches = 0;
    // The criteria-file dialogs start in the folder of the file chosen last (with its separator).
    std::string lastCriteriaFile;
    std::string lastCriteriaFolder;
};

// The one selection state of the program.
SelectionState& TheSelectionState();

// Puts the state back to its start values.
void ResetSelection();

}  // namespace orv
