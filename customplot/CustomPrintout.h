#pragma once
// The custom plot's full-page printout before it draws a line: its settings (printer geometry,
// margins, shape and side of the plot, legend size and place, three fonts), their section
// [CustomPrintout] of the settings file, and the page layout computed from both. Lengths are
// twips; margins typed in millimetres convert at 56.7 twips per mm. Text is measured on a Canvas
// (the printer, or an image in tests) in its current font.
#include <string>

#include "platform/draw/FontSpec.h"

namespace orv {

class Canvas;

inline constexpr double kTwipsPerMm = 56.7;
inline constexpr const char* kCustomPrintoutSection = "CustomPrintout";
// The selection text of the legend when no search narrows the selection.
inline constexpr const char* kAllGlassesText = "All glasses in database.";

// Top, bottom, left, right.
struct EdgeRect {
    long top = 0, bottom = 0, left = 0, right = 0;
    bool operator==(const EdgeRect&) const = default;
};
// Left, top, right, bottom.
struct PageRect {
    long left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const PageRect&) const = default;
};

struct PrintoutSettings {
    std::string Printer;  // device name of the printer the geometry belongs to; empty: never set
    long PaperWidth = 0;
    long PaperHeight = 0;
    long NoPrintBottom = 0;
    long NoPrintLeft = 0;
    long NoPrintRight = 0;
    long NoPrintTop = 0;
    float MargUserVert = 0;   // added at top and bottom
    float MargUserHoriz = 0;  // added at left and right
    bool PlotFillPaper = false;  // false: the plot is square
    bool PlotAlignLeft = false;  // a square plot at the frame's left edge, else its right edge
    FontSpec FontAxes;
    FontSpec FontGlassNames;
    FontSpec FontLegend;
    long LegendWidth = 0;
    long LegendTitleHeight = 0;
    long LegendColCodeHeight = 0;
    long LegendSQLHeight = 0;
    float LegendPercentLocnX = 0;  // 0 the frame's left edge, 100 its right edge
    float LegendPercentLocnY = 0;  // 0 the frame's top edge, 100 its bottom edge
    bool LegendShowColCode = false;  // stored and carried through only
    bool LegendShowSQL = false;

    bool operator==(const PrintoutSettings&) const = default;
};

// PrintableArea from the paper's top-left corner; every other field from the printable area's.
struct PrintLayout {
    EdgeRect PrintableArea;
    EdgeRect PlotFrame;
    long GapTop = 0, GapBottom = 0, GapLeft = 0, GapRight = 0;
    EdgeRect PlotRect;
    PageRect LegendBox;
    PageRect LegendTitleBox;
    PageRect LegendColCodeBox;
    PageRect LegendSQLBox;

    bool operator==(const PrintLayout&) const = default;
};

// The defaults of the fields the user sets: margins 20 mm across and 10 mm down, a plot filling
// the frame, Arial 8 for all three fonts, a legend 3000 twips wide at 10 % across and 6 % down.
// Printer, geometry and the two show flags keep their values.
void DefaultPrintoutSettings(PrintoutSettings& s);

// Font text: name|size|bold|italic|strikethrough|underline|colour, booleans "True"/"False".
// A "|" in the name cannot be stored and is dropped from the written name.
std::string FontText(const FontSpec& font);
// Exactly seven fields, each readable as its type; false leaves font as it was. The transparent
// flag is kept.
bool ParseFontText(const std::string& text, FontSpec& font);

// Reads the section of the settings file at path. An empty or missing "Printer" leaves the record
// as it is; otherwise all thirteen keys are read into a copy, and only when every one is present
// and readable does the copy replace the record, with margins clamped to 0..40 mm, the legend
// width to 500..14400 twips, the percentages to 0..100 and font sizes to 1..72. Margins are read
// as whole twips, halves to even.
void LoadPrintoutSettings(PrintoutSettings& s, const std::string& path);
// Writes the thirteen keys in their order.
void SavePrintoutSettings(const PrintoutSettings& s, const std::string& path);

// Half to even.
long RoundTwips(double v);

// Rectangles between twips and the canvas's device pixels, rounded half to even.
PageRect RectTwipsToPixels(const Canvas& c, const PageRect& r);
PageRect RectPixelsToTwips(const Canvas& c, const PageRect& r);

// The selection text of the legend: the selection's WHERE text trimmed, or kAllGlassesText.
std::string LegendSelectionText(const std::string& selectionWhere);

// What the legend's colour-code part shows, by the colour scheme's kind (PlotColours.h).
// Lines of "Ty" it needs: 4 by status, 8 by maker (ten makers in four rows of three), 6.25 by
// parameter; 0 for another kind (the height is then left as it was).
double ColourCodeLines(short schemeKind);

// Recomputes the three legend heights in s, then fills layout. The canvas gives the twips per
// pixel and text measures; its current font measures the gaps, and its font is put back.
void ComputePrintLayout(PrintoutSettings& s, PrintLayout& layout, Canvas& measure, short schemeKind,
                        const std::string& selectionWhere);

// Text turned by 90 degrees (reading upward) or 270 (downward) at x, centred between yTop and
// yBottom, all in twips from the canvas's origin, in its current font and colour. The canvas's
// scale is kept.
void PrintRotatedText(Canvas& c, const std::string& text, long x, long yTop, long yBottom, bool downward);

}  // namespace orv
