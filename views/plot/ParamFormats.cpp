/*
 * Maps a PlotParam quantity number to its display format by fixed number ranges, with "0" for
 * every other number.
 */
#include "views/plot/ParamFormats.h"

namespace orv {

std::string ParamNumberFormat(short quantity) {
    if (quantity >= 0 && quantity <= 2) return "0.000";
    if (quantity == 3 || quantity == 4) return "0.00";
    if (quantity >= 5 && quantity <= 8) return "0.0000";
    if ((quantity >= 9 && quantity <= 11) || (quantity >= 16 && quantity <= 20)) return "0.0";
    return "0";
}

}  // namespace orv
