/*
 * Implements the selection service by handing each call to the selector's statement builder, the
 * selector's run, the shared selection state or the quick finder. A record-driven run wraps the
 * criteria in a client whose window calls do nothing.
 */
#include "selection/SelectionSubsystem.h"

#include <exception>

#include "selection/QuickFinder.h"
#include "selection/SearchStatement.h"
#include "selection/SelectionMenuWindows.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"

namespace orv {

namespace {

// The selector's run driven by a record in place of the selector window: the record is the
// criteria, and the window is neither read nor changed.
class RecordSearchRun final : public SelectionRunClient {
public:
    // The record is copied, so the run may change its current and previous criteria without
    // touching the caller's record.
    explicit RecordSearchRun(const SearchCriteria& search) : m_current(search) {}
    void ReadCriteria() override {}
    void ApplyCriteria(const SearchCriteria&) override {}
    SearchCriteria& CurrentCriteria() override { return m_current; }
    SearchCriteria& PreviousCriteria() override { return m_previous; }
    void EnableClearSearch() override {}

private:
    SearchCriteria m_current;
    SearchCriteria m_previous;
};

}  // namespace

std::string SelectionSubsystem::SearchStatement(const SearchCriteria& criteria) {
    SelectionState& selection = TheSelectionState();
    // BuildSearchSql replaces lastSearchWhere as it builds; saving the selector's text here and
    // putting it back afterwards leaves the selector's WHERE text as it was.
    const std::string selectorWhere = selection.lastSearchWhere;
    std::string sql;
    try {
        std::string where;
        sql = BuildSearchSql(criteria, where);
    } catch (const std::exception&) {
        // A record the builder cannot turn into a statement gives "", the same as a record that
        // makes none.
        sql.clear();
    }
    selection.lastSearchWhere = selectorWhere;
    return sql;
}

bool SelectionSubsystem::RunSearch(const std::string& sql, const SearchCriteria& criteria) {
    // The previous criteria start as a default record, so a failed run only puts that default into
    // the run's own copy, never into the window.
    RecordSearchRun run(criteria);
    return ::orv::RunSearch(sql, run);
}

std::string SelectionSubsystem::SelectionWhere() { return TheSelectionState().selectionWhere; }

bool SelectionSubsystem::FindGlass(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType) {
    return ShowQuickFinder(szGlass, nGlassID, nFindGlassType);
}

void SelectionSubsystem::ResetFinderFilters() {
    ResetFinderEcoFilter();
    ResetFinderMouldFilter();
}

}  // namespace orv
