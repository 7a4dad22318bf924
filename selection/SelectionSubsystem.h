#pragma once
// The glass selection that the composition root installs: statements from the selector's builder,
// runs through the selector's run (selection/SelectionRun.h), the selection state's WHERE text and
// the quick finder (selection/QuickFinder.h).
#include "selection/SelectionService.h"

namespace orv {

class SelectionSubsystem final : public SelectionService {
public:
    std::string SearchStatement(const SearchCriteria& criteria) override;
    bool RunSearch(const std::string& sql, const SearchCriteria& criteria) override;
    std::string SelectionWhere() override;
    bool FindGlass(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType) override;
    void ResetFinderFilters() override;
};

}  // namespace orv
