/*
 * Chooses the page drawing for a sheet style. The Ohara and Schott styles have their own pages;
 * Quillmarsh, Generic and any unknown value fall to the generic page with the program's logo.
 */
#include "datasheets/SheetStylePages.h"

#include <QImage>

#include "datasheets/core/SheetRunRules.h"
#include "datasheets/styles/GenericStylePage.h"
#include "datasheets/styles/OharaStylePage.h"
#include "datasheets/styles/SchottStylePage.h"
#include "platform/ui/Printer.h"
#include "services/common/WindowIcons.h"

namespace orv {

namespace {

// The picture of the main window's logo (imgQuils): the program's icon at 48 pixels.
const QImage& LogoPicture() {
    // Built once, on first use, and reused for every later generic page.
    static const QImage logo = ProgramIcon(QStringLiteral("DOD2014")).pixmap(48, 48).toImage();
    return logo;
}

}  // namespace

void DrawSheetStylePage(short style, Printer& page) {
    switch (style) {
        case sheetstyle::Ohara: PrintOharaStylePage(page); break;
        case sheetstyle::Schott: PrintSchottStylePage(page); break;
        case sheetstyle::Quillmarsh:
        case sheetstyle::Generic:
        default: PrintGenericSheetPage(page, LogoPicture()); break;
    }
}

}  // namespace orv
