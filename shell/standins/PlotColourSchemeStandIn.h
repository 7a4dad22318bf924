#pragma once
// Stand-in for the plot colour scheme (views/), as far as the glass tip text asks for it, until
// the colour scheme is built: GetPlotColourScheme (views/PlotServices.h) gives the default
// scheme, points coloured by status; no other scheme can be chosen yet.
#include "views/PlotServices.h"
