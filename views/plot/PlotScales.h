#pragma once
// The plot-scale table: for each of the sixteen plot types the factory scale rectangles, the
// user's default rectangles, the bounds a typed axis edge must keep and the axis names. Built once
// at start-up and kept in memory for the run; nothing of it is saved. Each rectangle is a scale
// block (ScaleSet, catalogue/ScaleBlock.h).
//
// Scale values are single precision throughout.
#include <array>
#include <string>

#include "catalogue/OneBased.h"
#include "catalogue/ScaleBlock.h"

namespace orv {

// Numbers of the four sets of a PlotScaleRec.
namespace scaleset {
inline constexpr int Factory = 1;
inline constexpr int User = 2;
inline constexpr int FactoryCustom = 3;  // factory default in a custom waveband
inline constexpr int UserCustom = 4;     // user default in a custom waveband
}  // namespace scaleset

// Everything kept about the scales of one plot type (or one plot quantity).
struct PlotScaleRec {
    OneBased<ScaleSet, 4> Sets;
    ScaleSet ELine;  // factory default in the e-line system (plot types 1 to 9)
    float XMin = 0.0f, XMax = 0.0f;
    float YMin = 0.0f, YMax = 0.0f;
    bool UserDefault = false;        // set 2 holds the user's default
    bool UserDefaultCustom = false;  // set 4 holds the user's default
    std::string XName, YName;
    float RelXMin = 0.0f, RelXMax = 0.0f, RelYMin = 0.0f, RelYMax = 0.0f;

    bool operator==(const PlotScaleRec&) const = default;
};

// Plot types, the index of PlotScales.
namespace plottype {
inline constexpr int DoubletFocal = 0;
inline constexpr int NdVd = 1;
inline constexpr int InvNdVd = 2;
inline constexpr int NdInvVd = 3;
inline constexpr int InvNdInvVd = 4;
inline constexpr int NdDispersion = 5;
inline constexpr int PCsVd = 6;
inline constexpr int PdCVd = 7;
inline constexpr int PFdVd = 8;
inline constexpr int PgFVd = 9;
inline constexpr int NdDensity = 10;
inline constexpr int NWave = 11;
inline constexpr int NDWave = 12;
inline constexpr int NDDWave = 13;
inline constexpr int IntTrans = 14;
inline constexpr int TotTrans = 15;
inline constexpr int Count = 16;
}  // namespace plottype

using PlotScaleTable = std::array<PlotScaleRec, plottype::Count>;

// The table, and the record of one plot type (a type outside 0..15 raises run-time error 9).
PlotScaleTable& PlotScales();
PlotScaleRec& PlotScalesOf(int plotType);

// Fills all sixteen records with the factory values and clears both user-default flags of each.
// Sets 2 and 4 are left as they are.
void InitPlotScales();

// The plot type the Scales dialog edits next; 0 until a plot sets it.
short ScalesPlotType();
void SetScalesPlotType(short plotType);

// Whether a typed edge lies within XMin..XMax (YMin..YMax) of the record, both ends included;
// relative uses the Rel bounds.
bool IsInAllowedRangeX(float value, const PlotScaleRec& rec, bool relative);
bool IsInAllowedRangeY(float value, const PlotScaleRec& rec, bool relative);

// The set numbers in force for a plot type under the current analysis wavelengths: the factory
// set (3 in a custom waveband, else 1), and the stored set (the matching user set while its flag
// is set, else the factory set).
int FactorySetNumber(int plotType);
int StoredSetNumber(int plotType);
const ScaleSet& FactorySet(int plotType);
const ScaleSet& StoredSet(int plotType);

}  // namespace orv
