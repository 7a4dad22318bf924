/*
 * Shared drawing routines that paint onto a Canvas in its current user scale, which ApplyPlotScale
 * sets from a ScaleSet. The grid routine plans its major lines through the grid helpers. It adds
 * minor lines only after EnoughPixelsX and EnoughPixelsY find the fifth steps wide enough on
 * screen. The wavelength, glass-family and cross-marker routines draw under PersistentDrawing, so
 * the strokes stay in the persistent image and AutoRedraw is restored on return, even when an
 * exception leaves the routine. The wavelengths and the standard-line flags are read from the
 * catalogue state at each call.
 */
#include "views/plot/PlotMarks.h"

#include <cmath>
#include <exception>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Conversions.h"
#include "views/plot/AxisLabels.h"

namespace orv {

namespace {

constexpr ColourValue kDarkGrey = 0x404040;   // RGB(64, 64, 64)
constexpr ColourValue kLightGrey = 0xC8C8C8;  // RGB(200, 200, 200)
constexpr ColourValue kLightRed = 0x0000FF;

// Draws into the canvas's persistent image for its lifetime, then puts its mode back (a picture
// box's AutoRedraw; other canvases keep every drawing anyway).
class PersistentDrawing {
public:
    // The old mode is read before it is switched on, so the destructor puts back exactly what the
    // caller had.
    explicit PersistentDrawing(Canvas& canvas) : m_canvas(canvas), m_was(canvas.AutoRedraw()) {
        m_canvas.SetAutoRedraw(true);
    }
    ~PersistentDrawing() { m_canvas.SetAutoRedraw(m_was); }
    PersistentDrawing(const PersistentDrawing&) = delete;
    PersistentDrawing& operator=(const PersistentDrawing&) = delete;

private:
    Canvas& m_canvas;
    bool m_was;
};

// Rounds the distance's share of the scale span, times the inner pixel count, to whole pixels.
// fabs makes a reversed scale with a negative width or height count the same. A zero span gives 0,
// so the Enough tests fail instead of dividing by zero. Example: a distance of 1 on a scale 100
// wide over 600 pixels gives 6, just enough across.
int PixelsOf(double distance, double scaleSize, int pixels) {
    if (scaleSize == 0.0) return 0;
    return CLng(std::fabs(distance / scaleSize) * pixels);
}

}  // namespace

void ApplyPlotScale(Canvas& picture, const ScaleSet& scale) {
    picture.Scale(scale.Left, scale.Top, scale.Right, scale.Bottom);
}

bool EnoughPixelsX(const Canvas& picture, float distance) {
    return PixelsOf(distance, picture.ScaleWidth(), picture.InnerWidthPixels()) >= 6;
}

bool EnoughPixelsY(const Canvas& picture, float distance) {
    return PixelsOf(distance, picture.ScaleHeight(), picture.InnerHeightPixels()) >= 5;
}

std::int64_t DrawPlotGridLines(Canvas& picture, const ScaleSet& view, float majorX, float majorY, bool darkMajor) {
    const GridSteps steps = GridStepsOf(majorX, majorY);
    // Minor lines need both fifth steps to pass: if either axis is too crowded, neither axis gets
    // them.
    const bool dense = EnoughPixelsX(picture, steps.MinorX) && EnoughPixelsY(picture, steps.MinorY);
    const ColourValue majorColour = darkMajor ? kDarkGrey : kLightGrey;
    picture.SetDrawWidth(1);
    std::int64_t drawn = 0;

    const GridLinePlan rows = PlanGridLines(view.Bottom, view.Top, majorY, picture.InnerHeightPixels());
    // A stride above 1 means the plan is thinning the major lines, so minor lines are left out on
    // this axis.
    const bool rowMinors = dense && rows.Stride == 1;
    for (std::int64_t k = rows.First; k <= rows.Last; k += rows.Stride) {
        const double y = rows.At(k);
        picture.Line(view.Left, y, view.Right, y, majorColour);
        ++drawn;
        if (!rowMinors) continue;
        for (int j = 1; j < 5; ++j) {
            // The four minor lines lie at fifths between index k and k+1, in multiples of the
            // plan's step.
            const double v = (static_cast<double>(k) + j / 5.0) * rows.Step;
            picture.Line(view.Left, v, view.Right, v, kLightGrey);
            ++drawn;
        }
    }

    const GridLinePlan cols = PlanGridLines(view.Left, view.Right, majorX, picture.InnerWidthPixels());
    const bool colMinors = dense && cols.Stride == 1;
    // Columns run from the last index down. At each index the four minor lines between k-1 and k
    // are drawn first, so the major line at k is drawn over them.
    for (std::int64_t k = cols.Last; k >= cols.First; k -= cols.Stride) {
        const double x = cols.At(k);
        if (colMinors) {
            for (int j = 4; j >= 1; --j) {
                const double v = (static_cast<double>(k) - j / 5.0) * cols.Step;
                picture.Line(v, view.Top, v, view.Bottom, kLightGrey);
                ++drawn;
            }
        }
        picture.Line(x, view.Top, x, view.Bottom, majorColour);
        ++drawn;
    }
    return drawn;
}

void DrawPrincipalWaveLines(Canvas& picture, WavelengthAxis axis) {
    PersistentDrawing persistent(picture);
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    const float waves[5] = {static_cast<float>(a.VLong.Wave), static_cast<float>(a.Long.Wave),
                            static_cast<float>(a.Mid.Wave), static_cast<float>(a.Short.Wave),
                            static_cast<float>(a.VShort.Wave)};
    static constexpr ColourValue kColours[5] = {0x88, 0xFF, 0xFF00, 0xFF0000, 0xFFFF00};
    const double left = picture.ScaleLeft(), top = picture.ScaleTop();
    const double width = picture.ScaleWidth(), height = picture.ScaleHeight();
    picture.SetDrawStyle(drawstyle::Dot);
    for (int i = 0; i < 5; ++i) {
        const double w = waves[i];
        if (axis == WavelengthAxis::Horizontal) {
            // Only a wavelength strictly inside the horizontal span is drawn; the test takes Left
            // as the smaller edge.
            if (left < w && w < left + width) picture.Line(w, top, w, top + height, kColours[i]);
        } else {
            // Here the scale height is expected to be negative, with Top above Bottom, so Top plus
            // height is the lower edge.
            if (top + height < w && w < top) picture.Line(left, w, left + width, w, kColours[i]);
        }
    }
    // The dot style would otherwise carry over to later drawing on this canvas.
    picture.SetDrawStyle(drawstyle::Solid);
}

void DrawGlassFamilyLines(Canvas& picture, const GlassFamilyPointTable& points) {
    const StandardLineFlags& f = TheCatalogueState().lineFlags;
    // Without both flags nothing is drawn, and AutoRedraw is left untouched because the guard
    // below is never made.
    if (!(f.IsNd && f.IsVd)) return;
    PersistentDrawing persistent(picture);
    picture.SetForeColor(kLightRed);
    picture.SetDrawWidth(1);
    // Each point i is joined to point i+1, so the loop stops one short of Upper to keep i+1 inside
    // the table.
    for (int i = 1; i < GlassFamilyPointTable::Upper(); ++i) {
        try {
            const GlassFamilyPoint& p = points[i];
            // An end-of-run point closes a boundary line: no segment leads from it to the next
            // point, which starts a new run.
            if (p.EndOfRun) continue;
            const GlassFamilyPoint& q = points[i + 1];
            picture.Line(p.V, p.n, q.V, q.n);
        } catch (const std::exception&) {
            // A point that cannot be drawn is left out; the next one is drawn.
        }
    }
}

void PaintCrossMarker(Canvas& picture, short red, short green, short blue) {
    PersistentDrawing persistent(picture);
    picture.SetDrawWidth(3);
    // Pixel scale mode makes the coordinates below pixel counts, whatever user scale the marker
    // canvas had.
    picture.SetScaleMode(scalemode::Pixels);
    // A picture box clears to its new back colour by itself; other canvases are cleared here.
    picture.SetBackColor(0xFFFFFF);
    picture.Cls();
    picture.SetForeColor(Rgb(red, green, blue));
    const double w = picture.InnerWidthPixels();
    const double h = picture.InnerHeightPixels();
    // The lines sit one pixel above and to the left of the exact middle.
    picture.Line(0, h / 2 - 1, w, h / 2 - 1);
    picture.Line(w / 2 - 1, 0, w / 2 - 1, h);
}

}  // namespace orv
