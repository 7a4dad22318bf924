#include "printing/ScreenDump.h"

#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Printer.h"

namespace orv {

namespace {

QWidget* Require(QWidget* window) {
    if (!window) RuntimeError::Raise(err::ObjectNotSet);
    return window;
}

bool IsMaximised(const QWidget* window) {
    if (auto* form = qobject_cast<const Form*>(window)) return form->State() == WindowState::Maximized;
    return OuterWindow(window)->isMaximized();
}

// The picture of the window for the page: the inside of a view window; the main window without
// the side and bottom edges of its frame.
QImage DumpPicture(QWidget* window, short mode) {
    if (mode == 0) return GrabWindowImage(window, GrabArea::Client);
    const QImage whole = GrabWindowImage(window, GrabArea::WholeWindow);
    const QImage inside = GrabWindowImage(window, GrabArea::Client);
    const int b = std::max(0, (whole.width() - inside.width()) / 2);
    return whole.copy(b, b, std::max(1, whole.width() - 2 * b), std::max(1, whole.height() - 2 * b));
}

}  // namespace

void ScreenDumpToPrinter(QWidget* window, short mode, const ScreenDumpHeader& header) {
    Require(window);
    SetMousePointer(pointer::Hourglass);
    const QImage picture = DumpPicture(window, mode);
    Printer& printer = ThePrinter();
    QPainter* page = printer.PagePainter();
    const PrinterCaps caps = printer.Caps();
    const double perTwip = caps.logPixelsX / 1440.0;
    auto px = [perTwip](double twips) { return static_cast<int>(std::lround(twips * perTwip)); };
    const bool view = mode == 0;
    const int m = px(720), h = view ? px(1440) : 0, g = view ? px(360) : 0, inset = view ? px(144) : 0;
    const int width = caps.horzRes - 2 * m, height = caps.vertRes - 2 * m;
    const double scale = std::min(double(width - 2 * g) / std::max(1, picture.width()),
                                  double(height - h - 2 * g) / std::max(1, picture.height()));
    const int shownWidth = static_cast<int>(std::lround(picture.width() * scale));
    const int shownHeight = static_cast<int>(std::lround(picture.height() * scale));
    const QRect place(m + static_cast<int>(std::lround((width - picture.width() * scale) / 2)), m + h + g, shownWidth,
                      shownHeight);

    if (view) {
        page->save();
        page->setPen(QPen(Qt::black, 0));
        page->setBrush(Qt::NoBrush);
        page->drawRect(QRect(m, m, width, h));
        page->drawRect(QRect(m, m + h, width, 2 * g + shownHeight));
        QFont face(QStringLiteral("Liberation Sans"));
        face.setPointSizeF(10);
        face.setBold(true);
        auto print = [&](const QString& text, int x, int top) {
            page->setFont(face);
            page->drawText(x, top + QFontMetrics(face, page->device()).ascent(), text);
        };
        auto textWidth = [&](const QString& text) { return QFontMetrics(face, page->device()).horizontalAdvance(text); };
        const QString caption = window->windowTitle().toUpper();
        const QString date = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        print(header.product, m + inset, m + inset);
        print(caption, m + (width - textWidth(caption)) / 2, m + inset);
        print(date, m + width - textWidth(date) - inset, m + inset);
        face.setBold(false);
        print(QStringLiteral("  by ") + header.maker, m + inset, m + inset + h / 6);
        int top = m + inset + h / 3;
        for (const QString& line : header.plotLines) {
            print(line, m + (width - textWidth(line)) / 2, top);
            top += QFontMetrics(face, page->device()).height();
        }
        page->restore();
    }
    if (!picture.isNull()) page->drawImage(place, picture);
    printer.EndDoc();
    SetMousePointer(pointer::Default);
}

void ScreenDumpToClipboard(QWidget* window) {
    Require(window);
    GrabArea area = GrabArea::Client;
    if (!IsMaximised(window) &&
        MsgBox(QStringLiteral("Include form header & borders?"), mb::YesNo + mb::Question) == mb::Yes)
        area = GrabArea::WholeWindow;
    ClipboardSetImage(GrabWindowImage(window, area));
}

}  // namespace orv
