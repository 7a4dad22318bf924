#pragma once
// The rules by which the user edits the five analysis wavelengths, apart from any window: the
// band they may lie on, the order tests for typed, stepped, picked and dragged values, the texts
// the analysis-wavelength dialog and the wavelength picker show, and the picker's row texts.
//
// Positions 0 to 4 are very long, long, mid, short and very short (0 is the longest).
// Texts shown on screen use the user's number style (UserNumberLocale).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/WaveNames.h"

namespace orv {

using FiveWaves = std::array<float, 5>;

// The band the dialog draws, 2500 nm at the top to 145 nm at the bottom. Every value the dialog
// hands on lies within it, so no wavelength of 0 or below reaches the dispersion formulas.
inline constexpr float kBandLongest = 2500.0f;
inline constexpr float kBandShortest = 145.0f;
// The shortest wavelength that may be typed for the very short position.
inline constexpr float kTypedShortest = 150.0f;

// The value moved onto the band (a value that is no number goes to its bottom).
float ClampToBand(float nm);
FiveWaves ClampToBand(const FiveWaves& waves);

// The standard lines of the five positions, s, C, d, F, g, in single precision (line tables built).
FiveWaves StandardAnalysisWaves();
// The current analysis wavelengths VLong .. VShort in single precision.
FiveWaves CurrentAnalysisWaves();
// The letters of the standard lines: "s", "C", "d", "F", "g".
const char* StandardLineLetter(int position);

// Whether a typed value may replace position index: at least 1 nm longer than the next shorter
// position (position 4: at least 150 nm) and at least 1 nm shorter than the next longer one
// (position 0: at most 2500 nm).
bool TypedWavelengthAccepted(int index, float value, const FiveWaves& waves);

// One spin step of 1 nm: the new value, or nothing when the position is already at its limit
// (down: the next shorter position plus 1 nm, 145 nm for position 4; up: the next longer position
// minus 1 nm, 2500 nm for position 0). The limit is tested before the step; the stepped value is
// kept on the band.
std::optional<float> SpinDownValue(int index, const FiveWaves& waves);
std::optional<float> SpinUpValue(int index, const FiveWaves& waves);

// Dragging pointer a over the band at u = ln(nm); h is a pointer label's height in u units.
// Whether the drop cursor follows the mouse to u.
bool DragCursorFollows(int a, float u, const FiveWaves& waves, float h);
// The value a drop at u gives: a whole number of nm (rounded down), half a label away from a
// neighbouring pointer that the drop would pass, on the band.
float DroppedWavelength(int a, float u, const FiveWaves& waves, float h);

// The value of a position as the dialog shows it: "#.0###nm" (587.5618nm, 550.0nm).
std::string WaveValueText(float nm);
// The position's frame caption: "Mid Wave - " and the wavelength's name.
std::string WavePositionCaption(int index, float nm);
// The dialog's status text: "All at default value" or "non standard values - *".
std::string WaveStatusText(const FiveWaves& waves);
// The first waveband (1-based) whose five values equal waves exactly, or 0.
int MatchingWaveband(const WaveBandList& list, const FiveWaves& waves);

// The picker's label of the position being replaced: "Mid Wave - d" at the standard line, else
// "Mid Wave *"; "" for a position outside 0..4.
std::string WavePositionLabel(int position, float value);
// The picker's label text: "Pre-defined alternative wavelengths for ", the position label, " [",
// the value as "0.0###" and "nm]". values[position] is 0 when the list does not reach it.
std::string PickerLabelText(int position, const std::vector<float>& values);
// The picker's order test of a picked wavelength v: "" when accepted, else the warning
// ("Selected wave must be longer than 486.1327nm"). With anyWave every value is accepted.
std::string WaveOrderWarning(int position, float v, const std::vector<float>& values, bool anyWave);

// The picker's three lists.
enum class PickerList { Spectral, Laser, Custom };
// The wavelength cell of a picker row.
std::string PickerWaveField(const NamedWavelength& entry, PickerList kind);
// The block text of a whole grid: per entry the wavelength cell, a TAB, the name cell(s), CR LF.
std::string PickerGridText(const NamedWavelengthList& list, PickerList kind);

}  // namespace orv
