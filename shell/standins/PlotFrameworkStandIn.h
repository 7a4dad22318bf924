#pragma once
// Stand-ins for the plot framework of the view-registry subsystem (views/) that start-up and the
// main window call, until that subsystem is built: the plot tables and colour scheme are not
// built yet (their loaders only note the call), the house style is applied to the main window,
// and the side bar's note pages exist but hold no text yet.
#include "platform/ui/ColourValue.h"

namespace orv {

class Label;

// The house style index (SheetStyle); start-up sets it to 1.
short SheetStyle();
void SetSheetStyle(short style);

void LoadPlotColours();
void InitPlotScales();
void InitParamCatalogue();
void GlassFamilyLinePoints();
void LoadGlassNameFont();

// Background and accent colours (0x00BBGGRR) of the current style; style 3 takes the accent by
// the current glass's maker. Any other style gives black.
ColourValue StyleBackColour();
ColourValue StyleAccentColour();

// Colours, bold fonts and the house face on the main window's panels, labels and controls.
void ApplyStyleToMainWindow();

// Ten note pages, the last one numbered 9; leafing wraps at both ends.
void BuildSideNotes();
void ShowSideNote(Label& label, short page);
void ShowNextSideNote(Label& label);
void ShowPreviousSideNote(Label& label);

}  // namespace orv
