#pragma once
// What the other subsystems call of the glass selection (selection/): the statement of a criteria
// record, running a statement as the selection, the selection in force, and the quick finder.
// Callers reach it through Selection(); the composition root installs the implementation
// (shell/root/RegisterSubsystems.cpp): SelectionSubsystem (selection/SelectionSubsystem.h).
#include <cstdint>
#include <string>

#include "services/search/SearchCriteria.h"

namespace orv {

class SelectionService {
public:
    virtual ~SelectionService();

    // The selection statement the criteria record makes, as the selector builds it from the
    // record's lists, or "" when the record makes none. The selector's last built WHERE text stays
    // as it was.
    virtual std::string SearchStatement(const SearchCriteria& criteria) = 0;
    // Makes the statement the selection of the whole program, with the record as the selector's
    // criteria; the selector window is neither read nor changed. True when it is; false after the
    // messages of a statement that finds no glass or fails, with the selection as it was.
    virtual bool RunSearch(const std::string& sql, const SearchCriteria& criteria) = 0;
    // The WHERE text (without " WHERE ") of the selection in force, as the last successful run
    // left it.
    virtual std::string SelectionWhere() = 0;
    // The quick finder, shown modally: true after a pick, with nGlassID the picked glass and
    // nFindGlassType the find type in use; false on Cancel with the arguments untouched.
    virtual bool FindGlass(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType) = 0;
    // The quick finder's filters as the main window's load leaves them: every ECO and every mould
    // entry ticked.
    virtual void ResetFinderFilters() = 0;
};

// The installed selection; calling it before the composition root installed one is a fault of
// the program's wiring and throws std::logic_error.
SelectionService& Selection();
// Installs the selection (not owned); nullptr: none.
void SetSelectionService(SelectionService* selection);

}  // namespace orv
