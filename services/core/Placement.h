#pragma once
// The placement rules of windows and dialogs, as computations on numbers in twips (no window
// needed): where a restored child window goes, where the main window goes, where a dialog goes.
#include <array>
#include <optional>
#include <string>

namespace orv {

struct PlacementRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const PlacementRect&) const = default;
};

// The five whole numbers of a saved child placement, blanks around each allowed; nothing for any
// other text (missing or extra fields, letters, fractions, numbers beyond 32 bits). The settings
// file is open to anyone's editing, so it is read strictly.
std::optional<std::array<long long, 5>> ParseSavedPosition(const std::string& text);

// A child window's saved "Positions" value ("state, left, top, width, height") turned into the
// rectangle to apply within the inner area it moves in (areaWidth, areaHeight in twips), or
// nothing when the window is to stay where its design puts it: the default "1,0,0,0,0", state 0,
// a text that does not parse, a width or height of 0 or below. Left and top are at least 0; a left
// beyond the area becomes the area's width - 1000 (not below 0), a top beyond it 0; the height is
// at least 1000; width and height are at most the area's, and a window that would stick out of the
// area moves in until it fits.
std::optional<PlacementRect> RestoredChildPlacement(const std::string& saved, double areaWidth, double areaHeight);

// The place of a window that has no saved place: its designed rectangle (outer left, top, width,
// height) shrunk to at most the area's size and then moved the least distance that puts it wholly
// inside the area. The area has the same origin as the rectangle (the frame's inner area for a
// child window, the screen's free area for a top-level one).
PlacementRect FitInsideArea(const PlacementRect& designed, const PlacementRect& area);

// The text SaveWindowPosition writes: " 1, left, top, width, height", each number with its sign
// place.
std::string SavedChildPlacement(double left, double top, double width, double height);

// Splits text at its commas into count parts: from each piece one leading blank is removed (when
// the piece is longer than one character) and then every trailing blank, never below one
// character; a part beyond the last piece is "0".
void SplitCommaList(const std::string& text, std::string* parts, int count);

// The saved placement of a top-level window ([FormPosMDI_<name>]), as read: top, left and the
// crossed keys (height from "fWidth", width from "fHeight").
struct SavedFormPosition {
    bool present = false;  // "fTop" has a value
    int top = 0, left = 0, height = 0, width = 0;
};

// ThisFormPosnGet's rule: the saved placement clamped on the screen, or the designed size centred
// when nothing is saved. Every value is rounded half to even.
PlacementRect FormPositionToApply(const SavedFormPosition& saved, double designedWidth, double designedHeight,
                                  bool mainForm, double screenWidth, double screenHeight);

// PlaceDialog's rule: the dialog's left and top for a position code (not rounded, not clamped).
struct DialogPlacementInput {
    int positionCode = 0;
    double cursorLeft = 0, cursorTop = 0;  // twips
    PlacementRect parent;
    double dialogWidth = 0, dialogHeight = 0;
    double screenWidth = 0, screenHeight = 0;
};
struct DialogPosition {
    double left = 0, top = 0;
    bool operator==(const DialogPosition&) const = default;
};
DialogPosition DialogPlacementFor(const DialogPlacementInput& in);

}  // namespace orv
