#pragma once
// Screen dumps: a window's picture on one printed page or on the clipboard.
#include <QString>
#include <QStringList>

class QWidget;

namespace orv {

// The header band of a dumped view window: the product's name and the window's caption (upper
// case) and the date on the first line, "  by " and the maker on the second, then the lines
// naming what the window shows, centred.
struct ScreenDumpHeader {
    QString product;
    QString maker;
    QStringList plotLines;
};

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
