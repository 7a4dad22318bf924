/*
 * Prints the melt prediction page: a header with the glass and the melt's defining data, then two
 * side-by-side tables of twenty rows each. All drawing goes through Layout, which maps layout
 * centimetres to the page by scaling x by kXScale, shifting x by kXOffset, and shifting y by the
 * section's top. PrintMeltPredictions refuses landscape paper, saves the printer's settings in a
 * PrinterStateKeeper, switches to centimetres, draws the header and then the table, and ends the
 * document. The keeper restores the settings whether the page ends normally or by exception.
 */
#include "tables/MeltPrintout.h"

#include <string>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Format.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Printer.h"

namespace orv {

namespace {

// With these values, layout x 0 to 18 covers page x 2 to 18.2 cm.
constexpr double kXScale = 0.9;
constexpr double kXOffset = 2.0;
// The header box spans y 0..2 of its layout, which is 1 to 3 cm on the page, with title lines
// above it at −1 to −0.5. The tables start at 3.1, just below the box.
constexpr double kHeaderTop = 1.0;
constexpr double kTableTop = 3.1;

// The layout's vertical origin: the header's, then the tables'.
struct Layout {
    Canvas& page;
    double y0;

    double X(double x) const { return kXScale * x + kXOffset; }
    double Y(double y) const { return y + y0; }

    // Bold is set for this text only. The size is changed only when it differs, and it stays
    // changed afterwards.
    void Text(double x, double y, const std::string& text, int size, bool bold) const {
        page.SetCurrentX(X(x));
        page.SetCurrentY(Y(y));
        if (bold) page.SetFontBold(true);
        if (page.FontSize() != size) page.SetFontSize(size);
        page.Print(QString::fromStdString(text), false);
        if (bold) page.SetFontBold(false);
    }
    // The width is scaled like x but the height is not. The pen goes back to width 1 afterwards.
    void Box(double x, double y, double w, double h, int pen) const {
        page.SetDrawWidth(pen);
        page.Line(X(x), Y(y), X(x) + kXScale * w, Y(y) + h, std::nullopt, orv::Box::Outline);
        page.SetDrawWidth(1);
    }
    void HLine(double x, double length, double y) const {
        page.Line(X(x), Y(y), X(x) + kXScale * length, Y(y));
    }
    void VLine(double x, double y, double length) const { page.Line(X(x), Y(y), X(x), Y(y) + length); }
};

std::string Fixed(double value, const char* pattern) { return Format(value, pattern, UserNumberLocale()); }
std::string Nm(double value) { return Fixed(value, "0.0") + "nm"; }

// The printer's settings that the page changes, put back when it ends, however it ends.
class PrinterStateKeeper {
public:
    // It is built before the page changes anything, so it holds the caller's settings.
    explicit PrinterStateKeeper(Canvas& p)
        : m_p(p),
          m_scaleMode(p.ScaleMode()),
          m_left(p.ScaleLeft()),
          m_top(p.ScaleTop()),
          m_width(p.ScaleWidth()),
          m_height(p.ScaleHeight()),
          m_fontSize(p.FontSize()),
          m_bold(p.FontBold()),
          m_drawWidth(p.DrawWidth()),
          m_x(p.CurrentX()),
          m_y(p.CurrentY()) {}
    ~PrinterStateKeeper() {
        // A user scale is reapplied from its four values, with right = left + width and bottom =
        // top + height. Any other mode is set back by its mode alone.
        if (m_scaleMode == scalemode::User)
            m_p.Scale(m_left, m_top, m_left + m_width, m_top + m_height);
        else
            m_p.SetScaleMode(m_scaleMode);
        m_p.SetFontSize(m_fontSize);
        m_p.SetFontBold(m_bold);
        m_p.SetDrawWidth(m_drawWidth);
        m_p.SetCurrentX(m_x);
        m_p.SetCurrentY(m_y);
    }
    PrinterStateKeeper(const PrinterStateKeeper&) = delete;
    PrinterStateKeeper& operator=(const PrinterStateKeeper&) = delete;

private:
    Canvas& m_p;
    int m_scaleMode;
    double m_left, m_top, m_width, m_height;
    double m_fontSize;
    bool m_bold;
    int m_drawWidth;
    double m_x, m_y;
};

}  // namespace

void PrintMeltHeader(Canvas& page, const MeltData& melt) {
    const CatalogueState& cat = TheCatalogueState();
    const GlassRecord& glass = cat.currentGlass;
    const Layout l{page, kHeaderTop};
    // The maker line is the same for every glass.
    l.Text(0, -0.7, "OHARA", 18, true);
    l.Text(6, -0.5, "MELT INDEX PREDICTIONS", 12, true);
    l.Text(16.25, -0.5, glass.GlassName, 12, true);
    l.Text(16.25, -1, GlassCodeText(glass.GlassCode), 12, true);
    l.Box(0, 0, 18, 2, 2);
    l.Text(6.6, 0.3, "Melt Defining Data", 10, true);
    // Mode 0 shows the two wavelength-and-index pairs; any other mode shows the n and V block.
    if (melt.Mode == 0) {
        for (int i = 1; i <= 2; ++i) {
            const double y = i == 1 ? 0.9 : 1.4;
            l.Text(2.5, y, i == 1 ? "Wavelength 1" : "Wavelength 2", 10, true);
            l.Text(6, y, Nm(melt.Wave[i]), 10, true);
            l.Text(11, y, "Index", 10, true);
            l.Text(13, y, Fixed(melt.Index[i], "0.00000"), 10, true);
        }
        return;
    }
    const AnalysisWavelengths& a = cat.analysis;
    // The three analysis wavelengths are stacked from long to short in a small 6-point box at the
    // left.
    l.Text(0.3, 0.6, Nm(static_cast<float>(a.Long.Wave)), 6, false);
    l.Text(0.3, 0.9, Nm(static_cast<float>(a.Mid.Wave)), 6, false);
    l.Text(0.3, 1.2, Nm(static_cast<float>(a.Short.Wave)), 6, false);
    l.Box(0.2, 0.5, 1.2, 1, 1);
    l.Text(3, 0.9, "Index n", 10, true);
    l.Text(5.5, 0.9, Fixed(melt.MeltN, "0.00000"), 10, true);
    l.Text(10, 0.9, "[Index Catalog", 10, true);
    l.Text(14, 0.9, Fixed(glass.nMid, "0.00000") + "]", 10, true);
    l.Text(3, 1.4, "V Value", 10, true);
    l.Text(5.5, 1.4, Fixed(melt.MeltV, "0.00"), 10, true);
    l.Text(10, 1.4, "[V Value Catalog", 10, true);
    l.Text(14, 1.4, Fixed(glass.VAnalysis, "0.00") + "]", 10, true);
}

void PrintMeltTable(Canvas& page, const MeltData&, const MeltResults& results) {
    const Layout l{page, kTableTop};
    l.Box(0, 0, 8.8, 21, 2);
    l.Box(9.2, 0, 8.8, 21, 2);
    // Single-precision counters, as the rules were always placed.
    for (float x = 2.0f; x <= 8.0f; x += 2.2f) l.VLine(x, 0, 21);
    for (float x = 9.2f; x <= 17.0f; x += 2.2f) l.VLine(x, 0, 21);
    // Rules at y 1 to 20 give one header band and 20 data bands of 1 cm each.
    for (int r = 1; r <= 20; ++r) {
        l.HLine(0, 8.8, r);
        l.HLine(9.2, 8.8, r);
    }
    for (double x0 : {0.0, 9.2}) {
        l.Text(x0 + 0.2, 0.2, "Wavelen", 10, true);
        l.Text(x0 + 0.2, 0.6, "[nm]", 10, true);
        l.Text(x0 + 2.4, 0.2, "Catalog", 10, true);
        l.Text(x0 + 2.4, 0.6, "Index", 10, true);
        l.Text(x0 + 4.6, 0.2, "Melt", 10, true);
        l.Text(x0 + 4.6, 0.6, "Index", 10, true);
        l.Text(x0 + 6.8, 0.2, "Melt -", 10, true);
        l.Text(x0 + 6.8, 0.6, "Catalog", 10, true);
    }
    for (int r = 1; r <= 20; ++r) {
        // The text sits 0.35 below the band's top rule.
        const double y = r + 0.35;
        for (int side = 0; side < 2; ++side) {
            // The left table shows results 1 to 20, and the right table shows results 21 to 40.
            const MeltResultRow& row = results[r + 20 * side];
            const double x0 = side == 0 ? 0.0 : 9.2;
            l.Text(x0 + 0.2, y, Fixed(row.Wave, "0.0"), 10, true);
            l.Text(x0 + 2.4, y, Fixed(row.CatalogueIndex, "0.00000"), 10, false);
            // A row without a melt index reads as on the screen, with no number.
            l.Text(x0 + 4.6, y, row.Predicted ? Fixed(row.MeltIndex, "0.00000") : kNoMeltValue, 10, false);
            l.Text(x0 + 6.8, y, row.Predicted ? Fixed(row.Difference, "0.00000") : kNoMeltValue, 10, false);
        }
    }
    l.Text(3.7, 21.2, "Melt predictions based upon theory that a melt glass lies on", 8, false);
    l.Text(3.7, 21.6, "PV line through catalog glass and parallel to normal PV line.", 8, false);
}

void PrintMeltPredictions(const MeltData& melt, const MeltResults& results) {
    Printer& printer = ThePrinter();
    // Width above height means landscape. The check comes before the keeper is built, so a refusal
    // changes nothing.
    if (printer.Width() > printer.Height()) {
        MsgBox(QStringLiteral("Glass Data Printout requires paper in portrait orientation"), mb::OKOnly);
        return;
    }
    PrinterStateKeeper keep(printer);
    try {
        printer.SetScaleMode(scalemode::Centimetres);
        PrintMeltHeader(printer, melt);
        PrintMeltTable(printer, melt, results);
        printer.EndDoc();
    } catch (...) {
        // A failed page kills the document before the exception goes on, and the keeper's
        // destructor then restores the settings.
        printer.KillDoc();
        throw;
    }
}

}  // namespace orv
