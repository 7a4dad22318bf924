/*
 * Builds the wavelength data kept in the shared catalogue state: the standard line table, the
 * positions of its named lines, the five default analysis wavelengths, the standard-line flags and
 * the index-graph grid. Each line holds its wavelength in nm and powers of that wavelength in µm.
 * BuildLineTables first writes every table line's name and wavelength, then sets the flags, then
 * fills the table's powers, then fills the grid. The flags compare each named table line with the
 * analysis wavelength it belongs to, and IsNonStandardPlotQuantity reads only those stored flags.
 */
#include "catalogue/SpectralLines.h"
#include "catalogue/CatalogueState.h"
#include "platform/runtime/CheckedMath.h"

namespace orv {

namespace {

// Fills Wave and the powers from a wavelength in nm. A wavelength of 0 raises error 11 at the
// first reciprocal, after Wave, LambdaSq and Pow[1] are written.
void FillLine(double nm, SpectralLine& line) {
    line.Wave = nm;
    // Converts nm to µm; 587.5618 nm gives λ = 0.5875618 and λ² ≈ 0.34523.
    const double lambda = nm * 0.001;
    const double l2 = lambda * lambda;
    const double l4 = l2 * l2;
    const double l6 = l4 * l2;
    const double l8 = l4 * l4;
    const double l10 = l6 * l4;
    line.LambdaSq = l2;
    line.Pow[1] = l2;
    line.Pow[2] = CheckedDivide(1.0, l2);
    line.Pow[3] = CheckedDivide(1.0, l4);
    line.Pow[4] = CheckedDivide(1.0, l6);
    line.Pow[5] = CheckedDivide(1.0, l8);
    line.Pow[6] = CheckedDivide(1.0, l10);
}

struct TableRow {
    const char* name;
    double wave;
};

// Entry k sits at table position k+1, and the case labels in BuildLineTables depend on this order:
// "t" is 5, "s" 6, "C" 9, "d" 13, "F" 15 and "g" 17.
constexpr TableRow StandardLines[24] = {
    {"2325.4", 2325.42}, {"1970.1", 1970.09}, {"1529.6", 1529.582}, {"1060.0", 1060},
    {"t", 1013.98},      {"s", 852.11},       {"A'", 768.1943},     {"r", 706.5188},
    {"C", 656.2725},     {"C'", 643.8469},    {"632.8", 632.8},     {"D", 589.2938},
    {"d", 587.5618},     {"e", 546.074},      {"F", 486.1327},      {"F'", 479.9914},
    {"g", 435.8343},     {"h", 404.6561},     {"i", 365.0146},      {"334.1", 334.1478},
    {"312.6", 312.5663}, {"296.7", 296.7278}, {"280.4", 280.4},     {"248.3", 248.3},
};

// An analysis wavelength built from a table line: the wavelength taken as a single.
void SetAnalysisLine(SpectralLine& target, const SpectralLine& source) {
    // The float cast rounds the analysis wavelength to single precision, and SameWavelength also
    // compares in float, so an analysis line copied from the table still matches its table line.
    MakeSpectralLine(static_cast<float>(source.Wave), target);
    // The name is copied after the fill because MakeSpectralLine does not write Name.
    target.Name = source.Name;
}

}  // namespace

void MakeSpectralLine(float nm, SpectralLine& line) { FillLine(nm, line); }

// Every call writes into the same probe line in the catalogue state, so it overwrites the line
// that the previous call returned.
const SpectralLine& MakeProbeLine(float nm) {
    SpectralLine& probe = TheCatalogueState().probeLine;
    FillLine(nm, probe);
    return probe;
}

void BuildLineTables() {
    CatalogueState& state = TheCatalogueState();
    LineTable& table = state.lineTable;
    NamedLineIndex& named = state.namedLines;
    AnalysisWavelengths& analysis = state.analysis;

    for (int pos = 1; pos <= 24; ++pos) {
        table[pos].Name = StandardLines[pos - 1].name;
        table[pos].Wave = StandardLines[pos - 1].wave;
        switch (pos) {
            case 5: named.t = pos; break;
            case 6:
                named.s = pos;
                // Each analysis line gets its full powers here, because SetAnalysisLine fills
                // them. The table line has only its name and wavelength at this point.
                SetAnalysisLine(analysis.VLong, table[pos]);
                break;
            case 7: named.APrime = pos; break;
            case 9:
                named.C = pos;
                SetAnalysisLine(analysis.Long, table[pos]);
                break;
            case 10: named.CPrime = pos; break;
            case 13:
                named.d = pos;
                SetAnalysisLine(analysis.Mid, table[pos]);
                break;
            case 14: named.e = pos; break;
            case 15:
                named.F = pos;
                SetAnalysisLine(analysis.Short, table[pos]);
                break;
            case 16: named.FPrime = pos; break;
            case 17:
                named.g = pos;
                SetAnalysisLine(analysis.VShort, table[pos]);
                break;
            case 18: named.h = pos; break;
            case 19: named.i = pos; break;
            default: break;
        }
    }
    // The flags compare table lines, so they are set once the table's wavelengths are in.
    UpdateStandardLineFlags();

    // The table's powers are filled only after the flags are set, because the flags need nothing
    // but Wave. Table lines keep their double wavelengths.
    for (SpectralLine& line : table) FillLine(line.Wave, line);

    // The three runs give 14 points from 2500 to 1200, 20 points from 1000 to 525 and 26 points
    // from 500 to 250. That is 60 points, positions 1 to 60, and 1100 nm is not among them.
    int pos = 1;
    auto addGridPoint = [&](int nm) {
        SpectralLine& point = state.waveGrid[pos++];
        point.Name.clear();
        FillLine(nm, point);
    };
    for (int x = 2500; x >= 1101; x -= 100) addGridPoint(x);
    for (int x = 1000; x >= 501; x -= 25) addGridPoint(x);
    for (int x = 500; x >= 250; x -= 10) addGridPoint(x);
}

// The interval is open: b = 589.2938 accepts a in (589.2838, 589.3038), and a difference of
// exactly 0.01 after float rounding counts as different.
bool SameWavelength(float a, float b) {
    const float t = 0.01f;
    const float below = b - t;
    const float above = b + t;
    return below < a && above > a;
}

void UpdateStandardLineFlags() {
    CatalogueState& state = TheCatalogueState();
    const LineTable& table = state.lineTable;
    const NamedLineIndex& named = state.namedLines;
    const AnalysisWavelengths& analysis = state.analysis;
    StandardLineFlags f;
    // Every flag starts true. Each mismatch clears the flags of the quantities that use that line,
    // so C', e and F' affect only IsELineSet. With the defaults C' (643.85 nm) differs from Long
    // (C, 656.27 nm), so IsELineSet is false and IsDLineSet stays true.
    f.IsNd = f.IsVd = f.IsPCs = f.IsPdC = f.IsPFd = f.IsPgF = f.IsDLineSet = f.IsELineSet = true;

    auto differs = [&](int tablePos, const SpectralLine& chosen) {
        return !SameWavelength(static_cast<float>(table[tablePos].Wave),
                               static_cast<float>(chosen.Wave));
    };
    if (differs(named.s, analysis.VLong)) f.IsPCs = f.IsDLineSet = f.IsELineSet = false;
    if (differs(named.C, analysis.Long))
        f.IsVd = f.IsPCs = f.IsPdC = f.IsPFd = f.IsPgF = f.IsDLineSet = false;
    if (differs(named.CPrime, analysis.Long)) f.IsELineSet = false;
    if (differs(named.d, analysis.Mid)) f.IsNd = f.IsVd = f.IsPdC = f.IsPFd = f.IsDLineSet = false;
    if (differs(named.e, analysis.Mid)) f.IsELineSet = false;
    if (differs(named.F, analysis.Short))
        f.IsVd = f.IsPCs = f.IsPdC = f.IsPFd = f.IsPgF = f.IsDLineSet = false;
    if (differs(named.FPrime, analysis.Short)) f.IsELineSet = false;
    if (differs(named.g, analysis.VShort)) f.IsPgF = f.IsDLineSet = f.IsELineSet = false;
    // The whole struct is replaced in one assignment, so readers never see half-updated flags.
    state.lineFlags = f;
}

bool IsNonStandardPlotQuantity(int plotType) {
    const StandardLineFlags& f = TheCatalogueState().lineFlags;
    if (plotType < 1 || plotType > 10) return false;
    // With the defaults IsDLineSet is true, so every glass map gives false. If Mid is moved to e,
    // d differs, IsNd and IsDLineSet fall, and type 10 gives true.
    if (f.IsDLineSet || f.IsELineSet) return false;
    switch (plotType) {
        case 6: return !(f.IsPCs && f.IsVd);
        case 7: return !(f.IsPdC && f.IsVd);
        case 8: return !(f.IsPFd && f.IsVd);
        case 9: return !(f.IsPgF && f.IsVd);
        case 10: return !f.IsNd;
        default: return !(f.IsNd && f.IsVd);  // 1 to 5: n against V
    }
}

}  // namespace orv
