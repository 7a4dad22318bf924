#pragma once
// The melt model: the index of one production batch (a melt) of the current glass at any
// wavelength, predicted from two measured indices on the assumption that the melt lies on the line
// in the P:V plane that passes through the catalogue glass parallel to the normal line through the
// reference glasses K7 and F2. The model evaluates the four dispersion formulas with its own
// evaluators, by wavelength in nm.
//
// Failures follow the pending-error convention (the shell port): while an error is pending every
// operation returns 0 at once and changes nothing; a run-time error inside an evaluator, and a zero
// divisor of the melt line (equal indices at the two melt wavelengths, equal V of the reference
// glasses, 1 + m = 0, a melt V of 0), is recorded and gives 0, never an infinity or NaN. The
// warnings an evaluation shows are shown once per computation (MeltMessageScope).
#include <cstdint>
#include <string>

#include "catalogue/GlassRecord.h"
#include "catalogue/OneBased.h"

namespace orv {

// One melt as the melt predictor defines it.
struct MeltData {
    std::int16_t Mode = 0;        // 0: two melt indices ("n1, n2"); 1: melt n and V ("n, V")
    OneBased<float, 2> Wave;      // nm, the wavelengths of Index(1) and Index(2)
    OneBased<float, 2> Index;     // melt indices at Wave(1) and Wave(2)
    float MeltN = 0.0f;           // melt index at the Mid analysis wavelength
    float MeltV = 0.0f;           // melt Abbe number at the analysis wavelengths
};

// One row of the prediction table.
struct MeltResultRow {
    float Wave = 0.0f;            // nm
    float CatalogueIndex = 0.0f;
    float MeltIndex = 0.0f;
    float Difference = 0.0f;      // melt minus catalogue
    bool Predicted = false;       // false: no melt index there; MeltIndex and Difference are 0
};
using MeltResults = OneBased<MeltResultRow, 40>;

// What the grid and the printout show for the melt index and the difference of a row that was not
// predicted.
inline constexpr const char* kNoMeltValue = "---";

// While one is open, each distinct warning of the melt model is shown once; nested scopes join
// the outermost. Every operation below opens one; a window opens one around a whole table.
class MeltMessageScope {
public:
    MeltMessageScope();
    ~MeltMessageScope();
    MeltMessageScope(const MeltMessageScope&) = delete;
    MeltMessageScope& operator=(const MeltMessageScope&) = delete;
};

// Shows a message of the melt model and of the computations built on it through the shell port
// (warning: with the warning icon), once per text while a scope is open.
void ShowMeltMessage(const std::string& text, bool warning);

// The evaluators of "Sel", "Sch", "Scx" and "Cau" (nm as given; "Sch" and "Scx" round the
// wavelength in µm to single first). n² below 1 ("Cau": not above 0) shows the extrapolation
// warning and gives 1.
float CalcSellmeierIndex(const GlassRecord& glass, float nm);
float CalcSchottIndex(const GlassRecord& glass, float nm);
float CalcSchottExtIndex(const GlassRecord& glass, float nm);
float CalcCauchyIndex(const GlassRecord& glass, float nm);

// The evaluator that the glass's PolyType names exactly; another code shows "not yet
// implemented" followed by the code and gives 0.
float CalcIndexAtWav(const GlassRecord& glass, float nm);

// The melt's predicted index at nm from Wave and Index of the melt (K7, F2 and the glass each
// evaluated at Wave(1), Wave(2) and nm). 0 after a failure.
float MeltIndexAtWavelength(const GlassRecord& glass, const MeltData& melt, float nm);

// Index(1) and Index(2) of a melt given by MeltN and MeltV, at the Short and Long analysis
// wavelengths (Mid the third); nothing else is written, and nothing at all after a failure.
void MeltIndicesFromNV(const GlassRecord& glass, MeltData& melt);

}  // namespace orv
