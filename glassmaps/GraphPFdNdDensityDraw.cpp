/*
 * Draws a whole map from a prepared MapPointSet: scale and clear, optional frame, grid, optional
 * normal line, then each point inside the view as a dot or a large spot, with its name. The pen
 * width, font and fore colour it changes are reset at the end.
 */
#include "glassmaps/GraphPFdNdDensityDraw.h"

#include <cmath>

#include "views/GlassNameFont.h"
#include "views/PlotMarks.h"

namespace orv {

namespace {

constexpr ColourValue kLightGrey = 0xC8C8C8;  // RGB(200, 200, 200), the colour the grid leaves
constexpr ColourValue kBlack = 0x000000;

}  // namespace

SpotSize LargeSpotSize(const ScaleSet& view, int pictureWidth, int pictureHeight) {
    SpotSize s;
    s.W = 0.004 * std::fabs(static_cast<double>(view.Left) - view.Right);
    // A picture of zero height falls back to an aspect of 1 instead of dividing by zero.
    const double aspect = pictureHeight > 0 ? static_cast<double>(pictureWidth) / pictureHeight : 1.0;
    s.H = 0.004 * (static_cast<double>(view.Top) - view.Bottom) * aspect;
    return s;
}

std::int64_t DrawGlassMap(Canvas& picture, const GlassMapTable& map, const MapPointSet& points,
                          const MapDrawing& drawing) {
    const ScaleSet& view = drawing.View;
    ApplyPlotScale(picture, view);
    // The scale is set before clearing, so all later coordinates are plot units.
    picture.Cls();

    if (drawing.Frame) {
        picture.Line(view.Left, view.Top, view.Right, view.Bottom, std::nullopt, Box::Outline);
        picture.SetDrawWidth(1);
    }
    DrawPlotGridLines(picture, view, drawing.Steps.MajorX, drawing.Steps.MajorY, true);
    if (drawing.Normal) {
        picture.SetDrawWidth(2);
        // The normal line spans the full width of the view, drawn wider than the grid.
        picture.Line(view.Left, drawing.Normal->At(view.Left), view.Right, drawing.Normal->At(view.Right), kLightGrey);
        picture.SetDrawWidth(1);
    }

    const SpotSize spot = LargeSpotSize(view, picture.InnerWidthPixels(), picture.InnerHeightPixels());
    // Spots are outlined at width 1; single dots use width 2 to stay visible.
    picture.SetDrawWidth(drawing.LargeSpots ? 1 : 2);
    FontSpec saved;
    const bool withNames = drawing.Names && drawing.NameTexts != nullptr;
    if (withNames) {
        GetPictureFont(picture, saved);
        SetPictureFont(picture, drawing.NameFont);
    }
    // The text offset points to the screen's right in both x directions.
    const double textDx = map.XIncreasing ? spot.W : -spot.W;
    std::int64_t drawn = 0;
    const int n = points.Count();
    for (int k = 0; k < n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const float x = points.X[i];
        const float y = points.Y[i];
        if (!InsideView(map, view, x, y)) continue;
        const ColourValue colour = points.Colour[i];
        if (drawing.LargeSpots) {
            picture.Line(x - spot.W, y - spot.H, x + spot.W, y + spot.H, colour,
                         points.InsideData[i] ? Box::Filled : Box::Outline);
            picture.PSet(x + textDx, y - spot.H, colour);  // the text position
        } else {
            picture.PSet(x, y, colour);
        }
        // A position beyond the name list is drawn without a name.
        if (withNames && i < drawing.NameTexts->size()) {
            picture.SetForeColor(drawing.NameFont.Colour);
            picture.Print((*drawing.NameTexts)[i], false);
        }
        // Only glasses inside the view are counted.
        ++drawn;
    }
    if (withNames) SetPictureFont(picture, saved);
    picture.SetDrawWidth(1);
    picture.SetForeColor(kBlack);
    return drawn;
}

}  // namespace orv
