#pragma once
// The five wavelength graphs, registry views.
#include "views/registry/MenuWindows.h"

namespace orv {

// Their places: the indexes of their items in the Graphs menu.
namespace graphitem {
constexpr int RefractiveIndex = 0, FirstDerivative = 2, SecondDerivative = 4, InternalTransmittance = 6,
              TotalTransmission = 8;
}  // namespace graphitem

MenuWindowTable WaveGraphsMenuWindows();

}  // namespace orv
