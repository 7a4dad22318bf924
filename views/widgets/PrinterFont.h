#pragma once
// Fonts copied between a FontSpec and the program's printer (views/style/GlassNameFont.h copies
// them to and from any canvas).
#include "platform/draw/FontSpec.h"

namespace orv {

// The printer's font as GetPictureFont reads it; SetPrinterFont does nothing for a record without
// a name.
void GetPrinterFont(FontSpec& font);
void SetPrinterFont(const FontSpec& font);

}  // namespace orv
