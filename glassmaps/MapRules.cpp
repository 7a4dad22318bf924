/*
 * Chooses, for each glass map, which numbers of a glass become x and y under the standard-line
 * flags, and derives the other shared rules from the same flags: default scale blocks, the normal
 * line, data extents, marker corners, rubber-band views and panning. A map fetches its
 * PointFunction once, from NdVdPoints by graph type or from PartialPoints by a PartialMap row, and
 * DataExtents takes that same function, so a flag change means fetching it again.
 */
#include "glassmaps/MapRules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "catalogue/GlassRecord.h"

namespace orv {

namespace coord {
float V(const PlotValues& v, bool catalogue) { return catalogue ? v.Vd : v.VAnalysis; }
float N(const PlotValues& v, bool catalogue) { return catalogue ? v.nd : v.nMid; }
float Reciprocal(float value) { return value == 0.0f ? 0.0f : 1.0f / value; }
float Dispersion(const PlotValues& v, bool catalogue) {
    if (catalogue) return v.nFnC;
    // Without the flag, nMid 1.5 and V 50 give 0.5 / 50 = 0.01; a V of exactly 0 gives 0 instead
    // of a division.
    return v.VAnalysis == 0.0f ? 0.0f : (v.nMid - 1.0f) / v.VAnalysis;
}
}  // namespace coord

namespace {

// The coordinate functions, one per quantity and flag state, so that a map picks its pair once
// per redraw and the per-glass loop makes no decision.
template <bool Cat>
float XV(const PlotValues& v) { return coord::V(v, Cat); }
// Each flag state is its own instantiation, a plain function with no captured state, so it fits
// the Coord pointer type.
template <bool Cat>
float XInvV(const PlotValues& v) { return coord::Reciprocal(coord::V(v, Cat)); }
template <bool Cat>
float XDn(const PlotValues& v) { return coord::Dispersion(v, Cat); }
template <bool Cat>
float YN(const PlotValues& v) { return coord::N(v, Cat); }
template <bool Cat>
float YInvN(const PlotValues& v) { return coord::Reciprocal(coord::N(v, Cat)); }

template <double PlotValues::*Member>
float YCatalogueP(const PlotValues& v) { return static_cast<float>(v.*Member); }
template <int K>
float YAnalysisP(const PlotValues& v) { return static_cast<float>(v.P[K]); }

constexpr GraphTypeRow kGraphTypes[kGraphTypeCount] = {
    {"n:V", 3, 0, 0.1f, 0.001f},      {"1/n:V", 3, 1, 0.1f, 0.0005f}, {"n:1/V", 4, 0, 0.001f, 0.001f},
    {"1/n:1/V", 4, 1, 0.001f, 0.0005f}, {"n:dn", 2, 0, 0.0001f, 0.001f},
};

// In each row the YAnalysisP index equals analysisP (0, 1, 3), so the plotted y and the normal
// line through the reference glasses read the same P entry.
const PartialMap kPCs{6, 5, &StandardLineFlags::IsPCs, YCatalogueP<&PlotValues::PCs>, YAnalysisP<0>, 0,
                      within::PLongVLong, 0.4029, 0.002331};
const PartialMap kPdC{7, 6, &StandardLineFlags::IsPdC, YCatalogueP<&PlotValues::PdC>, YAnalysisP<1>, 1,
                      within::PMidLong, 0.2770069, 0.0004617302};
const PartialMap kPgF{9, 8, &StandardLineFlags::IsPgF, YCatalogueP<&PlotValues::PgF>, YAnalysisP<3>, 3,
                      within::PVShortShort, 0.6438, -0.001682};

const ScaleSet& UserOrFactory(const PlotScaleRec& rec, bool custom) {
    if (!custom) return rec.Sets[rec.UserDefault ? scaleset::User : scaleset::Factory];
    return rec.Sets[rec.UserDefaultCustom ? scaleset::UserCustom : scaleset::FactoryCustom];
}

}  // namespace

const GraphTypeRow& GraphTypeOf(int graphType) {
    if (graphType < 1 || graphType > kGraphTypeCount) graphType = 1;
    return kGraphTypes[graphType - 1];
}

// The V flag picks the catalogue or analysis form of x and the n flag that of y, independently:
// type 4 with IsVd set and IsNd clear gives x = 1/Vd and y = 1/nMid.
PointFunction NdVdPoints(int graphType, const StandardLineFlags& f) {
    PointFunction p;
    p.withinA = within::N;
    p.withinB = within::V;
    const bool v = f.IsVd;
    const bool n = f.IsNd;
    switch (graphType) {
        case 2:
            p.x = v ? XV<true> : XV<false>;
            p.y = n ? YInvN<true> : YInvN<false>;
            break;
        case 3:
            p.x = v ? XInvV<true> : XInvV<false>;
            p.y = n ? YN<true> : YN<false>;
            break;
        case 4:
            p.x = v ? XInvV<true> : XInvV<false>;
            p.y = n ? YInvN<true> : YInvN<false>;
            break;
        case 5:
            p.x = v ? XDn<true> : XDn<false>;
            p.y = n ? YN<true> : YN<false>;
            break;
        default:
            p.x = v ? XV<true> : XV<false>;
            p.y = n ? YN<true> : YN<false>;
            break;
    }
    return p;
}

int GraphTypeFromSetting(std::string_view text, bool& rewrite) {
    rewrite = false;
    std::string t(text);
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    // Only spaces are trimmed, and exactly one digit within the type range counts: " 3 " gives 3,
    // while "03", "3.0" or empty text give 1 with rewrite set.
    if (t.size() == 1 && t[0] >= '1' && t[0] <= '0' + kGraphTypeCount) return t[0] - '0';
    rewrite = true;
    return 1;
}

const PartialMap& PartialMapPCs() { return kPCs; }
const PartialMap& PartialMapPdC() { return kPdC; }
const PartialMap& PartialMapPgF() { return kPgF; }

// x is always V. y takes the catalogue quantity only while the map's own P flag is set, whatever
// the V flag.
PointFunction PartialPoints(const PartialMap& map, const StandardLineFlags& f) {
    PointFunction p;
    p.x = f.IsVd ? XV<true> : XV<false>;
    p.y = f.*map.pFlag ? map.catalogueY : map.analysisY;
    p.withinA = map.withinP;
    p.withinB = within::V;
    return p;
}

std::optional<NormalLine> PartialNormalLine(const PartialMap& map, const StandardLineFlags& f, const GlassRecord& k7,
                                            const GlassRecord& f2) {
    if (f.*map.pFlag && f.IsVd) return NormalLine{map.normalA, map.normalB};
    if (k7.GlassID <= 0 || f2.GlassID <= 0) return std::nullopt;
    const PlotValues k = PlotValuesOf(k7);
    const PlotValues s = PlotValuesOf(f2);
    const double vk = k.VAnalysis;
    const double vf = s.VAnalysis;
    if (vk == vf) return std::nullopt;
    const double pk = k.P[static_cast<std::size_t>(map.analysisP)];
    const double pf = s.P[static_cast<std::size_t>(map.analysisP)];
    // This is the line through (vk, pk) and (vf, pf). For example, K7 at V 60, P 0.55 and F2 at V
    // 40, P 0.58 give b = -0.03 / 20 = -0.0015 and a = 0.55 + 0.09 = 0.64.
    const double b = (pk - pf) / (vk - vf);
    const double a = pk - vk * b;
    // A reference glass without the partial dispersion (NaN) makes a or b non-finite, which gives
    // no line rather than a NaN one.
    if (!std::isfinite(a) || !std::isfinite(b)) return std::nullopt;
    return NormalLine{a, b};
}

const ScaleSet& NdVdDefaultBlock(int plotType) {
    const PlotScaleRec& rec = PlotScalesOf(plotType);
    return UserOrFactory(rec, IsNonStandardPlotQuantity(plotType));
}

const ScaleSet& PartialDefaultBlock(const PartialMap& map, const StandardLineFlags& f) {
    const PlotScaleRec& rec = PlotScalesOf(map.plotType);
    // The fixed sets win over the e-line set, which wins over the custom sets.
    if (f.*map.pFlag && f.IsVd) return UserOrFactory(rec, false);
    if (f.IsELineSet) return rec.ELine;
    return UserOrFactory(rec, true);
}

// xs, ys and values are parallel arrays of count glasses. With no glass counted, the start values
// come back.
PlotDataRange DataExtents(const float* xs, const float* ys, const PlotValues* values, int count,
                          const PointFunction& points) {
    PlotDataRange r = PlotDataRange::Start();
    for (int i = 0; i < count; ++i) {
        if (points.Extrapolated(values[i])) continue;
        if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) continue;  // a value the glass lacks
        r.XMax = std::max(r.XMax, xs[i]);
        r.XMin = std::min(r.XMin, xs[i]);
        r.YMax = std::max(r.YMax, ys[i]);
        r.YMin = std::min(r.YMin, ys[i]);
    }
    return r;
}

MarkerPlace PlaceMarker(float x, float y, float width, float height, const ScaleSet& view) {
    MarkerPlace m;
    m.top = y + 0.45f * height;
    // On a falling x axis a larger x lies further left, so the offset is added: x 50 and width 2,
    // with Left 90 and Right 10, give left 50.9.
    m.left = XFallsToRight(view) ? x + 0.45f * width : x - 0.45f * width;
    const float minX = std::min(view.Left, view.Right);
    const float maxX = std::max(view.Left, view.Right);
    m.inside = m.left > minX && m.left < maxX && m.top > view.Bottom && m.top < view.Top;
    return m;
}

// For example, ax 30 and bx 70 with xFalls set give Left 70 and Right 30, keeping the map's
// direction. std::clamp needs full.Bottom not above full.Top.
ScaleSet BandView(float ax, float ay, float bx, float by, bool xFalls, const FullExtents& full) {
    const float fullMinX = std::min(full.Left, full.Right);
    const float fullMaxX = std::max(full.Left, full.Right);
    auto clampX = [&](float v) { return std::clamp(v, fullMinX, fullMaxX); };
    auto clampY = [&](float v) { return std::clamp(v, full.Bottom, full.Top); };
    const float lo = clampX(std::min(ax, bx));
    const float hi = clampX(std::max(ax, bx));
    ScaleSet v;
    v.Left = xFalls ? hi : lo;
    v.Right = xFalls ? lo : hi;
    v.Top = clampY(std::max(ay, by));
    v.Bottom = clampY(std::min(ay, by));
    return v;
}

bool BandIsClick(float ax, float ay, float bx, float by, float minSpanX, float minSpanY) {
    return std::fabs(ax - bx) < minSpanX || std::fabs(ay - by) < minSpanY;
}

void PanHorizontal(ScaleSet& view, const FullExtents& full, int value, bool xFalls) {
    const float w = std::fabs(view.Left - view.Right);
    // g is the share of the free travel. A full range of 100 to 0, a view width of 20 and a value
    // of half kPanBarMax give g = 40, so a falling axis gets Left 60 and Right 40.
    const float g = static_cast<float>(value) / static_cast<float>(kPanBarMax) * (std::fabs(full.Right - full.Left) - w);
    if (xFalls) {
        view.Left = full.Left - g;
        view.Right = view.Left - w;
    } else {
        view.Left = full.Left + g;
        view.Right = view.Left + w;
    }
}

void PanVertical(ScaleSet& view, const FullExtents& full, int value) {
    const float h = view.Top - view.Bottom;
    // Value 0 puts Top on full.Top and kPanBarMax puts Bottom on full.Bottom, while the height h
    // is kept.
    view.Top = full.Top - (full.Top - full.Bottom - h) * static_cast<float>(value) / static_cast<float>(kPanBarMax);
    view.Bottom = view.Top - h;
}

}  // namespace orv
