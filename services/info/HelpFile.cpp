/*
 * Derives the help start page from the help-file setting, checks it exists under a folder, and
 * records the found path in both the help and shell state.
 */
#include "services/info/HelpFile.h"

#include <filesystem>
#include <system_error>

#include "services/info/HelpState.h"
#include "services/core/ShellState.h"

namespace orv {

std::string HelpStartPageName(const std::string& helpFileSetting) {
    std::string name = helpFileSetting;
    // "dir/Orvel.hlp" becomes "Orvel.hlp"; the cut at the first "." then gives "Orvel", so
    // "a.b.hlp" also gives just "a".
    if (const auto slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
    if (const auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    return std::string(kHelpFolder) + "/" + name + ".html";
}

void LocateHelpFile(const std::string& folder) {
    std::string path = folder;
    if (path.empty() || path.back() != '/') path += '/';
    const std::string full = path + HelpStartPageName(TheShellState().helpFile);
    std::error_code ec;
    // The error_code overload makes an unreadable path count as absent instead of throwing.
    if (!std::filesystem::is_regular_file(full, ec)) return;
    TheHelpState().helpPath = full;
    TheShellState().helpFile = full;
}

const std::string& HelpPath() { return TheHelpState().helpPath; }

}  // namespace orv
