#pragma once
// Program-wide state of the glass selection, in one place so that a test can reset it.
#include <string>

namespace orv {

struct SelectionState {
    // The WHERE text (without " WHERE ") of the last statement the builder made, replaced at every
    // build, also by builds whose run then fails or finds no glass.
    std::string lastSearchWhere;
};

// The one selection state of the program.
SelectionState& Selection();

// Puts the state back to its start values.
void ResetSelection();

}  // namespace orv
