#pragma once
// Stand-in for the glass equivalents (equivalents/Equivalents.h) until that subsystem is built.
#include "equivalents/Equivalents.h"

namespace orv {

class EquivalentsStandIn final : public Equivalents {
public:
    void LoadComparisonLists(const Recordset& recordset) override;
};

}  // namespace orv
