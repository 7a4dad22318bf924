#pragma once
// Drawing helpers every plot shares, on a Canvas: the plot scale, the pixel test for fine grid
// lines, the grid itself, the dotted lines at the analysis wavelengths, the glass-family boundary
// lines and the cross marker of the current and second glass.
#include <cstdint>

#include "platform/draw/Canvas.h"
#include "views/plot/GlassFamilyPoints.h"
#include "views/plot/PlotScales.h"

namespace orv {

// Sets the canvas's user scale so that (Left, Top) is the top-left corner of its drawing area and
// (Right, Bottom) the bottom-right corner.
void ApplyPlotScale(Canvas& picture, const ScaleSet& scale);

// Whether a distance in the canvas's user units spans at least 6 pixels across (x) or 5 pixels
// down (y), rounded to whole pixels. The user scale is left as it is.
bool EnoughPixelsX(const Canvas& picture, float distance);
bool EnoughPixelsY(const Canvas& picture, float distance);

// The grid of a plot's view: major lines every majorX / majorY, dark grey (darkMajor) or light
// grey, and, when the fifth steps pass EnoughPixelsX and EnoughPixelsY, light grey minor lines at
// every fifth step between them. Horizontal lines first, bottom up; vertical lines right to left,
// each major line over its minor lines. Lines are counted from the rounded ends by an integer
// index; major lines closer than 2 pixels to the last one drawn are skipped, so that any step
// draws in bounded time. The frame is the caller's. Returns the number of lines drawn.
std::int64_t DrawPlotGridLines(Canvas& picture, const ScaleSet& view, float majorX, float majorY, bool darkMajor = true);

// Which axis of the plot carries the wavelength: across on the wavelength graphs, up on the
// doublet's focal-length graph.
enum class WavelengthAxis { Horizontal, Vertical };

// Dotted lines in the colours of the five analysis wavelengths where each lies strictly inside
// the plot (never on its edges).
void DrawPrincipalWaveLines(Canvas& picture, WavelengthAxis axis);

// The glass-family boundary lines in light red, in the canvas's scale (x the Abbe number, y the
// index), only while the analysis wavelengths give catalogue nd and Vd. Drawing failures are
// skipped point by point.
void DrawGlassFamilyLines(Canvas& picture, const GlassFamilyPointTable& points);

// Paints the cross marker picture: white, a horizontal and a vertical line 3 pixels wide through
// its middle in the given colour (each part 0..255).
void PaintCrossMarker(Canvas& picture, short red, short green, short blue);

}  // namespace orv
