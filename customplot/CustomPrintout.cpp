/*
 * Keeps the custom printout's settings: their defaults, reading and writing them in one section of
 * a profile file with every value checked, and the page layout derived from paper geometry,
 * margins, fonts and legend text. LoadPrintoutSettings is all-or-nothing: it works on a copy and
 * assigns it only when every key parses. ComputePrintLayout fills a PrintLayout for the page
 * drawing and writes the three legend heights back into the settings; it puts back the canvas's
 * scale mode and font when it is done. The remaining helpers convert rectangles between twips and
 * pixels and print text turned a quarter turn.
 */
#include "customplot/CustomPrintout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/settings/ProfileFile.h"
#include "platform/draw/Canvas.h"
#include "views/style/GlassNameFont.h"
#include "views/style/PlotColours.h"

namespace orv {

namespace {

// The user margins are capped at 40 mm in twips.
constexpr float kMaxMarginTwips = static_cast<float>(40 * kTwipsPerMm);

std::string Trimmed(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

// Accepts the whole trimmed text only: an optional leading '+' (which from_chars does not take),
// then a finite number with nothing left over, so "1.5x", "" and "inf" all fail.
std::optional<double> Number(const std::string& text) {
    const std::string t = Trimmed(text);
    if (t.empty()) return std::nullopt;
    double v = 0;
    const char* first = t.data();
    if (*first == '+') ++first;
    const auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Matches true and false in any case; otherwise any number counts, with nonzero as true, so "-1"
// gives true and "yes" gives nothing.
std::optional<bool> Boolean(const std::string& text) {
    const std::string t = Trimmed(text);
    std::string lower = t;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    if (const auto n = Number(t)) return *n != 0;
    return std::nullopt;
}

const char* BoolText(bool v) { return v ? "True" : "False"; }

std::string SingleText(float v) { return CStr(v); }

FontSpec DefaultFont() {
    FontSpec f;
    f.Name = "Arial";
    f.Size = 8;
    return f;
}

// Keeps empty parts: "a||b" gives three parts and "" gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        parts.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

void SaveCanvasFont(const Canvas& c, FontSpec& f) { GetPictureFont(c, f); }
void SelectCanvasFont(Canvas& c, const FontSpec& f) {
    if (!f.Name.empty()) SetPictureFont(c, f);
}

}  // namespace

long RoundTwips(double v) { return static_cast<long>(std::nearbyint(v)); }

void DefaultPrintoutSettings(PrintoutSettings& s) {
    s.MargUserVert = 567;
    s.MargUserHoriz = 1134;
    s.PlotFillPaper = true;
    s.PlotAlignLeft = true;
    s.FontAxes = DefaultFont();
    s.FontGlassNames = DefaultFont();
    s.FontLegend = DefaultFont();
    s.LegendWidth = 3000;
    s.LegendTitleHeight = 1100;
    s.LegendColCodeHeight = 1100;
    s.LegendSQLHeight = 1100;
    s.LegendPercentLocnX = 10;
    s.LegendPercentLocnY = 6;
}

// Any '|' is removed from the name so that the text always splits back into seven fields, e.g.
// "Arial|8|False|False|False|False|0".
std::string FontText(const FontSpec& font) {
    std::string name = font.Name;
    name.erase(std::remove(name.begin(), name.end(), '|'), name.end());
    return name + "|" + std::to_string(font.Size) + "|" + BoolText(font.Bold) + "|" + BoolText(font.Italic) + "|" +
           BoolText(font.Strikethrough) + "|" + BoolText(font.Underline) + "|" + std::to_string(font.Colour);
}

// Fails unless there are exactly seven fields, each one parses, the colour lies in 0..0xFFFFFF and
// the name is not blank; on failure font is left unchanged. The size is clamped to 1..72 and
// rounded.
bool ParseFontText(const std::string& text, FontSpec& font) {
    const std::vector<std::string> f = Split(text, '|');
    if (f.size() != 7) return false;
    const auto size = Number(f[1]);
    const auto bold = Boolean(f[2]);
    const auto italic = Boolean(f[3]);
    const auto strike = Boolean(f[4]);
    const auto under = Boolean(f[5]);
    const auto colour = Number(f[6]);
    if (!size || !bold || !italic || !strike || !under || !colour) return false;
    if (*colour < 0 || *colour > 0xFFFFFF) return false;
    const std::string name = Trimmed(f[0]);
    if (name.empty()) return false;
    FontSpec out = font;
    out.Name = name;
    out.Size = static_cast<short>(std::nearbyint(std::clamp(*size, 1.0, 72.0)));
    out.Bold = *bold;
    out.Italic = *italic;
    out.Strikethrough = *strike;
    out.Underline = *under;
    out.Colour = static_cast<std::uint32_t>(*colour);
    font = out;
    return true;
}

// With no Printer key, s is left unchanged. Otherwise every key must parse, or s is left unchanged
// even though some fonts may already have been parsed into the copy. The legend heights and the
// paper geometry are not read; ComputePrintLayout and ReadPrinterGeometry supply them.
void LoadPrintoutSettings(PrintoutSettings& s, const std::string& path) {
    const ProfileFile file(path);
    auto read = [&](const char* key) { return file.ReadValue(kCustomPrintoutSection, key).value_or(std::string()); };
    const std::string printer = read("Printer");
    if (printer.empty()) return;
    PrintoutSettings t = s;
    t.Printer = printer;
    const auto horiz = Number(read("MargUserHoriz"));
    const auto vert = Number(read("MargUserVert"));
    const auto alignLeft = Boolean(read("PlotAlignLeft"));
    const auto fill = Boolean(read("PlotFillPaper"));
    const auto width = Number(read("LegendWidth"));
    const auto px = Number(read("LegendPercentLocnX"));
    const auto py = Number(read("LegendPercentLocnY"));
    const auto showCol = Boolean(read("LegendShowColCode"));
    const auto showSql = Boolean(read("LegendShowSQL"));
    const bool fonts = ParseFontText(read("FontAxes"), t.FontAxes) &&
                       ParseFontText(read("FontGlassNames"), t.FontGlassNames) &&
                       ParseFontText(read("FontLegend"), t.FontLegend);
    if (!horiz || !vert || !alignLeft || !fill || !width || !px || !py || !showCol || !showSql || !fonts) return;
    // The margins are rounded, then clamped to 0..kMaxMarginTwips; the legend width is clamped to
    // 500..14400 twips and both positions to 0..100 percent.
    t.MargUserHoriz = Clamp(static_cast<float>(std::nearbyint(*horiz)), 0, kMaxMarginTwips);
    t.MargUserVert = Clamp(static_cast<float>(std::nearbyint(*vert)), 0, kMaxMarginTwips);
    t.PlotAlignLeft = *alignLeft;
    t.PlotFillPaper = *fill;
    t.LegendWidth = std::clamp(RoundTwips(*width), 500L, 14400L);
    t.LegendPercentLocnX = Clamp(static_cast<float>(*px), 0, 100);
    t.LegendPercentLocnY = Clamp(static_cast<float>(*py), 0, 100);
    t.LegendShowColCode = *showCol;
    t.LegendShowSQL = *showSql;
    s = t;
}

// Writes the same thirteen keys that LoadPrintoutSettings reads, so a saved section loads back
// when each value passes its checks.
void SavePrintoutSettings(const PrintoutSettings& s, const std::string& path) {
    const ProfileFile file(path);
    const std::pair<const char*, std::string> keys[] = {
        {"Printer", s.Printer},
        {"MargUserHoriz", SingleText(s.MargUserHoriz)},
        {"MargUserVert", SingleText(s.MargUserVert)},
        {"PlotAlignLeft", BoolText(s.PlotAlignLeft)},
        {"PlotFillPaper", BoolText(s.PlotFillPaper)},
        {"LegendWidth", std::to_string(s.LegendWidth)},
        {"LegendPercentLocnX", SingleText(s.LegendPercentLocnX)},
        {"LegendPercentLocnY", SingleText(s.LegendPercentLocnY)},
        {"LegendShowColCode", BoolText(s.LegendShowColCode)},
        {"LegendShowSQL", BoolText(s.LegendShowSQL)},
        {"FontAxes", FontText(s.FontAxes)},
        {"FontGlassNames", FontText(s.FontGlassNames)},
        {"FontLegend", FontText(s.FontLegend)},
    };
    for (const auto& [key, value] : keys) file.WriteString(kCustomPrintoutSection, key, value);
}

PageRect RectTwipsToPixels(const Canvas& c, const PageRect& r) {
    const float fx = 1.0f / static_cast<float>(c.TwipsPerPixelX());
    const float fy = 1.0f / static_cast<float>(c.TwipsPerPixelY());
    return {RoundTwips(r.left * fx), RoundTwips(r.top * fy), RoundTwips(r.right * fx), RoundTwips(r.bottom * fy)};
}

PageRect RectPixelsToTwips(const Canvas& c, const PageRect& r) {
    const double fx = c.TwipsPerPixelX();
    const double fy = c.TwipsPerPixelY();
    return {RoundTwips(r.left * fx), RoundTwips(r.top * fy), RoundTwips(r.right * fx), RoundTwips(r.bottom * fy)};
}

std::string LegendSelectionText(const std::string& selectionWhere) {
    const std::string t = Trimmed(selectionWhere);
    return t.empty() ? std::string(kAllGlassesText) : t;
}

// The colour-code part's height counted in text lines per scheme; 0 for any other kind, which
// makes ComputePrintLayout keep the stored height.
double ColourCodeLines(short schemeKind) {
    switch (schemeKind) {
        case scheme::ByStatus: return 4;
        case scheme::ByMaker: return 8;
        case scheme::ByParameter: return 6.25;
        default: return 0;
    }
}

void ComputePrintLayout(PrintoutSettings& s, PrintLayout& layout, Canvas& c, short schemeKind,
                        const std::string& selectionWhere) {
    // The scale is saved so that a user scale can be set up again from its extents; other modes
    // are restored by mode alone.
    const int savedMode = c.ScaleMode();
    const double sl = c.ScaleLeft(), st = c.ScaleTop(), sw = c.ScaleWidth(), sh = c.ScaleHeight();
    c.SetScaleMode(scalemode::Twips);

    const long T = s.NoPrintTop, B = s.NoPrintBottom, L = s.NoPrintLeft, R = s.NoPrintRight;
    // H and W are the printable height and width; every frame coordinate below is measured from
    // the printable area's top-left corner.
    const long H = s.PaperHeight - B - T;
    const long W = s.PaperWidth - L - R;
    PrintLayout out;
    out.PrintableArea = {T, s.PaperHeight - B, L, s.PaperWidth - R};
    const long gap = RoundTwips(20 * c.TwipsPerPixelY());
    double top = 0, bottom = 0, left = 0, right = 0;
    // Widening the margin on the side with the smaller unprintable strip centres the frame on the
    // physical page. Example: T 200, B 500, gap 300: top = 600, which is 800 from the paper's top,
    // and the bottom edge is likewise 500 + 300 = 800 from the paper's bottom.
    if (B > T) {
        top = gap + (B - T);
        bottom = H - gap;
    } else {
        top = gap;
        bottom = H - (T - B) - gap;
    }
    if (R > L) {
        left = gap + (R - L);
        right = W - gap;
    } else {
        left = gap;
        right = W - (L - R) - gap;
    }
    out.PlotFrame = {RoundTwips(top + s.MargUserVert), RoundTwips(bottom - s.MargUserVert),
                     RoundTwips(left + s.MargUserHoriz), RoundTwips(right - s.MargUserHoriz)};

    // The gaps are measured in the canvas's current font: five "W" widths on the left for the y
    // labels and title, and three text heights below for the x labels and title.
    out.GapLeft = RoundTwips(5 * c.TextWidth(QStringLiteral("W")));
    out.GapRight = RoundTwips(2 * c.TextWidth(QStringLiteral("W")));
    out.GapBottom = RoundTwips(3 * c.TextHeight(QStringLiteral("ag")));
    out.GapTop = RoundTwips(c.TextHeight(QStringLiteral("ag")));

    const EdgeRect& f = out.PlotFrame;
    EdgeRect& p = out.PlotRect;
    p.top = f.top + out.GapTop;
    p.bottom = f.bottom - out.GapBottom;
    if (s.PlotFillPaper) {
        p.left = f.left + out.GapLeft;
        p.right = f.right - out.GapRight;
    } else {
        // Without filling the paper the plot is a square in twips, as wide as it is high, set
        // against the frame's left or right edge.
        const long d = p.bottom - p.top;
        if (s.PlotAlignLeft) {
            p.left = f.left + out.GapLeft;
            p.right = p.left + d;
        } else {
            p.right = f.right - out.GapRight;
            p.left = p.right - d;
        }
    }

    // The legend's three heights, measured in the legend font.
    FontSpec saved;
    SaveCanvasFont(c, saved);
    SelectCanvasFont(c, s.FontLegend);
    c.SetFontSize(c.FontSize() + 2);
    s.LegendTitleHeight = RoundTwips(3.5 * c.TextHeight(QStringLiteral("This is jjj")));
    c.SetFontSize(c.FontSize() - 2);
    const double lines = ColourCodeLines(schemeKind);
    // Each line is rounded to whole twips before multiplying, which matches the rounded line
    // height that PrintParamColourBar uses.
    if (lines > 0) s.LegendColCodeHeight = RoundTwips(lines * RoundTwips(c.TextHeight(QStringLiteral("Ty"))));
    {
        PageRect r = RectTwipsToPixels(c, PageRect{0, 0, s.LegendWidth, 0});
        r.left += 20;
        r.right -= 20;
        c.SetScaleMode(scalemode::Pixels);
        const QString text = QStringLiteral("\n") + QString::fromStdString(LegendSelectionText(selectionWhere)) +
                             QStringLiteral("\n");
        // Uses the same 20-pixel inset and blank-line padding as PrintLegend, with the width kept
        // at least one pixel, and takes the height that DrawTextBox gives back as the text's
        // height.
        const double h = c.DrawTextBox(text, r.left, 0, std::max(r.right, r.left + 1), 1,
                                       TextBoxOptions{true, false, true});
        r.bottom = r.top + static_cast<long>(std::ceil(h));
        const PageRect t = RectPixelsToTwips(c, r);
        s.LegendSQLHeight = t.bottom - t.top;
        c.SetScaleMode(scalemode::Twips);
    }
    SelectCanvasFont(c, saved);

    const long legendHeight = s.LegendTitleHeight + s.LegendColCodeHeight + s.LegendSQLHeight;
    // The percentages place the legend within the free span inside the frame: 0 puts it at the
    // frame's left, and 100 puts its right edge at the frame's right. Example: frame 1000..21000,
    // width 3000, 10%: 1000 + 0.1 * 17000 = 2700.
    const long lLeft = RoundTwips(s.LegendPercentLocnX * 0.01f * static_cast<float>(f.right - f.left - s.LegendWidth) +
                                  static_cast<float>(f.left));
    const long lTop = RoundTwips(s.LegendPercentLocnY * 0.01f * static_cast<float>(f.bottom - f.top - legendHeight) +
                                 static_cast<float>(f.top));
    const long lRight = lLeft + s.LegendWidth;
    out.LegendTitleBox = {lLeft, lTop, lRight, lTop + s.LegendTitleHeight};
    out.LegendColCodeBox = {lLeft, out.LegendTitleBox.bottom, lRight, out.LegendTitleBox.bottom + s.LegendColCodeHeight};
    out.LegendSQLBox = {lLeft, out.LegendColCodeBox.bottom, lRight, out.LegendColCodeBox.bottom + s.LegendSQLHeight};
    out.LegendBox = {lLeft, lTop, lRight, out.LegendSQLBox.bottom};
    layout = out;

    if (savedMode == scalemode::User)
        c.Scale(sl, st, sl + sw, st + sh);
    else
        c.SetScaleMode(savedMode);
}

// x, yTop and yBottom are twips; the text is centred on the midpoint of that span in pixels.
// Reading downward (270) it starts half its width above the midpoint, and reading upward (90) half
// its width below. The caller's scale, including a user scale, is put back afterwards.
void PrintRotatedText(Canvas& c, const std::string& text, long x, long yTop, long yBottom, bool downward) {
    const int savedMode = c.ScaleMode();
    const double sl = c.ScaleLeft(), st = c.ScaleTop(), sw = c.ScaleWidth(), sh = c.ScaleHeight();
    c.SetScaleMode(scalemode::Pixels);
    const QString shown = QString::fromStdString(text);
    const double px = std::nearbyint(x / c.TwipsPerPixelX());
    const double mid = ((yBottom - yTop) / 2.0 + yTop) / c.TwipsPerPixelY();
    const double w = c.TextWidth(shown);
    const double py = downward ? std::nearbyint(mid - w / 2) : std::nearbyint(mid + w / 2);
    c.PrintRotated(shown, downward ? 270 : 90, px, py);
    if (savedMode == scalemode::User)
        c.Scale(sl, st, sl + sw, st + sh);
    else
        c.SetScaleMode(savedMode);
}

}  // namespace orv
