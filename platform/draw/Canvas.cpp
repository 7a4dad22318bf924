/*
 * Maps drawing calls given in a chosen unit scale onto the pixels of a drawing area and paints
 * them through the QPainter that a subclass's BeginDrawing supplies; ImageCanvas supplies one that
 * paints into a QImage. Twips are the base unit: every scale mode is a factor of units per twip,
 * and a user scale keeps its own left, top, width and height. The font, its metrics and its ids in
 * the shared text cache are built lazily and dropped together by any font setter. The last pen set
 * on the painter is remembered so repeated calls skip the setup; PainterBegun forgets it whenever
 * a new painter begins. Line, PSet, Circle and Print move the current position, and every drawing
 * call reports the pixels it touched to Drawn.
 */
#include "platform/draw/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include "platform/draw/FontMap.h"
#include "platform/draw/TextCache.h"

namespace orv {

namespace {

// Device coordinates beyond this distance from the drawing area are clipped before they reach the
// painter, so values far outside the scale (an overflowing curve) draw what is visible.
constexpr double kGuard = 4096.0;

bool Finite(double v) { return std::isfinite(v); }

// Clips the segment a-b to the rectangle (Cohen-Sutherland); false when nothing is left. Each cut
// puts the crossing coordinate exactly on the edge, so huge end points keep their direction.
bool ClipSegment(QPointF& a, QPointF& b, const QRectF& r) {
    // Outcode of a point: 1 left of the rectangle, 2 right, 4 above, 8 below; a point carries at
    // most one horizontal and one vertical bit.
    const auto code = [&r](const QPointF& p) {
        int c = 0;
        if (p.x() < r.left()) c |= 1;
        else if (p.x() > r.right()) c |= 2;
        if (p.y() < r.top()) c |= 4;
        else if (p.y() > r.bottom()) c |= 8;
        return c;
    };
    int ca = code(a), cb = code(b);
    // Each pass moves one outside end onto an edge; the loop is capped at eight cuts, and the
    // final test decides whatever is left.
    for (int guard = 0; guard < 8; ++guard) {
        if ((ca | cb) == 0) return true;
        // Both ends beyond the same edge: the segment cannot cross the rectangle.
        if (ca & cb) return false;
        // The end still outside is the one moved; the top and bottom edges are tried before left
        // and right.
        const int out = ca ? ca : cb;
        QPointF& p = ca ? a : b;
        const QPointF from = p, to = ca ? b : a;
        // Denominators are never zero: a shared bit was rejected above, so the other end lies
        // across the edge. For a = (-10000, 100), b = (100, 100) and left = -4096, a becomes
        // (-4096, 100).
        if (out & 4) p = QPointF(from.x() + (to.x() - from.x()) * (r.top() - from.y()) / (to.y() - from.y()), r.top());
        else if (out & 8) p = QPointF(from.x() + (to.x() - from.x()) * (r.bottom() - from.y()) / (to.y() - from.y()), r.bottom());
        else if (out & 1) p = QPointF(r.left(), from.y() + (to.y() - from.y()) * (r.left() - from.x()) / (to.x() - from.x()));
        else p = QPointF(r.right(), from.y() + (to.y() - from.y()) * (r.right() - from.x()) / (to.x() - from.x()));
        if (ca) ca = code(a);
        else cb = code(b);
    }
    return (ca | cb) == 0;
}

// Rounds halves upward to whole pixels: 2.5 gives 3 and -2.5 gives -2.
QPointF Rounded(QPointF p) { return QPointF(std::floor(p.x() + 0.5), std::floor(p.y() + 0.5)); }

// Any style not listed, such as transparent, gives no brush, and shapes stay unfilled.
Qt::BrushStyle FillPattern(int fillStyle) {
    switch (fillStyle) {
        case fillstyle::Solid: return Qt::SolidPattern;
        case fillstyle::HorizontalLine: return Qt::HorPattern;
        case fillstyle::VerticalLine: return Qt::VerPattern;
        case fillstyle::UpwardDiagonal: return Qt::BDiagPattern;
        case fillstyle::DownwardDiagonal: return Qt::FDiagPattern;
        case fillstyle::Cross: return Qt::CrossPattern;
        case fillstyle::DiagonalCross: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;
    }
}

// "\r\n" is replaced first, otherwise it would split twice with an empty line between. Empty text
// yields one empty line.
QStringList SplitLines(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

}  // namespace

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

// --- Scale -------------------------------------------------------------------------------------

double Canvas::UnitsPerTwipX(int mode) const {
    switch (mode) {
        case scalemode::Twips: return 1.0;
        case scalemode::Points: return 1.0 / 20.0;
        case scalemode::Pixels: return 1.0 / DeviceTwipsPerPixelX();
        case scalemode::Characters: return 1.0 / 120.0;
        case scalemode::Inches: return 1.0 / 1440.0;
        case scalemode::Millimetres: return 25.4 / 1440.0;
        case scalemode::Centimetres: return 2.54 / 1440.0;
        case scalemode::Himetric: return 2540.0 / 1440.0;
        default: {
            // A zero-sized area gives 1.0 rather than a division by zero.
            const double area = AreaTwipsX();
            return area > 0 ? m_userWidth / area : 1.0;
        }
    }
}

// Only pixels, character cells (240 twips tall) and the user scale differ vertically; every other
// mode uses the horizontal factor.
double Canvas::UnitsPerTwipY(int mode) const {
    switch (mode) {
        case scalemode::Pixels: return 1.0 / DeviceTwipsPerPixelY();
        case scalemode::Characters: return 1.0 / 240.0;
        case scalemode::User: {
            const double area = AreaTwipsY();
            return area > 0 ? m_userHeight / area : 1.0;
        }
        default: return UnitsPerTwipX(mode);
    }
}

// For example, 800 pixels at 15 twips per pixel make an area 12000 twips wide.
double Canvas::AreaTwipsX() const { return DrawingSizePixels().width() * DeviceTwipsPerPixelX(); }
double Canvas::AreaTwipsY() const { return DrawingSizePixels().height() * DeviceTwipsPerPixelY(); }

// The current extent must be read before the mode changes, since the Scale getters answer by mode;
// in Twips mode on 800 pixels at 15 twips per pixel the user width becomes 12000.
void Canvas::SetScaleMode(int mode) {
    if (mode == scalemode::User) {
        // Keep the scale as it reads now, in user terms.
        m_userLeft = ScaleLeft();
        m_userTop = ScaleTop();
        m_userWidth = ScaleWidth();
        m_userHeight = ScaleHeight();
    }
    m_scaleMode = mode;
}

// Outside the user scale the origin is always 0.
double Canvas::ScaleLeft() const { return m_scaleMode == scalemode::User ? m_userLeft : 0.0; }
double Canvas::ScaleTop() const { return m_scaleMode == scalemode::User ? m_userTop : 0.0; }
double Canvas::ScaleWidth() const {
    return m_scaleMode == scalemode::User ? m_userWidth : AreaTwipsX() * UnitsPerTwipX(m_scaleMode);
}
double Canvas::ScaleHeight() const {
    return m_scaleMode == scalemode::User ? m_userHeight : AreaTwipsY() * UnitsPerTwipY(m_scaleMode);
}

// Switching to the user scale first keeps the other three values as they read, so only this one
// changes.
void Canvas::SetScaleLeft(double v) {
    SetScaleMode(scalemode::User);
    m_userLeft = v;
}
void Canvas::SetScaleTop(double v) {
    SetScaleMode(scalemode::User);
    m_userTop = v;
}
void Canvas::SetScaleWidth(double v) {
    SetScaleMode(scalemode::User);
    m_userWidth = v;
}
void Canvas::SetScaleHeight(double v) {
    SetScaleMode(scalemode::User);
    m_userHeight = v;
}

// A negative width or height flips that axis: Scale(0, 100, 100, 0) gives height -100, so y = 100
// maps to pixel 0 and y grows upward.
void Canvas::Scale(double x1, double y1, double x2, double y2) {
    m_scaleMode = scalemode::User;
    m_userLeft = x1;
    m_userTop = y1;
    m_userWidth = x2 - x1;
    m_userHeight = y2 - y1;
}

// The stored user values remain but are ignored until the user scale is chosen again.
void Canvas::ScaleDefault() { m_scaleMode = scalemode::Twips; }

// Divides into twips and multiplies into the target mode: 1 inch to twips is 1 / (1/1440) * 1 =
// 1440.
double Canvas::ScaleX(double value, int fromMode, int toMode) const {
    return value / UnitsPerTwipX(fromMode) * UnitsPerTwipX(toMode);
}

double Canvas::ScaleY(double value, int fromMode, int toMode) const {
    return value / UnitsPerTwipY(fromMode) * UnitsPerTwipY(toMode);
}

// A zero scale width puts every x on pixel 0. With left 0, width 12000 and 800 pixels, x = 6000
// maps to 400.
double Canvas::ToPixelX(double x) const {
    const double w = ScaleWidth();
    if (w == 0.0) return 0.0;
    return (x - ScaleLeft()) * DrawingSizePixels().width() / w;
}

double Canvas::ToPixelY(double y) const {
    const double h = ScaleHeight();
    if (h == 0.0) return 0.0;
    return (y - ScaleTop()) * DrawingSizePixels().height() / h;
}

// Inverse of ToPixelX; a zero-pixel area maps every pixel to ScaleLeft.
double Canvas::FromPixelX(double px) const {
    const int w = DrawingSizePixels().width();
    return ScaleLeft() + (w > 0 ? px * ScaleWidth() / w : 0.0);
}

double Canvas::FromPixelY(double py) const {
    const int h = DrawingSizePixels().height();
    return ScaleTop() + (h > 0 ? py * ScaleHeight() / h : 0.0);
}

// --- Font --------------------------------------------------------------------------------------

void Canvas::InvalidateFontCache() {
    // Id 0 means not looked up yet; the painter's font is set again on the next text drawn.
    m_fontCache.reset();
    m_metricsCache.reset();
    m_measuredFontId = 0;
    m_drawnFontId = 0;
    m_painterFontSet = false;
}

// Only the measuring side depends on the measure device; the font and the drawn id stay.
void Canvas::MeasureDeviceChanged() {
    m_metricsCache.reset();
    m_measuredFontId = 0;
}

namespace {

// A font as measured or drawn on a kind of device at a resolution.
QString FontKeyAt(const QFont& font, const QPaintDevice* device) {
    // The device kind and logical resolution are part of the key, so one font measured on a screen
    // and on an image gets separate entries in the shared cache.
    if (!device) return font.key();
    return font.key() + QLatin1Char('@') + QString::number(device->devType()) + QLatin1Char(':') +
           QString::number(device->logicalDpiX()) + QLatin1Char('x') + QString::number(device->logicalDpiY());
}

}  // namespace

std::uint32_t Canvas::MeasuredFontId() const {
    if (m_measuredFontId == 0) m_measuredFontId = SharedTextCache().FontId(FontKeyAt(DrawFont(), MeasureDevice()));
    return m_measuredFontId;
}

// The id is looked up again whenever the device's type or resolution differs from the last one
// drawn on.
std::uint32_t Canvas::DrawnFontId(const QPaintDevice& device) {
    const std::array<int, 3> kind = {device.devType(), device.logicalDpiX(), device.logicalDpiY()};
    if (m_drawnFontId == 0 || kind != m_drawnFontDevice) {
        m_drawnFontId = SharedTextCache().FontId(FontKeyAt(DrawFont(), &device));
        m_drawnFontDevice = kind;
    }
    return m_drawnFontId;
}

double Canvas::LineWidth(const QString& line) const {
    // An empty line is zero wide without a cache lookup.
    if (line.isEmpty()) return 0.0;
    return SharedTextCache().Width(MeasuredFontId(), line, Metrics());
}

const QFontMetricsF& Canvas::Metrics() const {
    if (!m_metricsCache) m_metricsCache.emplace(DrawFont(), MeasureDevice());
    return *m_metricsCache;
}

void Canvas::SetPainterFont(QPainter& p) {
    // Skipped until PainterBegun or a font change clears the flag.
    if (m_painterFontSet) return;
    p.setFont(DrawFont());
    m_painterFontSet = true;
}

void Canvas::PainterBegun() {
    // A freshly begun painter has default pen and font, so the remembered states no longer
    // describe it.
    m_penState.valid = false;
    m_painterFontSet = false;
}

void Canvas::SetFontName(const QString& name) {
    m_fontName = name;
    InvalidateFontCache();
}
void Canvas::SetFontSize(double points) {
    // A size of zero or less is ignored, but the caches are still dropped.
    if (points > 0) m_fontSize = points;
    InvalidateFontCache();
}
void Canvas::SetFontBold(bool on) {
    m_fontBold = on;
    InvalidateFontCache();
}
void Canvas::SetFontItalic(bool on) {
    m_fontItalic = on;
    InvalidateFontCache();
}
void Canvas::SetFontUnderline(bool on) {
    m_fontUnderline = on;
    InvalidateFontCache();
}
void Canvas::SetFontStrikethru(bool on) {
    m_fontStrikethru = on;
    InvalidateFontCache();
}

QFont Canvas::CurrentFont() const { return DrawFont(); }

const QFont& Canvas::DrawFont() const {
    if (!m_fontCache) {
        m_fontCache = MakeFont(m_fontName, m_fontSize, m_fontBold, m_fontItalic, m_fontUnderline,
                               m_fontStrikethru);
    }
    return *m_fontCache;
}

QString Canvas::ShownText(const QString& text) const {
    // Text for a symbol font is substituted before it is measured or drawn.
    return IsSymbolFont(m_fontName) ? SymbolFontText(text) : text;
}

double Canvas::TextWidth(const QString& text) const {
    double widest = 0.0;
    // The widest line, measured in pixels of the measure device, then converted to the current
    // scale.
    for (const QString& line : SplitLines(ShownText(text))) widest = std::max(widest, LineWidth(line));
    return ScaleX(widest, scalemode::Pixels, m_scaleMode);
}

double Canvas::TextHeight(const QString& text) const {
    const QFontMetricsF& fm = Metrics();
    // Line count times font height; empty text counts as one line.
    const auto lines = static_cast<double>(SplitLines(text).size());
    return ScaleY(lines * fm.height(), scalemode::Pixels, m_scaleMode);
}

// --- Painter state -----------------------------------------------------------------------------

void Canvas::PreparePainter(QPainter& p, const QColor& colour, int width, int style) {
    // Nothing changes when colour, width, style and draw mode match the last pen set since the
    // painter began.
    if (m_penState.valid && m_penState.colour == colour.rgba() && m_penState.width == width &&
        m_penState.style == style && m_penState.mode == m_drawMode)
        return;
    m_penState = {colour.rgba(), width, style, m_drawMode, true};
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    QColor penColour = colour;
    // Draw modes act only where raster operations are supported; elsewhere every mode paints
    // normally. Invert XORs white, flipping each bit of the pixels below.
    if (SupportsRasterOps()) {
        if (m_drawMode == drawmode::XorPen) {
            mode = QPainter::RasterOp_SourceXorDestination;
        } else if (m_drawMode == drawmode::Invert) {
            mode = QPainter::RasterOp_SourceXorDestination;
            penColour = QColor(255, 255, 255);
        }
    }
    p.setCompositionMode(mode);
    QPen pen(penColour);
    pen.setWidth(width);
    Qt::PenStyle ps = Qt::SolidLine;
    // Dashed and dotted styles apply only to one-pixel pens; wider pens draw solid.
    if (width == 1) {
        switch (style) {
            case drawstyle::Dash: ps = Qt::DashLine; break;
            case drawstyle::Dot: ps = Qt::DotLine; break;
            case drawstyle::DashDot: ps = Qt::DashDotLine; break;
            case drawstyle::DashDotDot: ps = Qt::DashDotDotLine; break;
            default: break;
        }
    }
    // Transparent wins over every width: no outline at all.
    if (style == drawstyle::Transparent) ps = Qt::NoPen;
    pen.setStyle(ps);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    p.setPen(pen);
    // Callers that then set a fill brush clear m_penState.valid so the next call resets the brush
    // here.
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// --- Drawing -----------------------------------------------------------------------------------

void Canvas::Cls() {
    ClearDrawing(ToQColor(m_backColor));
    // The position returns to 0,0 in scale units, whatever ScaleLeft and ScaleTop are.
    m_currentX = 0;
    m_currentY = 0;
}

void Canvas::DrawBox(QPainter& p, QPointF a, QPointF b, const QColor& colour, Box box) {
    const QSize size = DrawingSizePixels();
    const QRectF guard(-kGuard, -kGuard, size.width() + 2 * kGuard, size.height() + 2 * kGuard);
    QRectF r = QRectF(a, b).normalized();
    // A box wholly beyond the guard band draws nothing and reports nothing.
    if (r.right() < guard.left() || r.left() > guard.right() || r.bottom() < guard.top() ||
        r.top() > guard.bottom())
        return;
    // Edges far outside the area are pulled in to the guard band; what shows does not change.
    r.setLeft(std::max(r.left(), guard.left()));
    r.setRight(std::min(r.right(), guard.right()));
    r.setTop(std::max(r.top(), guard.top()));
    r.setBottom(std::min(r.bottom(), guard.bottom()));
    // Both corners are rounded to whole pixels before drawing.
    const QRectF rounded(Rounded(r.topLeft()), Rounded(r.bottomRight()));
    if (box == Box::Filled) {
        // The pen colour carries DrawMode's colour (white for Invert).
        p.fillRect(QRectF(rounded.topLeft(), rounded.size() + QSizeF(1, 1)), p.pen().color());
    } else {
        const Qt::BrushStyle pattern = FillPattern(m_fillStyle);
        if (pattern != Qt::NoBrush) {
            p.setBrush(QBrush(ToQColor(m_fillColor), pattern));
            // The brush now differs from what PreparePainter set, so its remembered state is
            // dropped.
            m_penState.valid = false;
        }
        p.drawRect(rounded);
    }
    // The reported area is widened by the pen width so thick edges are included.
    Drawn(rounded.toAlignedRect().adjusted(-m_drawWidth, -m_drawWidth, m_drawWidth + 1,
                                           m_drawWidth + 1));
}

void Canvas::Line(double x1, double y1, double x2, double y2, std::optional<ColourValue> colour,
                  Box box) {
    // The current position moves to the end point even when nothing is drawn below.
    m_currentX = x2;
    m_currentY = y2;
    if (!Finite(x1) || !Finite(y1) || !Finite(x2) || !Finite(y2)) return;
    QPointF a(ToPixelX(x1), ToPixelY(y1)), b(ToPixelX(x2), ToPixelY(y2));
    // Huge values can overflow to infinity in the pixel conversion, so they are tested again.
    if (!Finite(a.x()) || !Finite(a.y()) || !Finite(b.x()) || !Finite(b.y())) return;
    const QColor c = ToQColor(colour.value_or(m_foreColor));
    QPainter* p = BeginDrawing();
    if (!p) return;
    PreparePainter(*p, c, m_drawWidth, m_drawStyle);
    if (box != Box::None) {
        // Boxes are clamped in DrawBox rather than clipped as segments.
        DrawBox(*p, a, b, c, box);
        return;
    }
    const QSize size = DrawingSizePixels();
    const QRectF guard(-kGuard, -kGuard, size.width() + 2 * kGuard, size.height() + 2 * kGuard);
    // Clipping to the guard band, not to the area, keeps the cut ends out of sight, so the visible
    // part is unchanged.
    if (!ClipSegment(a, b, guard)) return;
    a = Rounded(a);
    b = Rounded(b);
    // A zero-length line still marks its pixel.
    if (a == b) p->drawPoint(a);
    else p->drawLine(a, b);
    Drawn(QRectF(a, b).normalized().toAlignedRect().adjusted(-m_drawWidth, -m_drawWidth,
                                                            m_drawWidth + 1, m_drawWidth + 1));
}

void Canvas::LineTo(double x, double y, std::optional<ColourValue> colour, Box box) {
    Line(m_currentX, m_currentY, x, y, colour, box);
}

void Canvas::PSet(double x, double y, std::optional<ColourValue> colour) {
    m_currentX = x;
    m_currentY = y;
    if (!Finite(x) || !Finite(y)) return;
    const double px = ToPixelX(x), py = ToPixelY(y);
    const QSize size = DrawingSizePixels();
    // Positions beyond the guard band, and NaN, which fails every comparison, draw nothing.
    if (!(px > -kGuard && py > -kGuard && px < size.width() + kGuard && py < size.height() + kGuard))
        return;
    QPainter* p = BeginDrawing();
    if (!p) return;
    const QColor c = ToQColor(colour.value_or(m_foreColor));
    // The pen only carries the colour and draw mode; the point itself is a square fill of the draw
    // width.
    PreparePainter(*p, c, 1, drawstyle::Solid);
    const int w = m_drawWidth;
    // Centres the square on the rounded point: width 3 at x 10.4 covers pixels 9 to 11.
    const int left = static_cast<int>(std::floor(px + 0.5)) - w / 2;
    const int top = static_cast<int>(std::floor(py + 0.5)) - w / 2;
    const QRect cell(left, top, w, w);
    p->fillRect(cell, p->pen().color());
    Drawn(cell);
}

void Canvas::Circle(double x, double y, double radius, std::optional<ColourValue> colour,
                    double aspect) {
    m_currentX = x;
    m_currentY = y;
    if (!Finite(x) || !Finite(y) || !Finite(radius) || !Finite(aspect)) return;
    const double cx = ToPixelX(x), cy = ToPixelY(y);
    // The radius is measured in horizontal units; the aspect gives the vertical radius.
    const double rx = std::fabs(ScaleX(radius, m_scaleMode, scalemode::Pixels));
    const double ry = rx * std::fabs(aspect);
    const QSize size = DrawingSizePixels();
    const QRectF bounds(cx - rx, cy - ry, 2 * rx, 2 * ry);
    const QRectF guard(-kGuard, -kGuard, size.width() + 2 * kGuard, size.height() + 2 * kGuard);
    // Ellipses wholly outside the guard band, or more than a million pixels across, are skipped.
    if (!bounds.intersects(guard) || rx > 1e6 || ry > 1e6) return;
    QPainter* p = BeginDrawing();
    if (!p) return;
    const QColor c = ToQColor(colour.value_or(m_foreColor));
    PreparePainter(*p, c, m_drawWidth, m_drawStyle);
    const Qt::BrushStyle pattern = FillPattern(m_fillStyle);
    if (pattern != Qt::NoBrush) {
        p->setBrush(QBrush(ToQColor(m_fillColor), pattern));
        m_penState.valid = false;
    }
    // The centre is rounded to a pixel; the radii stay fractional.
    p->drawEllipse(QPointF(std::floor(cx + 0.5), std::floor(cy + 0.5)), rx, ry);
    Drawn(bounds.toAlignedRect().adjusted(-m_drawWidth - 1, -m_drawWidth - 1, m_drawWidth + 1,
                                          m_drawWidth + 1));
}

void Canvas::DrawTextLine(QPainter& p, const QString& line, double px, double py, double width) {
    const QFontMetricsF& fm = Metrics();
    const QPointF topLeft(std::floor(px + 0.5), std::floor(py + 0.5));
    // The cell is the caller's measured width by one font height; its background is filled unless
    // the font is transparent.
    const QRectF cell(topLeft, QSizeF(width, fm.height()));
    if (!m_fontTransparent) p.fillRect(cell, ToQColor(m_backColor));
    // Other devices draw at the baseline, the cell top plus the ascent.
    if (p.device() && p.device()->devType() == QInternal::Image) {
        // On an image the laid-out line is kept: plots print the same names on every redraw.
        p.drawStaticText(topLeft, SharedTextCache().LaidOut(DrawnFontId(*p.device()), line, p.font()));
    } else {
        p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), line);
    }
    // Two extra pixels on each side cover glyphs that overhang their cell.
    Drawn(cell.toAlignedRect().adjusted(-2, -2, 2, 2));
}

// Lines before the last, and the last too when endLine is set, return x to ScaleLeft and add one
// line height to y; otherwise x advances by the last line's width. "ab\ncd" without endLine ends
// just after "cd" on the next line.
void Canvas::Print(const QString& text, bool endLine) {
    const QString shown = ShownText(text);
    const bool oneLine = !shown.contains(QLatin1Char('\n')) && !shown.contains(QLatin1Char('\r'));
    const QStringList lines = oneLine ? QStringList{shown} : SplitLines(shown);
    const QFontMetricsF& fm = Metrics();
    const double lineHeight = ScaleY(fm.height(), scalemode::Pixels, m_scaleMode);
    QPainter* p = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        // Measured even for lines that are not drawn, so the position advances the same way.
        const double width = LineWidth(line);
        if (!line.isEmpty()) {
            const double px = ToPixelX(m_currentX), py = ToPixelY(m_currentY);
            const QSize size = DrawingSizePixels();
            // Lines starting beyond the guard band are not drawn but still move the position.
            if (Finite(px) && Finite(py) && px > -kGuard && py > -kGuard &&
                px < size.width() + kGuard && py < size.height() + kGuard) {
                // The painter is begun at most once per call, and only when some line shows;
                // without one, printing stops before the position moves on.
                if (!p) {
                    p = BeginDrawing();
                    if (!p) return;
                    PreparePainter(*p, ToQColor(m_foreColor), 1, drawstyle::Solid);
                    SetPainterFont(*p);
                }
                DrawTextLine(*p, line, px, py, width);
            }
        }
        const bool last = i == lines.size() - 1;
        if (last && !endLine) {
            m_currentX += ScaleX(width, scalemode::Pixels, m_scaleMode);
        } else {
            m_currentX = ScaleLeft();
            m_currentY += lineHeight;
        }
    }
}

// An empty string is one empty line, so this only moves to the start of the next line.
void Canvas::PrintNewLine() { Print(QString(), true); }

double Canvas::PrintColumnX(int column) const {
    const QFontMetricsF& fm = Metrics();
    const double columnWidth = ScaleX(fm.averageCharWidth(), scalemode::Pixels, m_scaleMode);
    // Columns are one-based and as wide as the font's average character; column 3 with 7-pixel
    // characters in Pixels mode is ScaleLeft + 14.
    return ScaleLeft() + (std::max(column, 1) - 1) * columnWidth;
}

void Canvas::PrintTab(int column) {
    const double x = PrintColumnX(column);
    // Which side counts as past depends on whether x grows to the right; the forward case
    // tolerates a relative error of 1e-9.
    const bool forward = ScaleWidth() >= 0;
    const bool past = forward ? m_currentX > x + 1e-9 * std::fabs(x) : m_currentX < x;
    if (past) PrintNewLine();
    m_currentX = x;
}

void Canvas::PrintRotated(const QString& text, double angleDegrees, double x, double y) {
    if (!Finite(x) || !Finite(y) || text.isEmpty()) return;
    // x and y are the unturned top-left corner; the text turns about it.
    const double px = ToPixelX(x), py = ToPixelY(y);
    const QSize size = DrawingSizePixels();
    if (!(px > -kGuard && py > -kGuard && px < size.width() + kGuard && py < size.height() + kGuard))
        return;
    QPainter* p = BeginDrawing();
    if (!p) return;
    PreparePainter(*p, ToQColor(m_foreColor), 1, drawstyle::Solid);
    SetPainterFont(*p);
    const QString shown = ShownText(text);
    const QFontMetricsF& fm = Metrics();
    p->save();
    p->translate(std::floor(px + 0.5), std::floor(py + 0.5));
    p->rotate(-angleDegrees);  // anticlockwise on the page
    if (!m_fontTransparent)
        p->fillRect(QRectF(0, 0, fm.horizontalAdvance(shown), fm.height()), ToQColor(m_backColor));
    p->drawText(QPointF(0, fm.ascent()), shown);
    // Mapped before restore, so the reported box is the turned text's extent on the device.
    const QRectF box = p->transform().mapRect(QRectF(0, 0, fm.horizontalAdvance(shown), fm.height()));
    p->restore();
    Drawn(box.toAlignedRect().adjusted(-2, -2, 2, 2));
}

void Canvas::PrintRotatedCentred(const QString& text, double angleDegrees, double cx, double cy) {
    const QFontMetricsF& fm = Metrics();
    const double w = fm.horizontalAdvance(ShownText(text)), h = fm.height();
    // Offset of the unturned top-left corner from the centre, turned with the text.
    const double a = -angleDegrees * M_PI / 180.0;
    const double ox = -w / 2, oy = -h / 2;
    const double rx = ox * std::cos(a) - oy * std::sin(a);
    const double ry = ox * std::sin(a) + oy * std::cos(a);
    const double px = ToPixelX(cx) + rx, py = ToPixelY(cy) + ry;
    // The pixel corner is turned back into scale units for PrintRotated.
    PrintRotated(text, angleDegrees, FromPixelX(px), FromPixelY(py));
}

double Canvas::DrawTextBox(const QString& text, double left, double top, double right,
                           double bottom, TextBoxOptions options) {
    const double x1 = ToPixelX(left), x2 = ToPixelX(right);
    const double y1 = ToPixelY(top), y2 = ToPixelY(bottom);
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    const QFontMetricsF& fm = Metrics();
    int flags = options.centre ? Qt::AlignHCenter : Qt::AlignLeft;
    flags |= Qt::AlignTop;
    if (options.wordBreak) flags |= Qt::TextWordWrap;
    const QString shown = ShownText(text);
    // Measured in a box ten million pixels tall, so the height needed is never limited by the box
    // given.
    const QRectF needed = fm.boundingRect(QRectF(box.left(), box.top(), box.width(), 1e7), flags, shown);
    // A box with no width or height draws nothing, but the height needed is still returned.
    if (!options.measureOnly && box.width() > 0 && box.height() > 0) {
        QPainter* p = BeginDrawing();
        if (p) {
            PreparePainter(*p, ToQColor(m_foreColor), 1, drawstyle::Solid);
            SetPainterFont(*p);
            p->save();
            // Text beyond the box is clipped.
            p->setClipRect(box);
            p->drawText(box, flags, shown);
            p->restore();
            Drawn(box.toAlignedRect());
        }
    }
    // The absolute value, because the scale height can be negative.
    return std::fabs(ScaleY(needed.height(), scalemode::Pixels, m_scaleMode));
}

void Canvas::PaintPicture(const QImage& picture, double x, double y, std::optional<double> width,
                          std::optional<double> height) {
    if (picture.isNull() || !Finite(x) || !Finite(y)) return;
    const double px = ToPixelX(x), py = ToPixelY(y);
    // The picture's own size is its physical size, from its resolution.
    const double ownW = picture.width() * 1440.0 / picture.logicalDpiX();
    const double ownH = picture.height() * 1440.0 / picture.logicalDpiY();
    const double pw = width ? ToPixelX(x + *width) - px : ScaleX(ownW, scalemode::Twips, scalemode::Pixels);
    const double ph = height ? ToPixelY(y + *height) - py : ScaleY(ownH, scalemode::Twips, scalemode::Pixels);
    // Sizes that overflow or exceed a million pixels draw nothing.
    if (!Finite(pw) || !Finite(ph) || std::fabs(pw) > 1e6 || std::fabs(ph) > 1e6) return;
    QPainter* p = BeginDrawing();
    if (!p) return;
    // Pictures ignore the draw mode; the remembered pen is dropped so the next PreparePainter sets
    // the mode again.
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_penState.valid = false;
    // A negative size moves the rectangle left or up rather than mirroring the picture.
    const QRectF target = QRectF(px, py, pw, ph).normalized();
    p->drawImage(target, picture);
    Drawn(target.toAlignedRect());
}

// --- ImageCanvas -------------------------------------------------------------------------------

ImageCanvas::ImageCanvas(QSize size, ColourValue back)
    : m_image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32) {
    // The image is at least one pixel each way and starts in the back colour.
    SetBackColor(back);
    m_image.fill(ToQColor(back));
}

// An active painter must end before its image is destroyed.
ImageCanvas::~ImageCanvas() { EndPainting(); }

const QImage& ImageCanvas::Image() const {
    // Ending the painter completes the drawing in the image before it is read; the next drawing
    // begins a new painter, and PainterBegun resets the remembered state.
    const_cast<ImageCanvas*>(this)->EndPainting();
    return m_image;
}

void ImageCanvas::EndPainting() {
    if (m_painter.isActive()) m_painter.end();
}

// The old drawing is kept at the top-left, new space is filled with the back colour, and the
// resolution carries over. The painter ends first because its image is replaced.
void ImageCanvas::Resize(QSize size) {
    size = size.expandedTo(QSize(1, 1));
    if (size == m_image.size()) return;
    EndPainting();
    QImage next(size, QImage::Format_RGB32);
    next.setDotsPerMeterX(m_image.dotsPerMeterX());
    next.setDotsPerMeterY(m_image.dotsPerMeterY());
    next.fill(ToQColor(BackColor()));
    {
        QPainter p(&next);
        p.drawImage(0, 0, m_image);
    }
    m_image = std::move(next);
}

// Begins lazily on the image, so here the painter returned is never null.
QPainter* ImageCanvas::BeginDrawing() {
    if (!m_painter.isActive()) {
        m_painter.begin(&m_image);
        PainterBegun();
    }
    return &m_painter;
}

// From the image's logical resolution: 96 dpi gives 15 twips per pixel.
double ImageCanvas::DeviceTwipsPerPixelX() const { return 1440.0 / m_image.logicalDpiX(); }
double ImageCanvas::DeviceTwipsPerPixelY() const { return 1440.0 / m_image.logicalDpiY(); }

void ImageCanvas::ClearDrawing(const QColor& colour) {
    // The painter ends before the fill, so the next drawing begins afresh; the whole image is
    // reported drawn.
    EndPainting();
    m_image.fill(colour);
    Drawn(m_image.rect());
}

}  // namespace orv
