#pragma once
// The glass equivalents' answer to start-up (Equivalents.h): the comparison lists are built from
// the record set of the main window's load.
#include "equivalents/Equivalents.h"

namespace orv {

class EquivalentsService final : public Equivalents {
public:
    void LoadComparisonLists(const Recordset& recordset) override;
};

// Puts the subsystem's program-wide state (the comparison lists) back to its start.
void ResetEquivalentsState();

}  // namespace orv
