#pragma once
// One drawing API for picture boxes, the printer and off-screen images: a user scale over the
// drawing area, pen and fill state, a current position, text in the current font, and the
// primitives the plots and printouts use (Line, box, filled box, PSet, Circle, Print, rotated and
// word-wrapped text, pictures). Coordinates are in the current scale; colours are 0x00BBGGRR.
#include <array>
#include <cstdint>
#include <optional>
#include <QFont>
#include <QHash>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QString>

#include "platform/draw/ColourValue.h"

namespace orv {

// Units of ScaleMode.
namespace scalemode {
inline constexpr int User = 0;
inline constexpr int Twips = 1;
inline constexpr int Points = 2;
inline constexpr int Pixels = 3;
inline constexpr int Characters = 4;  // 120 twips across, 240 twips down
inline constexpr int Inches = 5;
inline constexpr int Millimetres = 6;
inline constexpr int Centimetres = 7;
inline constexpr int Himetric = 8;
}  // namespace scalemode

// Pen raster operations of DrawMode.
namespace drawmode {
inline constexpr int Invert = 6;   // the pixels under the figure are inverted
inline constexpr int XorPen = 7;   // pen colour XOR screen: drawing a figure twice restores it
inline constexpr int CopyPen = 13; // the default
}  // namespace drawmode

// Line styles of DrawStyle. A styled line shows only at DrawWidth 1; wider lines are solid.
namespace drawstyle {
inline constexpr int Solid = 0;
inline constexpr int Dash = 1;
inline constexpr int Dot = 2;
inline constexpr int DashDot = 3;
inline constexpr int DashDotDot = 4;
inline constexpr int Transparent = 5;
inline constexpr int InsideSolid = 6;
}  // namespace drawstyle

// Fill patterns of FillStyle (the fill of boxes drawn with B and of circles).
namespace fillstyle {
inline constexpr int Solid = 0;
inline constexpr int Transparent = 1;
inline constexpr int HorizontalLine = 2;
inline constexpr int VerticalLine = 3;
inline constexpr int UpwardDiagonal = 4;
inline constexpr int DownwardDiagonal = 5;
inline constexpr int Cross = 6;
inline constexpr int DiagonalCross = 7;
}  // namespace fillstyle

// Line's box argument: a plain line, an outline rectangle ("B") or a rectangle filled with the
// line colour ("BF").
enum class Box { None, Outline, Filled };

// Options of DrawTextBox.
struct TextBoxOptions {
    bool wordBreak = true;
    bool centre = false;
    bool measureOnly = false;  // compute the height only, draw nothing
};

class Canvas {
public:
    Canvas();
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // --- Scale ---------------------------------------------------------------------------
    int ScaleMode() const { return m_scaleMode; }
    // A unit other than User resets the origin to 0, 0 and measures the area in that unit.
    void SetScaleMode(int mode);
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Setting any of the four switches to the User unit, keeping the others as they read now.
    void SetScaleLeft(double v);
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);
    // Scale (x1, y1)-(x2, y2): the top-left corner is (x1, y1) and the bottom-right (x2, y2);
    // either axis may run backwards, giving a negative width or height.
    void Scale(double x1, double y1, double x2, double y2);
    // Scale with no arguments: twips from the top-left corner.
    void ScaleDefault();
    // A width (ScaleX) or height (ScaleY) converted between units; User means the current user
    // scale and keeps its sign.
    double ScaleX(double value, int fromMode, int toMode) const;
    double ScaleY(double value, int fromMode, int toMode) const;
    // The drawing area's size in device pixels.
    int InnerWidthPixels() const { return DrawingSizePixels().width(); }
    int InnerHeightPixels() const { return DrawingSizePixels().height(); }
    // Positions between the current scale and device pixels (origin at the area's top-left).
    double ToPixelX(double x) const;
    double ToPixelY(double y) const;
    double FromPixelX(double px) const;
    double FromPixelY(double py) const;
    double TwipsPerPixelX() const { return DeviceTwipsPerPixelX(); }
    double TwipsPerPixelY() const { return DeviceTwipsPerPixelY(); }

    // --- Persistence ---------------------------------------------------------------------
    // Whether drawing goes into a persistent image. A picture box keeps its drawing only while
    // AutoRedraw is on (PictureBox.h); every other canvas keeps all of it, and setting it there
    // does nothing.
    virtual bool AutoRedraw() const { return true; }
    virtual void SetAutoRedraw(bool on) { (void)on; }

    // --- Pen, fill, colours --------------------------------------------------------------
    ColourValue ForeColor() const { return m_foreColor; }
    void SetForeColor(ColourValue c) { m_foreColor = c; }
    ColourValue BackColor() const { return m_backColor; }
    virtual void SetBackColor(ColourValue c) { m_backColor = c; }
    ColourValue FillColor() const { return m_fillColor; }
    void SetFillColor(ColourValue c) { m_fillColor = c; }
    int FillStyle() const { return m_fillStyle; }
    void SetFillStyle(int s) { m_fillStyle = s; }
    int DrawWidth() const { return m_drawWidth; }
    void SetDrawWidth(int w) { m_drawWidth = w < 1 ? 1 : w; }
    int DrawStyle() const { return m_drawStyle; }
    void SetDrawStyle(int s) { m_drawStyle = s; }
    int DrawMode() const { return m_drawMode; }
    virtual void SetDrawMode(int m) { m_drawMode = m; }

    // --- Font ----------------------------------------------------------------------------
    QString FontName() const { return m_fontName; }
    void SetFontName(const QString& name);
    double FontSize() const { return m_fontSize; }
    void SetFontSize(double points);
    bool FontBold() const { return m_fontBold; }
    void SetFontBold(bool on);
    bool FontItalic() const { return m_fontItalic; }
    void SetFontItalic(bool on);
    bool FontUnderline() const { return m_fontUnderline; }
    void SetFontUnderline(bool on);
    bool FontStrikethru() const { return m_fontStrikethru; }
    void SetFontStrikethru(bool on);
    // True: text is drawn without filling its cell with the back colour.
    bool FontTransparent() const { return m_fontTransparent; }
    void SetFontTransparent(bool on) { m_fontTransparent = on; }
    // The font as drawn (on the installed face that stands for FontName).
    QFont CurrentFont() const;

    // --- Current position ----------------------------------------------------------------
    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void SetCurrentX(double x) { m_currentX = x; }
    void SetCurrentY(double y) { m_currentY = y; }

    // --- Drawing -------------------------------------------------------------------------
    // Clears the drawing to the back colour; the current position returns to 0, 0.
    virtual void Cls();
    // Line (x1, y1)-(x2, y2) in the given colour (ForeColor when none), or the box spanned by the
    // two corners. The current position moves to (x2, y2).
    void Line(double x1, double y1, double x2, double y2,
              std::optional<ColourValue> colour = std::nullopt, Box box = Box::None);
    // Line -(x, y): from the current position.
    void LineTo(double x, double y, std::optional<ColourValue> colour = std::nullopt,
                Box box = Box::None);
    // A point DrawWidth pixels across; the current position moves there.
    void PSet(double x, double y, std::optional<ColourValue> colour = std::nullopt);
    // A circle (or ellipse with an aspect other than 1) of the radius in horizontal units,
    // outlined in the colour and filled by FillStyle/FillColor. The current position moves to the
    // centre.
    void Circle(double x, double y, double radius, std::optional<ColourValue> colour = std::nullopt,
                double aspect = 1.0);
    // Print: the text's top-left corner at the current position, in ForeColor. With a line end,
    // the position then moves to the left edge (ScaleLeft) one text height lower; without, it
    // moves to the end of the text on the same line. Lines of a text with CR LF start at the left
    // edge.
    void Print(const QString& text, bool endLine = true);
    // Print with nothing: an empty line.
    void PrintNewLine();
    // Tab(n): moves to print column n (1 = the left edge), a column being the average character
    // width of the current font; when the position is already past it, to that column on the next
    // line.
    void PrintTab(int column);
    // The x of print column n in the current scale.
    double PrintColumnX(int column) const;
    // Width and height of a text in the current font, in the current scale (the height of a
    // text of n lines is n line heights; the width is that of the widest line).
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text) const;
    // Text turned anticlockwise by the angle (90 reads upwards, 270 downwards), its reference point
    // the top-left corner of the unturned text. The current position does not move.
    void PrintRotated(const QString& text, double angleDegrees, double x, double y);
    // Turned text centred on (cx, cy).
    void PrintRotatedCentred(const QString& text, double angleDegrees, double cx, double cy);
    // Text in the rectangle (left, top)-(right, bottom), broken at word ends to its width (left
    // aligned or centred) and clipped to it. Returns the height the wrapped text needs, in the
    // current scale (with measureOnly nothing is drawn).
    double DrawTextBox(const QString& text, double left, double top, double right, double bottom,
                       TextBoxOptions options = {});
    // A picture with its top-left corner at (x, y), at its own size (its physical size from its
    // resolution, 96 dpi unless the image says otherwise) or stretched to width and height in the
    // current scale.
    void PaintPicture(const QImage& picture, double x, double y,
                      std::optional<double> width = std::nullopt,
                      std::optional<double> height = std::nullopt);

protected:
    // The drawing target. BeginDrawing returns an active painter whose coordinates are device
    // pixels with the origin at the drawing area's top-left; it may be kept open between calls.
    virtual QPainter* BeginDrawing() = 0;
    virtual QSize DrawingSizePixels() const = 0;
    virtual double DeviceTwipsPerPixelX() const = 0;
    virtual double DeviceTwipsPerPixelY() const = 0;
    // The device fonts are measured on.
    virtual QPaintDevice* MeasureDevice() const = 0;
    // Fills the whole drawing with a colour (Cls).
    virtual void ClearDrawing(const QColor& colour) = 0;
    // Called after each drawing step with the device-pixel rectangle it touched.
    virtual void Drawn(const QRect& pixels) { (void)pixels; }
    // Whether raster operations (DrawMode) are honoured on the target.
    virtual bool SupportsRasterOps() const { return true; }

    // Sets the painter's composition for DrawMode, pen for the colour, brush none (skipped when
    // the painter is already so).
    void PreparePainter(QPainter& p, const QColor& colour, int width, int style);
    // Subclasses call this when they (re)open the painter or change its state behind the canvas.
    void PainterBegun();
    // Subclasses call this when the measuring device's resolution may have changed.
    void MeasureDeviceChanged();

private:
    double UnitsPerTwipX(int mode) const;
    double UnitsPerTwipY(int mode) const;
    double AreaTwipsX() const;
    double AreaTwipsY() const;
    void InvalidateFontCache();
    const QFont& DrawFont() const;
    const QFontMetricsF& Metrics() const;
    void SetPainterFont(QPainter& p);
    QString ShownText(const QString& text) const;
    void DrawTextLine(QPainter& p, const QString& line, double px, double py, double width);
    void DrawBox(QPainter& p, QPointF a, QPointF b, const QColor& colour, Box box);

    int m_scaleMode = scalemode::Twips;
    double m_userLeft = 0, m_userTop = 0, m_userWidth = 1, m_userHeight = 1;

    ColourValue m_foreColor = 0;
    ColourValue m_backColor = 0xFFFFFF;
    ColourValue m_fillColor = 0;
    int m_fillStyle = fillstyle::Transparent;
    int m_drawWidth = 1;
    int m_drawStyle = drawstyle::Solid;
    int m_drawMode = drawmode::CopyPen;

    QString m_fontName = QStringLiteral("MS Sans Serif");
    double m_fontSize = 8.25;
    bool m_fontBold = false, m_fontItalic = false, m_fontUnderline = false, m_fontStrikethru = false;
    bool m_fontTransparent = true;
    mutable std::optional<QFont> m_fontCache;
    mutable std::optional<QFontMetricsF> m_metricsCache;
    // The font in use as the shared text cache knows it: the number of its key with the kind and
    // resolution of the measuring device, and of the device last drawn on (0 until made).
    mutable std::uint32_t m_measuredFontId = 0;
    std::uint32_t m_drawnFontId = 0;
    std::array<int, 3> m_drawnFontDevice{};  // type, dpi across and down
    std::uint32_t MeasuredFontId() const;
    std::uint32_t DrawnFontId(const QPaintDevice& device);
    double LineWidth(const QString& line) const;

    // What the painter was last set to, so repeated steps in one style do not reset it.
    struct PenState {
        QRgb colour = 0;
        int width = 0;
        int style = 0;
        int mode = 0;
        bool valid = false;
    } m_penState;
    bool m_painterFontSet = false;

    double m_currentX = 0, m_currentY = 0;
};

// A canvas over an image of its own (RGB, 96 dpi unless set otherwise): the persistent image of
// a picture box, and off-screen drawing.
class ImageCanvas : public Canvas {
public:
    explicit ImageCanvas(QSize size = QSize(1, 1), ColourValue back = 0xFFFFFF);
    ~ImageCanvas() override;

    const QImage& Image() const;
    // A new size; the drawing is kept at the top-left and new area gets the back colour.
    void Resize(QSize size);
    // Closes the painter kept open between drawing calls (needed before the image is read or
    // copied elsewhere; drawing reopens it).
    void EndPainting();

protected:
    QPainter* BeginDrawing() override;
    QSize DrawingSizePixels() const override { return m_image.size(); }
    double DeviceTwipsPerPixelX() const override;
    double DeviceTwipsPerPixelY() const override;
    QPaintDevice* MeasureDevice() const override { return const_cast<QImage*>(&m_image); }
    void ClearDrawing(const QColor& colour) override;

private:
    QImage m_image;
    QPainter m_painter;
};

}  // namespace orv
