/*
 * Reads criteria values the way their controls would show them. BoxText and Ticked accept any kind
 * of value. IncludeNulls builds on Ticked for the null-option pairs, and SetAllMakerFlags rewrites
 * each general page's "All" element from its maker elements.
 */
#include "services/search/SearchCriteria.h"

#include <cmath>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

std::string BoxText(const CriterionValue& value) {
    if (value.IsText()) return value.AsText();
    if (value.IsFlag()) return value.AsFlag() ? "True" : "False";
    // Infinite and NaN numbers give the empty text, as empty and Null values do.
    if (value.IsNumber() && std::isfinite(value.AsNumber())) return CStr(value.AsNumber(), UserNumberLocale());
    return {};
}

bool Ticked(const CriterionValue& value) {
    if (value.IsFlag()) return value.AsFlag();
    if (value.IsNumber()) return value.AsNumber() != 0.0;
    if (value.IsText()) {
        // A text that CBool cannot read raises RuntimeError, which is caught here, so the value
        // counts as unticked instead of passing the error on.
        try {
            return CBool(value.AsText(), UserNumberLocale());
        } catch (const RuntimeError&) {
            return false;
        }
    }
    return false;
}

bool FlagOrTrue(const CriterionValue& value) { return value.IsFlag() ? value.AsFlag() : true; }

void SetAllMakerFlags(SearchCriteria& criteria) {
    using namespace criteria;
    for (auto* page : {&criteria.General1[0], &criteria.General2[0]}) {
        bool anyMaker = false;
        // The loop runs i from 8 to 17, the ten maker elements after "All" at 7. If only page[12]
        // holds True, anyMaker becomes true and "All" is set to False.
        for (int i = GenMakerAll + 1; i < GenMakerAll + GenMakerCount; ++i)
            anyMaker = anyMaker || (page[i].IsFlag() && page[i].AsFlag());
        page[GenMakerAll] = CriterionValue::Flag(!anyMaker);
    }
}

bool IncludeNulls(const CriterionValue& includeOption, const CriterionValue& excludeOption) {
    return Ticked(includeOption) && !Ticked(excludeOption);
}

}  // namespace orv
