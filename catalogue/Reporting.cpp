/*
 * Filters evaluation messages through a depth of nested ReportOncePerGlass scopes kept in the
 * shared catalogue state: while it is above zero, each pair of glass key and text passes once, and
 * the outermost scope's close forgets them.
 */
#include "catalogue/Reporting.h"
#include "catalogue/CatalogueState.h"

namespace orv {

ReportOncePerGlass::ReportOncePerGlass() { ++TheCatalogueState().reportScopeDepth; }

ReportOncePerGlass::~ReportOncePerGlass() {
    CatalogueState& state = TheCatalogueState();
    if (--state.reportScopeDepth <= 0) {
        state.reportScopeDepth = 0;
        state.reportedInScope.clear();
    }
}

void ReportUnknownFormula(const GlassRecord& glass, const std::string& text) {
    std::string key = std::to_string(glass.GlassID) + '\x1f' + glass.GlassName + '\x1f' + glass.Source;
    StartupReport& startup = TheCatalogueState().startupReport;
    if (startup.collecting) {
        // The insert fails for a glass already collected, so each glass is listed once.
        if (startup.collectedKeys.insert(std::move(key)).second)
            startup.unknownFormulas.push_back(glass.GlassName + ", " + glass.Source);
        return;
    }
    ReportEvaluationMessage(key, text);
}

void ReportEvaluationMessage(const std::string& glassKey, const std::string& text) {
    CatalogueState& state = TheCatalogueState();
    if (state.reportScopeDepth > 0) {
        std::string key = glassKey;
        key += '\x1f';
        key += text;
        // Keying on glass and text lets different messages about one glass each pass once.
        if (!state.reportedInScope.insert(std::move(key)).second) return;
    }
    if (state.messageSink) state.messageSink(text);
}

}  // namespace orv
