#pragma once
// The property tables' menu windows: the per-glass tables and the dispersion constants
// (registry views), the selection tables, the calculator and the melt predictor.
#include "views/registry/MenuWindows.h"

namespace orv {

// Their places: the indexes of their items in the Tables menu.
namespace tableitem {
constexpr int RefractiveIndices = 0, IndicesWaveband = 1, DispersionConstants = 2, PartialDispersion = 4,
              Transmittance = 6, TemperatureCoefficients = 8, OtherProperties = 10, Selection = 14,
              IndexDataSelection = 16, Calculator = 18, MeltPredictor = 26;
}  // namespace tableitem

MenuWindowTable TablesMenuWindows();

}  // namespace orv
