#pragma once
// The placement rule of a view window's saved position (no window needed). The settings file
// keeps "state, left, top, width, height" in twips under the window's position key in
// [Positions]; the text comes from a file that anyone may edit, so it is read strictly.
#include <array>
#include <optional>
#include <string>

namespace orv {

struct ViewPlacement {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const ViewPlacement&) const = default;
};

// The five whole numbers of a saved position, blanks around each allowed; nothing for any other
// text (missing or extra fields, letters, fractions, numbers beyond 32 bits).
std::optional<std::array<long long, 5>> ParseSavedPosition(const std::string& text);

// Where a window restored from the saved text goes inside an area of the given inner size
// (twips), or nothing when it stays where its design puts it: the default "1,0,0,0,0", a state
// of 0, a text that does not parse, or a width or height of 0 or below. Left and top are at
// least 0; a left beyond the area becomes the area's width - 1000 (not below 0), a top beyond
// it 0; the height is at least 1000; width and height are at most the area's, and a window that
// would stick out of the area moves in until it fits.
std::optional<ViewPlacement> ViewPlacementToApply(const std::string& saved, double areaWidth, double areaHeight);

// The saved text: "1," then left, top, width and height, each as Str writes a whole number.
std::string SavedViewPlacement(double left, double top, double width, double height);

}  // namespace orv
