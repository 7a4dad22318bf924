#pragma once
// The doublet sheet: one portrait page on the program's printer documenting the thin doublet of
// the main window's current glass (glass A, read from the current row of the selection) and the
// second glass (glass B): a bold header naming both glasses with the total power K (and the
// doublet's overall Abbe number V when it is not 0), a framed column of catalogue values and
// element power for each glass (every text inside its frame), the plot of the doublet's focal
// length relative to its focal length at the Mid analysis wavelength against wavelength, and the
// footer line.
//
// Landscape paper prints nothing: a message asks for portrait paper. A failing step of the header,
// a glass column or the footer shows a warning (its tag and the error's description) and the page
// goes on; a failing step of the plot is left out quietly; a failing printer ends the page with one
// warning and no document. The printer's font size and bold, foreground colour, scale unit and
// open document are as they were afterwards.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orv {

inline constexpr const char* kDoubletPortraitMessage = "Doublet Printout requires paper in portrait orientation";

// The header line: "Doublet:  A & B   [K =k]", then "   [V =v]" when v is not 0; k and v in the
// shortest text of their single-precision value, in the user's number style.
std::string DoubletHeaderText(const std::string& nameA, const std::string& nameB, float k, float v);

// One sample of the plotted focal-length curve.
struct PrintedFocalSample {
    float wave = 0.0f;           // nm
    std::optional<float> ratio;  // none when its evaluation failed
};

// The curve's samples every 6.25 nm from bottom up to top + 1 nm, counted in whole steps: ratioAt
// at the wavelengths above both glasses' short-wave limits, 1 at the others; a sample whose
// evaluation fails has no value.
std::vector<PrintedFocalSample> SamplePrintedFocalCurve(double bottom, double top, float limitA, float limitB,
                                          const std::function<float(float nm)>& ratioAt);

// Whether the curve is drawn from one sample to the next: both lie above both short-wave limits and
// both values lie within left..right. A segment that fails is left out, never clipped, so no line
// reaches into a gap.
bool JoinsSamples(const PrintedFocalSample& before, const PrintedFocalSample& at, float limitA, float limitB, double left,
                  double right);

// Where one line of a glass column goes, in the page's units: the left text starts at leftX, the
// right one at rightTab unless it would then end past `inner` (the frame's inner edge), when it
// ends there instead. When the two texts would then come closer than `gap`, or a left text alone
// passes `inner`, the line is printed smaller by `scale` (the texts and the gap alike), its right
// text ending at `inner`. scale is 1 for a line that fits.
struct ColumnLinePlace {
    double rightX = 0.0;
    double scale = 1.0;
};
ColumnLinePlace PlaceColumnLine(double leftX, double leftWidth, double rightTab, double rightWidth, double inner,
                                double gap);

// Prints the sheet (see above).
void PrintDoubletSheet();

}  // namespace orv
