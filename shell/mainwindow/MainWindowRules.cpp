/*
 * Builds the main window's caption and panel texts and computes where the logo button and toggle
 * panel go, as functions of their arguments alone. Line breaks are written as CR LF through kCrLf,
 * and positions are twips rounded with std::nearbyint.
 */
#include "shell/mainwindow/MainWindowRules.h"

#include <cmath>

#include "platform/runtime/Strings.h"

namespace orv {

namespace {
constexpr const char* kCrLf = "\r\n";
}

std::string SupplierDisplayName(std::string_view source) {
    // Only the comparison is trimmed and upper-cased: " chengdu " gives "CDGM", while any other
    // text, say " abc ", comes back with its blanks.
    if (UCase(Trim(source)) == "CHENGDU") return "CDGM";
    return std::string(source);
}

std::string NameCodeCaption(std::string_view glassName, std::string_view glassCode) {
    // Name N1 and code 123 give a blank, N1, CR LF, a blank, 123.
    std::string text = " ";
    text += glassName;
    text += kCrLf;
    text += ' ';
    text += glassCode;
    return text;
}

std::string GlassCountCaption(long selectionCount, long catalogueCount) {
    return std::to_string(selectionCount) + " of " + std::to_string(catalogueCount);
}

std::string MainCaption(std::string_view titleVer) { return std::string(kMakerName) + " " + std::string(titleVer); }

// Paragraphs are separated by two CR LF pairs and sections by three; the maker's name is spliced
// into each sentence that names it.
std::string DisclaimerText() {
    const std::string maker = kMakerName;
    std::string t;
    t += "WARNING";
    t += kCrLf;
    t += maker + " has taken reasonable preventative measures to ensure the accuracy of the information contained herein.";
    t += "  However " + maker +
         " makes no warranties or representations with respect to the information contained herein, errors or "
         "omissions herein or from the use of the information contained herein.";
    t += kCrLf;
    t += "You are strongly advised to check your catalogs/suppliers before placing orders.";
    t += std::string(kCrLf) + kCrLf;
    t += "Be careful about direct comparisons of chemical/thermal & mechanical properties between different "
         "manufacturers.";
    t += std::string(kCrLf) + kCrLf;
    t += "Data on all properties is NOT available for every glass.  You MUST NOT assume that a glass with undefined "
         "values for a property[s] IS INFERIOR to a similar glass with defined values for that property[s].";
    t += std::string(kCrLf) + kCrLf + kCrLf;
    t += "CUSTOM MATERIALS";
    t += kCrLf;
    t += "A new utility joins the " + maker +
         " suite: with it you create glasses of your own for this program and its sibling programs.";
    t += std::string(kCrLf) + kCrLf + kCrLf;
    t += "Select YES if you want to see this note next time the program is started";
    return t;
}

std::string StartupFailureText(std::string_view catalogueFile, int errorNumber, std::string_view description) {
    std::string t = "OrvaneTD cannot start: its glass catalogue cannot be used.";
    t += std::string(kCrLf) + kCrLf;
    t += "Catalogue: ";
    t += catalogueFile;
    t += kCrLf;
    t += "Reason: ";
    t += description;
    t += " (error " + std::to_string(errorNumber) + ")";
    return t;
}

double LogoLeft(double frameWidth, double logoWidth, double pixel) {
    // For example a 9000-twip frame, a 1200-twip logo and 15 twips per pixel give 9000 - 1200 -
    // 300 = 7500.
    return std::nearbyint(frameWidth - logoWidth - 20.0 * pixel);
}

LogoPlacement PlaceLogo(double logoLeft, double tagPanelLeft, double tagPanelWidth, double pixel) {
    const double right = std::nearbyint(tagPanelLeft + tagPanelWidth);
    // The gap must strictly exceed one rounded pixel: a panel at 6000 that is 1485 wide ends at
    // 7485, and 7485 + 15 = 7500 is not left of a logo at 7500, so the logo is hidden. The left
    // edge is returned either way.
    if (right + std::nearbyint(pixel) < logoLeft) return {logoLeft, true};
    return {logoLeft, false};
}

std::optional<double> ToggleLeft(double frameWidth, double toggleWidth, bool maximised, double currGlassLeft) {
    const double margin = maximised ? 200.0 : 190.0;
    const double x = frameWidth - toggleWidth - margin;
    // Not maximised, a 9000 frame and a 1000 toggle give 9000 - 1000 - 190 = 7810; a read-out
    // panel at 7900 yields nothing, while one at exactly 7810 still gets 7810.
    if (currGlassLeft > x) return std::nullopt;
    return x;
}

}  // namespace orv
