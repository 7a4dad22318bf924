#pragma once
// What the index and transmittance calculator shows for the current glass at one wavelength and
// one thickness: the index and its two derivatives, the reflection loss of the plate's two
// surfaces, and the plate's internal and total transmittance. Texts only; the window writes them.
#include <array>
#include <optional>
#include <string>

namespace orv {

// The texts of the result labels. A field left empty (nullopt) keeps what its label shows.
struct CalculatorTexts {
    std::array<std::optional<std::string>, 3> index;  // n, dn/dλ, d²n/dλ²
    std::optional<std::string> refLoss;
    std::optional<std::string> frameCaption;          // the results frame
    std::optional<std::string> intTrans;
    std::optional<std::string> totTrans;
};

// The results at nm for a plate of mm millimetres, from the current row's formula, the cached
// record of the current glass and the current glass's transmission curve. Never fails: on a
// run-time error the index, derivative and transmittance texts are blank and the reflection loss
// and frame caption keep what had been reached.
CalculatorTexts CalculatorCompute(float nm, float mm);

// The transmission factor of the two surfaces of a plate of index n, multiple reflections
// included and no absorption: 2n / (n² + 1).
double SurfaceTransmission(double n);

}  // namespace orv
