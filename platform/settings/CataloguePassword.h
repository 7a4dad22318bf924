#pragma once
// The catalogue password setting: never in the source, a log or a message.
#include <string>

namespace orv {

inline constexpr const char* kCataloguePasswordVariable = "ORVANE_CATALOGUE_PASSWORD";

// $ORVANE_CATALOGUE_PASSWORD when set and not empty, else the first line (without its line end)
// of "Catalogue.key" in appPath. When neither gives a password, raises RuntimeError 75 with a
// message that names the key file and the variable.
std::string CataloguePassword(const std::string& appPath);
// The same in AppPath().
std::string CataloguePassword();

}  // namespace orv
