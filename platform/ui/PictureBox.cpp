/*
 * Implements a framed drawing surface whose drawing lands in one of three images: the kept image,
 * a transparent screen layer or an XOR mask layer, the two layers being emptied on refresh, hide,
 * clear, back-colour change and image resize. BeginDrawing picks the layer from AutoRedraw and the
 * draw mode, and it keeps one painter open on that layer until a layer switch, a read of the
 * image, a resize or a paint closes it. Painting composes the layers inside the frame, then draws
 * the owned PictureLine objects and the frame itself. Mouse, drag and child positions are given in
 * scale units relative to the contents rect, and ShapeMarker draws a plain shape that mouse events
 * pass through.
 */
#include "platform/ui/PictureBox.h"

#include <algorithm>
#include <cmath>
#include <QCursor>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QToolTip>

namespace orv {

// Maps Qt buttons to mouse:: bits; other buttons add nothing, so a side button gives 0.
int MouseButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= mouse::Left;
    if (buttons & Qt::RightButton) code |= mouse::Right;
    if (buttons & Qt::MiddleButton) code |= mouse::Middle;
    return code;
}

int ShiftStateCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) code |= mouse::ShiftKey;
    if (modifiers & Qt::ControlModifier) code |= mouse::CtrlKey;
    if (modifiers & Qt::AltModifier) code |= mouse::AltKey;
    return code;
}

// --- PictureLine -------------------------------------------------------------------------------

void PictureLine::SetPoints(double x1, double y1, double x2, double y2) {
    // Held in pixels, so the line stays put if the scale changes later; the getters convert back
    // with the scale in force when they are read.
    m_a = QPointF(m_owner->ToPixelX(x1), m_owner->ToPixelY(y1));
    m_b = QPointF(m_owner->ToPixelX(x2), m_owner->ToPixelY(y2));
    Changed();
}
double PictureLine::X1() const { return m_owner->FromPixelX(m_a.x()); }
double PictureLine::Y1() const { return m_owner->FromPixelY(m_a.y()); }
double PictureLine::X2() const { return m_owner->FromPixelX(m_b.x()); }
double PictureLine::Y2() const { return m_owner->FromPixelY(m_b.y()); }
void PictureLine::SetColour(ColourValue c) {
    m_colour = c;
    Changed();
}
void PictureLine::SetWidth(int pixels) {
    m_width = pixels < 1 ? 1 : pixels;
    Changed();
}
void PictureLine::SetStyle(int drawStyle) {
    m_style = drawStyle;
    Changed();
}
void PictureLine::SetVisible(bool on) {
    m_visible = on;
    Changed();
}
void PictureLine::Changed() { m_owner->update(); }

// --- PictureBox --------------------------------------------------------------------------------

QImage PictureBox::NewImage(QSize size, QImage::Format format) const {
    // The layers take the screen's resolution, so text is measured and drawn as it shows.
    QImage image(size.expandedTo(QSize(1, 1)), format);
    // Dots per inch divided by 0.0254 metres per inch: 96 dpi gives 3779.5, rounded to 3780.
    image.setDotsPerMeterX(static_cast<int>(std::lround(logicalDpiX() / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(logicalDpiY() / 0.0254)));
    return image;
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetBorderStyle(1);
    Canvas::SetForeColor(syscolour::ButtonText);
    Canvas::SetBackColor(syscolour::ButtonFace);
    m_image = NewImage(DrawingSizePixels());
    m_image.fill(ToQColor(BackColor()));
    ClearScreenLayers();
}

PictureBox::~PictureBox() { EndPainting(); }

void PictureBox::SetBorderStyle(int style) {
    m_borderStyle = style;
    if (style == 0) setFrameStyle(QFrame::NoFrame);
    else setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Style 0 has no frame; any other value gives a sunken panel two pixels wide on each side,
    // which the drawing area loses.
    setLineWidth(style == 0 ? 0 : 2);
}

void PictureBox::SetAutoRedraw(bool on) { m_autoRedraw = on; }

void PictureBox::SetDrawMode(int mode) { Canvas::SetDrawMode(mode); }

void PictureBox::SetBackColor(ColourValue c) {
    Canvas::SetBackColor(c);
    // A new back colour clears everything: the image is fitted, wholly refilled and the layers
    // emptied.
    EndPainting();
    FitImage();
    m_image.fill(ToQColor(c));
    ClearScreenLayers();
    update();
}

PictureBox::Layer PictureBox::TargetLayer() const {
    // AutoRedraw sends all drawing to the image whatever the draw mode; otherwise XOR and Invert
    // go to the mask layer and the rest to the screen layer.
    if (m_autoRedraw) return Layer::Image;
    if (DrawMode() == drawmode::XorPen || DrawMode() == drawmode::Invert) return Layer::Xor;
    return Layer::Screen;
}

void PictureBox::EndPainting() {
    if (m_painter.isActive()) m_painter.end();
    m_painting = Layer::None;
}

QPainter* PictureBox::BeginDrawing() {
    if (m_painting == Layer::None) FitImage();
    const Layer want = TargetLayer();
    if (m_painting != want) {
        EndPainting();
        QImage* target = want == Layer::Image ? &m_image : want == Layer::Xor ? &m_xor : &m_screen;
        // A screen layer is made when first drawn into: most pictures never use one.
        if (want == Layer::Screen && m_screen.size() != m_image.size()) {
            m_screen = NewImage(m_image.size(), QImage::Format_ARGB32_Premultiplied);
            m_screen.fill(Qt::transparent);
        } else if (want == Layer::Xor && m_xor.size() != m_image.size()) {
            m_xor = NewImage(m_image.size());
            m_xor.fill(0);
        }
        // If the painter cannot start, m_painting stays None and the caller gets nullptr, so
        // callers must check before drawing.
        if (!m_painter.begin(target)) return nullptr;
        PainterBegun();
        m_painting = want;
        if (want == Layer::Xor) m_xorUsed = true;
        if (want == Layer::Screen) m_screenUsed = true;
    }
    return &m_painter;
}

QSize PictureBox::DrawingSizePixels() const {
    const int f = frameWidth();
    // Widget size less the frame on both sides, never negative: a 100 by 60 box with a 2-pixel
    // frame draws into 96 by 56.
    return QSize(std::max(width() - 2 * f, 0), std::max(height() - 2 * f, 0));
}

double PictureBox::DeviceTwipsPerPixelX() const { return 1440.0 / logicalDpiX(); }
double PictureBox::DeviceTwipsPerPixelY() const { return 1440.0 / logicalDpiY(); }

QPaintDevice* PictureBox::MeasureDevice() const { return const_cast<QImage*>(&m_image); }

void PictureBox::ClearScreenLayers() {
    if (m_painting == Layer::Screen || m_painting == Layer::Xor) EndPainting();
    // A layer of another size is dropped (made again at the picture's size when next drawn into);
    // a used one is cleared, an unused one is clear already.
    const QSize size = m_image.size();
    // Compose reads a layer with image coordinates, so a layer is kept only while it matches the
    // image's size.
    if (m_screen.size() != size) m_screen = QImage();
    else if (m_screenUsed) m_screen.fill(Qt::transparent);
    if (m_xor.size() != size) m_xor = QImage();
    else if (m_xorUsed) m_xor.fill(0);
    m_screenUsed = false;
    m_xorUsed = false;
}

void PictureBox::ClearDrawing(const QColor& colour) {
    FitImage();
    // Only AutoRedraw pictures have their image wiped; otherwise the image keeps what was drawn
    // with AutoRedraw on, and only the layers are cleared.
    if (m_autoRedraw) {
        EndPainting();
        m_image.fill(colour);
    }
    ClearScreenLayers();
    update();
}

void PictureBox::Cls() { Canvas::Cls(); }

void PictureBox::Refresh() {
    ClearScreenLayers();
    update();
}

QImage PictureBox::Image() const {
    // Const to callers, yet the painter must be closed and the image fitted so that the copy holds
    // finished drawing at the current size.
    auto* self = const_cast<PictureBox*>(this);
    self->EndPainting();
    self->FitImage();
    return m_image;
}

// area is in image coordinates and must lie within the image; the mask loop reads m_xor with the
// same coordinates, relying on it matching the image's size whenever it is used.
void PictureBox::Compose(QImage& out, const QRect& area) const {
    out = m_image.copy(area);
    if (m_screenUsed) {
        QPainter p(&out);
        p.drawImage(QPoint(0, 0), m_screen, area);
    }
    if (m_xorUsed) {
        for (int y = 0; y < area.height(); ++y) {
            auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
            const auto* mask = reinterpret_cast<const QRgb*>(m_xor.constScanLine(y + area.top())) + area.left();
            // The mask's alpha is dropped so that only colour flips: pixel 0xFF808080 with mask
            // 0xFF00FF00 becomes 0xFF807F80.
            for (int x = 0; x < area.width(); ++x) dst[x] ^= (mask[x] & 0x00FFFFFFu);
        }
    }
}

QImage PictureBox::Shown() const {
    auto* self = const_cast<PictureBox*>(this);
    self->EndPainting();
    self->FitImage();
    QImage out;
    Compose(out, m_image.rect());
    return out;
}

void PictureBox::Drawn(const QRect& pixels) { ScheduleUpdate(pixels); }

void PictureBox::ScheduleUpdate(const QRect& drawingRect) {
    // Drawing steps come in thousands; they are gathered into one repaint.
    m_dirty = m_dirty.united(drawingRect);
    if (m_updateQueued) return;
    m_updateQueued = true;
    // Queued, so it runs from the event loop after the current drawing calls; m_updateQueued keeps
    // at most one such call pending.
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_updateQueued = false;
            // The dirty rect is in drawing pixels; it is shifted by the frame and clipped to the
            // contents before the partial update.
            const QRect r = m_dirty.translated(contentsRect().topLeft()).intersected(contentsRect());
            m_dirty = QRect();
            if (!r.isEmpty()) update(r);
        },
        Qt::QueuedConnection);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    // The painter is closed before its layer is read, and the image is fitted so that a grown
    // picture is drawn in full.
    EndPainting();
    FitImage();
    QPainter p(this);
    const QRect contents = contentsRect();
    // The damaged rect in image coordinates, cut to the image: with a 2-pixel frame, damage at (2,
    // 2) sized 10 by 10 becomes (0, 0) sized 10 by 10.
    const QRect area = event->rect().intersected(contents).translated(-contents.topLeft()).intersected(m_image.rect());
    if (!area.isEmpty()) {
        if (!m_screenUsed && !m_xorUsed) {
            p.drawImage(area.topLeft() + contents.topLeft(), m_image, area);
        } else {
            QImage composed;
            Compose(composed, area);
            p.drawImage(area.topLeft() + contents.topLeft(), composed);
        }
    }
    // Area not covered by the image (the picture grew before the image followed).
    const QRegion uncovered = QRegion(contents).subtracted(QRegion(m_image.rect().translated(contents.topLeft())));
    for (const QRect& r : uncovered) p.fillRect(r, ToQColor(BackColor()));
    p.setClipRect(contents);
    // Lines are held in drawing pixels, so they are shifted by the frame and clipped to the
    // contents; they lie above every layer and are not part of Image or Shown.
    p.translate(contents.topLeft());
    for (const auto& line : m_lines) {
        if (!line->m_visible) continue;
        QPen pen(ToQColor(line->m_colour));
        pen.setWidth(line->m_width);
        // Dot and dash patterns apply only at width 1; wider lines are solid.
        if (line->m_width == 1 && line->m_style == drawstyle::Dot) pen.setStyle(Qt::DotLine);
        else if (line->m_width == 1 && line->m_style == drawstyle::Dash) pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.drawLine(line->m_a, line->m_b);
    }
    p.resetTransform();
    p.setClipping(false);
    drawFrame(&p);
}

void PictureBox::FitImage() {
    // The picture may be sized while hidden (its resize event comes only when shown), and forms
    // draw into it before that: the image follows the drawing area whenever it is used.
    const QSize size = DrawingSizePixels().expandedTo(QSize(1, 1));
    if (size == m_image.size()) return;
    EndPainting();
    // The image keeps what was drawn; new area takes the back colour.
    QImage next = NewImage(size);
    next.fill(ToQColor(BackColor()));
    {
        QPainter p(&next);
        // The old image goes at the top left: shrinking crops the right and bottom, and growing
        // leaves the new strip in the back colour.
        p.drawImage(0, 0, m_image);
    }
    m_image = std::move(next);
    ClearScreenLayers();
    MeasureDeviceChanged();
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    FitImage();
    emit Resized();
}

void PictureBox::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    ClearScreenLayers();
}

QPointF PictureBox::ScalePoint(QPoint widgetPos) const {
    const QPoint p = widgetPos - contentsRect().topLeft();
    return QPointF(FromPixelX(p.x()), FromPixelY(p.y()));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    m_afterDoubleClick = false;
    const QPointF s = ScalePoint(event->position().toPoint());
    emit MouseDown(MouseButtonCode(event->button()), ShiftStateCode(event->modifiers()), s.x(), s.y());
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    const QPointF s = ScalePoint(event->position().toPoint());
    emit MouseMove(MouseButtonCode(event->buttons()), ShiftStateCode(event->modifiers()), s.x(), s.y());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPointF s = ScalePoint(event->position().toPoint());
    const int button = MouseButtonCode(event->button());
    emit MouseUp(button, ShiftStateCode(event->modifiers()), s.x(), s.y());
    // rect() includes the frame, so a release on the border still clicks, but one dragged off the
    // widget does not.
    const bool inside = rect().contains(event->position().toPoint());
    // Only a left or right release clicks; a middle release gives MouseUp alone.
    if (inside && !m_afterDoubleClick && (button == mouse::Left || button == mouse::Right)) emit Click();
    m_afterDoubleClick = false;
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click: DblClick, then its release brings MouseUp only.
    m_afterDoubleClick = true;
    // Only the left button gives DblClick, but any double click keeps its release from giving
    // Click.
    if (event->button() == Qt::LeftButton) emit DblClick();
}

void PictureBox::DragOverAt(QWidget* source, QPoint pos, int state) {
    const QPointF s = ScalePoint(pos);
    emit DragOver(source, s.x(), s.y(), state);
}

void PictureBox::DragDropAt(QWidget* source, QPoint pos) {
    const QPointF s = ScalePoint(pos);
    emit DragDrop(source, s.x(), s.y());
}

// --- Children ----------------------------------------------------------------------------------

void PictureBox::MoveChild(QWidget* child, double left, double top) {
    if (child->parentWidget() != this) child->setParent(this);
    const QPoint origin = contentsRect().topLeft();
    const double px = ToPixelX(left), py = ToPixelY(top);
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    // Rounded half up and held within a million pixels either way: 12.5 becomes 13, and -3.5
    // becomes -3.
    const auto clampInt = [](double v) { return static_cast<int>(std::clamp(std::floor(v + 0.5), -1e6, 1e6)); };
    child->move(origin.x() + clampInt(px), origin.y() + clampInt(py));
}

void PictureBox::MoveChild(QWidget* child, double left, double top, double width, double height) {
    // Converted from the scale mode to pixels and made positive, so an axis with a negative scale
    // still gives a positive size.
    const int w = static_cast<int>(std::lround(std::fabs(ScaleX(width, ScaleMode(), scalemode::Pixels))));
    const int h = static_cast<int>(std::lround(std::fabs(ScaleY(height, ScaleMode(), scalemode::Pixels))));
    child->resize(w, h);
    MoveChild(child, left, top);
}

void PictureBox::SetChildLeft(QWidget* child, double left) { MoveChild(child, left, ChildTop(child)); }
void PictureBox::SetChildTop(QWidget* child, double top) { MoveChild(child, ChildLeft(child), top); }

double PictureBox::ChildLeft(const QWidget* child) const {
    return FromPixelX(child->x() - contentsRect().left());
}
double PictureBox::ChildTop(const QWidget* child) const {
    return FromPixelY(child->y() - contentsRect().top());
}
double PictureBox::ChildWidth(const QWidget* child) const {
    return std::fabs(ScaleX(child->width(), scalemode::Pixels, ScaleMode()));
}
double PictureBox::ChildHeight(const QWidget* child) const {
    return std::fabs(ScaleY(child->height(), scalemode::Pixels, ScaleMode()));
}

PictureLine* PictureBox::AddLine() {
    // The picture owns each line; the line does not move when the vector grows, so the returned
    // pointer stays usable.
    m_lines.push_back(std::unique_ptr<PictureLine>(new PictureLine(this)));
    return m_lines.back().get();
}

void PictureBox::SetToolTipText(const QString& text) {
    setToolTip(text);
    // The tip already showing follows the change: it is hidden for empty text and replaced at once
    // while the mouse is over the picture.
    if (text.isEmpty()) QToolTip::hideText();
    else if (underMouse()) QToolTip::showText(QCursor::pos(), text, this);
}

// --- ShapeMarker -------------------------------------------------------------------------------

ShapeMarker::ShapeMarker(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeMarker::SetShapeKind(int shape) {
    m_shape = shape;
    update();
}
void ShapeMarker::SetFillColor(ColourValue c) {
    m_fillColor = c;
    update();
}
void ShapeMarker::SetFillStyle(int style) {
    m_fillStyle = style;
    update();
}
void ShapeMarker::SetBorderColor(ColourValue c) {
    m_borderColor = c;
    update();
}
void ShapeMarker::SetBorderWidth(int pixels) {
    m_borderWidth = std::max(pixels, 0);
    update();
}

void ShapeMarker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRectF r = rect();
    // The square kinds use the largest centred square: a 100 by 60 rect gives a 60 by 60 square
    // starting at x 20.
    const bool square = m_shape == Square || m_shape == CircleShape || m_shape == RoundedSquare;
    if (square) {
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    const double inset = m_borderWidth / 2.0;
    // Inset by half the pen width so that the border stays inside: a 4-pixel border shrinks the
    // rect by 2 on each side.
    r.adjust(inset, inset, -inset, -inset);
    if (m_borderWidth > 0) {
        QPen pen(ToQColor(m_borderColor));
        pen.setWidth(m_borderWidth);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.setBrush(m_fillStyle == fillstyle::Solid ? QBrush(ToQColor(m_fillColor)) : QBrush(Qt::NoBrush));
    const bool round = m_shape == Oval || m_shape == CircleShape;
    const bool rounded = m_shape == RoundedRectangle || m_shape == RoundedSquare;
    if (round) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(r);
    } else if (rounded) {
        p.setRenderHint(QPainter::Antialiasing);
        const double radius = std::min(r.width(), r.height()) / 6.0;
        p.drawRoundedRect(r, radius, radius);
    } else {
        p.drawRect(r);
    }
}

}  // namespace orv
