#include "platform/ui/Clipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QThread>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace orv {

void ClipboardSetText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString ClipboardText() { return QGuiApplication::clipboard()->text(); }

void ClipboardSetImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }

void ClipboardClear() { QGuiApplication::clipboard()->clear(); }

namespace {

QMdiSubWindow* SubWindowOf(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()); sub && sub->widget() == w) return sub;
    return nullptr;
}

// A plain frame and title bar around the contents, for platforms that cannot read the screen.
QImage DrawnFrame(QWidget* top) {
    const QImage contents = top->grab().toImage();
    const int border = 4;
    const int title = top->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, top);
    QImage out(contents.width() + 2 * border, contents.height() + 2 * border + title, QImage::Format_RGB32);
    out.fill(QColor(0xD4, 0xD0, 0xC8));
    QPainter p(&out);
    p.fillRect(QRect(border, border, contents.width(), title), QColor(0x0A, 0x24, 0x6A));
    p.setPen(Qt::white);
    QFont f = top->font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(border + 4, border, contents.width() - 8, title), Qt::AlignVCenter | Qt::AlignLeft,
               top->windowTitle());
    p.drawImage(border, border + title, contents);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(out.rect().adjusted(0, 0, -1, -1));
    return out;
}

}  // namespace

QImage GrabWindowImage(QWidget* window, GrabArea area) {
    if (!window) return {};
    if (QMdiSubWindow* sub = SubWindowOf(window)) {
        if (area == GrabArea::WholeWindow) return sub->grab().toImage();
        QWidget* contents = sub->widget() ? sub->widget() : window;
        return contents->grab().toImage();
    }
    QWidget* top = window->window();
    if (area == GrabArea::Client) return window->grab().toImage();
    const QString platform = QGuiApplication::platformName();
    const bool screenReadable = platform != QLatin1String("offscreen") && platform != QLatin1String("minimal") &&
                                !platform.startsWith(QLatin1String("wayland"));
    if (screenReadable && top->isVisible()) {
        if (QScreen* screen = top->screen()) {
            // A box that asked about the picture has only just closed: give the window manager
            // and the window time to repaint what it covered before the screen is read.
            QElapsedTimer settle;
            settle.start();
            while (settle.elapsed() < 150) {
                QApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(10);
            }
            const QRect frame = top->frameGeometry().translated(-screen->geometry().topLeft());
            const QPixmap shot = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
            if (!shot.isNull()) {
                // The screen gives the frame; the inside is the window's own drawing, so that no
                // other window over it can come into the picture.
                QImage picture = shot.toImage().convertToFormat(QImage::Format_RGB32);
                QPainter p(&picture);
                const qreal ratio = shot.devicePixelRatio();
                const QPoint inside = top->geometry().topLeft() - top->frameGeometry().topLeft();
                p.drawImage(QRectF(QPointF(inside) * ratio, QSizeF(top->size()) * ratio), top->grab().toImage());
                return picture;
            }
        }
    }
    return DrawnFrame(top);
}

}  // namespace orv
