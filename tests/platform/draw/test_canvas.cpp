// The drawing API on an off-screen image: scales, unit conversions, primitives, text placement
// and metrics, turned and wrapped text, colours and fonts.
#include <cmath>
#include <gtest/gtest.h>
#include <QFontInfo>

#include "platform/draw/Canvas.h"
#include "platform/draw/FontMap.h"

using namespace orv;

namespace {

// White as a colour value; every image here starts filled with it, so Ink and InkCount take any
// other pixel as drawn. All channels are equal, so the byte order of colour values does not matter
// for it.
constexpr ColourValue kWhite = 0xFFFFFF;

// Bounding box of the pixels that differ from white.
QRect Ink(const QImage& image) {
    // The minimum corner starts at the far edge and the maximum at -1, so the first drawn pixel
    // sets all four. If nothing is drawn, x1 stays -1 and a null QRect comes back, which the tests
    // check with isNull.
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    // QRect built from two points includes both corners: one drawn pixel at (3,4) gives a 1×1
    // rectangle at (3,4).
    return x1 < 0 ? QRect() : QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Counts non-white pixels inside area, bottom and right rows included, as QRect's bottom() and
// right() are the last rows inside it. The 0xFFFFFF mask drops the alpha byte of the QRgb.
int InkCount(const QImage& image, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++n;
    return n;
}

// Returns the pixel as 0xRRGGBB with alpha dropped, so it compares directly with the hex literals
// in the tests.
QRgb At(const ImageCanvas& c, int x, int y) { return c.Image().pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(CanvasScale, UserScalesMapCornersWhicheverWayTheAxesRun) {
    struct Case {
        double x1, y1, x2, y2;
    };
    // A glass map (V falling to the right, n up), a log band (u falling down), a plain one.
    const Case cases[] = {{95, 2.1, 20, 1.4}, {0, std::log(2500.0), 3060, std::log(145.0)}, {-5, -5, 5, 5}};
    for (const Case& k : cases) {
        ImageCanvas c(QSize(200, 100));
        c.Scale(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(c.ScaleMode(), scalemode::User);
        EXPECT_DOUBLE_EQ(c.ScaleWidth(), k.x2 - k.x1);
        EXPECT_DOUBLE_EQ(c.ScaleHeight(), k.y2 - k.y1);
        EXPECT_NEAR(c.ToPixelX(k.x1), 0, 1e-9);
        EXPECT_NEAR(c.ToPixelX(k.x2), 200, 1e-9);
        EXPECT_NEAR(c.ToPixelY(k.y1), 0, 1e-9);
        EXPECT_NEAR(c.ToPixelY(k.y2), 100, 1e-9);
        const double mx = (k.x1 + k.x2) / 2, my = (k.y1 + k.y2) / 2;
        EXPECT_NEAR(c.ToPixelX(mx), 100, 1e-9);
        // The y midpoint is checked through a round trip, which also proves FromPixelY inverts
        // ToPixelY.
        EXPECT_NEAR(c.FromPixelY(c.ToPixelY(my)), my, 1e-9);
    }
}

TEST(CanvasScale, FixedUnitsMeasureTheAreaAndResetTheOrigin) {
    // Twips are 1440 per inch. At 96 dpi that is 15 per pixel, so 200 × 100 pixels read as 3000 ×
    // 1500 twips.
    ImageCanvas c(QSize(200, 100));  // 96 dpi: 15 twips per pixel
    c.Scale(10, 10, 20, 20);
    // Switching to a fixed unit drops the user scale set just before and puts the origin back at
    // 0.
    c.SetScaleMode(scalemode::Twips);
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(c.ScaleHeight(), 1500);
    c.SetScaleMode(scalemode::Pixels);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 200);
    // 566.929 twips per centimetre (1440 / 2.54), so 3000 twips is about 5.29 cm.
    c.SetScaleMode(scalemode::Centimetres);
    EXPECT_NEAR(c.ScaleWidth(), 3000 / 566.929, 1e-3);
    c.SetScaleMode(scalemode::Inches);
    EXPECT_NEAR(c.ScaleHeight(), 1500.0 / 1440.0, 1e-12);

    // One edge set on its own switches to the user unit and keeps what the others read.
    c.SetScaleMode(scalemode::Pixels);
    // Setting one edge while in pixels keeps one unit per pixel and only moves the origin. y = 60
    // is then 10 units below the top of 50, which is pixel 10.
    c.SetScaleTop(50);
    EXPECT_EQ(c.ScaleMode(), scalemode::User);
    EXPECT_DOUBLE_EQ(c.ScaleTop(), 50);
    EXPECT_DOUBLE_EQ(c.ScaleWidth(), 200);
    EXPECT_NEAR(c.ToPixelY(60), 10, 1e-9);
}

TEST(CanvasScale, ScaleXAndScaleYConvertSizesKeepingTheUserSign) {
    ImageCanvas c(QSize(200, 100));
    // 1440 twips make one inch, and 30 twips at 15 per pixel make 2 pixels.
    EXPECT_DOUBLE_EQ(c.ScaleX(1440, scalemode::Twips, scalemode::Inches), 1.0);
    EXPECT_DOUBLE_EQ(c.ScaleX(30, scalemode::Twips, scalemode::Pixels), 2.0);
    EXPECT_NEAR(c.ScaleY(10, scalemode::Millimetres, scalemode::Twips), 566.929, 1e-2);
    // A character unit converts as 120 twips across and 240 twips down.
    EXPECT_DOUBLE_EQ(c.ScaleX(1, scalemode::Characters, scalemode::Twips), 120);
    EXPECT_DOUBLE_EQ(c.ScaleY(1, scalemode::Characters, scalemode::Twips), 240);
    // 75 units fall over 200 pixels, so 100 pixels is -37.5. 0.7 units fall over 100 pixels, so 50
    // pixels is -0.35. 135 twips is 9 pixels, which is 9 × -75/200 units.
    c.Scale(95, 2.1, 20, 1.4);
    EXPECT_NEAR(c.ScaleX(100, scalemode::Pixels, scalemode::User), -37.5, 1e-9);
    EXPECT_NEAR(c.ScaleY(50, scalemode::Pixels, scalemode::User), -0.35, 1e-9);
    // 135 twips (the marker pictures) in plot units.
    EXPECT_NEAR(c.ScaleX(135, scalemode::Twips, scalemode::User), -75.0 * 9 / 200, 1e-9);
}

// Colour values are 0xBBGGRR while At reads 0xRRGGBB, so 0x0000FF (red) reads back as 0xFF0000.
// Green and magenta read the same either way.
TEST(CanvasDraw, ColoursAreBlueGreenRedValues) {
    ImageCanvas c(QSize(20, 20), kWhite);
    c.SetScaleMode(scalemode::Pixels);
    c.Line(0, 5, 19, 5, 0x0000FF);   // red
    c.Line(0, 10, 19, 10, 0xFF0000); // blue
    c.Line(0, 15, 19, 15, Rgb(0, 255, 0));
    EXPECT_EQ(At(c, 10, 5), 0xFF0000u);
    EXPECT_EQ(At(c, 10, 10), 0x0000FFu);
    EXPECT_EQ(At(c, 10, 15), 0x00FF00u);
    EXPECT_EQ(ToQColor(syscolour::Window), QColor(Qt::white));
    EXPECT_EQ(ToQColor(syscolour::WindowText), QColor(Qt::black));
    EXPECT_EQ(FromQColor(QColor(255, 0, 255)), 0xFF00FFu);
}

// An outline box inks both of its corners and its edges only; a filled box covers its far corner
// too. Afterwards the current position is the second corner.
TEST(CanvasDraw, BoxesPointsAndCircles) {
    ImageCanvas c(QSize(60, 60), kWhite);
    c.SetScaleMode(scalemode::Pixels);
    c.Line(5, 5, 15, 15, 0, Box::Outline);
    EXPECT_EQ(At(c, 5, 10), 0u);
    EXPECT_EQ(At(c, 15, 15), 0u);
    EXPECT_EQ(At(c, 10, 10), 0xFFFFFFu) << "an outline leaves the inside";
    c.Line(20, 5, 30, 15, 0x0000FF, Box::Filled);
    EXPECT_EQ(At(c, 25, 10), 0xFF0000u);
    EXPECT_EQ(At(c, 30, 15), 0xFF0000u) << "the filled box reaches its far corner";
    EXPECT_DOUBLE_EQ(c.CurrentX(), 30);

    // At draw width 2 a point covers a 2×2 block, so 4 pixels are inked in the 10×10 area around
    // it. PSet also moves the current position to the point.
    c.SetDrawWidth(2);
    c.PSet(40, 40, 0);
    EXPECT_EQ(InkCount(c.Image(), QRect(35, 35, 10, 10)), 4) << "a 2-pixel point";
    EXPECT_DOUBLE_EQ(c.CurrentX(), 40);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 40);

    c.SetDrawWidth(1);
    // With solid fill the centre takes the fill colour, the rim at x = 45 - 8 takes the black line
    // colour, and y = 1 lies outside the radius (12 - 8 = 4).
    c.SetFillStyle(fillstyle::Solid);
    c.SetFillColor(0x00FF00);
    c.Circle(45, 12, 8, 0);
    EXPECT_EQ(At(c, 45, 12), 0x00FF00u);
    EXPECT_EQ(At(c, 37, 12), 0u);
    EXPECT_EQ(At(c, 45, 1), 0xFFFFFFu);
}

// The line runs along row 5 from pixel 0 to 99. Solid inks at least 99 of the 100 pixels; dotted
// at width 1 leaves gaps, so fewer than 70 but more than 10.
TEST(CanvasDraw, DottedLinesHaveGapsOnlyAtWidthOne) {
    const auto inkOnRow = [](int width, int style) {
        ImageCanvas c(QSize(100, 10), kWhite);
        c.SetScaleMode(scalemode::Pixels);
        c.SetDrawWidth(width);
        c.SetDrawStyle(style);
        c.Line(0, 5, 99, 5, 0);
        return InkCount(c.Image(), QRect(0, 5, 100, 1));
    };
    EXPECT_GE(inkOnRow(1, drawstyle::Solid), 99);
    EXPECT_LT(inkOnRow(1, drawstyle::Dot), 70);
    EXPECT_GT(inkOnRow(1, drawstyle::Dot), 10);
    EXPECT_GE(inkOnRow(2, drawstyle::Dot), 99) << "a dotted line wider than one pixel draws solid";
}

// Scale(0,1,1,0) on 50 pixels puts y = 0.5 on pixel 25. Ends a trillion units out must still ink
// exactly the 50 visible pixels in one row.
TEST(CanvasDraw, FarOutsideCoordinatesDrawTheVisiblePart) {
    ImageCanvas c(QSize(50, 50), kWhite);
    c.Scale(0, 1, 1, 0);
    c.Line(-1e12, 0.5, 1e12, 0.5, 0);
    EXPECT_EQ(InkCount(c.Image(), QRect(0, 24, 50, 3)), 50);
    c.Line(0.5, -1e300, 0.5, 1e300, 0);
    // Lines with a NaN or infinite end add no ink. The count of 99 is 50 + 50 less the one pixel
    // the two lines share.
    c.Line(0.2, std::nan(""), 0.4, 0.4, 0);
    c.Line(0.2, 0.2, INFINITY, 0.4, 0);
    EXPECT_EQ(InkCount(c.Image(), QRect(25, 0, 1, 50)), 50);
    EXPECT_EQ(InkCount(c.Image(), c.Image().rect()), 99) << "two crossing lines, nothing else";
    c.Line(-1e9, -1e9, 1e9, 1e9, 0, Box::Filled);
    EXPECT_EQ(InkCount(c.Image(), c.Image().rect()), 2500);
}

// Drawing the same outline twice with the exclusive-or pen flips each touched pixel and then flips
// it back.
TEST(CanvasDraw, ExclusiveOrDrawingTwiceRestoresThePicture) {
    ImageCanvas c(QSize(40, 40), kWhite);
    c.SetScaleMode(scalemode::Pixels);
    c.Line(3, 3, 30, 30, 0x123456, Box::Filled);
    const QImage before = c.Image().copy();
    c.SetDrawMode(drawmode::XorPen);
    c.SetDrawWidth(2);
    c.Line(10, 10, 35, 20, Rgb(255, 0, 255), Box::Outline);
    EXPECT_NE(c.Image(), before);
    c.Line(10, 10, 35, 20, Rgb(255, 0, 255), Box::Outline);
    EXPECT_EQ(c.Image(), before);
}

// At 48 dpi each logo pixel is 30 twips, or 2 canvas pixels. Placed at 150 twips (pixel 10), the
// 10×5 logo covers 20×10 pixels.
TEST(CanvasDraw, PicturesAtTheirOwnSizeOrStretched) {
    QImage logo(10, 5, QImage::Format_RGB32);
    logo.fill(Qt::red);
    logo.setDotsPerMeterX(static_cast<int>(48 / 0.0254));  // 48 dpi: each pixel is 30 twips
    logo.setDotsPerMeterY(static_cast<int>(48 / 0.0254));
    ImageCanvas c(QSize(100, 100), kWhite);
    c.PaintPicture(logo, 150, 150);  // twips
    EXPECT_EQ(Ink(c.Image()), QRect(10, 10, 20, 10));
    c.Cls();
    // With y running up, 100 units span 100 pixels downward. The height of -10 units therefore
    // reaches 10 pixels down from pixel 50.
    c.Scale(0, 100, 100, 0);
    c.PaintPicture(logo, 50, 50, 40, -10);
    EXPECT_EQ(Ink(c.Image()), QRect(50, 50, 40, 10));
}

TEST(CanvasText, PrintMovesThePositionAlongTheLineOrToTheNextLine) {
    ImageCanvas c(QSize(400, 200), kWhite);
    // 400 units over 400 pixels and 200 over 200: one unit per pixel, origin at (100,50).
    c.Scale(100, 50, 500, 250);
    c.SetCurrentX(150);
    c.SetCurrentY(60);
    const double w = c.TextWidth("abc"), h = c.TextHeight("abc");
    c.Print("abc", false);
    EXPECT_DOUBLE_EQ(c.CurrentX(), 150 + w);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 60);
    // Print without the second argument ends the line: X goes back to ScaleLeft and Y moves down
    // one text height.
    c.Print("def");
    EXPECT_DOUBLE_EQ(c.CurrentX(), 100) << "back to the left edge";
    EXPECT_DOUBLE_EQ(c.CurrentY(), 60 + h);
    c.PrintNewLine();
    EXPECT_DOUBLE_EQ(c.CurrentY(), 60 + 2 * h);
    // Text with a line break measures as many lines high and as wide as its widest line.
    EXPECT_DOUBLE_EQ(c.TextHeight("a\r\nb"), 2 * h);
    EXPECT_DOUBLE_EQ(c.TextWidth("a\r\nabc"), w);

    // Tab(n) goes to print column n, or to it on the next line when already past it.
    c.SetCurrentX(100);
    c.PrintTab(5);
    EXPECT_DOUBLE_EQ(c.CurrentX(), c.PrintColumnX(5));
    EXPECT_GT(c.PrintColumnX(5), c.PrintColumnX(4));
    const double y = c.CurrentY();
    // Column 2 lies left of the current column 5, so PrintTab wraps to the next line first.
    c.PrintTab(2);
    EXPECT_DOUBLE_EQ(c.CurrentX(), c.PrintColumnX(2));
    EXPECT_DOUBLE_EQ(c.CurrentY(), y + h);
}

TEST(CanvasText, DrawnTextSitsInsideItsMeasuredBox) {
    // A reversed scale (y up) as on the plots: the text's top-left corner is at the position.
    ImageCanvas c(QSize(300, 120), kWhite);
    // 30 units over 300 pixels and 10 down to 0 over 120 pixels, so (5,8) is pixel (50,24). ScaleY
    // of a height comes out negative on this axis, hence fabs.
    c.Scale(0, 10, 30, 0);
    c.SetFontName("Arial");
    c.SetFontSize(14);
    c.SetForeColor(0);
    c.SetCurrentX(5);
    c.SetCurrentY(8);
    const QString text = "Glass NBK7";
    const double wpx = c.ScaleX(c.TextWidth(text), scalemode::User, scalemode::Pixels);
    const double hpx = std::fabs(c.ScaleY(c.TextHeight(text), scalemode::User, scalemode::Pixels));
    c.Print(text, false);
    const QRect ink = Ink(c.Image());
    ASSERT_FALSE(ink.isNull());
    const double x0 = c.ToPixelX(5), y0 = c.ToPixelY(8);
    // One pixel of slack on each side allows for anti-aliased glyph edges.
    EXPECT_GE(ink.left(), x0 - 1);
    EXPECT_LE(ink.right(), x0 + wpx + 1);
    EXPECT_GE(ink.top(), y0 - 1);
    EXPECT_LE(ink.bottom(), y0 + hpx + 1);
    EXPECT_GT(ink.width(), 0.85 * wpx) << "the measured width is the drawn width";
    EXPECT_GT(ink.height(), 0.5 * hpx);
}

// Turned by 90 or 270 degrees, the text's width becomes the ink's height and its ink is no wider
// than one line. The check on ink height being over 0.8 of the width allows for side bearings.
TEST(CanvasText, TurnedTextReadsUpwardsOrDownwardsCentredOnItsPoint) {
    for (const double angle : {90.0, 270.0}) {
        ImageCanvas c(QSize(80, 240), kWhite);
        c.SetScaleMode(scalemode::Pixels);
        c.SetFontName("Arial");
        c.SetFontSize(12);
        const QString text = "TTTTTT";
        const double w = c.TextWidth(text), h = c.TextHeight(text);
        c.PrintRotatedCentred(text, angle, 40, 120);
        const QRect ink = Ink(c.Image());
        ASSERT_FALSE(ink.isNull());
        EXPECT_GT(ink.height(), 0.8 * w) << "runs along the vertical";
        EXPECT_LE(ink.width(), h + 1);
        EXPECT_NEAR(ink.center().y(), 120, 3);
        EXPECT_NEAR(ink.center().x(), 40, h / 2);
        // The bars of the T's are the glyph tops: on the left when reading upwards.
        const int left = InkCount(c.Image(), QRect(0, 0, 40, 240));
        const int right = InkCount(c.Image(), QRect(40, 0, 40, 240));
        if (angle == 90.0) EXPECT_GT(left, right);
        else EXPECT_GT(right, left);
    }
    // The reference point of PrintRotated is the top-left corner of the unturned text: at 90
    // degrees the text runs upwards from it and lies to its right.
    ImageCanvas c(QSize(80, 240), kWhite);
    c.SetScaleMode(scalemode::Pixels);
    // At 90 degrees from (20,200) the text rises from y = 200 and lies right of x = 20. Its top
    // sits more than 0.8 of the text width above the point.
    c.PrintRotated("Vertical", 90, 20, 200);
    const QRect ink = Ink(c.Image());
    EXPECT_GE(ink.left(), 19);
    EXPECT_LE(ink.bottom(), 201);
    EXPECT_LT(ink.top(), 200 - 0.8 * c.TextWidth("Vertical"));
}

TEST(CanvasText, WordWrappedBoxMeasuresAndClips) {
    ImageCanvas c(QSize(300, 300), kWhite);
    c.SetScaleMode(scalemode::Pixels);
    const double line = c.TextHeight("x");
    const QString words = "All glasses in database. All glasses in database.";
    // With the first option set, DrawTextBox returns the height the text needs and draws nothing;
    // the later set draws and clips to the box.
    const double oneLine = c.DrawTextBox("short", 10, 10, 290, 290, {true, false, true});
    EXPECT_NEAR(oneLine, line, 1);
    // A box just as wide as "All glasses" holds about two words per line, so the text takes at
    // least three lines.
    const double wrapped = c.DrawTextBox(words, 10, 10, 10 + c.TextWidth("All glasses"), 290, {true, false, true});
    EXPECT_GE(wrapped, 3 * line - 1);
    EXPECT_TRUE(Ink(c.Image()).isNull()) << "measuring draws nothing";
    c.DrawTextBox(words, 10, 10, 10 + c.TextWidth("All glasses"), 10 + line, {true, true, false});
    const QRect ink = Ink(c.Image());
    ASSERT_FALSE(ink.isNull());
    EXPECT_LE(ink.bottom(), 10 + line) << "clipped to the rectangle";
}

TEST(CanvasText, ClsClearsAndReturnsToTheOrigin) {
    ImageCanvas c(QSize(30, 30), kWhite);
    c.SetScaleMode(scalemode::Pixels);
    c.Line(0, 0, 29, 29, 0);
    // 0x00FFFF as 0xBBGGRR is yellow, read back as 0xFFFF00.
    c.SetBackColor(0x00FFFF);
    c.Cls();
    EXPECT_EQ(At(c, 15, 15), 0xFFFF00u);
    EXPECT_DOUBLE_EQ(c.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 0);
}

TEST(Fonts, ProgramFontNamesMapToInstalledFaces) {
    struct Case {
        const char* name;
        const char* face;
    };
    // Names are matched without regard to case ("verdana"), and an unknown name falls back to
    // Liberation Sans. QFontInfo checks the face actually resolved, not only the mapped name.
    const Case cases[] = {{"Arial", "Liberation Sans"},
                          {"MS Sans Serif", "Liberation Sans"},
                          {"Small Fonts", "Liberation Sans"},
                          {"Times New Roman", "Liberation Serif"},
                          {"Courier New", "Liberation Mono"},
                          {"verdana", "DejaVu Sans"},
                          {"No Such Face 123", "Liberation Sans"},
                          {"DejaVu Serif", "DejaVu Serif"}};
    for (const Case& k : cases) {
        EXPECT_EQ(InstalledFontFamily(k.name), k.face) << k.name;
        EXPECT_EQ(QFontInfo(MakeFont(k.name, 9.75, true)).family(), k.face) << k.name;
    }
    ImageCanvas c;
    c.SetFontName("Courier New");
    // Equal widths for narrow and wide letters show the mapped face is fixed-pitch.
    EXPECT_EQ(c.TextWidth("iiii"), c.TextWidth("WWWW")) << "a fixed-pitch face";
}

TEST(Fonts, SymbolFaceTurnsLatinKeysIntoGreek) {
    EXPECT_EQ(SymbolFontText("l"), QString::fromUtf8("λ"));
    // Latin keys turn into Greek letters, while slashes and digits pass through unchanged.
    EXPECT_EQ(SymbolFontText("n a D t r m Q s b"), QString::fromUtf8("ν α Δ τ ρ μ Θ σ β"));
    EXPECT_EQ(SymbolFontText("/l80"), QString::fromUtf8("/λ80"));
    EXPECT_TRUE(IsSymbolFont("SYMBOL"));
    // Measured as the Greek letters it shows, in the face that draws them.
    ImageCanvas symbol, greek;
    symbol.SetFontName("Symbol");
    greek.SetFontName(InstalledFontFamily("Symbol"));
    // A Symbol font measures as the Greek text in the face that draws it, not as the Latin keys.
    EXPECT_DOUBLE_EQ(symbol.TextWidth("lDm"), greek.TextWidth(QString::fromUtf8("λΔμ")));
    EXPECT_NE(symbol.TextWidth("lDm"), greek.TextWidth("lDm"));
}

TEST(CanvasText, TextPrintedFromItsKeptLayoutLooksAsFreshlyDrawn) {
    // Lines printed on an image are laid out once per font and drawn again from that layout;
    // switching fonts between prints keeps each font's lines.
    const QString text = "N-BAF52 Glass";
    auto print = [&](ImageCanvas& c) {
        c.SetCurrentX(10);
        c.SetCurrentY(20);
        c.Print(text, false);
    };
    ImageCanvas c(QSize(200, 60), kWhite);
    c.SetScaleMode(scalemode::Pixels);
    c.SetFontName("Arial");
    c.SetFontSize(10);
    c.SetForeColor(0);
    print(c);
    // EndPainting is called before each read of the image so every print is in it. The Courier
    // print between the two Arial prints checks that changing fonts keeps Arial's laid-out line.
    c.EndPainting();
    const QImage first = c.Image().copy();
    c.Cls();
    c.SetFontName("Courier New");
    print(c);
    c.SetFontName("Arial");
    c.Cls();
    print(c);
    c.EndPainting();
    EXPECT_EQ(c.Image(), first);

    // The same as the painter's own text drawing at the line's baseline.
    QImage reference(first.size(), first.format());
    reference.fill(Qt::white);
    {
        QPainter p(&reference);
        p.setFont(c.CurrentFont());
        p.setPen(Qt::black);
        // The reference draws at the baseline, which is 20 plus the ascent, because Print places
        // the top of the text at the current Y.
        p.drawText(QPointF(10, 20 + QFontMetricsF(c.CurrentFont(), &reference).ascent()), text);
    }
    int differing = 0;
    for (int y = 0; y < reference.height(); ++y)
        for (int x = 0; x < reference.width(); ++x) differing += reference.pixel(x, y) != first.pixel(x, y);
    // Not one pixel may differ from the painter's own drawing.
    EXPECT_LE(differing, 0);
    // Checks the text really was drawn, so the match above cannot come from two blank images.
    EXPECT_GT(InkCount(first, first.rect()), 20);
}
