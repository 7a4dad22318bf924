/*
 * Builds and reads the sixteen-entry plot-scale table held in the framework state. InitPlotScales
 * copies each row of the constant kTypes table, indexed by plot type, into its record: axis names,
 * typed-edge bounds, factory set 1, custom-waveband set 3 and the e-line set. The lookups then
 * choose between factory and user sets. FactorySetNumber picks set 3 or 1 through
 * IsNonStandardPlotQuantity, and StoredSetNumber swaps in the matching user set while its flag is
 * on. Every lookup by type goes through PlotScalesOf, which checks the range first.
 */
#include "views/plot/PlotScales.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/SpectralLines.h"
#include "platform/runtime/RuntimeError.h"
#include "views/plot/PlotFrameworkState.h"

namespace orv {

namespace {

// Left, Right, Top, Bottom, GridX, GridY of a factory set.
struct Rect {
    float left, right, top, bottom, gridX, gridY;
};

// Only the four edges and the two grid steps are written.
void Put(ScaleSet& set, const Rect& r) {
    set.Left = r.left;
    set.Right = r.right;
    set.Top = r.top;
    set.Bottom = r.bottom;
    set.GridX = r.gridX;
    set.GridY = r.gridY;
}

// One row of kTypes: axis names, the XMin..YMax bounds for typed edges, then set 1, set 3 and the
// e-line set in that order.
struct TypeValues {
    const char* xName;
    const char* yName;
    float xMin, xMax, yMin, yMax;
    Rect factory;
    Rect custom;  // set 3
    Rect eLine;
};

// Types whose set 3 or e-line set is never read carry set 1 there.
constexpr Rect kFocal{0.99f, 1.01f, 1060.0f, 150.0f, 0.002f, 100.0f};
constexpr Rect kNWave{150.0f, 2500.0f, 2.1f, 1.4f, 250.0f, 0.1f};
constexpr Rect kNDWave{150.0f, 2500.0f, 0.0f, -1.0f, 250.0f, 0.2f};
constexpr Rect kNDDWave{150.0f, 2500.0f, 10.0f, 0.0f, 250.0f, 1.0f};
constexpr Rect kTrans{150.0f, 2500.0f, 100.0f, 0.0f, 250.0f, 10.0f};
constexpr Rect kDensity{2.0f, 7.0f, 2.1f, 1.4f, 1.0f, 0.05f};
constexpr Rect kDispersion{0.005f, 0.03f, 2.1f, 1.4f, 0.005f, 0.05f};
// Set 3 for the four partial-dispersion types: x runs from 200 on the left down to 0, reversed
// like the other Vd axes.
constexpr Rect kPartialCustom{200.0f, 0.0f, 2.0f, 0.0f, 20.0f, 0.1f};

// Rows must stay in plottype order, as InitPlotScales indexes this array by type; any row left out
// would be value-initialised. Example: row 1 (NdVd) gives set 1 with Vd 95 on the left to 20 on
// the right, and n from 2.1 at the top to 1.4 at the bottom.
constexpr TypeValues kTypes[plottype::Count] = {
    {"Focal Length", "WaveLength", 0, 10, 250, 2500, kFocal, kFocal, kFocal},
    {"Vd", "Nd", 0, 5000, 1, 10, {95, 20, 2.1f, 1.4f, 5, 0.05f}, {100, 0, 2.1f, 1.4f, 5, 0.05f},
     {95, 20, 2.1f, 1.4f, 5, 0.05f}},
    {"Vd", "1/Nd", 0, 5000, 0, 1, {95, 20, 0.75f, 0.45f, 5, 0.05f}, {100, 0, 0.8f, 0.4f, 5, 0.05f},
     {95, 20, 0.75f, 0.45f, 5, 0.05f}},
    {"1/Vd", "Nd", 0, 1, 1, 10, {0.01f, 0.05f, 2.1f, 1.4f, 0.005f, 0.05f}, {0.01f, 0.1f, 2.1f, 1.4f, 0.005f, 0.05f},
     {0.01f, 0.05f, 2.1f, 1.4f, 0.005f, 0.05f}},
    {"1/Vd", "1/Nd", 0, 1, 0, 1, {0.01f, 0.05f, 0.75f, 0.45f, 0.005f, 0.05f},
     {0.01f, 0.1f, 0.8f, 0.4f, 0.005f, 0.05f}, {0.01f, 0.05f, 0.75f, 0.45f, 0.005f, 0.05f}},
    {"Disp", "nd", 0, 1, 1, 3, kDispersion, kDispersion, kDispersion},
    {"Vd", "PCs", 0, 5000, 0, 100, {100, 20, 0.58f, 0.44f, 5, 0.01f}, kPartialCustom,
     {100, 20, 0.63f, 0.43f, 5, 0.01f}},
    {"Vd", "PdC", 0, 5000, 0, 100, {95, 20, 0.37f, 0.23f, 5, 0.01f}, kPartialCustom,
     {95, 20, 0.52f, 0.45f, 5, 0.01f}},
    {"Vd", "PFd", 0, 5000, 0, 100, {95, 20, 0.77f, 0.63f, 5, 0.01f}, kPartialCustom,
     {95, 20, 0.54f, 0.48f, 5, 0.01f}},
    {"Vd", "PgF", 0, 5000, 0, 1000, {95, 20, 0.65f, 0.51f, 5, 0.01f}, kPartialCustom,
     {95, 20, 0.59f, 0.45f, 5, 0.01f}},
    {"Density", "Nd", 1, 10, 1, 3, kDensity, kDensity, kDensity},
    {"", "", 150, 2500, 0, 10, kNWave, kNWave, kNWave},
    {"", "", 150, 2500, -20, 100, kNDWave, kNDWave, kNDWave},
    {"", "", 150, 2500, -100, 1000, kNDDWave, kNDDWave, kNDDWave},
    {"", "", 150, 2500, 0, 100, kTrans, kTrans, kTrans},
    {"", "", 150, 2500, 0, 100, kTrans, kTrans, kTrans},
};

}  // namespace

PlotScaleTable& PlotScales() { return ThePlotFrameworkState().plotScales; }

PlotScaleRec& PlotScalesOf(int plotType) {
    // Checked before indexing, since std::array's operator[] does no bounds check; type 16 raises
    // error 9 instead of reading past the table.
    if (plotType < 0 || plotType >= plottype::Count) RuntimeError::Raise(err::SubscriptOutOfRange);
    return PlotScales()[static_cast<std::size_t>(plotType)];
}

void InitPlotScales() {
    PlotScaleTable& table = PlotScales();
    for (int type = 0; type < plottype::Count; ++type) {
        const TypeValues& v = kTypes[type];
        PlotScaleRec& rec = table[static_cast<std::size_t>(type)];
        rec.XName = v.xName;
        rec.YName = v.yName;
        rec.XMin = v.xMin;
        rec.XMax = v.xMax;
        rec.YMin = v.yMin;
        rec.YMax = v.yMax;
        Put(rec.Sets[scaleset::Factory], v.factory);
        Put(rec.Sets[scaleset::FactoryCustom], v.custom);
        Put(rec.ELine, v.eLine);
        // With both flags cleared, StoredSet falls back to the factory sets, so the untouched sets
        // 2 and 4 are not read.
        rec.UserDefault = false;
        rec.UserDefaultCustom = false;
    }
}

short ScalesPlotType() { return ThePlotFrameworkState().scalesPlotType; }
void SetScalesPlotType(short plotType) { ThePlotFrameworkState().scalesPlotType = plotType; }

// Both ends are included, and a NaN fails both comparisons and is rejected. Example: on NdVd, XMin
// 0 and XMax 5000 accept a typed 95 but not -1.
bool IsInAllowedRangeX(float value, const PlotScaleRec& rec, bool relative) {
    const float lo = relative ? rec.RelXMin : rec.XMin;
    const float hi = relative ? rec.RelXMax : rec.XMax;
    return value >= lo && value <= hi;
}

bool IsInAllowedRangeY(float value, const PlotScaleRec& rec, bool relative) {
    const float lo = relative ? rec.RelYMin : rec.YMin;
    const float hi = relative ? rec.RelYMax : rec.YMax;
    return value >= lo && value <= hi;
}

int FactorySetNumber(int plotType) {
    return IsNonStandardPlotQuantity(plotType) ? scaleset::FactoryCustom : scaleset::Factory;
}

int StoredSetNumber(int plotType) {
    const PlotScaleRec& rec = PlotScalesOf(plotType);
    const int factory = FactorySetNumber(plotType);
    // Example: in a custom waveband this gives 4 with UserDefaultCustom on and 3 with it off; in
    // the standard waveband UserDefault picks 2 over 1.
    if (factory == scaleset::FactoryCustom) return rec.UserDefaultCustom ? scaleset::UserCustom : factory;
    return rec.UserDefault ? scaleset::User : factory;
}

// Both return references into the live table, so later edits to the record show through;
// PlotScalesOf validates the type first.
const ScaleSet& FactorySet(int plotType) { return PlotScalesOf(plotType).Sets[FactorySetNumber(plotType)]; }
const ScaleSet& StoredSet(int plotType) { return PlotScalesOf(plotType).Sets[StoredSetNumber(plotType)]; }

}  // namespace orv
