#include "catalogue/Reporting.h"
#include "catalogue/CatalogueState.h"

namespace orv {

ReportOncePerGlass::ReportOncePerGlass() { ++Catalogue().reportScopeDepth; }

ReportOncePerGlass::~ReportOncePerGlass() {
    CatalogueState& state = Catalogue();
    if (--state.reportScopeDepth <= 0) {
        state.reportScopeDepth = 0;
        state.reportedInScope.clear();
    }
}

void ReportEvaluationMessage(const std::string& glassKey, const std::string& text) {
    CatalogueState& state = Catalogue();
    if (state.reportScopeDepth > 0) {
        std::string key = glassKey;
        key += '\x1f';
        key += text;
        if (!state.reportedInScope.insert(std::move(key)).second) return;
    }
    if (state.messageSink) state.messageSink(text);
}

}  // namespace orv
