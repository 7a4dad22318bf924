/*
 * Prints a window's picture on one page or puts it on the clipboard. ScreenDumpToPrinter grabs the
 * picture, asks DumpLayout where it goes, draws the header band for a view window (mode 0) and the
 * picture, then ends the document. DumpGuard undoes a dump that stops part-way. ViewDumpHeader
 * turns a view's DumpHeader into the lines the band prints.
 */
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
#include "platform/draw/MousePointer.h"
#include "platform/ui/Printer.h"
#include "catalogue/CatalogueState.h"
#include "services/info/MakerDetails.h"
#include "views/registry/MenuWindows.h"
#include "views/registry/RegistryView.h"

namespace orv {

namespace {

QWidget* Require(QWidget* window) {
    // A null window raises error 91 before the pointer or the printer is touched.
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
    // b is half the width the frame adds, cut from each side: whole 1024 wide and inside 1008
    // gives b = 8, so the copy starts at (8, 8), is 1008 wide and 16 rows shorter; max keeps it at
    // least one pixel.
    const int b = std::max(0, (whole.width() - inside.width()) / 2);
    return whole.copy(b, b, std::max(1, whole.width() - 2 * b), std::max(1, whole.height() - 2 * b));
}

// Puts the printer and the pointer back as they were when a dump ends early: the started document
// is discarded, the painter's state and the printer's scale are restored.
class DumpGuard {
public:
    // Records whether a document was already open, so only a document this dump began is
    // discarded.
    explicit DumpGuard(Printer& printer)
        : m_printer(printer), m_scaleMode(printer.ScaleMode()), m_wasOpen(printer.DocumentOpen()) {}
    ~DumpGuard() {
        if (!m_done) {
            // Restores the painter only while the save made for the header band is still
            // outstanding.
            if (m_saved && m_printer.DocumentOpen()) m_printer.PagePainter()->restore();
            if (!m_wasOpen) m_printer.KillDoc();
        }
        // Scale mode and pointer go back on every exit, finished or not.
        if (m_printer.ScaleMode() != m_scaleMode) m_printer.SetScaleMode(m_scaleMode);
        SetMousePointer(pointer::Default);
    }
    DumpGuard(const DumpGuard&) = delete;
    DumpGuard& operator=(const DumpGuard&) = delete;
    void Saved(bool saved) { m_saved = saved; }
    void Done() { m_done = true; }

private:
    Printer& m_printer;
    int m_scaleMode;
    bool m_wasOpen;
    bool m_saved = false;
    bool m_done = false;
};

}  // namespace

ScreenDumpLayout DumpLayout(const PrinterCaps& caps, QSize picture, short mode) {
    // Converts twips to printer pixels by horizontal resolution: at 600 pixels per inch a twip is
    // 600/1440 pixels, so the 720-twip margin is 300 pixels.
    const double perTwip = caps.logPixelsX / 1440.0;
    auto px = [perTwip](double twips) { return static_cast<int>(std::lround(twips * perTwip)); };
    const bool view = mode == 0;
    ScreenDumpLayout at;
    at.margin = px(720);
    at.band = view ? px(1440) : 0;
    at.gap = view ? px(360) : 0;
    at.inset = view ? px(144) : 0;
    at.width = caps.horzRes - 2 * at.margin;
    at.height = caps.vertRes - 2 * at.margin;
    const int w = std::max(1, picture.width()), h = std::max(1, picture.height());
    // Fits the picture, keeping its proportions, into the area less two gaps across and the band
    // plus two gaps down. At 600 dpi on 5100 by 6600 pixels a view gets width 4500, height 6000,
    // band 600 and gap 150; an 800 by 600 picture scales by min(4200/800, 5100/600) = 5.25.
    at.scale = std::min(double(at.width - 2 * at.gap) / w, double(at.height - at.band - 2 * at.gap) / h);
    // Centred across and set one gap below the band: in that example at x 450, y 1050, 4200 by
    // 3150.
    at.picture = QRect(at.margin + static_cast<int>(std::lround((at.width - w * at.scale) / 2)),
                       at.margin + at.band + at.gap, static_cast<int>(std::lround(w * at.scale)),
                       static_cast<int>(std::lround(h * at.scale)));
    return at;
}

ScreenDumpHeader ViewDumpHeader(const QWidget* window, const DumpHeader* header) {
    ScreenDumpHeader dump{QStringLiteral("Orvane"), QString::fromLatin1(kMakerName), {}};
    if (!window || !header) return dump;
    switch (header->kind) {
        case DumpHeader::Kind::Nothing: break;
        case DumpHeader::Kind::Lines:
            for (const std::string& line : header->lines()) dump.plotLines << QString::fromStdString(line);
            break;
        case DumpHeader::Kind::ShownGlass: {
            const auto* view = dynamic_cast<const RegistryViewCore*>(window);
            // A locked registry view prints the glass it holds; otherwise, and for any other
            // window, the catalogue's current glass.
            const GlassRecord& glass = view && view->IsLocked() ? view->ShownGlass() : TheCatalogueState().currentGlass;
            dump.plotLines << QString::fromStdString(GlassIdentityText(glass));
            break;
        }
    }
    return dump;
}

void ScreenDumpToPrinter(QWidget* window, short mode, const ScreenDumpHeader& header) {
    Require(window);
    SetMousePointer(pointer::Hourglass);
    Printer& printer = ThePrinter();
    DumpGuard guard(printer);
    const QImage picture = DumpPicture(window, mode);
    QPainter* page = printer.PagePainter();
    const bool view = mode == 0;
    const ScreenDumpLayout at = DumpLayout(printer.Caps(), picture.size(), mode);
    const int m = at.margin, h = at.band, g = at.gap, inset = at.inset, width = at.width;
    const QRect place = at.picture;
    const int shownHeight = place.height();

    // Only a view window gets the band and the frame around the picture area; the painter is saved
    // so the header's pen, brush and font do not carry over.
    if (view) {
        page->save();
        guard.Saved(true);
        page->setPen(QPen(Qt::black, 0));
        page->setBrush(Qt::NoBrush);
        page->drawRect(QRect(m, m, width, h));
        page->drawRect(QRect(m, m + h, width, 2 * g + shownHeight));
        QFont face(QStringLiteral("Liberation Sans"));
        face.setPointSizeF(10);
        face.setBold(true);
        auto print = [&](const QString& text, int x, int top) {
            page->setFont(face);
            // drawText takes a baseline, so adding the ascent makes the text start at the given
            // top.
            page->drawText(x, top + QFontMetrics(face, page->device()).ascent(), text);
        };
        auto textWidth = [&](const QString& text) { return QFontMetrics(face, page->device()).horizontalAdvance(text); };
        const QString caption = window->windowTitle().toUpper();
        const QString date = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
        print(header.product, m + inset, m + inset);
        print(caption, m + (width - textWidth(caption)) / 2, m + inset);
        print(date, m + width - textWidth(date) - inset, m + inset);
        face.setBold(false);
        // The maker line sits a sixth of the band down; plot lines start a third down, each
        // centred and one line height apart.
        print(QStringLiteral("  by ") + header.maker, m + inset, m + inset + h / 6);
        int top = m + inset + h / 3;
        for (const QString& line : header.plotLines) {
            print(line, m + (width - textWidth(line)) / 2, top);
            top += QFontMetrics(face, page->device()).height();
        }
        page->restore();
        guard.Saved(false);
    }
    // A null picture leaves only the frames; Done after EndDoc stops the guard from discarding the
    // page.
    if (!picture.isNull()) page->drawImage(place, picture);
    printer.EndDoc();
    guard.Done();
}

void ScreenDumpToClipboard(QWidget* window) {
    Require(window);
    GrabArea area = GrabArea::Client;
    // A maximised window always gives its inside without asking; otherwise Yes takes the frame and
    // title as well.
    if (!IsMaximised(window) &&
        MsgBox(QStringLiteral("Include form header & borders?"), mb::YesNo + mb::Question) == mb::Yes)
        area = GrabArea::WholeWindow;
    ClipboardSetImage(GrabWindowImage(window, area));
}

}  // namespace orv
