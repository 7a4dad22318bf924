#pragma once
// The custom plot's numbers for every glass of the selection: its place on the two axes (through
// the parameter catalogue's evaluator), whether each value is defined, whether the glass lies
// outside its dispersion data, its identifier, colour and trimmed name. Built once per selection,
// axis, wavelength, colour or option change, so that a redraw, a pick or a marker move runs over
// plain arrays.
#include <cstdint>
#include <vector>

#include <QString>

#include "platform/draw/ColourValue.h"
#include "views/plot/ParamCatalogue.h"

namespace orv {

struct CustomPlotData {
    std::vector<float> xs, ys;                     // index i: cache position i + 1
    std::vector<std::uint8_t> xDefined, yDefined;  // 1 where the evaluator says the value is defined
    std::vector<std::uint8_t> extrapolated;        // 1 where n or V lies outside the glass's data
    std::vector<std::int32_t> ids;
    std::vector<ColourValue> colours;  // under the colour scheme at build time
    std::vector<QString> names;        // GlassName without leading and trailing blanks

    int Count() const { return static_cast<int>(ids.size()); }
    // Rebuilds from the glass cache for the two axes. Quantities 0 to 9 are evaluated on records
    // holding the columns they read and the derived values; the others on whole records.
    void Build(const PlotAxisSpec& xAxis, const PlotAxisSpec& yAxis);
    void Clear();
};

// Whether a quantity reads only the catalogue columns that are read a column at a time (indices,
// dispersions, partial dispersions, density) and the derived values.
bool ReadsColumnsOnly(int quantity);

}  // namespace orv
