#pragma once
// How the plot quantities' values are written for the user.
#include <string>

namespace orv {

// The number format of a PlotParam quantity: "0.000" for 0 to 2, "0.00" for 3 and 4, "0.0000"
// for 5 to 8, "0.0" for 9 to 11 and 16 to 20, "0" for 12 to 15 and any other number.
std::string ParamNumberFormat(short quantity);

}  // namespace orv
