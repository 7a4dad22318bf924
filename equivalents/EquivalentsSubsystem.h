#pragma once
// The glass equivalents' answer to start-up (equivalents/EquivalentsService.h): the comparison
// lists are built from the record set of the main window's load.
#include "equivalents/EquivalentsService.h"

namespace orv {

class EquivalentsSubsystem final : public EquivalentsService {
public:
    void LoadComparisonLists(const Recordset& recordset) override;
};

// Puts the subsystem's program-wide state (the comparison lists) back to its start.
void ResetEquivalentsState();

}  // namespace orv
