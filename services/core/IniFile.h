#pragma once
// The settings file "Orvel.INI" in the program folder: string and integer reads, the string write,
// the start-up reads, the one-time note flags and the writers of its sections.
#include <string>

#include "services/core/Placement.h"

namespace orv {

// The value trimmed, at most 199 characters; "" when the key is missing or empty.
std::string ReadIniString(const std::string& section, const std::string& key, const std::string& path);
// The profile integer read with default 0.
int ReadIniInt(const std::string& section, const std::string& key, const std::string& path);
// The profile write; a failure is ignored.
void WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& path);

// [PlotCaption] Full: FullCaptionsOption := -1 when it reads -1, else 0.
void ReadPlotCaptionSetting();
short FullCaptionsOption();

// [Tips] GlassTips: -1 (the default) shows glass tips; any other value does not.
short GlassTipsOption();
void SetGlassTipsOption(short value);
// Writes [Tips] GlassTips as "-1" or "0" (the View menu's Glass Tips item).
void SaveGlassTipsSetting(bool on);

// The keys of [Wavelengths], in the order of VLong, Long, Mid, Short, VShort.
inline constexpr const char* kWavelengthKeys[5] = {"WavVLong", "WavLong", "WavMid", "WavShort", "WavVShort"};

// What ReadStartupSettings found.
struct StartupSettings {
    bool glassTips = true;          // the Glass Tips item's check mark
    float wavelengths[5] = {};      // nm; 0 = the standard line kept
    bool wavelengthChanged = false; // UpdateStandardLineFlags ran
};

// Reads [Tips] and [Wavelengths]: sets GlassTipsOption, rebuilds each analysis wavelength whose
// value is a non-zero number (named by its whole nm) and then runs UpdateStandardLineFlags when
// any changed. A value that is missing, empty, no number or 0 keeps the standard line. Numbers are
// read with "." or the user's decimal separator. The caller recomputes every glass afterwards.
StartupSettings ReadStartupSettings();

// Writes one [Wavelengths] key: "0" for the standard line, else the wavelength's general text with
// "." (e.g. "587.5618").
void SaveWavelengthSetting(int position, float nm);

// The one-time note flags of [InitialMessages] in folder & "Orvel.INI". A note name outside the
// table reads 0 and writes nothing.
short InitialMessageFlag(const std::string& folder, const std::string& noteName);
void SetInitialMessageFlag(const std::string& folder, const std::string& noteName, short value);

// A top-level window's placement in its section ("FormPosMDI_" & its form name): read as whole
// numbers of 32 bits, the keys crossed ("fWidth" holds the height, "fHeight" the width); written
// as the plain text of each single-precision value.
SavedFormPosition ReadFormPosition(const std::string& section);
void WriteFormPosition(const std::string& section, const PlacementRect& place);

// The custom plot and its colour options are always offered.
inline bool CustomPlotEnabled() { return true; }

}  // namespace orv
