/*
 * Everything here reads indices through SheetGlass::Index, so the glass's page must have begun.
 * The twelve index differences become ratios, and five of those ratios with the Abbe number give
 * the deviations. The fill functions write the index and colour-code tables.
 */
#include "datasheets/styles/SheetShared.h"

#include <cmath>

#include "catalogue/DerivedValues.h"
#include "catalogue/Transmission.h"
#include "datasheets/styles/SheetGlass.h"
#include "datasheets/styles/SheetRuns.h"
#include "datasheets/styles/SheetTexts.h"
#include "platform/db/FieldValue.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"

namespace orv {

SharedPartials ComputeSharedPartials(const SheetGlass& glass) {
    const NamedLineIndex& L = glass.Named();
    const auto t = glass.Index(L.t), A = glass.Index(L.APrime), C = glass.Index(L.C), Cp = glass.Index(L.CPrime),
               d = glass.Index(L.d), e = glass.Index(L.e), F = glass.Index(L.F), Fp = glass.Index(L.FPrime),
               g = glass.Index(L.g), i = glass.Index(L.i), h = glass.Index(L.h);
    SharedPartials out;
    // The first eight differences use unprimed lines; the last four use primed C' and F'.
    out.diffs = {SheetDifference(C, t), SheetDifference(C, A), SheetDifference(d, C),  SheetDifference(e, C),
                 SheetDifference(g, d), SheetDifference(g, F), SheetDifference(h, g),  SheetDifference(i, g),
                 SheetDifference(Cp, t), SheetDifference(e, Cp), SheetDifference(Fp, e), SheetDifference(i, Fp)};
    const auto FC = SheetDifference(F, C), FCp = SheetDifference(Fp, Cp);
    // Ratios 1 to 8 divide by nF - nC, ratios 9 to 12 by nF' - nC'.
    for (std::size_t k = 0; k < 12; ++k) out.ratios[k] = SheetRatio(out.diffs[k], k < 8 ? FC : FCp);
    // Abbe number (nd - 1) / (nF - nC); it is missing when nd is missing or nF equals nC.
    const auto vd = SheetRatio(d ? std::optional<double>(*d - 1.0) : std::nullopt, FC);
    // Entry k of ratio and pairs belong together: ratio 0 is nC - nt with pair t, C, and ratio 7
    // is ni - ng with pair g, i. Keep both arrays aligned.
    const std::size_t ratio[5] = {0, 1, 4, 5, 7};
    const int pairs[5][2] = {{L.t, L.C}, {L.APrime, L.C}, {L.d, L.g}, {L.F, L.g}, {L.g, L.i}};
    for (std::size_t k = 0; k < 5; ++k) {
        const auto& P = out.ratios[ratio[k]];
        // A deviation stays missing when its ratio or the Abbe number is missing, or when its
        // result is not finite.
        if (!P || !vd) continue;
        const double dev = PartialDispersionDeviation(*P, *vd, L.C, L.d, L.F, pairs[k][0], pairs[k][1]);
        if (std::isfinite(dev)) out.deviations[k] = dev;
    }
    return out;
}

void FillSharedIndexCells(SheetCells& c, const SheetGlass& glass) {
    SetRuns(c(2, 2), {Sym(QStringLiteral("l ")), Run(QStringLiteral("[nm]"))});
    Layout(c(2, 2), sheetalign::Centre, 0);
    const float limit = CurrentRowUvLimitOf(glass.Field("CC").IsNull()
                                                ? std::optional<std::string>()
                                                : std::optional<std::string>(glass.Field("CC").ToText()));
    const NumberLocale& loc = UserNumberLocale();
    // Table row r shows line table position r - 2, so row 3 shows position 1.
    for (int r = 3; r <= c.Rows(); ++r) {
        const SpectralLine& line = glass.Lines()[r - 2];
        SetRuns(c(r, 1), {Run(QStringLiteral("n")), Sub(Q(line.Name))});
        Layout(c(r, 1), sheetalign::Left, 1);
        const std::string wave = Format(line.Wave, "0.0", loc);
        SetText(c(r, 2), Q(wave), sheetalign::Left, 1);
        QString index;
        // The comparison uses the wavelength as formatted to one decimal. A line at 365.01 nm
        // prints as 365.0, so with a limit of 365.0 it is not above the limit and its index cell
        // stays blank.
        if (limit < CDbl(wave, loc)) {
            const auto n = glass.Index(r - 2);
            if (n) index = Q(Format(*n, "#.00000", loc));
        }
        // The cell is written even when empty, so earlier text is replaced.
        SetText(c(r, 3), index, sheetalign::Left, 1);
    }
}

void FillSharedColourCodeCells(SheetCells& c, const SheetGlass& glass) {
    SetRuns(c(2, 1), {Sym(QStringLiteral("l")), Sub(QStringLiteral("80")), Sym(QStringLiteral("/l")), Sub(QStringLiteral("5"))});
    Layout(c(2, 1), sheetalign::Left, 1);
    const FieldValue& cc = glass.Field("CC");
    // When CC is Null the cell's runs are left untouched, but its layout is still set.
    if (!cc.IsNull()) SetRuns(c(2, 2), {Run(Q(cc.ToText()))});
    Layout(c(2, 2), sheetalign::Left, 2);
}

}  // namespace orv
