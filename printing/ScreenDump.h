#pragma once
// Screen dumps: a window's picture on one printed page or on the clipboard.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QWidget;

namespace orv {

struct DumpHeader;
struct PrinterCaps;

// Where a dump goes on the page, in printer pixels: margin M, band height H, gap G and text inset I
// (720, 1440, 360 and 144 twips by the horizontal resolution; H, G and I are 0 for a main window),
// the available width W and height A, and the picture scaled to fit W - 2G by A - H - 2G, keeping
// its proportions, centred across the page below the band and the gap.
struct ScreenDumpLayout {
    int margin = 0, band = 0, gap = 0, inset = 0, width = 0, height = 0;
    double scale = 0.0;
    QRect picture;
};
ScreenDumpLayout DumpLayout(const PrinterCaps& caps, QSize picture, short mode);

// The header band of a dumped view window: the product's name and the window's caption (upper
// case) and the date on the first line, "  by " and the maker on the second, then the lines
// naming what the window shows, centred.
struct ScreenDumpHeader {
    QString product;
    QString maker;
    QStringList plotLines;
};

// The header of a view window's dump: "Orvane" by the maker, and below them the lines the window's
// row declares (DumpHeader, views/registry/MenuWindows.h): the glass the window shows
// ("SOURCE: NAME  CODE": the current glass, or the glass a locked registry view keeps), nothing,
// or the row's own lines ("nd: Vd", "Current Glass Selection" ...). A window without a row (the
// main window, a dialog: header nullptr) names nothing.
ScreenDumpHeader ViewDumpHeader(const QWidget* window, const DumpHeader* header);

// mode 1: a main window, its picture alone without the side and bottom edges of its frame; 0: a
// view window, its inside under the header band. Scaled to fit one page of the program's printer
// (ThePrinter()), which ends the document. No window raises run-time error 91; printer failures
// (no printer: error 482) go to the caller.
void ScreenDumpToPrinter(QWidget* window, short mode, const ScreenDumpHeader& header = {});
// The window's picture on the clipboard. Unless the window is maximised it first asks "Include
// form header & borders?": Yes takes the whole window with its frame, No the inside only. No
// window raises run-time error 91.
void ScreenDumpToClipboard(QWidget* window);

}  // namespace orv
