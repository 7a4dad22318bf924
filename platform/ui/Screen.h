#pragma once
// The screen in twips (1440 per logical inch: 15 twips per pixel at 96 dpi) and the conversions
// between twips and pixels that windows and controls use.
#include <QPoint>
#include <QRect>

class QWidget;

namespace orv {

// Twips per pixel of the primary screen, from its logical dots per inch.
double TwipsPerPixelX();
double TwipsPerPixelY();

// The primary screen's full size in twips.
double ScreenWidth();
double ScreenHeight();

int TwipsToPixelsX(double twips);  // rounded to the nearest pixel
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// A rectangle in twips, as windows and controls of the program are placed.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};

QRect TwipsToPixels(const TwipsRect& r);
TwipsRect PixelsToTwips(const QRect& r);

// Places a control in its container's client area, in twips.
void PlaceControl(QWidget* control, double left, double top, double width, double height);
TwipsRect ControlRect(const QWidget* control);

// The mouse cursor's screen position in pixels.
QPoint CursorScreenPosition();

}  // namespace orv
