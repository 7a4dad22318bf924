#pragma once
// What start-up and the glass tip call of the plot colour scheme (views/), which is not built yet.
// Until it is, shell/standins/PlotFrameworkStandIn and shell/standins/PlotColourSchemeStandIn
// implement these. The plot tables' loaders are in views/PlotScales.h, views/ParamCatalogue.h and
// views/GlassFamilyPoints.h.
namespace orv {

// Reads the plot colour scheme.
void LoadPlotColours();

// Scheme types: how glass points are coloured.
namespace scheme {
inline constexpr short ByStatus = 0;
inline constexpr short ByMaker = 1;
inline constexpr short ByParameter = 2;
}  // namespace scheme

// The quantity that colours the points of a scheme by a parameter, and how it is taken.
struct PlotColourQuantity {
    short Quantity = 0;      // PlotParam number, 0 to 20
    short TransField = 1;    // absorption column 1 to 12 for the transmittances
    float Thickness = 10.0f; // mm
    short Relative = 0;      // -1: relative value
};

struct PlotColourScheme {
    short SchemeType = scheme::ByStatus;
    PlotColourQuantity Range;
};

// A copy of the current scheme.
PlotColourScheme GetPlotColourScheme();

}  // namespace orv
