/*
 * Copies a FontSpec to and from the program's printer by passing the printer to the generic
 * picture font routines.
 */
#include "views/widgets/PrinterFont.h"

#include "platform/ui/Printer.h"
#include "views/style/GlassNameFont.h"

namespace orv {

void GetPrinterFont(FontSpec& font) { GetPictureFont(ThePrinter(), font); }

void SetPrinterFont(const FontSpec& font) {
    if (font.Name.empty()) return;
    SetPictureFont(ThePrinter(), font);
}

}  // namespace orv
