#pragma once
// The picture box: a Canvas on the screen. With AutoRedraw on, drawing goes into the picture's
// persistent image, which it repaints from and which survives hiding and covering. With AutoRedraw
// off, drawing goes to the screen only, in a layer over the image that the next Refresh, Cls,
// resize or hide wipes; exclusive-or drawing there (DrawMode XorPen or Invert) toggles, so drawing
// a rubber band twice leaves no trace. Child controls (markers, shapes, small pictures) and line
// controls are placed in the scale's units; mouse events and drops arrive in them.
#include <memory>
#include <vector>
#include <QFrame>
#include <QImage>
#include <QPainter>

#include "platform/ui/AutoDrag.h"
#include "platform/draw/Canvas.h"

namespace orv {

class PictureBox;

// Mouse buttons and shift state as the events report them.
namespace mouse {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
inline constexpr int ShiftKey = 1;
inline constexpr int CtrlKey = 2;
inline constexpr int AltKey = 4;
}  // namespace mouse

int MouseButtonCode(Qt::MouseButtons buttons);
int ShiftStateCode(Qt::KeyboardModifiers modifiers);

// A line control over a picture: its ends are set and read in the picture's current scale, it is
// drawn over the picture's image without touching it, and it keeps its place on the screen when
// the scale changes afterwards.
class PictureLine {
public:
    void SetPoints(double x1, double y1, double x2, double y2);
    double X1() const;
    double Y1() const;
    double X2() const;
    double Y2() const;
    ColourValue Colour() const { return m_colour; }
    void SetColour(ColourValue c);
    int Width() const { return m_width; }
    void SetWidth(int pixels);
    int Style() const { return m_style; }
    void SetStyle(int drawStyle);
    bool Visible() const { return m_visible; }
    void SetVisible(bool on);

private:
    friend class PictureBox;
    explicit PictureLine(PictureBox* owner) : m_owner(owner) {}
    void Changed();

    PictureBox* m_owner;
    QPointF m_a, m_b;  // device pixels in the picture's drawing area
    ColourValue m_colour = 0;
    int m_width = 1;
    int m_style = drawstyle::Solid;
    bool m_visible = true;
};

class PictureBox : public QFrame, public Canvas, public DropTarget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    ~PictureBox() override;

    bool AutoRedraw() const override { return m_autoRedraw; }
    void SetAutoRedraw(bool on) override;
    // A new back colour clears the picture to it.
    void SetBackColor(ColourValue c) override;
    void SetDrawMode(int mode) override;
    // 0: no border; 1: a sunken single border.
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);

    // With AutoRedraw on, clears the image and the screen layer; with it off, the screen layer
    // only (the image stays as the picture's background).
    void Cls() override;
    // Repaints from the image: whatever was drawn with AutoRedraw off disappears.
    void Refresh();
    // The persistent image.
    QImage Image() const;
    // What the drawing area shows now: the image with the screen layer over it (without child
    // controls and line controls).
    QImage Shown() const;

    // Child controls, placed in the current scale (the corner given is the upper-left on screen).
    void MoveChild(QWidget* child, double left, double top);
    void MoveChild(QWidget* child, double left, double top, double width, double height);
    void SetChildLeft(QWidget* child, double left);
    void SetChildTop(QWidget* child, double top);
    double ChildLeft(const QWidget* child) const;
    double ChildTop(const QWidget* child) const;
    // Sizes in the current scale's units, as magnitudes.
    double ChildWidth(const QWidget* child) const;
    double ChildHeight(const QWidget* child) const;

    // A new line control over the picture (owned by it).
    PictureLine* AddLine();

    // The tool tip; shown at once when the pointer rests on the picture, hidden when empty.
    void SetToolTipText(const QString& text);

signals:
    // Button: the button pressed or released (1 left, 2 right, 4 middle); for moves, the buttons
    // held. Shift: 1 Shift, 2 Ctrl, 4 Alt. x, y in the current scale.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    // After a release over the picture, for the left and the right button alike.
    void Click();
    void DblClick();
    void Resized();
    // A control in automatic drag mode (AutoDrag.h) dragged over or dropped on the picture;
    // state 0 enter, 1 leave, 2 over.
    void DragOver(QWidget* source, double x, double y, int state);
    void DragDrop(QWidget* source, double x, double y);

protected:
    // Canvas
    QPainter* BeginDrawing() override;
    QSize DrawingSizePixels() const override;
    double DeviceTwipsPerPixelX() const override;
    double DeviceTwipsPerPixelY() const override;
    QPaintDevice* MeasureDevice() const override;
    void ClearDrawing(const QColor& colour) override;
    void Drawn(const QRect& pixels) override;

    // DropTarget
    void DragOverAt(QWidget* source, QPoint pos, int state) override;
    void DragDropAt(QWidget* source, QPoint pos) override;

    // QWidget
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class PictureLine;
    enum class Layer { None, Image, Screen, Xor };
    Layer TargetLayer() const;
    void EndPainting();
    void FitImage();
    void ClearScreenLayers();
    void ScheduleUpdate(const QRect& drawingRect);
    void Compose(QImage& out, const QRect& area) const;
    QPointF ScalePoint(QPoint widgetPos) const;
    QImage NewImage(QSize size, QImage::Format format = QImage::Format_RGB32) const;

    bool m_autoRedraw = false;
    int m_borderStyle = 1;
    QImage m_image;       // persistent (RGB32)
    QImage m_screen;      // drawing with AutoRedraw off, copy modes (ARGB32 premultiplied)
    QImage m_xor;         // drawing with AutoRedraw off, exclusive-or modes (RGB32 mask, 0 = none)
    bool m_screenUsed = false;
    bool m_xorUsed = false;
    QPainter m_painter;
    Layer m_painting = Layer::None;
    bool m_updateQueued = false;
    QRect m_dirty;
    bool m_afterDoubleClick = false;
    std::vector<std::unique_ptr<PictureLine>> m_lines;
};

// A shape control: rectangle, square, oval, circle or rounded forms, filled or open, with a border
// colour; used as markers over pictures.
class ShapeMarker : public QWidget {
    Q_OBJECT
public:
    enum Shape { Rectangle = 0, Square = 1, Oval = 2, CircleShape = 3, RoundedRectangle = 4,
                 RoundedSquare = 5 };
    explicit ShapeMarker(QWidget* parent = nullptr);

    int ShapeKind() const { return m_shape; }
    void SetShapeKind(int shape);
    ColourValue FillColor() const { return m_fillColor; }
    void SetFillColor(ColourValue c);
    // fillstyle::Solid or fillstyle::Transparent.
    int FillStyle() const { return m_fillStyle; }
    void SetFillStyle(int style);
    ColourValue BorderColor() const { return m_borderColor; }
    void SetBorderColor(ColourValue c);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_shape = Rectangle;
    ColourValue m_fillColor = 0;
    int m_fillStyle = fillstyle::Transparent;
    ColourValue m_borderColor = 0;
    int m_borderWidth = 1;
};

}  // namespace orv
