/*
 * Reads a locale's decimal separator through newlocale and nl_langinfo_l, leaving the process
 * locale untouched.
 */
#include "platform/runtime/NumberLocale.h"

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace orv {

NumberLocale NumberLocale::FromName(const char* name) {
    NumberLocale result;
    locale_t loc = ::newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return result;
    const char* radix = ::nl_langinfo_l(RADIXCHAR, loc);
    // The separator is copied into the string before freelocale, which may invalidate the text
    // radix points to.
    if (radix != nullptr && *radix != '\0') result.decimal = radix;
    ::freelocale(loc);
    return result;
}

NumberLocale& UserNumberLocale() {
    static NumberLocale user = NumberLocale::FromSystem();
    return user;
}

}  // namespace orv
