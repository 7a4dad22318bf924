/*
 * Prints the one-page equivalents sheet on the program's printer as a chain of steps. Each step is
 * wrapped so that a failure shows a warning and printing goes on. The steps share the saved font
 * size, the column widths, the table's top and left edges and its width: later steps read what
 * earlier ones set. The sheet is laid out in this order: a centred title block, then a table whose
 * columns take their widths from fixed template texts, a box around the table, and a footer near
 * the page bottom. The document is ended and the font size put back at the end.
 */
#include "equivalents/EquivalentsPrintout.h"

#include <array>
#include <cmath>
#include <exception>
#include <functional>

#include "equivalents/EquivalentsSearch.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Printer.h"

namespace orv {

namespace {

// The widths of the printed columns are those of these texts at the base size; slot 0 is the
// table's left margin in place of the row-number column.
constexpr std::array<const char*, 6> kSlotTemplates{"GGG",
                                                    "MBD 555588888  ",
                                                    "QUILLMARSH88   ",
                                                    "1.5666 [+.0099]8888888 ",
                                                    "13.45 [+3.45]   8888888",
                                                    "1.5666666"};

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Centres by starting half the text's width left of the page's middle; the text is printed at the
// printer's current Y.
void PrintCentred(Printer& p, const QString& text) {
    p.SetCurrentX(p.ScaleWidth() / 2 - p.TextWidth(text) / 2);
    p.Print(text);
}

}  // namespace

void PrintEquivalents(const EquivalentsPage& page) {
    Printer& p = ThePrinter();
    // Each step runs on its own: a failure is reported and the next step goes on.
    auto step = [](const std::function<void()>& body) {
        try {
            body();
        } catch (const RuntimeError& e) {
            MsgBox(QString::fromStdString("PrintEquivalents " + e.Description()), mb::Exclamation);
        } catch (const std::exception& e) {
            MsgBox(QString::fromStdString(std::string("PrintEquivalents ") + e.what()), mb::Exclamation);
        }
    };
    const double base = page.baseSize;
    double fontSize = 0;
    std::array<double, 6> slotWidths{};
    double tableWidth = 0;
    double top = 0;
    double left = 0;

    SetMousePointer(pointer::Hourglass);
    // Saved before any step changes it and restored in the last step, so the printer's font size
    // is the same afterwards even if steps fail.
    fontSize = p.FontSize();
    step([&] {
        p.SetCurrentY(1440);
        p.SetFontSize(2 * base);
        p.SetFontBold(true);
    });
    step([&] { PrintCentred(p, Q("Obsolete glass: " + page.name + " [" + page.maker + "]")); });
    step([&] {
        p.SetCurrentY(p.CurrentY() + 100);
        p.SetFontBold(false);
        p.SetFontSize(1.5 * base);
    });
    step([&] {
        PrintCentred(p, Q("nd:" + page.nd + "    Vd:" + page.vd + "    Density:" + page.density));
    });
    step([&] { PrintCentred(p, Q(WeightingLine(page.weighting, page.maxWeighting))); });
    step([&] {
        p.PrintNewLine();
        p.PrintNewLine();
    });
    step([&] {
        p.SetFontSize(base);
        // Widths are measured at the base size, which the table rows also use. Each is rounded
        // before summing, so the table width equals the sum of the printed column widths.
        tableWidth = 0;
        for (std::size_t i = 0; i < slotWidths.size(); ++i) {
            slotWidths[i] = std::round(p.TextWidth(QString::fromLatin1(kSlotTemplates[i])));
            tableWidth += slotWidths[i];
        }
    });
    step([&] {
        // The box starts 100 above the line where the table heading is about to print, and the
        // table is centred on the page by its summed width.
        top = std::round(p.CurrentY() - 100);
        left = std::round(p.ScaleWidth() / 2 - tableWidth / 2);
    });
    step([&] {
        p.SetFontSize(1.5 * base);
        PrintCentred(p, QStringLiteral("Equivalent Available Glasses"));
        p.SetCurrentY(p.CurrentY() + 100);
    });
    step([&] {
        for (std::size_t r = 0; r < page.cells.size(); ++r) {
            p.SetFontSize(r == 0 ? 1.25 * base : base);
            // Slot 0 stays blank as the left margin, so grid column c prints at left plus the
            // widths of slots 0 to c-1; column 0, the row numbers, is never printed, and columns
            // past slot 5 are dropped.
            double x = left + slotWidths[0];
            const auto& row = page.cells[r];
            for (std::size_t c = 1; c < row.size() && c < slotWidths.size(); ++c) {
                p.SetCurrentX(x);
                p.Print(Q(row[c]), false);
                x += slotWidths[c];
            }
            p.PrintNewLine();
            // Only the heading row gets the extra gap below it.
            if (r == 0) p.SetCurrentY(p.CurrentY() + 100);
        }
    });
    // The outline runs from the saved top to 100 below the last table line.
    step([&] { p.Line(left, top, left + tableWidth, p.CurrentY() + 100, ColourValue{0}, Box::Outline); });
    step([&] {
        p.SetFontBold(true);
        const QString footer = QString::fromLatin1(kEquivalentsFooter);
        // The footer is set 2.5 of its line heights above the bottom of the printable area.
        p.SetCurrentY(p.ScaleHeight() - 2.5 * p.TextHeight(footer));
        PrintCentred(p, footer);
    });
    step([&] {
        p.SetFontBold(false);
        p.EndDoc();
    });
    // A document still open after EndDoc is cancelled.
    if (p.DocumentOpen()) step([&] { p.KillDoc(); });
    step([&] { p.SetFontSize(fontSize); });
    SetMousePointer(pointer::Default);
}

}  // namespace orv
