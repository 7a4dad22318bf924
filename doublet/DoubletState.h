#pragma once
// The doublet designer's state: what it keeps from its first opening to the end of the run (its
// dialog is only hidden between openings). The pairs-valid flag is the catalogue core's
// (GetDoubletPairsValid); K and V are TheCatalogueState().doubletPower and doubletV.
#include <cstdint>

#include "catalogue/GlassRecord.h"

namespace orv {

struct DoubletDesignerState {
    // Glass A: the main window's current glass, read again at every showing.
    GlassRecord glassA;
    // The partner candidate: the glass of the row last clicked, of the pair query's first row, or
    // (after a search) the last glass the search read.
    GlassRecord candidatePartner;
    // The 1-based grid row of the last row click; 0 before the first.
    std::int32_t pickedRow = 0;
    // Rows stored by the last search; 0 before the first.
    std::int32_t pairCount = 0;
    // A row was picked (by a click or by a search's first row) during the current showing: only
    // then does Close make the candidate the second glass.
    bool pickedThisShowing = false;
};

DoubletDesignerState& TheDoubletDesignerState();
void ResetDoubletDesigner();

}  // namespace orv
