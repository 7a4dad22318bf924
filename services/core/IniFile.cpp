/*
 * Reads and writes the program's settings file through ProfileFile, opening it by path on each
 * call. The start-up read sets the glass-tips option in shell state and rebuilds the catalogue
 * state's five analysis wavelengths, and the caller recomputes the glasses afterwards. The
 * caption, tips, wavelength, form-position and one-time note helpers each read or write one
 * section. Form placement keeps the crossed keys in both directions, so a read after a write
 * returns the same rectangle.
 */
#include "services/core/IniFile.h"

#include <cmath>
#include <exception>

#include "catalogue/CatalogueState.h"
#include "catalogue/WavelengthRules.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/settings/ProfileFile.h"
#include "services/core/ShellState.h"

namespace orv {

namespace {

// Strips only space characters, and from both ends; an all-blank value gives "", e.g. "  ab "
// gives "ab".
std::string Trimmed(const std::string& s) {
    const std::size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Maps a note name to its [InitialMessages] key, where only the first entry differs from its name;
// an unknown name gives nullptr, which both callers treat as no key.
const char* NoteKey(const std::string& noteName) {
    static const struct {
        const char* name;
        const char* key;
    } table[] = {
        {"Initial Message", "Intro"},
        {"ChemPropSearchSort", "ChemPropSearchSort"},
        {"ChemPropSearchSearch", "ChemPropSearchSearch"},
        {"OtherPropSearchSearch", "OtherPropSearchSearch"},
        {"ChemPropAchromatSort", "ChemPropAchromatSort"},
        {"ChemPropSelectGlasses", "ChemPropSelectGlasses"},
    };
    for (const auto& row : table)
        if (noteName == row.name) return row.key;
    return nullptr;
}

}  // namespace

std::string ReadIniString(const std::string& section, const std::string& key, const std::string& path) {
    // The default of one blank makes a missing key trim to ""; embedded NULs become blanks so that
    // trimming sees the whole value.
    std::string value = ProfileFile(path).ReadString(section, key, " ", 200);
    for (char& c : value)
        if (c == '\0') c = ' ';
    return Trimmed(value);
}

int ReadIniInt(const std::string& section, const std::string& key, const std::string& path) {
    return ProfileFile(path).ReadInt(section, key, 0);
}

void WriteIniString(const std::string& section, const std::string& key, const std::string& value,
                    const std::string& path) {
    ProfileFile(path).WriteString(section, key, value);
}

void ReadPlotCaptionSetting() {
    // Only an exact -1 turns full captions on; a missing key reads 0 and turns them off.
    TheShellState().fullCaptionsOption =
        ProfileFile(SettingsFilePath()).ReadInt("PlotCaption", "Full", 0) == -1 ? -1 : 0;
}

short FullCaptionsOption() { return TheShellState().fullCaptionsOption; }
short GlassTipsOption() { return TheShellState().glassTipsOption; }
void SetGlassTipsOption(short value) { TheShellState().glassTipsOption = value; }

void SaveGlassTipsSetting(bool on) { WriteIniString("Tips", "GlassTips", on ? "-1" : "0", SettingsFilePath()); }

StartupSettings ReadStartupSettings() {
    StartupSettings result;
    const ProfileFile ini(SettingsFilePath());
    // A missing key defaults to -1, so tips are on unless the file holds some other value.
    result.glassTips = ini.ReadInt("Tips", "GlassTips", -1) == -1;
    TheShellState().glassTipsOption = result.glassTips ? -1 : 0;

    AnalysisWavelengths& analysis = TheCatalogueState().analysis;
    // Kept in the same order as kWavelengthKeys, so index i pairs each key with its line.
    SpectralLine* lines[5] = {&analysis.VLong, &analysis.Long, &analysis.Mid, &analysis.Short, &analysis.VShort};
    for (int i = 0; i < 5; ++i) {
        try {
            const std::string text = ini.ReadString("Wavelengths", kWavelengthKeys[i], "", 80);
            float nm = 0.0f;
            // Text that is not numeric leaves nm at 0, which the next check treats as keeping the
            // standard line.
            if (IsNumeric(text, FileReadingLocale())) nm = CSng(text, FileReadingLocale());
            if (nm == 0.0f) continue;
            nm = ClampToBand(nm);  // a hand-edited file never gives the engine a wavelength off the band
            // The line is rebuilt in a copy and stored only after MakeSpectralLine and the naming
            // return, so a throw leaves the stored line as it was.
            SpectralLine line = *lines[i];
            MakeSpectralLine(nm, line);
            // The name is the wavelength as a whole number, e.g. 587.56 gives "588".
            line.Name = std::to_string(CLng(static_cast<double>(nm)));
            *lines[i] = line;
            result.wavelengths[i] = nm;
            result.wavelengthChanged = true;
        } catch (const std::exception&) {
            // The value counts as 0: the standard line stays.
        }
    }
    // Runs once after all five keys are read, and only when at least one line was rebuilt.
    if (result.wavelengthChanged) UpdateStandardLineFlags();
    return result;
}

void SaveWavelengthSetting(int position, float nm) {
    // A position outside 0..4 writes nothing and never indexes past kWavelengthKeys.
    if (position < 0 || position > 4) return;
    WriteIniString("Wavelengths", kWavelengthKeys[position], nm == 0.0f ? std::string("0") : CStr(nm),
                   SettingsFilePath());
}

SavedFormPosition ReadFormPosition(const std::string& section) {
    const std::string path = SettingsFilePath();
    SavedFormPosition saved;
    // Presence depends on fTop alone; the other keys then read 0 when missing.
    saved.present = !ReadIniString(section, "fTop", path).empty();
    if (saved.present) {
        saved.top = ReadIniInt(section, "fTop", path);
        saved.left = ReadIniInt(section, "fLeft", path);
        saved.height = ReadIniInt(section, "fWidth", path);
        saved.width = ReadIniInt(section, "fHeight", path);
    }
    return saved;
}

void WriteFormPosition(const std::string& section, const PlacementRect& place) {
    const std::string path = SettingsFilePath();
    auto text = [](double v) { return CStr(static_cast<float>(v)); };
    WriteIniString(section, "fTop", text(place.top), path);
    WriteIniString(section, "fLeft", text(place.left), path);
    WriteIniString(section, "fWidth", text(place.height), path);
    WriteIniString(section, "fHeight", text(place.width), path);
}

short InitialMessageFlag(const std::string& folder, const std::string& noteName) {
    const char* key = NoteKey(noteName);
    if (!key) return 0;
    // A key absent from the file reads -1; folder is joined to the file name directly, so it must
    // end with a separator.
    return static_cast<short>(ProfileFile(folder + "Orvel.INI").ReadInt("InitialMessages", key, -1));
}

void SetInitialMessageFlag(const std::string& folder, const std::string& noteName, short value) {
    const char* key = NoteKey(noteName);
    if (!key) return;
    WriteIniString("InitialMessages", key, Str(value), folder + "Orvel.INI");
}

}  // namespace orv
