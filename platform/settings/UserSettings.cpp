/*
 * Stores text settings per application title in a profile file of sections and keys, read and
 * written through ProfileFile. Every call resolves the folder afresh, first from the override in
 * the shared UserSettingsState and then from the environment, so a change of folder takes effect
 * on the next call. SaveSetting writes the value quoted and escaped, and GetSetting passes what it
 * reads through Unquote. A value holding a line break is therefore stored on one line and read
 * back with the break restored.
 */
#include "platform/settings/UserSettings.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/settings/ProfileFile.h"

namespace orv {

namespace {

// Values are stored in double quotes with \\, \", \r, \n and \t escaped, so that the profile
// format's trimming and line structure never alter them.
std::string Quote(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\r': out += "\\r"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
    out += '"';
    return out;
}

std::string Unquote(const std::string& stored) {
    if (stored.size() < 2 || stored.front() != '"' || stored.back() != '"') return stored;
    std::string out;
    for (std::size_t i = 1; i + 1 < stored.size(); ++i) {
        char c = stored[i];
        if (c == '\\' && i + 2 < stored.size()) {
            char n = stored[++i];
            switch (n) {
                case 'r': out += '\r'; break;
                case 'n': out += '\n'; break;
                case 't': out += '\t'; break;
                default: out += n;
            }
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

UserSettingsState& TheUserSettingsState() {
    static UserSettingsState state;
    return state;
}

void SetUserSettingsFolder(const std::filesystem::path& folder) { TheUserSettingsState().folderOverride = folder; }

std::filesystem::path UserSettingsFolder() {
    // The override wins even over the environment, so tests never reach the user's own folder.
    if (!TheUserSettingsState().folderOverride.empty()) return TheUserSettingsState().folderOverride;
    if (const char* dir = std::getenv("ORVANE_SETTINGS_DIR"); dir && *dir) return dir;
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the XDG rules ask.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "OrvaneTD";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "OrvaneTD";
    // With no usable HOME, the folder is relative to the working directory.
    return std::filesystem::path(".config") / "OrvaneTD";
}

std::filesystem::path UserSettingsFile(std::string_view appName) {
    return UserSettingsFolder() / (std::string(appName) + ".settings");
}

std::string GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                       std::string_view defaultValue) {
    std::optional<std::string> stored = ProfileFile(UserSettingsFile(appName)).ReadValue(section, key);
    if (!stored) return std::string(defaultValue);
    return Unquote(*stored);
}

void SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                 std::string_view value) {
    std::error_code ec;
    // Creation errors land in ec and are not checked, since the folder may already exist.
    std::filesystem::create_directories(UserSettingsFolder(), ec);
    ProfileFile(UserSettingsFile(appName)).WriteString(section, key, Quote(value));
}

}  // namespace orv
