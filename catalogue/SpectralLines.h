#pragma once
// Spectral lines: one wavelength with the powers the dispersion formulas need, the fixed line
// table, the wavelength grid of the index graphs, the five analysis wavelengths and the flags that
// say whether those coincide with the catalogue's standard lines.
#include <string>
#include "catalogue/OneBased.h"

namespace orv {

// One wavelength. Wave is in nm; LambdaSq and Pow are powers of the wavelength in µm:
// Pow[1] = λ², Pow[2] = λ⁻², Pow[3] = λ⁻⁴, Pow[4] = λ⁻⁶, Pow[5] = λ⁻⁸, Pow[6] = λ⁻¹⁰.
// Wave, LambdaSq and Pow are written together, only by the builders below; other code sets Name.
struct SpectralLine {
    std::string Name;
    double Wave = 0.0;
    double LambdaSq = 0.0;
    OneBased<double, 6> Pow;
};

// The 24 standard lines, positions 1 to 24 in order of decreasing wavelength.
using LineTable = OneBased<SpectralLine, 24>;

// The 60 points of the index graphs, 2500 nm (position 1) down to 250 nm (position 60).
using WaveGrid = OneBased<SpectralLine, 60>;

// Positions in the LineTable of the lines that other code looks up by name.
struct NamedLineIndex {
    int t = 0;
    int s = 0;
    int APrime = 0;  // A'
    int C = 0;
    int CPrime = 0;  // C'
    int d = 0;
    int e = 0;
    int F = 0;
    int FPrime = 0;  // F'
    int g = 0;
    int h = 0;
    int i = 0;
};

// The five user-chosen lines at which every Abbe number and partial dispersion is taken, in
// order of decreasing wavelength. Their Wave always holds a single-precision value.
struct AnalysisWavelengths {
    SpectralLine VLong;   // "V Long Wave"
    SpectralLine Long;    // "Long Wave"
    SpectralLine Mid;     // "Mid Wave"
    SpectralLine Short;   // "Short Wave"
    SpectralLine VShort;  // "V Short Wave"
};

// Whether the analysis wavelengths a quantity uses are the catalogue's standard lines for it,
// so that the catalogue value may be shown in place of the computed one.
struct StandardLineFlags {
    bool IsNd = false;
    bool IsVd = false;
    bool IsPCs = false;
    bool IsPdC = false;
    bool IsPFd = false;
    bool IsPgF = false;
    bool IsDLineSet = false;
    bool IsELineSet = false;

    bool operator==(const StandardLineFlags&) const = default;
};

// Builds the line table, the named positions, the default analysis wavelengths (s, C, d, F, g),
// the standard-line flags and the wavelength grid. Called once at start-up.
void BuildLineTables();

// Sets line.Wave to nm and fills its powers; leaves line.Name alone. A wavelength of 0 raises
// run-time error 11 after Wave, LambdaSq and Pow[1] have been written.
void MakeSpectralLine(float nm, SpectralLine& line);

// The same on the shared probe line, which stays valid only until the next rebuild.
const SpectralLine& MakeProbeLine(float nm);

// Recomputes the eight standard-line flags from the current analysis wavelengths.
void UpdateStandardLineFlags();

// True when the two wavelengths (nm) differ by less than 0.01 nm, compared in single precision.
bool SameWavelength(float a, float b);

// For a plot type of the plot-scale table: true when that glass map's quantities are not at the
// catalogue's standard lines. Plot types that are no glass map give false.
bool IsNonStandardPlotQuantity(int plotType);

}  // namespace orv
