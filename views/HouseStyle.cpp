/*
 * Keeps the house-style state in one function-local static and derives from it the sheet colours,
 * the side notes shown in a label, and the glass-name font read from and written to the Options
 * settings. Every accessor goes through HouseStyle(), so ResetHouseStyle clears all of it at once.
 * BuildSideNotes sets the index that paging wraps at, so it runs before the next and previous
 * calls.
 */
#include "views/HouseStyle.h"

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MousePointer.h"

namespace orv {

// Constructed on the first call and returned by reference, so every function here changes the same
// copy.
HouseStyleState& HouseStyle() {
    static HouseStyleState state;
    return state;
}

// Assigns a default-constructed state, which replaces style, notes, current note and font
// together.
void ResetHouseStyle() { HouseStyle() = HouseStyleState{}; }

short SheetStyle() { return HouseStyle().sheetStyle; }
void SetSheetStyle(short style) { HouseStyle().sheetStyle = style; }

// Style 3 shares style 0's background; any style outside 0 to 3 gives 0.
ColourValue StyleBackColour() {
    switch (SheetStyle()) {
        case 0: return 0xFFFFFF;
        case 1: return 0xE4FAFE;
        case 2: return 0xF5EAD9;
        case 3: return 0xFFFFFF;
        default: return 0;
    }
}

ColourValue StyleAccentColour() {
    switch (SheetStyle()) {
        case 0: return 0x5BB700;
        case 1: return 0x5AD1A8;
        case 2: return 0xBB6F00;
        // Style 3 picks the accent by the current glass's maker, compared in upper case so the
        // stored case does not matter; an unknown maker gets style 0's accent.
        case 3: {
            const std::string maker = UCase(Catalogue().currentGlass.Source);
            if (maker == "CORNING") return 0x940000;
            if (maker == "HIKARI") return 0xBC7A4A;
            if (maker == "HOYA") return 0xE2EBEB;
            if (maker == "SUMITA") return 0xB0B0B0;
            return 0x5BB700;
        }
        default: return 0;
    }
}

void BuildSideNotes() {
    HouseStyleState& s = HouseStyle();
    // Empties every note and makes 9 the last index, so paging wraps after note 9.
    s.sideNotes.fill(std::string());
    s.lastSideNote = 9;
}

void ShowSideNote(Label& label, short page) {
    SetMousePointer(pointer::Hourglass);
    // at() checks the page against the array's size before the caption is set.
    label.SetCaption(QString::fromStdString(HouseStyle().sideNotes.at(static_cast<std::size_t>(page))));
    SetMousePointer(pointer::Default);
}

void ShowNextSideNote(Label& label) {
    HouseStyleState& s = HouseStyle();
    // Wraps forward: with lastSideNote 9, note 9 goes to 0 and note 4 to 5.
    s.currentSideNote = s.currentSideNote == s.lastSideNote ? 0 : static_cast<short>(s.currentSideNote + 1);
    ShowSideNote(label, s.currentSideNote);
}

void ShowPreviousSideNote(Label& label) {
    HouseStyleState& s = HouseStyle();
    // Wraps backward: note 0 goes to lastSideNote, 9 after BuildSideNotes.
    s.currentSideNote = s.currentSideNote == 0 ? s.lastSideNote : static_cast<short>(s.currentSideNote - 1);
    ShowSideNote(label, s.currentSideNote);
}

void LoadGlassNameFont(const SettingReader& get) {
    // A stored value that does not convert keeps its default: a damaged setting must not keep
    // the main window from loading.
    auto read = [&get](const char* key, const std::string& fallback, auto convert) {
        // The fallback is converted as well when the stored text fails, so every fallback here
        // must itself convert.
        try {
            return convert(get("Options", key, fallback));
        } catch (const RuntimeError&) {
            return convert(fallback);
        }
    };
    auto toBool = [](const std::string& t) { return CBool(t); };
    FontSpec& f = GlassNameFont();
    f.Name = get("Options", "GPFont", "Small Fonts");
    // The default size depends on the name read just above, 7 for Small Fonts and 8 for any other,
    // so Name must be read first.
    f.Size = read("GPFontSize1", f.Name == "Small Fonts" ? "7" : "8", [](const std::string& t) { return CInt(t); });
    f.Bold = read("GPFontBold1", "0", toBool);
    f.Italic = read("GPFontItalic1", "0", toBool);
    f.Strikethrough = read("GPFontStrike1", "0", toBool);
    f.Underline = read("GPFontUnder1", "0", toBool);
    // Read as a long and cast to unsigned 32 bits; SaveGlassNameFont casts back to signed, so the
    // bits survive the round trip.
    f.Colour = static_cast<std::uint32_t>(read("GPFontColour1", "0", [](const std::string& t) { return CLng(t); }));
    // Not stored in the settings; it is set on every load.
    f.Transparent = true;
}

void SaveGlassNameFont(const SettingWriter& save) {
    const FontSpec& f = GlassNameFont();
    // True is saved as -1 and false as 0.
    auto flag = [](bool on) { return Str(on ? -1 : 0); };
    save("Options", "GPFont", f.Name);
    save("Options", "GPFontSize1", Str(f.Size));
    save("Options", "GPFontBold1", flag(f.Bold));
    save("Options", "GPFontItalic1", flag(f.Italic));
    save("Options", "GPFontStrike1", flag(f.Strikethrough));
    save("Options", "GPFontUnder1", flag(f.Underline));
    save("Options", "GPFontColour1", Str(static_cast<std::int32_t>(f.Colour)));
}

FontSpec& GlassNameFont() { return HouseStyle().glassNameFont; }

}  // namespace orv
