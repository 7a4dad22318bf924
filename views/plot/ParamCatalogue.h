#pragma once
// The 21 glass quantities a plot axis can show or points can be coloured by: their short names
// and long axis titles under the current analysis wavelengths, their values for any glass, whether
// they are taken at the catalogue's standard lines, the catalogue of their default and user
// scales, and the names of the twelve transmission columns.
//
// Everything reads the current analysis wavelengths and standard-line flags at the call, so names,
// values and the choice of scale set follow a change of wavelengths without a rebuild.
#include <array>
#include <string>

#include "views/plot/PlotScales.h"

namespace orv {

struct GlassRecord;

// PlotParam: the index of a quantity.
namespace param {
inline constexpr short Index = 0;
inline constexpr short InvIndex = 1;
inline constexpr short Dispersion = 2;
inline constexpr short Abbe = 3;
inline constexpr short InvAbbe = 4;
inline constexpr short PLongVLong = 5;   // P(C,s) at the standard lines
inline constexpr short PMidLong = 6;     // P(d,C)
inline constexpr short PShortMid = 7;    // P(F,d)
inline constexpr short PVShortShort = 8; // P(g,F)
inline constexpr short Density = 9;
inline constexpr short IntTrans = 10;
inline constexpr short TotTrans = 11;
inline constexpr short EMod = 12;
inline constexpr short Knoop = 13;
inline constexpr short Tg = 14;
inline constexpr short Price = 15;
inline constexpr short CR = 16;
inline constexpr short FR = 17;
inline constexpr short SR = 18;
inline constexpr short AR = 19;
inline constexpr short PR = 20;
inline constexpr int Count = 21;
}  // namespace param

// One axis of the custom plot: the quantity, the transmission column (1..12) and thickness (mm)
// of the transmittances, and whether a partial dispersion is shown as its deviation from the
// normal line.
struct PlotAxisSpec {
    short nAxisType = 0;
    short nTransField = 6;
    float sTransWidth = 10.0f;
    bool bRelDisp = false;
};

using ParamCatalogueTable = std::array<PlotScaleRec, param::Count>;

// The catalogue (records 0..20; another index raises run-time error 9).
ParamCatalogueTable& ParamCatalogue();
PlotScaleRec& ParamCatalogueOf(int quantity);

// Fills the transmission column names "T250" .. "T1530".
void InitTransFields();
// The column name of index 1..12; "" for any other index.
std::string TransFieldName(int index);
// The column's wavelength followed by "nm" ("250nm"); "" outside 1..12.
std::string TransWavelengthLabel(int index);

// InitTransFields, then the catalogue's factory sets; user sets start as copies of them and both
// user flags cleared.
void InitParamCatalogue();

// Whether the quantity is taken at the analysis wavelengths rather than the standard lines.
bool IsUserWavelengthParam(int quantity);
bool IsPartialDispersionParam(int quantity);

// "nd" / "n", "Vd" / "V", "PCs" / "P[V.Long]" ...; relative partial dispersions get "Rel ". ""
// outside 0..20.
std::string ParamShortName(int quantity, bool relative);
// The long axis title (label builders of AxisLabels.h; transmittances with wavelength and
// thickness).
std::string ParamAxisTitle(int quantity, int transField, float thickness, bool relative);
// X and Y axis names of a plot type as the Scales dialog captions them.
struct AxisNames {
    std::string X;
    std::string Y;
};
AxisNames PlotTypeAxisNames(int plotType);

// The quantity's value for a glass. defined is false where the glass lacks the data: a
// transmittance without an absorption coefficient (value -1), a mechanical value or price not
// above 0, a chemical resistance class below 0 (the catalogue's missing marker; class 0 is a real
// class), a missing catalogue density, nF - nC or partial dispersion taken at the standard lines
// (value -1, missing::Value). transField must be 1..12 for the transmittances (run-time error 9
// otherwise).
float ParamValue(int quantity, int transField, float thickness, bool relative, const GlassRecord& glass,
                 bool& defined);
inline float ParamValue(const PlotAxisSpec& axis, const GlassRecord& glass, bool& defined) {
    return ParamValue(axis.nAxisType, axis.nTransField, axis.sTransWidth, axis.bRelDisp, glass, defined);
}
// For a colouring record with Quantity, TransField, Thickness and Relative fields (Relative and
// the out flag are -1 / 0).
template <class Spec>
    requires requires(const Spec& s) {
        s.Quantity;
        s.TransField;
        s.Thickness;
        s.Relative;
    }
float ParamValue(const Spec& spec, const GlassRecord& glass, short& defined) {
    bool isDefined = false;
    const float value = ParamValue(spec.Quantity, spec.TransField, spec.Thickness, spec.Relative != 0, glass, isDefined);
    defined = isDefined ? -1 : 0;
    return value;
}

// The same value for the second glass: catalogue values from its own record, values at the
// analysis wavelengths from its element of the glass cache (cachePosition from 1). Missing data
// gives defined false exactly as ParamValue does, so the caller can hide the marker.
float OtherGlassParamValue(int quantity, int transField, float thickness, bool relative, int cachePosition,
                           bool& defined);

// The smallest axis span a zoom-in accepts for the quantity; 0 outside 0..20.
float ParamZoomLimit(int quantity);

// The full extents of a quantity's axis: Sets(3) at the analysis wavelengths, else Sets(1); the
// relative fields for a relative partial dispersion. Horizontal: left, right; vertical: top,
// bottom.
struct AxisExtent {
    float First = 0.0f;   // left or top
    float Second = 0.0f;  // right or bottom
};
AxisExtent ParamFullExtentX(int quantity, bool relative);
AxisExtent ParamFullExtentY(int quantity, bool relative);

}  // namespace orv
