#pragma once
// The catalogue password setting: never in the source, a log or a message.
#include <optional>
#include <string>

namespace orv {

inline constexpr const char* kCataloguePasswordVariable = "ORVANE_CATALOGUE_PASSWORD";

// $ORVANE_CATALOGUE_PASSWORD when set and not empty, else the first line (without its line end)
// of "Catalogue.key" in appPath. When neither gives a password, raises RuntimeError 75 with a
// message that names the key file and the variable. The variable is taken out of the environment
// once read (see TakeCataloguePasswordVariable).
std::string CataloguePassword(const std::string& appPath);
// The same in AppPath().
std::string CataloguePassword();

// Moves $ORVANE_CATALOGUE_PASSWORD, when set, from the environment into the process's memory, so
// that programs started from this one (a browser, xdg-mime) do not inherit it. Called by every
// read of the password and at the start of the program, before anything is started.
void TakeCataloguePasswordVariable();

// The password taken from the environment, for the rest of the run (tests reset it).
struct CataloguePasswordState {
    std::optional<std::string> fromEnvironment;
};
CataloguePasswordState& TheCataloguePasswordState();
// Forgets the password taken from the environment and unsets the variable (tests, benchmarks).
void ResetCataloguePassword();

}  // namespace orv
