#pragma once
// Running a selection: a statement becomes the record set of the main window's data control and
// so the selection of the whole program, with the glass cache, the counts, the combo boxes, the
// logs and the open views brought in step; or, when it finds no glass or fails, everything stays
// as it was and the selector shows the previous criteria again.
//
// The statement is fetched once; the emptiness, the count, the cache and the rows of the data
// control all come from that one record set. Everything is built aside first and committed in one
// step that cannot fail, so a failure leaves nothing shared changed and the current glass where it
// was.
#include <string>

#include "services/search/SearchCriteria.h"

namespace orv {

// What a run reads and writes of the selector window.
class SelectionRunClient {
public:
    virtual ~SelectionRunClient() = default;
    // The controls into the window's current criteria.
    virtual void ReadCriteria() = 0;
    // A record into the controls.
    virtual void ApplyCriteria(const SearchCriteria& record) = 0;
    virtual SearchCriteria& CurrentCriteria() = 0;
    virtual SearchCriteria& PreviousCriteria() = 0;
    // Enables the "&Clear Search" button.
    virtual void EnableClearSearch() = 0;
};

// Makes the statement the selection: true when it is; false after the messages of a statement
// that finds no glass or fails, with the previous criteria back in the selector.
bool RunSearch(const std::string& sSql, SelectionRunClient& selector);

}  // namespace orv
