#pragma once
// The texts and placement rules of the main window, as computations without a window: the maker
// panel's name, the name-and-code panel, the glass counts, the disclaimer note, the start-up
// failure message, and where the logo button and the toggle panel go.
#include <optional>
#include <string>
#include <string_view>

#include "services/info/MakerDetails.h"  // kMakerName, the maker's name as the program shows it

namespace orv {

// The maker panel's text for a Source: "CDGM" when the text, trimmed and upper-cased, is
// "CHENGDU"; otherwise the text unchanged, blanks included.
std::string SupplierDisplayName(std::string_view source);

// The name-and-code panel: " " & name, CR LF, " " & code.
std::string NameCodeCaption(std::string_view glassName, std::string_view glassCode);

// The glass-count panel: "n of m".
std::string GlassCountCaption(long selectionCount, long catalogueCount);

// The main window's caption: the maker's name, a blank and the application's title and version.
std::string MainCaption(std::string_view titleVer);

// The one-time disclaimer note, and the title and settings name of its flag.
std::string DisclaimerText();
inline constexpr const char* kDisclaimerTitle = "Initial Message";
inline constexpr const char* kDisclaimerFlag = "Initial Message";

// The message that ends a start-up whose catalogue cannot be used: the file and the reason, never
// the password.
std::string StartupFailureText(std::string_view catalogueFile, int errorNumber, std::string_view description);

// Where PlaceLogoButton puts the logo button. All values in twips; pixel is the screen's vertical
// twips per pixel, used for horizontal distances too.
struct LogoPlacement {
    double left = 0;
    bool visible = false;
};
// The logo's left edge: frame width - logo width - 20 pixels, rounded to whole twips.
double LogoLeft(double frameWidth, double logoWidth, double pixel);
// Shown at that left edge when the tag panel's right edge plus one pixel stays left of it.
LogoPlacement PlaceLogo(double logoLeft, double tagPanelLeft, double tagPanelWidth, double pixel);

// Where the resize handler puts the toggle panel: nothing when its left edge would fall left of
// the cursor read-out panel (the panel is hidden), else that left edge.
std::optional<double> ToggleLeft(double frameWidth, double toggleWidth, bool maximised, double currGlassLeft);

}  // namespace orv
