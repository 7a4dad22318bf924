#pragma once
// Named wavelengths and wavebands: the fixed lists of spectral lines and laser lines the user can
// pick from, their texts for grids and captions, the lookups from a wavelength to its name, the
// user's named sets of five analysis wavelengths ("UserData/WaveBand.lst") and the user's own
// named wavelengths ("UserData/WaveLen.lst").
//
// Wavelengths are in nm and single precision throughout. Lists are vectors; where the program
// speaks of entry k of a list, that is element k - 1.
//
// The files live in the folder "UserData" of the program folder. Numbers are written with "." and
// read with "." or the user's decimal separator. Lines that do not parse are skipped.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/SafeFile.h"
#include "platform/settings/AppPath.h"

namespace orv {

// One named set of the five analysis wavelengths, in the order very long, long, mid, short, very
// short. Nothing checks the values: they need not be in order, positive or distinct. FileLine is
// the line of "WaveBand.lst" the set was read from (empty for a set made in this run): while Name
// and Wave still are what that line gives, a save writes the line back as it was, so fields after
// the sixth and the user's number forms stay. Two sets are equal when their names and values are.
struct WaveBand {
    std::string Name;
    std::array<float, 5> Wave{};
    std::string FileLine{};  // braced: a list that names the first two members leaves it empty

    bool operator==(const WaveBand& other) const { return Name == other.Name && Wave == other.Wave; }
};
using WaveBandList = std::vector<WaveBand>;

// A line of "WaveBand.lst" that did not load, and how many user wavebands the file held before it,
// so that a save puts it back as it was, where it was.
struct SkippedWavebandLine {
    std::size_t wavebandsBefore = 0;
    std::string text;

    bool operator==(const SkippedWavebandLine&) const = default;
};
using SkippedWavebandLines = std::vector<SkippedWavebandLine>;

// One entry of a list of named wavelengths. Name holds a label part and a detail part separated by
// the first "|" (see WaveNameText). ListedWave is the value the laser list states (the laser grid
// shows it); 0 in the other lists.
struct NamedWavelength {
    std::string Name;
    float Wave = 0.0f;
    float ListedWave = 0.0f;

    bool operator==(const NamedWavelength&) const = default;
};
using NamedWavelengthList = std::vector<NamedWavelength>;

inline constexpr const char* kStandardWaveband1 = "d,C,F,s,g - standard 1";
inline constexpr const char* kStandardWaveband2 = "e,C',F',s,g - standard 2";
inline constexpr const char* kWavebandFileName = "WaveBand.lst";
inline constexpr const char* kCustomWavelengthFileName = "WaveLen.lst";

// programFolder (ending in "/") & "UserData/", and the two files in it.
std::string UserDataFolder(const std::string& programFolder);
std::string WavebandFilePath(const std::string& programFolder);
std::string CustomWavelengthFilePath(const std::string& programFolder);

// The two standard sets (s, C, d, F, g and s, C', e, F', g of the line table, in single
// precision) followed by the valid lines of "WaveBand.lst". A missing or unreadable file gives the
// two standard sets. The line tables must have been built. The lines that did not load go to
// `skipped` when given.
WaveBandList LoadWavebands(const std::string& programFolder = AppPath(), SkippedWavebandLines* skipped = nullptr);

// Rewrites "WaveBand.lst" from entries 3 onward (the standard sets are never written), each as its
// FileLine when it still gives the set, with the `skipped` lines of the load put back as they were
// at their places. The file is replaced whole or not at all (WriteFileSafely): a failed save leaves
// the old file as it was, and the status names the file and the cause.
FileWriteStatus SaveWavebands(const WaveBandList& list, const std::string& programFolder = AppPath(),
                              const SkippedWavebandLines& skipped = {});

// A waveband name can be stored when it holds no "|" (the field separator) and no line break.
bool IsValidWavebandName(std::string_view name);

// The user's named wavelengths from "WaveLen.lst": one per line, the name, "|", the wavelength;
// further fields ignored. Lines without a wavelength, or whose wavelength is no number, are
// skipped. Empty when the file is missing or has no valid line.
NamedWavelengthList LoadWavesCustom(const std::string& programFolder = AppPath());

// The 22 spectral lines and the 81 laser lines, built on first use and never changed.
const NamedWavelengthList& WavesFraun();
const NamedWavelengthList& WavesLaser();
// Copies for a caller that keeps its own.
inline NamedWavelengthList GetWavesFraun() { return WavesFraun(); }
inline NamedWavelengthList GetWavesLaser() { return WavesLaser(); }

// The text of an entry: for a grid row (forGrid) the label part, a TAB and the detail part; for a
// caption the label part, " |", the detail part and "]". A name without "|" is its own text in
// both cases; an empty or blank name gives "".
std::string WaveNameText(const NamedWavelength& entry, bool forGrid);

// The first entry whose Wave equals nm exactly (single precision): its caption text goes to text
// and the result is true. Otherwise false and text is left alone.
bool FindWaveName(const NamedWavelengthList& list, float nm, std::string& text);

// The caption name of a wavelength: the spectral entry's text, else the laser entry's, else " * ".
std::string WavelengthName(float nm);

// The short name used inside quantity labels: the letter(s) of a lettered spectral line ("d",
// "A'", "C'"), else the wavelength rounded to whole nm ("588", "1060").
std::string ShortWavelengthLabel(float nm);

}  // namespace orv
