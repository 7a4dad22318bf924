/*
 * Reads the catalogue password. A value moved from the environment into process-wide state takes
 * precedence over the first line of the key file in the app folder. Each read first runs
 * TakeCataloguePasswordVariable, so the variable is removed before its value is used, and the
 * state keeps the value for later reads.
 */
#include "platform/settings/CataloguePassword.h"

#include <cstdlib>
#include <fstream>

#include "platform/runtime/RuntimeError.h"
#include "platform/settings/AppPath.h"

namespace orv {

CataloguePasswordState& TheCataloguePasswordState() {
    static CataloguePasswordState state;
    return state;
}

void ResetCataloguePassword() {
    TheCataloguePasswordState() = {};
    ::unsetenv(kCataloguePasswordVariable);
}

void TakeCataloguePasswordVariable() {
    const char* value = std::getenv(kCataloguePasswordVariable);
    if (!value) return;
    // An empty variable is removed but not kept, so the key file is still read. Once a value is
    // kept, later reads find the variable gone and keep the earlier value.
    if (*value) TheCataloguePasswordState().fromEnvironment = std::string(value);
    ::unsetenv(kCataloguePasswordVariable);
}

std::string CataloguePassword(const std::string& appPath) {
    TakeCataloguePasswordVariable();
    if (const auto& taken = TheCataloguePasswordState().fromEnvironment) return *taken;
    std::string keyFile = appPath;
    if (!keyFile.empty() && keyFile.back() != '/') keyFile += '/';
    keyFile += kCatalogueKeyFileName;
    std::ifstream in(keyFile, std::ios::binary);
    std::string line;
    if (in && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) return line;
    }
    throw RuntimeError(err::PathFileAccess, "No catalogue password is set: \"" + keyFile + "\" is missing or empty and " +
                               kCataloguePasswordVariable + " is not set.");
}

std::string CataloguePassword() { return CataloguePassword(AppPath()); }

}  // namespace orv
