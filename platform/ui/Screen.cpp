/*
 * Converts between twips and the primary screen's pixels, reading the screen's logical dpi afresh
 * on every call, so the results follow a dpi change without any cached state; with no screen, or a
 * dpi that is not positive, 96 dpi is used.
 */
#include "platform/ui/Screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace orv {

namespace {

QScreen* Primary() { return QGuiApplication::primaryScreen(); }

double Dpi(bool x) {
    QScreen* s = Primary();
    double dpi = s ? (x ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY()) : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

}  // namespace

double TwipsPerPixelX() { return 1440.0 / Dpi(true); }
double TwipsPerPixelY() { return 1440.0 / Dpi(false); }

double ScreenWidth() {
    QScreen* s = Primary();
    // With no screen the size is 0.
    return s ? PixelsToTwipsX(s->geometry().width()) : 0.0;
}

double ScreenHeight() {
    QScreen* s = Primary();
    return s ? PixelsToTwipsY(s->geometry().height()) : 0.0;
}

// Example at 96 dpi (15 twips per pixel): 100 twips is 6.67 pixels, which rounds to 7; lround
// rounds halves away from zero.
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelX())); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixelY())); }
double PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY(); }

QRect TwipsToPixels(const TwipsRect& r) {
    // Each field is rounded on its own, so the right edge can differ by a pixel from converting
    // left plus width.
    return QRect(TwipsToPixelsX(r.left), TwipsToPixelsY(r.top), TwipsToPixelsX(r.width), TwipsToPixelsY(r.height));
}

TwipsRect PixelsToTwips(const QRect& r) {
    return {PixelsToTwipsX(r.x()), PixelsToTwipsY(r.y()), PixelsToTwipsX(r.width()), PixelsToTwipsY(r.height())};
}

void PlaceControl(QWidget* control, double left, double top, double width, double height) {
    // Geometry is relative to the control's parent widget.
    control->setGeometry(TwipsToPixels({left, top, width, height}));
}

TwipsRect ControlRect(const QWidget* control) { return PixelsToTwips(control->geometry()); }

QPoint CursorScreenPosition() { return QCursor::pos(); }

}  // namespace orv
