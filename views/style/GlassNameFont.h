#pragma once
// Fonts copied between a FontSpec and a picture or the printer, and the two one-time tips of the
// plot windows' keys. The glass-name font itself is kept with the house style (HouseStyle.h).
#include "platform/draw/FontSpec.h"

namespace orv {

class Canvas;

// The canvas's font (size rounded to whole points, halves to even), foreground colour and font
// transparency, and back. SetPictureFont does not test the name.
void GetPictureFont(const Canvas& picture, FontSpec& font);
void SetPictureFont(Canvas& picture, const FontSpec& font);
// The same on the printer; SetPrinterFont does nothing for a record without a name.
void GetPrinterFont(FontSpec& font);
void SetPrinterFont(const FontSpec& font);

// The tip on the glass plots' keys, while "Options" "GPFirstLoadMsg1" is true (default "-1");
// answering No stores "0". The doublet graph's tip on its curves key likewise, under
// "OVFirstLoadMsg".
void ShowGlassPlotKeysTip();
void ShowThickCurvesTip();

}  // namespace orv
