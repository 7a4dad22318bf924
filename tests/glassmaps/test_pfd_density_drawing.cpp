// The drawing of the P(F,d):V and n:density maps on an image canvas: minor grid lines only when
// wide enough, the frame and the normal line on P(F,d):V only, points strictly inside the view,
// glasses outside their data hollow and blue.
#include <gtest/gtest.h>

#include <QColor>

#include "glassmaps/GraphNdDensityPlot.h"
#include "glassmaps/GraphPFdNdDensityDraw.h"
#include "glassmaps/GraphPFdVdPlot.h"
#include "tests/glassmaps/GlassMapsPFdFixture.h"

namespace orv::test {
namespace {

constexpr ColourValue kRed = 0x0000FF;

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};
constexpr Pixel kWhite{255, 255, 255};
constexpr Pixel kLightGrey{200, 200, 200};
constexpr Pixel kBlue{0, 0, 255};
constexpr Pixel kBlack{0, 0, 0};

class GlassMapsPFdDrawing : public GlassMapsPFdTest {
protected:
    // The colour at a plot point of the last drawing.
    Pixel At(double x, double y) {
        canvas->EndPainting();
        const QColor c(canvas->Image().pixel(static_cast<int>(canvas->ToPixelX(x)), static_cast<int>(canvas->ToPixelY(y))));
        return {c.red(), c.green(), c.blue()};
    }
    // Whether a pixel within one pixel of the point has the colour.
    bool Near(double x, double y, Pixel colour) {
        canvas->EndPainting();
        const int px = static_cast<int>(canvas->ToPixelX(x));
        const int py = static_cast<int>(canvas->ToPixelY(y));
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c(canvas->Image().pixel(px + dx, py + dy));
                if (Pixel{c.red(), c.green(), c.blue()} == colour) return true;
            }
        }
        return false;
    }
    std::int64_t Draw(const GlassMapTable& map, const MapPointSet& points, const MapDrawing& drawing, QSize size) {
        canvas = std::make_unique<ImageCanvas>(size);
        return DrawGlassMap(*canvas, map, points, drawing);
    }
    static MapDrawing PFdDrawing(ScaleSet view) {
        MapDrawing d;
        d.View = view;
        d.Steps = {5.0f, 1.0f, 0.01f, 0.002f};
        d.Frame = true;
        return d;
    }
    std::unique_ptr<ImageCanvas> canvas;
};

TEST_F(GlassMapsPFdDrawing, MinorLinesOnlyWhenSixPixelsAcrossAndFiveDown) {
    const MapDrawing d = PFdDrawing(View(95, 20, 0.77f, 0.63f));
    // 1000 px for 75 V: a minor step of 1 is 13 px; 800 px for 0.14: 0.002 is 11 px.
    Draw(PFdVdMap(), PointsAt({}), d, QSize(1000, 800));
    EXPECT_EQ(At(59.0, 0.705), kLightGrey);
    EXPECT_EQ(At(57.5, 0.704), kLightGrey);
    EXPECT_EQ(At(57.5, 0.705), kWhite);
    // At the design size (305 x 249 px) a minor step is 4 px across: no minor line in either axis.
    Draw(PFdVdMap(), PointsAt({}), d, QSize(305, 249));
    EXPECT_EQ(At(59.0, 0.705), kWhite);
    EXPECT_EQ(At(57.5, 0.704), kWhite);

    // n:density: 0.2 across is 12 px at 305 px, but 0.01 down only 3.6 px at 249 px.
    MapDrawing nd;
    nd.View = View(2, 7, 2.1f, 1.4f);
    nd.Steps = NdDensityLoadSteps();
    Draw(NdDensityMap(), PointsAt({}), nd, QSize(305, 249));
    EXPECT_EQ(At(3.4, 1.625), kWhite);
    Draw(NdDensityMap(), PointsAt({}), nd, QSize(305, 400));  // 0.01 is 5.7 px down
    EXPECT_EQ(At(3.4, 1.625), kLightGrey);
}

TEST_F(GlassMapsPFdDrawing, FrameAndNormalLineOnPFdOnly) {
    GlassRecord k7, f2;
    k7.VAnalysis = 60.0f;
    k7.P2 = 0.7;
    f2.VAnalysis = 40.0f;
    f2.P2 = 0.6;
    MapDrawing d = PFdDrawing(View(94.3f, 20.3f, 0.7693f, 0.6307f));  // edges off the grid lines
    d.Normal = PFdVdNormalLine(k7, f2);
    Draw(PFdVdMap(), PointsAt({}), d, QSize(1000, 800));
    EXPECT_EQ(At(94.3, 0.705), kBlack);       // frame on the left edge
    EXPECT_EQ(At(57.5, 0.6875), kLightGrey);  // on the line P = 0.4 + 0.005 V, off the grid
    EXPECT_EQ(At(57.5, 0.6895), kWhite);

    f2.VAnalysis = 60.0f;  // equal Abbe numbers: no line
    d.Normal = PFdVdNormalLine(k7, f2);
    Draw(PFdVdMap(), PointsAt({}), d, QSize(1000, 800));
    EXPECT_EQ(At(57.5, 0.6875), kWhite);

    MapDrawing nd;
    nd.View = View(2.1f, 6.9f, 2.09f, 1.41f);
    nd.Steps = NdDensityLoadSteps();
    Draw(NdDensityMap(), PointsAt({}), nd, QSize(1000, 800));
    EXPECT_EQ(At(2.1, 1.625), kWhite);  // no frame
}

TEST_F(GlassMapsPFdDrawing, PointsStrictlyInsideTheViewLargeSpotsHollowOutsideTheirData) {
    MapPointSet points = PointsAt({{57.5f, 0.705f}, {52.5f, 0.695f}, {20.0f, 0.70f}, {60.0f, 0.77f}});
    points.Colour = {kRed, kOutsideDataColour, kRed, kRed};
    points.InsideData = {1, 0, 1, 1};
    MapDrawing d = PFdDrawing(View(95, 20, 0.77f, 0.63f));
    EXPECT_EQ(Draw(PFdVdMap(), points, d, QSize(1000, 800)), 2);  // the two on a limit are left out
    EXPECT_EQ(At(57.5, 0.705), (Pixel{255, 0, 0}));

    d.LargeSpots = true;  // half-sizes 0.3 V and 0.0007 (4 px each way)
    Draw(PFdVdMap(), points, d, QSize(1000, 800));
    EXPECT_EQ(At(57.5 + 0.2, 0.705 + 0.0005), (Pixel{255, 0, 0}));  // filled
    EXPECT_EQ(At(52.5, 0.695), kWhite);                               // hollow inside
    EXPECT_TRUE(Near(52.5 + 0.3, 0.695, kBlue));                      // blue outline
    EXPECT_FALSE(Near(52.5, 0.695, kBlue));
}

}  // namespace
}  // namespace orv::test
