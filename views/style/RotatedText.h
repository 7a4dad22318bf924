#pragma once
// Text turned by 90 degrees, reading upwards: the vertical axis titles of the plots.
#include <QString>

namespace orv {

class Canvas;

// Where a title read upwards starts so that it is centred in a picture of the given inner size
// (pixels), from the title's measured width and height: each rounded half to even.
struct TextOrigin {
    int x = 0;
    int y = 0;
};
TextOrigin VerticalTextOrigin(double pictureWidth, double pictureHeight, double textWidth, double textHeight);
// The character height in pixels of a font of the given size on a device of the given twips per
// pixel: size x 20 / twips per pixel, rounded half to even.
int RotatedTextPixelHeight(float size, double twipsPerPixelY);

// Clears the picture and draws the text turned to read upwards, centred in it, in the picture's
// own face and size; the title stays as the picture's persistent image (drawn with AutoRedraw on,
// which is then off).
void DrawVerticalText(const QString& text, Canvas& picture);

// Draws the text turned anticlockwise by angle degrees with its reference point (the top-left
// corner of the unturned text) at pixel (x, y), in the given face at the given size (a character
// height of size x 20 twips, rounded to whole pixels, halves to even) and the canvas's weight.
// The canvas's own font is left as it was.
void DrawRotatedText(short angle, Canvas& picture, const QString& face, float size, int x, int y,
                     const QString& text);

}  // namespace orv
