#include "platform/settings/CataloguePassword.h"

#include <cstdlib>
#include <fstream>

#include "platform/runtime/RuntimeError.h"
#include "platform/settings/AppPath.h"

namespace orv {

std::string CataloguePassword(const std::string& appPath) {
    if (const char* value = std::getenv(kCataloguePasswordVariable); value && *value) return value;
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
