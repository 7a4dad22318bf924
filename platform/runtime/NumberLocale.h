#pragma once
// The decimal separator that number texts use. Files always use "."; texts shown on screen and on
// paper use the user's locale, which is read once from the environment (LC_ALL, LC_NUMERIC, LANG)
// through the POSIX locale functions, so this needs no Qt.
#include <string>

namespace orv {

struct NumberLocale {
    // The decimal separator written and read (UTF-8; "." or "," in practice).
    std::string decimal = ".";
    // Reading also takes "." as the decimal separator. Files of the program are read this way: they
    // hold "." but older files may hold the locale's separator. A text is never read with digit
    // grouping in either mode, so "1,5" is never 15.
    bool acceptPoint = false;

    // "." only: the form of numbers in files, settings and SQL text.
    static NumberLocale Invariant() { return NumberLocale{}; }
    // A given separator, e.g. Separator(",") for a German user.
    static NumberLocale Separator(std::string decimal) { return NumberLocale{std::move(decimal), false}; }
    // The decimal separator of the named POSIX locale ("" = the environment's); "." when the locale
    // is not installed.
    static NumberLocale FromName(const char* name);
    // The environment's locale (FromName("")).
    static NumberLocale FromSystem() { return FromName(""); }
    // This locale, also reading "." as the decimal separator.
    NumberLocale AlsoPoint() const { return NumberLocale{decimal, true}; }

    bool operator==(const NumberLocale&) const = default;
};

// The user's number style, used for numbers shown on screen and on paper and for number boxes.
// Initialised from the environment on first use; a test may assign another.
NumberLocale& UserNumberLocale();

// The locale for reading numbers from the program's files: the user's separator or ".".
inline NumberLocale FileReadingLocale() { return UserNumberLocale().AlsoPoint(); }

}  // namespace orv
