/*
 * Wraps the platform's settings store under kApplicationTitle and adds typed reads that return the
 * caller's default whenever the stored text fails to convert. Each option function pairs a fixed
 * section and key, so a Read and its Save always address the same entry.
 */
#include "services/core/UserOptions.h"

#include <exception>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/settings/UserSettings.h"

namespace orv {

std::string GetUserSetting(const std::string& section, const std::string& key, const std::string& defaultValue) {
    return GetSetting(kApplicationTitle, section, key, defaultValue);
}

void SaveUserSetting(const std::string& section, const std::string& key, const std::string& value) {
    SaveSetting(kApplicationTitle, section, key, value);
}

bool GetUserBool(const std::string& section, const std::string& key, bool defaultValue) {
    // The default is passed in its stored form, so a missing key converts back to defaultValue:
    // "-1" reads as true and " 0" as false.
    const std::string text = GetUserSetting(section, key, defaultValue ? "-1" : " 0");
    try {
        // A conversion failure thrown here ends in the catch and gives the default rather than
        // escaping to the caller.
        return CBool(text);
    } catch (const std::exception&) {
        return defaultValue;
    }
}

void SaveUserBool(const std::string& section, const std::string& key, bool value) {
    // True is stored as the number -1 and false as 0, the same forms GetUserBool uses for its
    // defaults.
    SaveUserSetting(section, key, Str(value ? -1 : 0));
}

int GetUserLong(const std::string& section, const std::string& key, int defaultValue) {
    try {
        // A missing key returns the default's decimal text, which converts back to defaultValue.
        // Stored text such as "abc" that CLng rejects lands in the catch.
        return CLng(GetUserSetting(section, key, std::to_string(defaultValue)));
    } catch (const std::exception&) {
        return defaultValue;
    }
}

bool ReadLargeSpotOption() { return GetUserBool("Options", "OptionLargeSpot", false); }
void SaveLargeSpotOption(bool on) { SaveUserBool("Options", "OptionLargeSpot", on); }
bool ReadThickLinesOption() { return GetUserBool("Options", "OptionThickLines", false); }
void SaveThickLinesOption(bool on) { SaveUserBool("Options", "OptionThickLines", on); }
// The stored key name differs from the option's name; renaming it would leave earlier saved
// choices unread, so they would fall back to true.
bool ReadGlassNamesOption() { return GetUserBool("Options", "OptionGlassNamesOnPlots1", true); }
void SaveGlassNamesOption(bool on) { SaveUserBool("Options", "OptionGlassNamesOnPlots1", on); }
bool ReadToolbarShown() { return GetUserBool("ViewOptions", "Toolbar1", true); }
void SaveToolbarShown(bool shown) { SaveUserBool("ViewOptions", "Toolbar1", shown); }
bool ReadSidebarShown() { return GetUserBool("ViewOptions", "Sidebar2", true); }
void SaveSidebarShown(bool shown) { SaveUserBool("ViewOptions", "Sidebar2", shown); }

// An unset slot reads as the empty string, which marks a free slot.
std::string ReadTaggedGlassSetting(int slot) { return GetUserSetting("TaggedGlass", std::to_string(slot), ""); }
void SaveTaggedGlassSetting(int slot, const std::string& nameAndMaker) {
    SaveUserSetting("TaggedGlass", std::to_string(slot), nameAndMaker);
}

// Row 0 when the list was never saved or its stored text is no number.
int ReadWaveLineRow(const std::string& list) { return GetUserLong("WaveLine", list, 0); }
void SaveWaveLineRow(const std::string& list, int row) { SaveUserSetting("WaveLine", list, std::to_string(row)); }

bool ReadNoteSilenced(const std::string& key) { return GetUserBool("CNM_NewUserMsg", key, false); }
void SaveNoteSilenced(const std::string& key, bool silenced) { SaveUserBool("CNM_NewUserMsg", key, silenced); }

}  // namespace orv
