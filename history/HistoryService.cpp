/*
 * Holds the installed history service and the search-flag normaliser that every implementation
 * shares.
 */
#include "history/HistoryService.h"

#include "platform/runtime/InstalledService.h"

namespace orv {

namespace {
InstalledService<HistoryService> installed("no history logs are installed");
}  // namespace

HistoryService::~HistoryService() = default;

HistoryService& History() { return installed.Get(); }

void SetHistoryService(HistoryService* logs) { installed.Install(logs); }

void NormaliseSearchFlags(std::array<CriterionValue, 16>& status) {
    // Each row is one group of status indices; -1 pads the rows with two elements.
    static constexpr int kGroups[3][3] = {{0, 1, 2}, {5, 6, -1}, {9, 10, -1}};
    for (const auto& group : kGroups) {
        bool anyTrue = false;
        for (int e : group) {
            if (e < 0) continue;
            if (!status[e].IsFlag()) status[e] = CriterionValue::Flag(true);
            anyTrue = anyTrue || status[e].AsFlag();
        }
        // Example: element 5 False and element 6 not a Boolean makes 6 True, so the group stays as
        // it is; 5 and 6 both False become both True.
        if (!anyTrue)
            for (int e : group)
                if (e >= 0) status[e] = CriterionValue::Flag(true);
    }
}

}  // namespace orv
