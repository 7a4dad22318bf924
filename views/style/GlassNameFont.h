#pragma once
// Fonts copied between a FontSpec and a canvas (the printer's: views/widgets/PrinterFont.h).
#include "platform/draw/FontSpec.h"

namespace orv {

class Canvas;

// The canvas's font (size rounded to whole points, halves to even), foreground colour and font
// transparency, and back. SetPictureFont does not test the name.
void GetPictureFont(const Canvas& picture, FontSpec& font);
void SetPictureFont(Canvas& picture, const FontSpec& font);

}  // namespace orv
