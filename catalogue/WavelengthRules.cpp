/*
 * Holds the rules for editing the five analysis wavelengths, kept in an array ordered from longest
 * (position 0) to shortest (position 4). Every test compares a position only with its neighbours
 * and with the fixed band. The standard lines and current values are read from the shared
 * catalogue state. The drag rules work in ln(nm) units and the others in nm. The texts use the
 * user's number style and the name lookups of WaveNames.
 */
#include "catalogue/WavelengthRules.h"

#include <cmath>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

// Indexed by position, like kLineLetters.
constexpr const char* kPositionNames[5] = {"V Long Wave", "Long Wave", "Mid Wave", "Short Wave", "V Short Wave"};
constexpr const char* kLineLetters[5] = {"s", "C", "d", "F", "g"};

float ValueAt(const std::vector<float>& values, int index) {
    if (index < 0 || index >= static_cast<int>(values.size())) return 0.0f;
    return values[static_cast<std::size_t>(index)];
}

// This is the drag band's coordinate: u = ln(nm).
float U(float nm) { return std::log(nm); }

std::string ScreenNumber(float value, const char* pattern) { return Format(value, pattern, UserNumberLocale()); }

}  // namespace

float ClampToBand(float nm) {
    if (!(nm >= kBandShortest)) return kBandShortest;  // also a value that is no number
    if (nm > kBandLongest) return kBandLongest;
    return nm;
}

FiveWaves ClampToBand(const FiveWaves& waves) {
    FiveWaves out{};
    for (int i = 0; i < 5; ++i) out[i] = ClampToBand(waves[i]);
    return out;
}

FiveWaves StandardAnalysisWaves() {
    const CatalogueState& state = TheCatalogueState();
    const NamedLineIndex& n = state.namedLines;
    const int positions[5] = {n.s, n.C, n.d, n.F, n.g};
    FiveWaves out{};
    // The line table's value is narrowed to float, so equality tests against these values are made
    // in single precision.
    for (int i = 0; i < 5; ++i) out[i] = static_cast<float>(state.lineTable[positions[i]].Wave);
    return out;
}

FiveWaves CurrentAnalysisWaves() {
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    return {static_cast<float>(a.VLong.Wave), static_cast<float>(a.Long.Wave), static_cast<float>(a.Mid.Wave),
            static_cast<float>(a.Short.Wave), static_cast<float>(a.VShort.Wave)};
}

const char* StandardLineLetter(int position) {
    return position >= 0 && position < 5 ? kLineLetters[position] : "";
}

bool TypedWavelengthAccepted(int index, float value, const FiveWaves& waves) {
    if (index < 0 || index > 4) return false;
    // For waves {2000, 656.3, 587.6, 486.1, 435.8} and index 2, the accepted values run from 487.1
    // to 655.3.
    const bool lower = index == 4 ? value >= kTypedShortest : value >= waves[index + 1] + 1.0f;
    const bool upper = index == 0 ? value <= kBandLongest : value <= waves[index - 1] - 1.0f;
    return lower && upper;
}

std::optional<float> SpinDownValue(int index, const FiveWaves& waves) {
    if (index < 0 || index > 4) return std::nullopt;
    const float limit = index == 4 ? kBandShortest : waves[index + 1] + 1.0f;
    // The negated test also refuses a value that is no number. At index 4, 147 steps to 146 and
    // 146 steps again to 145; at 145 it stops.
    if (!(waves[index] > limit)) return std::nullopt;
    return ClampToBand(waves[index] - 1.0f);
}

std::optional<float> SpinUpValue(int index, const FiveWaves& waves) {
    if (index < 0 || index > 4) return std::nullopt;
    const float limit = index == 0 ? kBandLongest : waves[index - 1] - 1.0f;
    if (!(waves[index] < limit)) return std::nullopt;
    return ClampToBand(waves[index] + 1.0f);
}

bool DragCursorFollows(int a, float u, const FiveWaves& waves, float h) {
    if (a < 0 || a > 4) return false;
    // The shorter neighbour must lie a full label height h below u. The longer neighbour only has
    // to be no lower than u.
    const bool aboveShorter = a == 4 || u >= U(waves[a + 1]) + h;
    const bool belowLonger = a == 0 || u <= U(waves[a - 1]);
    return aboveShorter && belowLonger;
}

float DroppedWavelength(int a, float u, const FiveWaves& waves, float h) {
    float target = u;
    // With h = 0.02 and a shorter neighbour at 500 nm, a drop at u = 6.22 lies below ln 500 + h,
    // about 6.2346. It moves to 6.2246, and exp then Int give 505 nm.
    if (a < 4 && u < U(waves[a + 1]) + h)
        target = U(waves[a + 1]) + h / 2.0f;
    else if (a > 0 && u > U(waves[a - 1]))
        target = U(waves[a - 1]) - h / 2.0f;
    return ClampToBand(Int(std::exp(target)));
}

std::string WaveValueText(float nm) { return ScreenNumber(nm, "#.0###nm"); }

std::string WavePositionCaption(int index, float nm) {
    if (index < 0 || index > 4) return WavelengthName(nm);
    return std::string(kPositionNames[index]) + " - " + WavelengthName(nm);
}

std::string WaveStatusText(const FiveWaves& waves) {
    // Only an exact single-precision match with all five standard lines counts as default.
    return waves == StandardAnalysisWaves() ? "All at default value" : "non standard values - *";
}

int MatchingWaveband(const WaveBandList& list, const FiveWaves& waves) {
    for (std::size_t k = 0; k < list.size(); ++k) {
        // The result is 1-based, so from a loaded list 1 and 2 are the two standard sets.
        if (list[k].Wave == waves) return static_cast<int>(k) + 1;
    }
    return 0;
}

std::string WavePositionLabel(int position, float value) {
    if (position < 0 || position > 4) return "";
    const bool standard = value == StandardAnalysisWaves()[position];
    return std::string(kPositionNames[position]) + (standard ? std::string(" - ") + kLineLetters[position] : " *");
}

std::string PickerLabelText(int position, const std::vector<float>& values) {
    const float value = ValueAt(values, position);
    return "Pre-defined alternative wavelengths for " + WavePositionLabel(position, value) + " [" +
           ScreenNumber(value, "0.0###") + "nm]";
}

std::string WaveOrderWarning(int position, float v, const std::vector<float>& values, bool anyWave) {
    if (anyWave || position < 0 || position > 4) return "";
    auto longer = [&](int other) { return "Selected wave must be longer than " + ScreenNumber(ValueAt(values, other), "0.0###") + "nm"; };
    auto shorter = [&](int other) { return "Selected wave must be shorter than " + ScreenNumber(ValueAt(values, other), "0.0###") + "nm"; };
    // The longer-than test runs first. A value equal to a neighbour also warns.
    if (position < 4 && v <= ValueAt(values, position + 1)) return longer(position + 1);
    if (position > 0 && v >= ValueAt(values, position - 1)) return shorter(position - 1);
    return "";
}

std::string PickerWaveField(const NamedWavelength& entry, PickerList kind) {
    const NumberLocale& loc = UserNumberLocale();
    const float wave = kind == PickerList::Laser ? entry.ListedWave : entry.Wave;
    // The lead is chosen by Wave in every list.
    std::string field = entry.Wave > 9999.99f ? " " : entry.Wave > 999.99f ? "  " : "    ";
    // The laser cell shows the listed value and is not padded.
    if (kind == PickerList::Laser) return field + CStr(wave, loc);
    field += Format(wave, "0.0###", loc);
    // The cell is padded or cut to 12 characters. "    587.5618" is exactly 12.
    field.resize(12, ' ');
    return field;
}

std::string PickerGridText(const NamedWavelengthList& list, PickerList kind) {
    std::string text;
    for (const NamedWavelength& entry : list) {
        text += PickerWaveField(entry, kind);
        text += '\t';
        if (kind == PickerList::Custom) {
            // A custom name that is blank or itself a number leaves the name cell empty.
            const bool named = !Trim(entry.Name).empty() && !IsNumeric(entry.Name, FileReadingLocale());
            if (named) text += entry.Name;
        } else {
            text += WaveNameText(entry, true);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace orv
