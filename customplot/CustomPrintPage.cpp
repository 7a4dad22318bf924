/*
 * Draws the custom plot's page onto a canvas: the plot frame in twips, then the canvas rescaled so
 * that plot values can be drawn directly, then the grid and labelled axes, the glass points and
 * finally the legend back in twips. DrawCustomPrintPage fixes that order. SetPrinterPlotScale must
 * come before PrintAxes and PrintGlassPoints, because both pass data values straight to the
 * canvas, while PrintLegend resets the canvas to twips itself and works from the layout's
 * rectangles. The steps share the canvas's scale mode, font, colours, line width and fill style:
 * each step sets what it needs, FontGroup puts the font back at scope end, and the entry point
 * leaves the canvas in twips, black, width 1 and fill transparent. VerticalTickPattern and
 * VerticalTickLabels choose how many decimals the y labels carry.
 */
#include "customplot/CustomPrintPage.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/draw/Canvas.h"
#include "services/info/MakerDetails.h"
#include "views/plot/AxisLabels.h"
#include "views/style/GlassNameFont.h"

namespace orv {

namespace {

constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kWhite = 0xFFFFFF;
constexpr ColourValue kBlue = 0xFF0000;
constexpr ColourValue kGrey = 0x808080;
constexpr ColourValue kLightGrey = 0xC0C0C0;
// Loops over grid values stop after this many, whatever the step.
constexpr int kMaxGridLines = 2000;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The page's own font groups: the canvas's font saved and put back around each.
class FontGroup {
public:
    // An empty font name leaves the canvas font as it is, yet the destructor still restores the
    // saved font; copying is deleted so that the restore happens exactly once.
    FontGroup(Canvas& c, const FontSpec& font) : m_c(c) {
        GetPictureFont(c, m_saved);
        if (!font.Name.empty()) SetPictureFont(c, font);
    }
    ~FontGroup() { SetPictureFont(m_c, m_saved); }
    FontGroup(const FontGroup&) = delete;
    FontGroup& operator=(const FontGroup&) = delete;

private:
    Canvas& m_c;
    FontSpec m_saved;
};

// The grid values from, from + step, ... up to to. Each value is counted from the start, and one
// that misses the end by rounding alone is taken as the end, so that the end's line and label are
// not lost to the sum of single-precision steps. None for a step that is not usable.
std::vector<float> GridValues(float from, float to, float step) {
    std::vector<float> values;
    // Gives no values for a zero, negative, NaN or infinite step, for a reversed or NaN range, and
    // for a span needing kMaxGridLines steps or more; e.g. 0 to 10 by 0.001 is 10000 steps and
    // returns empty.
    if (!(step > 0) || !std::isfinite(step) || !(to >= from) || (to - from) / step >= kMaxGridLines) return values;
    // The end tolerance is a ten-thousandth of the step: from 0 to 1 by 0.1, a computed 1.0000001
    // at i = 10 lies within it and is stored as exactly 1.
    const float slack = 1e-4f * step;
    for (int i = 0;; ++i) {
        // Multiplying by i rather than adding step repeatedly keeps the rounding error from
        // growing along the axis.
        float v = from + static_cast<float>(i) * step;
        if (v > to + slack) break;
        if (v > to) v = to;
        values.push_back(v);
    }
    return values;
}

// Gives the whole canvas user coordinates such that PlotRect (in twips) spans exactly
// s.Left..s.Right and s.Top..s.Bottom, extending the same linear map out to the canvas edges.
// Example: PlotRect 1000..11000, s.Left 0, s.Right 100, canvas left 0 and width 15000: userLeft =
// 100/10000*(0-1000) = -10 and userWidth = 140 - (-10) = 150. PlotRect needs a nonzero width and
// height, since map divides by them.
void SetPrinterPlotScale(Canvas& c, const PrintLayout& l, const ScaleSet& s) {
    c.SetScaleMode(scalemode::Twips);
    const float height = static_cast<float>(std::nearbyint(c.ScaleHeight()));
    const float left = static_cast<float>(std::nearbyint(c.ScaleLeft()));
    const float top = static_cast<float>(std::nearbyint(c.ScaleTop()));
    const float width = static_cast<float>(std::nearbyint(c.ScaleWidth()));
    auto map = [](float p, float a, float b, float va, float vb) { return va + (vb - va) / (b - a) * (p - a); };
    const auto pl = static_cast<float>(l.PlotRect.left), pr = static_cast<float>(l.PlotRect.right);
    const auto pt = static_cast<float>(l.PlotRect.top), pb = static_cast<float>(l.PlotRect.bottom);
    const float userLeft = map(left, pl, pr, s.Left, s.Right);
    const float userWidth = map(width + left, pl, pr, s.Left, s.Right) - userLeft;
    const float userTop = map(top, pt, pb, s.Top, s.Bottom);
    const float userHeight = map(height + top, pt, pb, s.Top, s.Bottom) - userTop;
    c.Scale(userLeft, userTop, userLeft + userWidth, userTop + userHeight);
}

void PrintAxes(Canvas& c, const CustomPrintJob& job) {
    const ScaleSet& s = job.scale;
    const PrintLayout& l = job.layout;
    const float left = s.Left, right = s.Right, top = s.Top, bottom = s.Bottom;
    // xmin/xmax let the x grid run when the axis is reversed (Left > Right); leftSmaller then
    // decides on which side of its line a label hangs. The y grid runs bottom..top directly, so
    // GridValues gives no y lines unless Bottom <= Top.
    const float xmin = std::min(left, right), xmax = std::max(left, right);
    const bool leftSmaller = left < right;
    FontGroup font(c, job.settings.FontAxes);
    c.SetForeColor(kBlack);

    // Minor lines go first at width 1 in light grey, so the major lines drawn next at width 2 lie
    // on top of them.
    c.SetDrawWidth(1);
    for (const float y : GridValues(bottom, top, job.steps.MinorY)) c.Line(left, y, right, y, kLightGrey);
    for (const float x : GridValues(xmin, xmax, job.steps.MinorX)) c.Line(x, top, x, bottom, kLightGrey);

    c.SetDrawWidth(2);
    c.SetForeColor(kBlack);
    // Each axis labels its major lines and its larger edge, also where no line reached that
    // edge, so that a zoomed axis shows its range. Where the edge's label would run into the
    // label of the line beside it, that line keeps no label (unless it is the first), so no
    // label is printed over another.
    {
        const std::vector<float> lines = GridValues(bottom, top, job.steps.MajorY);
        for (const float y : lines) c.Line(left, y, right, y, kBlack);
        // The bottom edge is labelled even when the step draws no line.
        std::vector<float> values = lines.empty() ? std::vector<float>{bottom} : lines;
        if (values.back() < top) {
            // Measured in plot units, since the canvas is in its user scale; fabs because that
            // scale can make heights come out negative.
            const double h = std::fabs(c.TextHeight(QStringLiteral("0.0")));
            const float below = values.back();  // stands on its line at the bottom, else centred
            const double belowReach = below <= bottom ? below + h : below + h / 2;
            if (values.size() > 1 && top - h < belowReach) values.pop_back();
            values.push_back(top);
        }
        // Bottom and top are passed so that the edge labels are written as the axis limits and not
        // as pattern values.
        const std::vector<std::string> texts = VerticalTickLabels(values, job.steps.MajorY, bottom, top);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float y = values[i];
            // The label ends one space short of the axis, because it is placed with its right end
            // at left; the leading spaces add room on the left.
            const QString label = QStringLiteral("  ") + Q(texts[i]) + QStringLiteral(" ");
            const double th = c.TextHeight(label);
            c.SetCurrentX(left - c.TextWidth(label));
            // The vertical anchor moves by the full text height at the bottom edge, by none at the
            // top edge and by half for an inner line.
            if (y <= bottom)
                c.SetCurrentY(y - th);
            else if (y >= top)
                c.SetCurrentY(y);
            else
                c.SetCurrentY(y - th / 2);
            c.Print(label, false);
        }
    }
    {
        // first marks the xmin line when it is not also the end, and last marks the line that
        // reached xmax.
        struct XLabel {
            float x;
            bool first, last;
        };
        std::vector<XLabel> labels;
        bool reachedMax = false;
        for (const float x : GridValues(xmin, xmax, job.steps.MajorX)) {
            c.Line(x, top, x, bottom, kBlack);
            // GridValues stores the end as exactly xmax, so this comparison catches a line that
            // reached the edge only through rounding.
            const bool last = x >= xmax;
            reachedMax = reachedMax || last;
            labels.push_back({x, x == xmin && !last, last});
        }
        if (!reachedMax) {
            if (labels.size() > 1) {
                // The line's label starts at its line (the first) or is centred on it; the edge's
                // ends at the edge. Measured along the axis in values, either way round.
                const XLabel& beside = labels.back();
                const double besideReach = beside.x + std::fabs(c.TextWidth(Q(CStr(beside.x)))) / 2;
                // The edge label extends its full width back from xmax, and the line label reaches
                // half its width past its line; when the two overlap, the line's label is dropped.
                if (xmax - std::fabs(c.TextWidth(Q(CStr(xmax)))) < besideReach) labels.pop_back();
            }
            labels.push_back({xmax, false, true});
        }
        // The x labels start 0.2 of a text height past the bottom line.
        const double labelTop = bottom + 0.2 * c.TextHeight(QStringLiteral("ag"));
        for (const XLabel& l : labels) {
            const QString label = Q(CStr(l.x));
            const double w = c.TextWidth(label);
            double at = l.x - w / 2;
            // The first label runs from its line into the axis and the last runs back from its
            // line, so that neither overhangs an end; a reversed axis mirrors both. Every other
            // label is centred on its line.
            if (l.first) at = leftSmaller ? l.x : l.x - w;
            if (l.last) at = leftSmaller ? l.x - w : l.x;
            c.SetCurrentX(at);
            c.SetCurrentY(labelTop);
            c.Print(label, false);
        }
    }
    c.SetDrawWidth(1);

    // Footer, reading downward beside the plot's right edge.
    const double size = c.FontSize();
    c.SetFontSize(6);
    c.SetForeColor(kGrey);
    // Positions here are page twips taken from the layout; PrintRotatedText switches to pixels
    // itself and then restores the user scale.
    PrintRotatedText(c, CustomPrintFooter(job.webAddress), RoundTwips(l.PlotRect.right + 0.8 * l.GapRight),
                     l.PlotRect.top, l.PlotRect.bottom, true);
    c.SetFontSize(size);
    c.SetForeColor(kBlack);

    const QString xTitle = Q(job.xTitle);
    // The x title sits 1.2 text heights past the bottom line, centred on the midpoint of the axis.
    c.SetCurrentY(bottom + 1.2 * c.TextHeight(QStringLiteral("ag")));
    c.SetCurrentX((left + right) / 2.0 - c.TextWidth(xTitle) / 2);
    c.Print(xTitle, false);
    // The y title reads upward, centred on the plot's height, at 0.8 of GapLeft left of the plot
    // rectangle.
    PrintRotatedText(c, job.yTitle, RoundTwips(l.PlotRect.left - 0.8 * l.GapLeft), l.PlotRect.top,
                     l.PlotRect.bottom, false);
}

// Draws in plot values, so it needs the scale that SetPrinterPlotScale set; with no data it draws
// nothing.
void PrintGlassPoints(Canvas& c, const CustomPrintJob& job) {
    if (!job.data) return;
    const ScaleSet& s = job.scale;
    const float xmin = std::min(s.Left, s.Right), xmax = std::max(s.Left, s.Right);
    // The spot radius is 0.4% of the x span, in plot units.
    const float radius = 0.004f * (xmax - xmin);
    FontGroup font(c, job.settings.FontGlassNames);
    c.SetFillStyle(fillstyle::Solid);
    const CustomPlotData& d = *job.data;
    // The dot colour is the canvas's fore colour on entry; only the large spots use each glass's
    // own colour.
    const ColourValue dotColour = c.ForeColor();
    for (int i = 0; i < d.Count(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float x = d.xs[k], y = d.ys[k];
        // Strict bounds: a point lying on an axis edge, or outside the axes, is not drawn.
        if (!(x > xmin && x < xmax && y > s.Bottom && y < s.Top)) continue;
        try {
            // Extrapolated glasses take kBlue in place of their own colour.
            const ColourValue colour = d.extrapolated[k] ? kBlue : d.colours[k];
            c.PSet(x, y, dotColour);
            if (job.largeSpots) c.Circle(x, y, radius, colour);
            if (job.glassNames) {
                c.SetCurrentX(x);
                c.SetCurrentY(y);
                c.Print(d.names[k], false);
            }
            if (job.largeSpots) {
                c.SetFillColor(colour);
                c.Circle(x, y, radius, colour);
            }
        } catch (const std::exception&) {
            // A glass that cannot be drawn is skipped; the others go on.
        }
    }
    c.SetFillStyle(fillstyle::Transparent);
    c.SetForeColor(kBlack);
}

// Centres the text horizontally within part at the CurrentY that the caller has set.
void CentredLine(Canvas& c, const QString& text, const PageRect& part) {
    c.SetCurrentX((part.left + part.right) / 2.0 - c.TextWidth(text) / 2);
    c.Print(text);
}

// Draws the outer box, a black box inset by inset pixels, a box one pixel further in drawn in the
// colour, then a filled area in the colour that starts 1.25 text heights lower to leave a strip
// for the label, and finally the outer box again. Every corner is rounded to whole twips. With an
// empty label only the boxes are drawn.
void PrintColourSwatch(Canvas& c, const QString& label, ColourValue colour, double top, double left, double width,
                       double height, int inset) {
    const double px = c.TwipsPerPixelX(), py = c.TwipsPerPixelY();
    const double right = left + width, bottom = top + height;
    const double ty = c.TextHeight(QStringLiteral("T,y"));
    auto r = [](double v) { return static_cast<double>(RoundTwips(v)); };
    c.Line(r(left), r(top), r(right), r(bottom), kBlack, Box::Outline);
    c.Line(r(left + inset * px), r(top + inset * py), r(right - inset * px), r(bottom - inset * py), kBlack, Box::Outline);
    c.Line(r(left + (inset + 1) * px), r(top + (inset + 1) * py), r(right - (inset + 1) * px),
           r(bottom - (inset + 1) * py), colour, Box::Outline);
    c.Line(r(left + (inset + 1) * px), r(top + (inset + 1) * py + 1.25 * ty), r(right - (inset + 1) * px),
           r(bottom - (inset + 1) * py), colour, Box::Filled);
    c.Line(r(left), r(top), r(right), r(bottom), kBlack, Box::Outline);
    c.SetFillStyle(fillstyle::Transparent);
    if (label.isEmpty()) return;
    // The label is centred and set 0.15 text heights below the swatch's top, inside the unfilled
    // strip.
    c.SetCurrentY(r(top + 0.15 * ty));
    c.SetCurrentX((left + right) / 2 - c.TextWidth(label) / 2);
    c.Print(label, false);
}

// Slot k goes to row k / columns and column k % columns; with 3 columns, k = 4 lands in row 1,
// column 1. A count above columns * rows would place swatches below part.
void PrintSwatchGrid(Canvas& c, const PageRect& part, int columns, int rows, int count,
                     const std::function<std::pair<QString, ColourValue>(int)>& slot) {
    const double w = RoundTwips(static_cast<double>(part.right - part.left) / columns);
    const double h = RoundTwips(static_cast<double>(part.bottom - part.top) / rows);
    for (int k = 0; k < count; ++k) {
        const auto [label, colour] = slot(k);
        PrintColourSwatch(c, label, colour, part.top + (k / columns) * h, part.left + (k % columns) * w, w, h, 4);
    }
}

// Draws a title line, a colour ramp, the lower and upper limits under its two ends, and two
// 150-pixel swatches filled with Colours[2] and Colours[3] at the left and right.
void PrintParamColourBar(Canvas& c, const PageRect& part, const ParamColourRange& range) {
    const double th = RoundTwips(c.TextHeight(QStringLiteral("Ty")));
    const double px = c.TwipsPerPixelX();
    const double y0 = RoundTwips(part.top + 0.25 * th);
    const QString title = QStringLiteral("Colour code: ") +
                          Q(ParamAxisTitle(range.Quantity, range.TransField, range.Thickness, false));
    c.SetCurrentY(y0);
    CentredLine(c, title, part);
    const double top = RoundTwips(y0 + 1.25 * th);
    const double bottom = RoundTwips(top + 1.5 * th);
    const double left = RoundTwips(part.left + 15 * px);
    const double right = RoundTwips(part.right - 15 * px);
    // The ramp is drawn as one-twip vertical lines, each coloured at fraction i/n; e.g. left 100
    // and right 2100 give n = 2000 and 2001 lines from 0 to 1. A ramp with no width is skipped,
    // which also keeps the division away from zero.
    const long n = static_cast<long>(right - left);
    if (n > 0) {
        for (long i = 0; i <= n; ++i)
            c.Line(left + i, top, left + i, bottom, RampColour(static_cast<float>(i) / static_cast<float>(n), range));
        c.Line(left, top, right, bottom, kBlack, Box::Outline);
    }
    const double yl = RoundTwips(bottom + 0.25 * th);
    const QString lower = Q(CStr(range.LowerLimit));
    const QString upper = Q(CStr(range.UpperLimit));
    c.SetCurrentY(yl);
    c.SetCurrentX(left);
    c.Print(lower, false);
    c.SetCurrentY(yl);
    c.SetCurrentX(right - c.TextWidth(upper));
    c.Print(upper, false);
    const double bt = RoundTwips(yl + 1.25 * th);
    const double bb = RoundTwips(bt + 1.5 * th);
    const double swatch = RoundTwips(150 * px);
    c.SetFillStyle(fillstyle::Solid);
    c.SetFillColor(range.Colours[2]);
    c.Line(left, bt, left + swatch, bb, kBlack, Box::Outline);
    c.SetFillColor(range.Colours[3]);
    c.Line(right - swatch, bt, right, bb, kBlack, Box::Outline);
    c.SetFillStyle(fillstyle::Transparent);
}

// Runs in twips from the layout's boxes; the legend box is filled white first, so that grid lines
// and points beneath it do not show through.
void PrintLegend(Canvas& c, const CustomPrintJob& job) {
    const PrintLayout& l = job.layout;
    c.SetScaleMode(scalemode::Twips);
    const PageRect& box = l.LegendBox;
    c.Line(box.left, box.top, box.right, box.bottom, kWhite, Box::Filled);
    c.Line(box.left, box.top, box.right, box.bottom, kBlack, Box::Outline);
    FontGroup font(c, job.settings.FontLegend);

    // Title part.
    const PageRect& t = l.LegendTitleBox;
    // The title part uses the legend font two points larger and prints three centred lines (x
    // title, "v", y title); the size is put back before the parts below.
    c.SetFontSize(c.FontSize() + 2);
    c.SetCurrentY(t.top + 0.25 * c.TextHeight(Q(job.xTitle)));
    CentredLine(c, Q(job.xTitle), t);
    CentredLine(c, QStringLiteral("v"), t);
    CentredLine(c, Q(job.yTitle), t);
    c.SetFontSize(c.FontSize() - 2);
    c.Line(t.left, t.top, t.right, t.bottom, kBlack, Box::Outline);

    // Colour-code part.
    const PageRect& k = l.LegendColCodeBox;
    const PlotColourScheme& sc = job.scheme;
    // Any other scheme kind leaves the colour-code part empty.
    switch (sc.Kind) {
        case scheme::ByStatus:
            PrintSwatchGrid(c, k, 2, 2, 4, [&](int i) {
                return std::pair{Q(StatusName(static_cast<short>(i))), sc.StatusColours[static_cast<std::size_t>(i)]};
            });
            break;
        case scheme::ByMaker:
            PrintSwatchGrid(c, k, 3, 4, 10, [&](int i) {
                return std::pair{Q(MakerDisplayName(static_cast<short>(i))), sc.MakerColours[static_cast<std::size_t>(i)]};
            });
            break;
        case scheme::ByParameter: PrintParamColourBar(c, k, sc.Range); break;
        default: break;
    }

    // Selection-text part, in pixels.
    const PageRect& q = l.LegendSQLBox;
    c.Line(q.left, q.top, q.right, q.bottom, kBlack, Box::Outline);
    // The selection text is laid out in pixels with a 20-pixel inset on each side and a blank line
    // above and below, matching the way ComputePrintLayout measured LegendSQLHeight, so that the
    // text fits its box.
    PageRect r = RectTwipsToPixels(c, q);
    r.left += 20;
    r.right -= 20;
    c.SetScaleMode(scalemode::Pixels);
    const std::string text = LegendSelectionText(job.selectionWhere);
    // The fallback flag is set only when the selection is empty and the all-glasses text is shown
    // in its place.
    const bool fallback = text == kAllGlassesText;
    c.DrawTextBox(QStringLiteral("\n") + Q(text) + QStringLiteral("\n"), r.left, r.top, r.right, r.bottom,
                  TextBoxOptions{true, fallback, false});
    c.SetScaleMode(scalemode::Twips);
}

}  // namespace

std::string CustomPrintFooter(const std::string& webAddress) {
    return std::string("Generated by Orvane.  A ") + kMakerName + " product - " + webAddress + ".";
}

// Tries 2 up to 7 decimals and keeps the first at which step * 10^decimals lies within a relative
// 1e-3 of a whole number: 0.25 gives "0.00" and 0.125 gives "0.000". A non-positive or non-finite
// step gives "0.00".
std::string VerticalTickPattern(float majorStep) {
    int decimals = 2;
    if (majorStep > 0 && std::isfinite(majorStep)) {
        // Enough decimals to write the step itself, so that neighbouring ticks differ.
        while (decimals < 7) {
            const double scaled = static_cast<double>(majorStep) * std::pow(10.0, decimals);
            if (std::fabs(scaled - std::nearbyint(scaled)) < 1e-3 * std::max(1.0, scaled)) break;
            ++decimals;
        }
    }
    return "0." + std::string(static_cast<std::size_t>(decimals), '0');
}

std::vector<std::string> VerticalTickLabels(const std::vector<float>& values, float majorStep, float bottom,
                                            float top) {
    constexpr std::size_t kMostDecimals = 7;
    // The size minus 2 strips the "0." prefix and leaves the pattern's decimal count.
    std::size_t decimals = VerticalTickPattern(majorStep).size() - 2;
    const double span = static_cast<double>(top) - bottom;
    std::vector<std::string> labels(values.size());
    // Adds a decimal whenever two neighbouring labels come out the same, stopping at
    // kMostDecimals, so the loop always ends.
    for (;; ++decimals) {
        const std::string pattern = "0." + std::string(decimals, '0');
        bool alike = false;
        for (std::size_t i = 0; i < values.size(); ++i) {
            // An edge reads as itself, not as the nearest value of the pattern: on a zoomed axis
            // that may lie far off the edge.
            const bool edge = values[i] == bottom || values[i] == top;
            labels[i] =
                edge ? AxisLimitText(values[i], span, pattern, NumberLocale::Invariant()) : Format(values[i], pattern);
            alike = alike || (i > 0 && labels[i] == labels[i - 1]);
        }
        if (!alike || decimals >= kMostDecimals) return labels;
    }
}

// The frame is outlined in page twips before SetPrinterPlotScale switches the canvas to plot
// values. The final resets leave the canvas in the state that the caller's printer cleanup also
// uses.
void DrawCustomPrintPage(Canvas& c, const CustomPrintJob& job) {
    c.SetScaleMode(scalemode::Twips);
    const EdgeRect& f = job.layout.PlotFrame;
    c.Line(f.left, f.top, f.right, f.bottom, kBlack, Box::Outline);
    SetPrinterPlotScale(c, job.layout, job.scale);
    PrintAxes(c, job);
    PrintGlassPoints(c, job);
    PrintLegend(c, job);
    c.SetScaleMode(scalemode::Twips);
    c.SetForeColor(kBlack);
    c.SetDrawWidth(1);
    c.SetFillStyle(fillstyle::Transparent);
}

}  // namespace orv
