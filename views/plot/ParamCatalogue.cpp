/*
 * Holds each quantity's factory scale data, short names, value extraction and full axis extents,
 * all backed by the catalogue table in the plot framework state. InitParamCatalogue builds that
 * table from kQuantities. It copies the horizontal halves for quantities 0 to CR, clones CR into
 * FR to PR, then derives vertical halves and seeds the user sets from the factory sets. Names,
 * values and extents test the current standard-line flags at each call. ParamValue and
 * OtherGlassParamValue both go through QuantityValue, differing only in which record supplies the
 * analysis-wavelength values.
 */
#include "views/plot/ParamCatalogue.h"

#include <cmath>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RuntimeError.h"
#include "views/plot/AxisLabels.h"
#include "views/plot/PlotFrameworkState.h"

namespace orv {

namespace {

// Column index 1 to 12 maps to element index - 1, the leading 'T' followed by the wavelength in
// nanometres.
constexpr const char* kTransFields[12] = {"T250", "T280", "T300", "T350", "T400", "T500",
                                          "T600", "T700", "T800", "T900", "T1060", "T1530"};

// The X half of a quantity's factory record: Sets(1) and Sets(3) left, right, grid, the typed-edge
// bounds, and for the partial dispersions the relative variant.
struct QuantityValues {
    const char* name;
    float left1, right1, grid1;
    float left3, right3, grid3;
    float xMin, xMax;
    // The relative fields stay zero except for the four partial dispersions.
    float relLeft1 = 0, relRight1 = 0, relGrid1 = 0;
    float relLeft3 = 0, relRight3 = 0, relGrid3 = 0;
    float relMin = 0, relMax = 0;
};

// The rows follow the param indices 0 to 16 (CR). FR to PR have no row and are cloned from CR
// later. The Abbe row runs from high to low (95 to 20).
constexpr QuantityValues kQuantities[17] = {
    {"nd", 1.4f, 2.1f, 0.05f, 1.4f, 2.1f, 0.05f, 1, 3},
    {"1/nd", 0.45f, 0.75f, 0.05f, 0.4f, 0.8f, 0.05f, 0, 1},
    {"Disp", 0.005f, 0.03f, 0.005f, 0.005f, 0.03f, 0.005f, 0, 2},
    {"Vd", 95, 20, 5, 100, 0, 5, 0, 5000},
    {"1/Vd", 0.01f, 0.05f, 0.005f, 0.01f, 0.1f, 0.005f, 0, 1},
    {"PCs", 0.44f, 0.58f, 0.05f, 0.4f, 0.6f, 0.05f, 0, 100, -0.071f, 0.028f, 0.01f, -0.1f, 0.1f, 0.01f, -100, 100},
    {"PdC", 0.27f, 0.33f, 0.05f, 0.2f, 0.4f, 0.05f, 0, 100, -0.014f, 0.004f, 0.005f, -0.1f, 0.1f, 0.01f, -100, 100},
    {"PFd", 0.65f, 0.75f, 0.05f, 0.5f, 0.8f, 0.05f, 0, 100, -0.004f, 0.014f, 0.005f, -0.1f, 0.1f, 0.01f, -100, 100},
    {"PgF", 0.52f, 0.64f, 0.01f, 0.5f, 0.7f, 0.05f, 0, 100, -0.012f, 0.049f, 0.01f, -0.1f, 0.1f, 0.01f, -100, 100},
    {"Density", 2, 7, 1, 2, 7, 1, 1, 10},
    {"TransInt", 70, 100, 10, 0, 100, 10, 0, 100},
    {"TransTot", 70, 100, 10, 0, 100, 10, 0, 100},
    {"EMod", 40, 110, 10, 40, 110, 10, 0, 200},
    {"Knoop", 200, 800, 100, 200, 800, 100, 100, 1000},
    {"Tg", 400, 800, 100, 400, 800, 100, 200, 1000},
    {"RelPrice", 0, 500, 100, 0, 500, 100, 0, 1000},
    {"CR", -1, 6, 1, -1, 6, 1, -1, 6},
};

// Only the horizontal half is written here; DeriveYHalf fills the vertical half from it
// afterwards.
void PutXHalf(ScaleSet& set, float left, float right, float grid, float relLeft, float relRight, float relGrid) {
    set.Left = left;
    set.Right = right;
    set.GridX = grid;
    set.RelLeft = relLeft;
    set.RelRight = relRight;
    set.RelGridX = relGrid;
}

// The vertical axis from the horizontal one: larger values at the top for every quantity, so the
// Abbe number (which runs from large to small across) keeps its order and every other quantity
// is turned.
void DeriveYHalf(ScaleSet& set, bool abbe) {
    set.Top = abbe ? set.Left : set.Right;
    set.Bottom = abbe ? set.Right : set.Left;
    // The relative bounds are swapped the same way for every quantity, with no Abbe exception.
    set.RelTop = set.RelRight;
    set.RelBottom = set.RelLeft;
    set.GridY = set.GridX;
    set.RelGridY = set.RelGridX;
}

// Both name arrays are indexed by quantity and differ only at 0, 1 and 3 to 8.
const char* const kShortStandard[param::Count] = {
    "nd",       "1/nd",  "dn", "Vd", "1/Vd", "PCs",   "PdC", "PFd", "PgF", "Density", "Int. Trans",
    "Tot. Trans", "EMod", "Knoop", "Tg", "Price", "CR", "FR", "SR", "AR", "PR"};
const char* const kShortAnalysis[param::Count] = {
    "n",        "1/n",   "dn", "V",  "1/V",  "P[V.Long]", "P[Long]", "P[Short]", "P[V.Short]", "Density",
    "Int. Trans", "Tot. Trans", "EMod", "Knoop", "Tg", "Price", "CR", "FR", "SR", "AR", "PR"};

// Whether quantity 0..8 is named and valued at the standard lines (the flag of its own quantity).
bool AtStandardLines(int quantity, const StandardLineFlags& f) {
    // Dispersion (2) follows the Abbe flag here. Quantities 9 and up always use the standard
    // names, which match the analysis names anyway.
    switch (quantity) {
        case 0: case 1: return f.IsNd;
        case 2: case 3: case 4: return f.IsVd;
        case 5: return f.IsPCs;
        case 6: return f.IsPdC;
        case 7: return f.IsPFd;
        case 8: return f.IsPgF;
        default: return true;
    }
}

// A zero input gives 0 rather than an infinity.
float Reciprocal(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }

// The value of a quantity with the catalogue fields taken from one record and the values at the
// analysis wavelengths from another (the same record, except for the second glass).
float QuantityValue(int quantity, int transField, float thickness, bool relative, const GlassRecord& stored,
                    const GlassRecord& analysis, bool& defined) {
    // The lambdas capture by reference and may clear defined, so it starts true and only the
    // missing-data paths reset it.
    const StandardLineFlags& f = TheCatalogueState().lineFlags;
    defined = true;
    // Uses the catalogue's nd when the index flag is set, otherwise nMid from the analysis record.
    auto index = [&] { return f.IsNd ? stored.nd : analysis.nMid; };
    auto abbe = [&] { return f.IsVd ? stored.Vd : analysis.VAnalysis; };
    auto transmittance = [&](float factor) -> float {
        const float k = stored.T[transField];
        // A negative absorption coefficient marks an absent column: the value -1 is returned and
        // defined is cleared.
        if (k < 0.0f) {
            defined = false;
            return -1.0f;
        }
        // T = 100 · factor · exp(-k · thickness). With k = 0.01 and 10 mm this is about 90.5 for
        // the internal value. The total value multiplies by 2n/(n²+1), which for n = 1.5 is
        // 3/3.25, giving about 83.5.
        return static_cast<float>(100.0 * factor * std::exp(-static_cast<double>(k) * thickness));
    };
    // A catalogue value the glass may lack (missing::Value): the marker, and not defined.
    auto catalogue = [&defined](double v) {
        // Whether the value counts as present is decided by HasValue alone; the value itself is
        // returned unchanged.
        defined = HasValue(v);
        return static_cast<float>(v);
    };
    switch (quantity) {
        case param::Index: return index();
        case param::InvIndex: return Reciprocal(index());
        case param::Dispersion:
            if (f.IsVd) return catalogue(stored.nF_nC);
            // At the analysis lines this is (n - 1) / V, with 0 for V = 0 and defined still true.
            return analysis.VAnalysis == 0.0f ? 0.0f : (analysis.nMid - 1.0f) / analysis.VAnalysis;
        case param::Abbe: return abbe();
        case param::InvAbbe: return Reciprocal(abbe());
        case param::PLongVLong:
            if (!relative && f.IsPCs) return catalogue(stored.PCs);
            // A relative partial dispersion always takes the deviation dP0 from the analysis
            // record, whatever the flags.
            return static_cast<float>(relative ? analysis.dP0 : analysis.P0);
        case param::PMidLong:
            if (!relative && f.IsPdC) return catalogue(stored.PdC);
            return static_cast<float>(relative ? analysis.dP1 : analysis.P1);
        case param::PShortMid:
            return static_cast<float>(relative ? analysis.dP2 : f.IsPFd ? stored.PFd : analysis.P2);
        case param::PVShortShort:
            if (!relative && f.IsPgF) return catalogue(stored.PgF);
            return static_cast<float>(relative ? analysis.dP3 : analysis.P3);
        case param::Density: return catalogue(stored.density);
        case param::IntTrans: return transmittance(1.0f);
        case param::TotTrans: {
            const float n = index();
            return transmittance(2.0f * n / (n * n + 1.0f));
        }
        case param::EMod: case param::Knoop: case param::Tg: case param::Price: {
            const float v = quantity == param::EMod ? stored.EMod
                            : quantity == param::Knoop ? stored.Knoop
                            : quantity == param::Tg ? stored.Tg
                                                     : stored.Price;
            defined = v > 0.0f;
            return v;
        }
        case param::CR: case param::FR: case param::SR: case param::AR: case param::PR: {
            const float classes[5] = {stored.CR, stored.FR, stored.SR, stored.AR, stored.PR};
            // The array order matches param::CR to PR (16 to 20), so quantity - CR picks the
            // class.
            const float v = classes[quantity - param::CR];
            // Class 0 is a real class (stain resistance 0 is in the catalogue); only the missing
            // marker (negative) has no value.
            defined = v >= 0.0f;
            return v;
        }
        default:
            // Any quantity outside 0 to 20 yields 0 and is marked undefined.
            defined = false;
            return 0.0f;
    }
}

}  // namespace

ParamCatalogueTable& ParamCatalogue() { return ThePlotFrameworkState().paramCatalogue; }

PlotScaleRec& ParamCatalogueOf(int quantity) {
    // The range check runs before indexing, so a bad quantity raises the run-time error instead of
    // reading past the array.
    if (quantity < 0 || quantity >= param::Count) RuntimeError::Raise(err::SubscriptOutOfRange);
    return ParamCatalogue()[static_cast<std::size_t>(quantity)];
}

void InitTransFields() {
    auto& fields = ThePlotFrameworkState().transFields;
    // The shared column table is one-based, hence i and i - 1.
    for (int i = 1; i <= 12; ++i) fields[i] = kTransFields[i - 1];
}

std::string TransFieldName(int index) {
    if (index < 1 || index > 12) return "";
    return ThePlotFrameworkState().transFields[index];
}

std::string TransWavelengthLabel(int index) {
    const std::string name = TransFieldName(index);
    if (name.empty()) return "";
    // substr(1) drops the 'T', so "T1060" becomes "1060nm".
    return name.substr(1) + "nm";
}

void InitParamCatalogue() {
    InitTransFields();
    ParamCatalogueTable& table = ParamCatalogue();
    // The loop stops at CR because kQuantities has rows only for 0 to 16.
    for (int q = 0; q <= param::CR; ++q) {
        const QuantityValues& v = kQuantities[q];
        PlotScaleRec& rec = table[static_cast<std::size_t>(q)];
        // Resetting to a default record clears every field before the factory values are written.
        rec = PlotScaleRec{};
        PutXHalf(rec.Sets[scaleset::Factory], v.left1, v.right1, v.grid1, v.relLeft1, v.relRight1, v.relGrid1);
        PutXHalf(rec.Sets[scaleset::FactoryCustom], v.left3, v.right3, v.grid3, v.relLeft3, v.relRight3, v.relGrid3);
        rec.XMin = v.xMin;
        rec.XMax = v.xMax;
        rec.RelXMin = v.relMin;
        rec.RelXMax = v.relMax;
        rec.XName = v.name;
    }
    static const char* const kChemical[4] = {"FR", "SR", "AR", "PR"};
    for (int q = param::FR; q <= param::PR; ++q) {
        // Each chemical record copies all of CR, sets included, before being renamed. This has to
        // come before the next loop so that YName is copied from the new XName.
        table[static_cast<std::size_t>(q)] = table[param::CR];
        table[static_cast<std::size_t>(q)].XName = kChemical[q - param::FR];
    }
    for (int q = 0; q < param::Count; ++q) {
        PlotScaleRec& rec = table[static_cast<std::size_t>(q)];
        rec.YName = rec.XName;
        // Only the Abbe number keeps its left-to-right order on the vertical axis; every other
        // quantity is turned.
        DeriveYHalf(rec.Sets[scaleset::Factory], q == param::Abbe);
        DeriveYHalf(rec.Sets[scaleset::FactoryCustom], q == param::Abbe);
        rec.YMin = rec.XMin;
        rec.YMax = rec.XMax;
        rec.RelYMin = rec.RelXMin;
        rec.RelYMax = rec.RelXMax;
        // The user sets are copied after the vertical halves are derived, so they carry both
        // halves.
        rec.Sets[scaleset::User] = rec.Sets[scaleset::Factory];
        rec.Sets[scaleset::UserCustom] = rec.Sets[scaleset::FactoryCustom];
        rec.UserDefault = false;
        rec.UserDefaultCustom = false;
    }
}

bool IsUserWavelengthParam(int quantity) {
    const StandardLineFlags& f = TheCatalogueState().lineFlags;
    switch (quantity) {
        // Dispersion (2) is not listed, so it always counts as standard. A partial dispersion is
        // standard only when both its own flag and IsVd are set.
        case 0: case 1: return !f.IsNd;
        case 3: case 4: return !f.IsVd;
        case 5: return !(f.IsPCs && f.IsVd);
        case 6: return !(f.IsPdC && f.IsVd);
        case 7: return !(f.IsPFd && f.IsVd);
        case 8: return !(f.IsPgF && f.IsVd);
        default: return false;
    }
}

bool IsPartialDispersionParam(int quantity) { return quantity >= 5 && quantity <= 8; }

std::string ParamShortName(int quantity, bool relative) {
    if (quantity < 0 || quantity >= param::Count) return "";
    const bool standard = AtStandardLines(quantity, TheCatalogueState().lineFlags);
    // For example, with the index flag cleared, quantity 0 reads "n" instead of "nd".
    const std::string name = standard ? kShortStandard[quantity] : kShortAnalysis[quantity];
    // A relative partial dispersion gets the prefix, for example "Rel PgF"; other quantities
    // ignore relative.
    return relative && IsPartialDispersionParam(quantity) ? "Rel " + name : name;
}

std::string ParamAxisTitle(int quantity, int transField, float thickness, bool relative) {
    switch (quantity) {
        case param::Index: return IndexLabel();
        case param::InvIndex: return "1/" + IndexLabel();
        case param::Dispersion: return DispersionLabel();
        case param::Abbe: return AbbeLabel(false);
        case param::InvAbbe: return "1/" + AbbeLabel(false);
        case 5: case 6: case 7: case 8:
            return (relative ? "Relative " : "") + PartialDispersionLabel(quantity, false);
        case param::IntTrans:
        case param::TotTrans:
            // The thickness is formatted as a whole number. Field 6 at 10 mm reads "Int. Trans
            // 500nm  10mm".
            return std::string(quantity == param::IntTrans ? "Int. Trans " : "Tot. Trans ") +
                   TransWavelengthLabel(transField) + "  " + Format(thickness, "0") + "mm";
        default: return ParamShortName(quantity, false);
    }
}

AxisNames PlotTypeAxisNames(int plotType) {
    // Row 0 is unused. Row p holds the x and y quantities of plot type p for types 1 to 9.
    static constexpr short kAxes[10][2] = {{0, 0},
                                           {param::Abbe, param::Index},
                                           {param::Abbe, param::InvIndex},
                                           {param::InvAbbe, param::Index},
                                           {param::InvAbbe, param::InvIndex},
                                           {param::Dispersion, param::Index},
                                           {param::Abbe, param::PLongVLong},
                                           {param::Abbe, param::PMidLong},
                                           {param::Abbe, param::PShortMid},
                                           {param::Abbe, param::PVShortShort}};
    if (plotType >= 1 && plotType <= 9)
        return {ParamAxisTitle(kAxes[plotType][0], 0, 0.0f, false), ParamAxisTitle(kAxes[plotType][1], 0, 0.0f, false)};
    const PlotScaleRec& rec = PlotScalesOf(plotType);
    // The n:density map takes its X name from its scale record but a live index title for Y, so
    // that title follows the wavelength flags.
    if (plotType == plottype::NdDensity) return {rec.XName, ParamAxisTitle(param::Index, 0, 0.0f, false)};
    return {rec.XName, rec.YName};
}

float ParamValue(int quantity, int transField, float thickness, bool relative, const GlassRecord& glass,
                 bool& defined) {
    return QuantityValue(quantity, transField, thickness, relative, glass, glass, defined);
}

float OtherGlassParamValue(int quantity, int transField, float thickness, bool relative, int cachePosition,
                           bool& defined) {
    const CatalogueState& c = TheCatalogueState();
    return QuantityValue(quantity, transField, thickness, relative, c.otherGlass, c.glassCache.Record(cachePosition),
                         defined);
}

float ParamZoomLimit(int quantity) {
    // The limits are fixed per quantity; for example, the index will not zoom below a span of
    // 0.001.
    if (quantity == 0) return 0.001f;
    if (quantity == 1) return 0.0005f;
    if (quantity == 2) return 0.0001f;
    if (quantity == 3) return 0.1f;
    if (quantity == 4) return 0.001f;
    if (quantity >= 5 && quantity <= 8) return 0.0001f;
    if (quantity == 9) return 0.01f;
    if (quantity >= 10 && quantity <= 15) return 1.0f;
    if (quantity >= 16 && quantity <= 20) return 0.1f;
    return 0.0f;
}

namespace {

const ScaleSet& ExtentSet(int quantity) {
    // Quantities taken at the analysis wavelengths use FactoryCustom, the others Factory; the user
    // sets are never consulted here.
    return ParamCatalogueOf(quantity).Sets[IsUserWavelengthParam(quantity) ? scaleset::FactoryCustom : scaleset::Factory];
}

}  // namespace

AxisExtent ParamFullExtentX(int quantity, bool relative) {
    const ScaleSet& s = ExtentSet(quantity);
    if (relative && IsPartialDispersionParam(quantity)) return {s.RelLeft, s.RelRight};
    return {s.Left, s.Right};
}

AxisExtent ParamFullExtentY(int quantity, bool relative) {
    const ScaleSet& s = ExtentSet(quantity);
    // The vertical extent is returned as top, then bottom, matching AxisExtent's First and Second.
    if (relative && IsPartialDispersionParam(quantity)) return {s.RelTop, s.RelBottom};
    return {s.Top, s.Bottom};
}

}  // namespace orv
