#pragma once
// Stand-ins for the plot framework of the view-registry subsystem (views/) that start-up and the
// main window call, until that subsystem is built: the plot tables and colour scheme are not
// built yet (their loaders only note the call), the house style is applied to the main window,
// the side bar's note pages exist but hold no text yet, and the font of the glass names on plots
// is kept in the per-user settings (no plot draws names yet).
#include "platform/ui/ColourValue.h"
#include "platform/ui/FontSpec.h"

namespace orv {

class Label;

// The house style index (SheetStyle); start-up sets it to 1.
short SheetStyle();
void SetSheetStyle(short style);

void LoadPlotColours();
void InitPlotScales();
void InitParamCatalogue();
void GlassFamilyLinePoints();
// GlassNameFont: the font of the glass names on plots; empty until LoadGlassNameFont reads it from
// the per-user settings ("Options": "GPFont" default "Small Fonts", "GPFontSize1" default 7 for
// exactly "Small Fonts" else 8, "GPFontBold1", "GPFontItalic1", "GPFontStrike1", "GPFontUnder1"
// default false, "GPFontColour1" default 0; always transparent). A stored value that does not
// convert gives the key's default. SaveGlassNameFont writes the same keys.
void LoadGlassNameFont();
void SaveGlassNameFont();
FontSpec& GlassNameFont();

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
