#pragma once
// What start-up and the glass tip call of the plot colour scheme: its loader and the current
// scheme (views/PlotColours.h).
#include "views/PlotColours.h"
