#pragma once
// The texts and placement rules of the main window, as computations without a window: the maker
// panel's name, the name-and-code panel, the glass counts, the doublet power text, the disclaimer
// note, the start-up failure message, and where the logo button and the toggle panel go.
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

// The doublet power as the power box shows it: "#.0##" in the user's number style (.5, 1.0,
// -2.0).
std::string DoubletPowerText(float power);

// The range of a doublet power entry: 0 (no doublet), or a size from kDoubletPowerSmallest to
// kDoubletPowerLargest, either sign; both limits lie well inside single precision, so a value taken
// is the value typed, never infinite and never silently 0.
inline constexpr double kDoubletPowerSmallest = 1e-37;
inline constexpr double kDoubletPowerLargest = 1e38;
// How a power entry's text reads in the user's number style: the value, or nothing with
// outOfRange telling a number outside the range (1E39, 1E400, and 1E-50, which single precision
// would take as 0) from a text that is no number.
struct DoubletPowerEntry {
    std::optional<float> value;
    bool outOfRange = false;
};
DoubletPowerEntry ReadDoubletPower(std::string_view text);
// The message of a power entry that refuses its text, naming the field by its caption.
std::string DoubletPowerRangeMessage(std::string_view fieldCaption);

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
