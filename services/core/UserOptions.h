#pragma once
// The per-user settings of the shell and the catalogue core, stored under the application's title.
// Booleans are written as "-1" (true) and " 0" (false); any number text reads back as false when it
// is 0 and true otherwise, and a text that is no boolean reads as the default.
#include <string>

namespace orv {

// The application's title, under which its settings are stored.
inline constexpr const char* kApplicationTitle = "OrvaneTD";

std::string GetUserSetting(const std::string& section, const std::string& key, const std::string& defaultValue);
void SaveUserSetting(const std::string& section, const std::string& key, const std::string& value);
bool GetUserBool(const std::string& section, const std::string& key, bool defaultValue);
void SaveUserBool(const std::string& section, const std::string& key, bool value);
// A whole number of 32 bits (a fraction rounded half to even); a text that is no such number gives
// the default.
int GetUserLong(const std::string& section, const std::string& key, int defaultValue);

// "Options": glass points drawn large, thick curves, glass names on plots.
bool ReadLargeSpotOption();
void SaveLargeSpotOption(bool on);
bool ReadThickLinesOption();
void SaveThickLinesOption(bool on);
bool ReadGlassNamesOption();
void SaveGlassNamesOption(bool on);
// "ViewOptions": toolbar and side bar shown.
bool ReadToolbarShown();
void SaveToolbarShown(bool shown);
bool ReadSidebarShown();
void SaveSidebarShown(bool shown);
// "TaggedGlass" "0".."2": glass name & "|" & maker, "" for a free slot.
std::string ReadTaggedGlassSetting(int slot);
void SaveTaggedGlassSetting(int slot, const std::string& nameAndMaker);
// "WaveLine" "GlassCat", "Laser", "User": the row last picked in each list of the picker.
int ReadWaveLineRow(const std::string& list);
void SaveWaveLineRow(const std::string& list, int row);
// "CNM_NewUserMsg" "NewMsgOVIntro", "NewMsgOVCloneFix": true when the note was silenced.
bool ReadNoteSilenced(const std::string& key);
void SaveNoteSilenced(const std::string& key, bool silenced);

}  // namespace orv
