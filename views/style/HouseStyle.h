#pragma once
// The house style of the program's windows and the side bar's note pages, with the font of the
// glass names on plots: their state in one struct so that a test can reset it.
#include <array>
#include <functional>
#include <string>

#include "platform/draw/ColourValue.h"
#include "platform/draw/FontSpec.h"

namespace orv {

struct HouseStyleState {
    short sheetStyle = 0;
    FontSpec glassNameFont;
    std::array<std::string, 10> sideNotes;
    short lastSideNote = 0;
    short currentSideNote = 0;
};

HouseStyleState& TheHouseStyleState();
void ResetHouseStyle();

// The face of the house style's texts.
inline constexpr const char* kHouseFace = "Verdana";

// The house style index (SheetStyle); start-up sets it to 1.
short SheetStyle();
void SetSheetStyle(short style);

// Background and accent colours (0x00BBGGRR) of the current style; style 3 takes the accent by
// the current glass's maker. Any other style gives black.
ColourValue StyleBackColour();
ColourValue StyleAccentColour();

// Ten note slots, the last one numbered 9, holding the side bar's note pages 0 to 8; leafing
// wraps at both ends and passes over empty slots.
void BuildSideNotes();
// The note page of a slot.
const std::string& SideNote(short page);
// Moves the current page to the next (step 1) or previous (step -1) page that has a text,
// wrapping at both ends (with no page at all, one slot) and returns it. The side bar shows it
// (views/widgets/SideNotes.h).
short LeafSideNotes(int step);

// The per-user store the glass-name font is kept in: read (section, key, default) and save
// (section, key, value).
using SettingReader = std::function<std::string(const std::string&, const std::string&, const std::string&)>;
using SettingWriter = std::function<void(const std::string&, const std::string&, const std::string&)>;

// GlassNameFont: the font of the glass names on plots; empty until LoadGlassNameFont reads it
// ("Options": "GPFont" default "Small Fonts", "GPFontSize1" default 7 for exactly "Small Fonts"
// else 8, "GPFontBold1", "GPFontItalic1", "GPFontStrike1", "GPFontUnder1" default false,
// "GPFontColour1" default 0; always transparent). A stored value that does not convert gives the
// key's default. SaveGlassNameFont writes the same keys, booleans as "-1" and "0", size and
// colour as decimal numbers.
void LoadGlassNameFont(const SettingReader& read);
void SaveGlassNameFont(const SettingWriter& save);
FontSpec& GlassNameFont();
// Sets GlassNameFont to Arial 6, plain, black, transparent; the underline flag stays.
void DefaultGlassNameFont();
// A copy of GlassNameFont, which takes the default first while it has no name.
void GetGlassNameFont(FontSpec& font);

}  // namespace orv
