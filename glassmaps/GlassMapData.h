#pragma once
// The numbers the glass maps plot, prepared once per selection (and per wavelength, colour or
// option notice) for every glass of the cache, so that a redraw, a pick or a marker move runs
// over plain arrays and never builds a glass record, looks up a colour or trims a name.
#include <array>
#include <cstdint>
#include <vector>

#include <QString>

#include "platform/draw/ColourValue.h"

namespace orv {

struct GlassRecord;

// The values of one glass that any map's coordinates are made of: catalogue values and values at
// the analysis wavelengths, with the within-data flags (-1 inside the glass's data). A catalogue
// value the glass lacks (density, nF - nC, a partial dispersion) is NaN, so that no map draws,
// marks, picks or measures the glass where it would be a coordinate.
struct PlotValues {
    float nd = 0.0f;
    float Vd = 0.0f;
    float nFnC = 0.0f;
    float density = 0.0f;
    float nMid = 0.0f;
    float VAnalysis = 0.0f;
    double PCs = 0.0, PdC = 0.0, PFd = 0.0, PgF = 0.0;  // catalogue (PFd from the glass's formula)
    std::array<double, 4> P{};                          // P(Long,VLong) .. P(VShort,Short)
    std::array<std::int16_t, 5> within{};               // n, V, P(Long,VLong), P(Mid,Long), P(VShort,Short)
};
PlotValues PlotValuesOf(const GlassRecord& glass);
// A catalogue value as a coordinate: NaN when the glass lacks it (not above 0).
float Coordinate(float catalogueValue);
double Coordinate(double catalogueValue);

// Indexes of PlotValues::within.
namespace within {
inline constexpr int N = 0;
inline constexpr int V = 1;
inline constexpr int PLongVLong = 2;
inline constexpr int PMidLong = 3;
inline constexpr int PVShortShort = 4;
}  // namespace within

// Every glass of the selection, index i holding cache position i + 1.
struct GlassMapData {
    std::vector<PlotValues> values;
    std::vector<std::int32_t> ids;
    std::vector<ColourValue> colours;  // under the colour scheme at build time
    std::vector<QString> names;        // GlassName without leading and trailing blanks

    int Count() const { return static_cast<int>(ids.size()); }
    // Rebuilds from the glass cache: the catalogue values read a column at a time, the derived
    // values, identifiers and names as the cache keeps them, and one colour per glass.
    void Build();
    void Clear();
};

}  // namespace orv
