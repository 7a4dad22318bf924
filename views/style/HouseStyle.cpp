/*
 * Holds the house style's shared state: the sheet style and the colours it picks, the side-note
 * pages and leafing through them, and the glass-name font with its settings storage. All of it
 * lives in one static HouseStyleState, which ResetHouseStyle replaces with a default. SideNote and
 * LeafSideNotes find text only after BuildSideNotes has run. LoadGlassNameFont and
 * SaveGlassNameFont move the font to and from the settings, and GetGlassNameFont gives it defaults
 * while its name is empty.
 */
#include "views/style/HouseStyle.h"

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"

namespace orv {

HouseStyleState& TheHouseStyleState() {
    // Created on first use and kept until the end of the run.
    static HouseStyleState state;
    return state;
}

// Move-assigns a default state, which drops the side notes, the current page and the font alike.
void ResetHouseStyle() { TheHouseStyleState() = HouseStyleState{}; }

short SheetStyle() { return TheHouseStyleState().sheetStyle; }
void SetSheetStyle(short style) { TheHouseStyleState().sheetStyle = style; }

ColourValue StyleBackColour() {
    // Styles 0 to 3 each have a background; any other style yields 0.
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
        case 3: {
            // The current glass's Source is upper-cased before the match, so its letter case does
            // not matter. A maker not listed gets the same accent as style 0.
            const std::string maker = UCase(TheCatalogueState().currentGlass.Source);
            if (maker == "CORNING") return 0x940000;
            if (maker == "HIKARI") return 0xBC7A4A;
            if (maker == "HOYA") return 0xE2EBEB;
            if (maker == "SUMITA") return 0xB0B0B0;
            return 0x5BB700;
        }
        default: return 0;
    }
}

namespace {

// One note page: its lines joined by CR LF. The note label shows "&&" as "&".
std::string Page(std::initializer_list<const char*> lines) {
    // Lines are joined with no trailing separator: three lines give two CR LF pairs, and an empty
    // string in the list gives an empty line on the page.
    std::string page;
    bool first = true;
    for (const char* line : lines) {
        if (!first) page += "\r\n";
        page += line;
        first = false;
    }
    return page;
}

}  // namespace

void BuildSideNotes() {
    HouseStyleState& s = TheHouseStyleState();
    // Every slot is emptied first, so a slot not set below stays empty even after a rebuild.
    s.sideNotes.fill(std::string());
    // Leafing uses lastSideNote + 1 slots, which makes 10 here, numbered 0 to 9.
    s.lastSideNote = 9;
    s.sideNotes[0] = Page({
        "New in this version", "", "General improvements in search and compare:", "",
        "* Make copy[s] of individual graph or table [right click graph/table for menu]", "",
        "* Lock a graph or table to always show a specific glass [right click graph/table for menu]", "",
        "* Improved 'Find Glass' [CTRL-F] with most recent list, and typeahead 'search' for glass name, index, "
        "v-value and more",
        "", "* Clearer Production, ECO && Moldability status displays. Search on these."});
    s.sideNotes[1] = Page({
        "Summary", "", "Optical material database from Braxel. This program has the following features:",
        "    -Ten tables - showing optical and other properties for the current glass",
        "    -Five graphs - showing index && transmission curves for the current glass",
        "    -Six standard plots - showing index, V && partial dispersion data for all selected glasses",
        "    -One custom plot - with user selectable axes & high resolution printout",
        "    -Powerful search && sort capability", "    -Standard [dCF or eC'F']and user selectable wavebands",
        "    - Doublet maker, obsolete glasses, melt modeler", "    -Data sheet printout"});
    s.sideNotes[2] = Page({
        "Current glass", "", "The current glass is clearly named at the top left of the main form", "",
        "The data for the current glass is shown in 8 of the 9 tables, and in the 5 graphs. On the plots, the "
        "current glas is indicated by a flashing cursor",
        "", "You can choose the current glass in many ways:",
        "    -Select a name from the list at bottom left of main form",
        "    -Click on the 'video' controls at bottom left",
        "    -Click on a glass in any of the standard or custom plots",
        "    -Click on a glass in history log [most recently 'viewed' glasses]",
        "    -Click on a glass in 'current glasses' table"});
    s.sideNotes[3] = Page({
        "Graphs", "", "There are 5 graphs available showing optical data for the current glass- these are:",
        "    -Refractive index v wavelength", "    -Refractive index v wavelength [1st derivative]",
        "    -Refractive index v wavelength [2nd derivative",
        "    -Internal transmission v wavelength [user selected glass thickness]",
        "    -Total transmission v wavelength [user selected glass thickness]", "",
        "Up to 3 other glasses can be displayed on the same graphs.  To select [tag] glass X for this display: ",
        "    -Make glass X, the current glass", "    -Click one of the check boxes at top right of main form"});
    s.sideNotes[4] = Page({
        "Standard Plots", "", "There are 6 zoomable plots, showing a variety of standard layouts:",
        "    - Nd v Vd", "    - PCs v Vd", "    - PdC v Vd", "    - PFd v Vd", "    - PgF v Vd",
        "    - Nd - density",
        "These all show the 'location' of the selected glasses.  Glass names can also be shown if required.  In "
        "addition each glass can be colour coded by a user selected property.",
        "", "The current glass is indicated by a flashing symbol", "",
        "The Nd v Vd plot can also be displayed in a number of formats [n-V, n-1/V, 1/n-V etc]"});
    s.sideNotes[5] = Page({
        "Custom Plot", "",
        "The custom plot [which is zoomable] allows the user to define both axes from a wide range of optical "
        "glass properties.",
        "", "To define axes simply click on the 'options' button at bottom left of the form.", "",
        "You can generate a high resolution printout, which uses the full printer size/resolution - simply click "
        "the printer icon at mid left.",
        "", "    "});
    s.sideNotes[6] = Page({
        "Tables", "", "There are 10 tables available: ",
        "    7 show data purely for the current glass [typically different sections of the datasheet]",
        "    1 allows you to calculate index & transmission at any wavelength for a variable glass thickness",
        "    1 shows a user defined set of data for all currently selected glasses",
        "    1 enables you to compare data between any two glasses"});
    s.sideNotes[7] = Page({
        "Custom waveband", "",
        "'Paper' catalogs only show glass plots for the standard dCF or eC'F' wavebands.  However many systems are "
        "not designed for those wavebands",
        "",
        "The user has a complete freedom to define the waveband appropriate for his tasks. All six standard plots "
        "and the custom plot display data correctly calculated for the new waveband.In addition, the custom plot "
        "can be used to generate high resolution printouts.",
        "", "To set the waveband, use the 'wavelength' menu, or press F4, or click on the 'spectrum' icon.", "",
        "Wavelengths can be set manually, or selected from a long list of spectral && laser lines."});
    s.sideNotes[8] = Page({
        "Keys", "", "    F4  - analysis wavelengths", "    CTRL-F  - find a glass", "    CTRL-N  - the Nd v Vd plot",
        "    F6  - large/small points on the plots", "    Shift + F6  - glass names on the plots",
        "    Shift + F7  - font for the glass names", "    F7  - thick/small curves", "    F8  - plot colours"});
    // Slot 9 stays empty; leafing passes over empty pages.
}

// The lookup uses at, so a page outside the array throws std::out_of_range.
const std::string& SideNote(short page) { return TheHouseStyleState().sideNotes.at(static_cast<std::size_t>(page)); }

short LeafSideNotes(int step) {
    HouseStyleState& s = TheHouseStyleState();
    const int slotCount = s.lastSideNote + 1;
    // The second modulo keeps a negative step in range, because C++ % keeps the sign of the left
    // operand. From page 0 with step -1, (0 - 1) % 10 is -1, and (-1 + 10) % 10 gives 9.
    auto slot = [&](int k) { return ((s.currentSideNote + k * step) % slotCount + slotCount) % slotCount; };
    // This value is kept when every page is empty, so leafing still moves one slot.
    int page = slot(1);
    // Each slot is tried at most once in the step's direction, stopping at the first page with
    // text. With pages 0 to 8 filled, step 1 from page 8 skips the empty 9 and lands on 0. A step
    // of 0 keeps the current page if it has text.
    for (int k = 1; k <= slotCount; ++k) {
        if (!s.sideNotes[static_cast<std::size_t>(slot(k))].empty()) {
            page = slot(k);
            break;
        }
    }
    s.currentSideNote = static_cast<short>(page);
    return s.currentSideNote;
}

void LoadGlassNameFont(const SettingReader& get) {
    // A stored value that does not convert keeps its default: a damaged setting must not keep
    // the main window from loading.
    auto read = [&get](const char* key, const std::string& fallback, auto convert) {
        try {
            return convert(get("Options", key, fallback));
        } catch (const RuntimeError&) {
            return convert(fallback);
        }
    };
    auto toBool = [](const std::string& t) { return CBool(t); };
    FontSpec& f = GlassNameFont();
    // The name is kept as text and needs no conversion.
    f.Name = get("Options", "GPFont", "Small Fonts");
    // The size's fallback depends on the name just read: the default face falls back to 7, any
    // other face to 8.
    f.Size = read("GPFontSize1", f.Name == "Small Fonts" ? "7" : "8", [](const std::string& t) { return CInt(t); });
    f.Bold = read("GPFontBold1", "0", toBool);
    f.Italic = read("GPFontItalic1", "0", toBool);
    f.Strikethrough = read("GPFontStrike1", "0", toBool);
    f.Underline = read("GPFontUnder1", "0", toBool);
    f.Colour = static_cast<std::uint32_t>(read("GPFontColour1", "0", [](const std::string& t) { return CLng(t); }));
    // Transparency is never stored, and the load always turns it on.
    f.Transparent = true;
}

void SaveGlassNameFont(const SettingWriter& save) {
    const FontSpec& f = GlassNameFont();
    // Flags are written as "-1" for on and "0" for off, which the load's CBool reads back.
    auto flag = [](bool on) { return std::string(on ? "-1" : "0"); };
    save("Options", "GPFont", f.Name);
    save("Options", "GPFontSize1", std::to_string(f.Size));
    save("Options", "GPFontBold1", flag(f.Bold));
    save("Options", "GPFontItalic1", flag(f.Italic));
    save("Options", "GPFontStrike1", flag(f.Strikethrough));
    save("Options", "GPFontUnder1", flag(f.Underline));
    // The colour is written as a signed 32-bit number; the load reads it with CLng and casts it
    // back to unsigned.
    save("Options", "GPFontColour1", std::to_string(static_cast<std::int32_t>(f.Colour)));
}

void DefaultGlassNameFont() {
    // This changes the shared font in place, so every holder of the GlassNameFont reference sees
    // the defaults.
    FontSpec& f = GlassNameFont();
    f.Name = "Arial";
    f.Size = 6;
    f.Bold = false;
    f.Italic = false;
    f.Strikethrough = false;
    f.Colour = 0;
    f.Transparent = true;
}

void GetGlassNameFont(FontSpec& font) {
    // A font with an empty name is given the defaults first, so the copy handed out always has a
    // name.
    if (GlassNameFont().Name.empty()) DefaultGlassNameFont();
    font = GlassNameFont();
}

// Returns the shared font itself, so a change made through it is what later Get and Save calls
// see.
FontSpec& GlassNameFont() { return TheHouseStyleState().glassNameFont; }

}  // namespace orv
