#pragma once
// The page of one glass in its house style, drawn on the printer's current page (which the run
// opens and finishes).
namespace orv {

class Printer;

// Draws the current glass's page in the style (sheetstyle::Quillmarsh .. Generic). The run has
// set SheetStyle to the style and started the page's shared values (BeginSheetPage) before it
// calls this.
void DrawSheetStylePage(short style, Printer& page);

}  // namespace orv
