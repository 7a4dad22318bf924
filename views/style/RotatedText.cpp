/*
 * Draws text turned on a canvas. DrawVerticalText clears the canvas and centres the text turned 90
 * degrees in it, taking a pixel origin from VerticalTextOrigin. DrawRotatedText sizes the font to
 * a whole number of pixels, prints at that origin, and then puts back the canvas's font name, size
 * and style flags.
 */
#include "views/style/RotatedText.h"

#include <cmath>

#include "platform/draw/Canvas.h"

namespace orv {

// The turned text's height lies across the picture and its width along it. A 100×200 picture with
// text 80 wide and 20 high gives x = 40 and y = 140.
TextOrigin VerticalTextOrigin(double pictureWidth, double pictureHeight, double textWidth, double textHeight) {
    return {static_cast<int>(std::nearbyint(pictureWidth / 2 - textHeight / 2)),
            static_cast<int>(std::nearbyint(pictureHeight / 2 + textWidth / 2))};
}

// Points times 20 gives twips (1 point = 20 twips). Size 8 at 15 twips per pixel gives 160 / 15 ≈
// 10.67, which rounds to 11.
int RotatedTextPixelHeight(float size, double twipsPerPixelY) {
    return static_cast<int>(std::nearbyint(size * 20.0 / twipsPerPixelY));
}

void DrawVerticalText(const QString& text, Canvas& picture) {
    picture.SetAutoRedraw(true);
    picture.Cls();
    // The canvas is measured after the switch to pixels, so the origin is in pixels, as
    // DrawRotatedText expects its x and y.
    picture.SetScaleMode(scalemode::Pixels);
    const TextOrigin at =
        VerticalTextOrigin(picture.ScaleWidth(), picture.ScaleHeight(), picture.TextWidth(text), picture.TextHeight(text));
    DrawRotatedText(90, picture, picture.FontName(), static_cast<float>(picture.FontSize()), at.x, at.y, text);
    // Auto-redraw is turned on only while this text is drawn.
    picture.SetAutoRedraw(false);
}

void DrawRotatedText(short angle, Canvas& picture, const QString& face, float size, int x, int y,
                     const QString& text) {
    // The character height in whole pixels, as a font of that size gets it on this device.
    const double pixels = RotatedTextPixelHeight(size, picture.TwipsPerPixelY());
    const QString keptName = picture.FontName();
    const double keptSize = picture.FontSize();
    const bool keptItalic = picture.FontItalic(), keptUnderline = picture.FontUnderline();
    const bool keptStrike = picture.FontStrikethru();
    // The turned font takes only the canvas's weight: upright, neither underlined nor struck.
    picture.SetFontName(face);
    // Whole pixels are turned back into points, so 11 pixels at 15 twips per pixel gives a size of
    // 8.25.
    picture.SetFontSize(pixels * picture.TwipsPerPixelY() / 20.0);
    picture.SetFontItalic(false);
    picture.SetFontUnderline(false);
    picture.SetFontStrikethru(false);
    // The pixel origin is converted to the canvas's own scale before the current position is set.
    const double cx = picture.FromPixelX(x), cy = picture.FromPixelY(y);
    picture.SetCurrentX(cx);
    picture.SetCurrentY(cy);
    picture.PrintRotated(text, angle, cx, cy);
    // The kept settings are restored only after printing, so the caller's font is unchanged when
    // this returns.
    picture.SetFontName(keptName);
    picture.SetFontSize(keptSize);
    picture.SetFontItalic(keptItalic);
    picture.SetFontUnderline(keptUnderline);
    picture.SetFontStrikethru(keptStrike);
}

}  // namespace orv
