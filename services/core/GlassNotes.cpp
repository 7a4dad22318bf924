/*
 * Builds the shared wording for messages about one glass: its name with the maker's display name
 * from the installed shell port, and the equal-indices cause in the user's number style.
 */
#include "services/core/GlassNotes.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "services/core/ShellPort.h"

namespace orv {

std::string GlassWithMaker(std::string_view name, const std::string& source) {
    return std::string(name) + " (" + TheShellPort().SupplierDisplayName(source) + ")";
}

std::string EqualIndicesText(float wave1, float wave2, float index) {
    const NumberLocale& locale = UserNumberLocale();
    return "its indices at " + Format(wave1, "0.0###nm", locale) + " and " + Format(wave2, "0.0###nm", locale) +
           " are equal (" + Format(index, "0.0000000", locale) + ")";
}

}  // namespace orv
