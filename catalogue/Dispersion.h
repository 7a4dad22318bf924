#pragma once
// The dispersion engine: refractive index of a glass at a spectral line by the glass's formula,
// its first and second derivatives with respect to wavelength, the Abbe number and a relative
// partial dispersion at chosen lines, and the thin doublet's relative focal length.
//
// All arithmetic is in double precision. Nothing here traps errors: a Sellmeier pole, a root of a
// negative number where no clamp applies, an overflow or a missing row coefficient raises a
// RuntimeError to the caller. An unknown formula code is reported through the message sink
// (Reporting.h) and gives 0.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"

namespace orv {

// The four known formulas. Codes are compared exactly: case-sensitive, no trimming.
enum class FormulaCode { Sel, Sch, Scx, Cau, Unknown };
FormulaCode ParseFormulaCode(std::string_view polyType);

// The formula fields of a catalogue row: "PolyType" and "C1" to "C10", a Null column empty.
// A coefficient that the formula uses and that is Null raises run-time error 94.
struct RowFormula {
    std::string PolyType;
    std::array<std::optional<double>, 10> C{};  // C[k-1] holds column Ck
};

// Run-time error number of a Null read where a value is required.
inline constexpr int InvalidUseOfNull = 94;

// n of the glass at the line; n² below 1 is taken as 1.
double RefractiveIndex(const SpectralLine& line, const GlassRecord& glass);

// n of a catalogue row at the line, without the clamp: n² between 0 and 1 gives n below 1 and a
// negative n² raises run-time error 5.
double RefractiveIndexFromRow(const SpectralLine& line, const RowFormula& row);

// The same for the main window's current row, read anew through TheCatalogueState().currentRow or, when
// that is not set, from the current row of TheCatalogueState().data1's record set.
double RefractiveIndexFromRow(const SpectralLine& line);

// dn/dλ in µm⁻¹ and d²n/dλ² in µm⁻² (n² taken without clamp).
double IndexFirstDerivative(const GlassRecord& glass, const SpectralLine& line);
double IndexSecondDerivative(const GlassRecord& glass, const SpectralLine& line);

// (n Mid - 1)/(n Short - n Long) at the analysis wavelengths; 1 when the denominator is 0.
double AbbeNumberAtAnalysis(const GlassRecord& glass);

// (n(lineA) - n(lineB))/(n(lineShort) - n(lineLong)); 1 when the denominator is 0.
double RelativePartialDispersion(const GlassRecord& glass, const SpectralLine& lineA,
                                 const SpectralLine& lineB, const SpectralLine& lineShort,
                                 const SpectralLine& lineLong);

// Focal length at the line of the thin doublet made of the second glass (TheCatalogueState().otherGlass)
// and the main window's current row, relative to its focal length at Mid; the split of the
// power TheCatalogueState().doubletPower follows TheCatalogueState().doubletV (0 for an achromat). Two glasses
// with equal Abbe numbers at the analysis wavelengths give 0.9 at every line.
float DoubletRelativeFocalLength(const SpectralLine& line);

}  // namespace orv
