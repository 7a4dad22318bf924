/*
 * Copies each font field, the foreground colour and font transparency between a FontSpec and a
 * Canvas, converting the name between std::string and QString.
 */
#include "views/style/GlassNameFont.h"

#include <cmath>

#include "platform/draw/Canvas.h"

namespace orv {

void GetPictureFont(const Canvas& picture, FontSpec& font) {
    font.Name = picture.FontName().toStdString();
    // nearbyint rounds in the current floating-point mode, which is nearest-even by default: 8.5
    // gives 8 and 9.5 gives 10.
    font.Size = static_cast<short>(std::nearbyint(picture.FontSize()));
    font.Bold = picture.FontBold();
    font.Italic = picture.FontItalic();
    font.Strikethrough = picture.FontStrikethru();
    font.Underline = picture.FontUnderline();
    font.Colour = picture.ForeColor();
    font.Transparent = picture.FontTransparent();
}

void SetPictureFont(Canvas& picture, const FontSpec& font) {
    picture.SetFontName(QString::fromStdString(font.Name));
    picture.SetFontSize(font.Size);
    picture.SetFontBold(font.Bold);
    picture.SetFontItalic(font.Italic);
    picture.SetFontStrikethru(font.Strikethrough);
    picture.SetFontUnderline(font.Underline);
    picture.SetForeColor(font.Colour);
    picture.SetFontTransparent(font.Transparent);
}

}  // namespace orv
