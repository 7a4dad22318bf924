// Drawing helpers on an off-screen canvas: the plot scale, the pixel test, the grid, the
// analysis-wavelength lines, the glass-family lines and the cross marker.
#include <gtest/gtest.h>

#include "ViewsFixture.h"
#include "platform/draw/Canvas.h"
#include "views/plot/PlotMarks.h"

namespace orv::test {
namespace {

// Adds a pixel counter to the views fixture; each test draws on a fresh ImageCanvas and reads its
// pixels back.
class PlotMarksTest : public ViewsTest {
protected:
    // Pixels of one colour in the canvas's image.
    static int CountColour(ImageCanvas& canvas, ColourValue colour) {
        // Painting is ended before the image is read, so the count sees everything drawn so far.
        canvas.EndPainting();
        const QImage& image = canvas.Image();
        // Pixels are compared as whole QRgb values, so only an exact match of the colour counts.
        const QRgb wanted = ToQColor(colour).rgb();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == wanted) ++n;
        return n;
    }
};

// The view runs 95 to 20 across 200 pixels and 2.1 to 1.4 down 100, so the middle value 57.5 lands
// at pixel 100.
TEST_F(PlotMarksTest, PlotScaleMapsTheCornersOfTheDrawingArea) {
    ImageCanvas canvas(QSize(200, 100));
    ApplyPlotScale(canvas, View(95, 20, 2.1f, 1.4f));
    EXPECT_NEAR(canvas.ToPixelX(95), 0.0, 1e-6);
    EXPECT_NEAR(canvas.ToPixelX(20), 200.0, 1e-6);
    EXPECT_NEAR(canvas.ToPixelX(57.5), 100.0, 1e-4);
    EXPECT_NEAR(canvas.ToPixelY(2.1f), 0.0, 1e-4);
    EXPECT_NEAR(canvas.ToPixelY(1.4f), 100.0, 1e-4);
}

// The view runs 100 to 0 over 100 pixels, so one unit is one pixel; across needs six pixels and
// down five, and 5.6 passes after rounding.
TEST_F(PlotMarksTest, EnoughPixelsAtSixAcrossAndFiveDown) {
    ImageCanvas canvas(QSize(100, 100));
    ApplyPlotScale(canvas, View(100, 0, 100, 0));
    EXPECT_TRUE(EnoughPixelsX(canvas, 6.0f));
    EXPECT_FALSE(EnoughPixelsX(canvas, 5.0f));
    EXPECT_TRUE(EnoughPixelsX(canvas, 5.6f));  // rounds to 6
    EXPECT_TRUE(EnoughPixelsY(canvas, 5.0f));
    EXPECT_FALSE(EnoughPixelsY(canvas, 4.0f));
    // Scaling sets a user scale whose width is right minus left and whose height is bottom minus
    // top: 0 - 100 = -100.
    EXPECT_EQ(canvas.ScaleMode(), scalemode::User);
    EXPECT_EQ(canvas.ScaleLeft(), 100.0);
    EXPECT_EQ(canvas.ScaleWidth(), -100.0);
    EXPECT_EQ(canvas.ScaleHeight(), -100.0);
}

TEST_F(PlotMarksTest, GridDrawsMajorAndMinorLinesAndStaysBoundedForTinySteps) {
    ImageCanvas canvas(QSize(600, 400));
    const ScaleSet view = View(95, 20, 2.1f, 1.4f);
    ApplyPlotScale(canvas, view);
    // The view spans 75 across and 0.7 down, so steps of 5 and 0.05 give 15 and 14 intervals.
    const std::int64_t normal = DrawPlotGridLines(canvas, view, 5.0f, 0.05f);
    // 15 or 16 major rows and cols with four minor lines each, a few just outside the view.
    EXPECT_GE(normal, 5 * (15 + 15));
    EXPECT_LE(normal, 5 * (17 + 17));
    EXPECT_GT(CountColour(canvas, 0x404040), 400);
    EXPECT_GT(CountColour(canvas, 0xC8C8C8), 400 * 8);

    ImageCanvas fine(QSize(600, 400));
    ApplyPlotScale(fine, view);
    // A 0.0001 step would mean 750,000 vertical lines over 75 units; the count must instead stay
    // near one line per two pixels of the 600-pixel width.
    const std::int64_t tiny = DrawPlotGridLines(fine, view, 0.0001f, 0.05f);
    EXPECT_LE(tiny, 600 / 2 + 2 + 17);
}

TEST_F(PlotMarksTest, PrincipalWavelengthLinesInsideThePlotOnly) {
    const ColourValue vLong = 0x88, mid = 0xFF00;
    ImageCanvas graph(QSize(400, 200));
    // Wavelength runs 150 to 2500 across, so both the very long and the mid lines fall inside.
    graph.Scale(150, 2.1, 2500, 1.4);
    DrawPrincipalWaveLines(graph, WavelengthAxis::Horizontal);
    EXPECT_GT(CountColour(graph, vLong), 0);
    EXPECT_GT(CountColour(graph, mid), 0);
    EXPECT_EQ(graph.DrawStyle(), drawstyle::Solid);

    // The very long wavelength exactly on the right edge is not drawn.
    ImageCanvas edge(QSize(400, 200));
    edge.Scale(150, 2.1, static_cast<float>(TheCatalogueState().analysis.VLong.Wave), 1.4);
    DrawPrincipalWaveLines(edge, WavelengthAxis::Horizontal);
    EXPECT_EQ(CountColour(edge, vLong), 0);
    EXPECT_GT(CountColour(edge, mid), 0);

    // The doublet graph carries the wavelength upright.
    ImageCanvas doublet(QSize(200, 400));
    // Here wavelength runs down the y axis, 1060 at the top to 150 at the bottom, so only the
    // Vertical axis finds the very long line in range.
    doublet.Scale(0.99, 1060, 1.01, 150);
    DrawPrincipalWaveLines(doublet, WavelengthAxis::Vertical);
    EXPECT_GT(CountColour(doublet, vLong), 0);
    ImageCanvas wrongWay(QSize(200, 400));
    wrongWay.Scale(0.99, 1060, 1.01, 150);
    // Read as horizontal, the wavelengths are checked against the 0.99 to 1.01 x range, and the
    // very long one is not inside it.
    DrawPrincipalWaveLines(wrongWay, WavelengthAxis::Horizontal);
    EXPECT_EQ(CountColour(wrongWay, vLong), 0);
}

TEST_F(PlotMarksTest, GlassFamilyLinesOnlyAtTheStandardLines) {
    const GlassFamilyPointTable& points = GlassFamilyPoints();
    EXPECT_EQ(points[1], (GlassFamilyPoint{18, 1.995f, false}));
    EXPECT_EQ(points[7], (GlassFamilyPoint{90, 1.49f, true}));
    EXPECT_EQ(points[24], (GlassFamilyPoint{33.7f, 1.65f, true}));
    EXPECT_EQ(points[41], (GlassFamilyPoint{35, 1.655f, true}));
    int runs = 0;
    for (const GlassFamilyPoint& p : points) runs += p.EndOfRun ? 1 : 0;
    // The table holds thirteen runs of points.
    EXPECT_EQ(runs, 13);

    // Each call builds a new canvas, so a count reflects only the analysis-wavelength state at
    // that moment.
    auto draw = [&] {
        ImageCanvas canvas(QSize(600, 400));
        ApplyPlotScale(canvas, View(95, 20, 2.1f, 1.4f));
        DrawGlassFamilyLines(canvas, points);
        return CountColour(canvas, 0xFF);
    };
    EXPECT_GT(draw(), 600);
    // The lines depend on the shared analysis wavelengths, and each step below changes them before
    // drawing again.
    UseELineSystem();  // Mid off d
    EXPECT_EQ(draw(), 0);
    MoveOne(1, 700.0f);  // n at d, V not at C, d, F
    EXPECT_EQ(draw(), 0);
    MoveOne(0, 1000.0f);  // only the very long wavelength moved: still nd and Vd
    EXPECT_GT(draw(), 600);
}

TEST_F(PlotMarksTest, CrossMarker) {
    // The cross arms run the full ten pixels through row and column 4, while the corners stay
    // white.
    ImageCanvas marker(QSize(10, 10), 0x000000);
    PaintCrossMarker(marker, 255, 0, 0);
    marker.EndPainting();
    const QImage& image = marker.Image();
    const QRgb red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    EXPECT_EQ(image.pixel(0, 4), red);
    EXPECT_EQ(image.pixel(9, 4), red);
    EXPECT_EQ(image.pixel(4, 0), red);
    EXPECT_EQ(image.pixel(4, 9), red);
    EXPECT_EQ(image.pixel(0, 0), white);
    EXPECT_EQ(image.pixel(9, 9), white);
    // Painting the marker leaves the canvas in pixel scale mode.
    EXPECT_EQ(marker.ScaleMode(), scalemode::Pixels);
}

}  // namespace
}  // namespace orv::test
