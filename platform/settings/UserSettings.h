#pragma once
// The per-user settings store: text values by application title, section and key.
//
// Each application title has one file of its own, "<title>.settings", in the store's folder:
// the folder set with SetUserSettingsFolder, else $ORVANE_SETTINGS_DIR, else
// $XDG_CONFIG_HOME/OrvaneTD (an absolute $XDG_CONFIG_HOME only; a relative one is ignored), else
// ~/.config/OrvaneTD. Section and key names compare without regard to case; values come back
// exactly as they were saved (blanks, quotes and line breaks included).
#include <filesystem>
#include <string>
#include <string_view>

namespace orv {

// The stored text, or the default when the key (or the store) is missing.
std::string GetSetting(std::string_view appName, std::string_view section, std::string_view key,
                       std::string_view defaultValue = {});

// Stores the text; the folder is created when needed. A failed write is ignored.
void SaveSetting(std::string_view appName, std::string_view section, std::string_view key,
                 std::string_view value);

// The store's state: a folder that overrides the default place (tests point it at a temporary
// folder so that they never touch the user's own settings).
struct UserSettingsState {
    std::filesystem::path folderOverride;
};
UserSettingsState& TheUserSettingsState();

void SetUserSettingsFolder(const std::filesystem::path& folder);  // empty: back to the default place
std::filesystem::path UserSettingsFolder();
std::filesystem::path UserSettingsFile(std::string_view appName);

}  // namespace orv
