#include "platform/ui/PrinterInputGuard.h"

#include <algorithm>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace orv {

PrinterInputGuard::PrinterInputGuard(QString abortBoxName, std::function<void()> mainWindowClosed)
    : m_abortBoxName(std::move(abortBoxName)), m_mainWindowClosed(std::move(mainWindowClosed)) {
    if (!qApp) return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->isModal()) m_modalBefore.emplace_back(window);
    qApp->installEventFilter(this);
}

PrinterInputGuard::~PrinterInputGuard() {
    if (qApp) qApp->removeEventFilter(this);
}

bool PrinterInputGuard::TakesInput(QWidget* window) const {
    // A popup (a combo box's list, a completer) opens only from a window that takes input, and
    // closes at the first click elsewhere; some have no parent to follow.
    if (window->windowType() == Qt::Popup) return true;
    // The window, or the window it was opened from, and so on up.
    for (QWidget* w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w->objectName() == m_abortBoxName) return true;
        if (w->isModal())
            return std::none_of(m_modalBefore.begin(), m_modalBefore.end(),
                                [w](const QPointer<QWidget>& before) { return before == w; });
    }
    return false;
}

bool PrinterInputGuard::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    const QEvent::Type type = event->type();
    const bool input = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                       type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                       type == QEvent::Wheel || type == QEvent::Shortcut || type == QEvent::ShortcutOverride ||
                       type == QEvent::ContextMenu || type == QEvent::TouchBegin || type == QEvent::Drop ||
                       type == QEvent::Close;
    if (!input) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (TakesInput(window)) return false;
    if (type == QEvent::Close) {
        if (watched == window && window->inherits("QMainWindow") && m_mainWindowClosed) m_mainWindowClosed();
        event->ignore();
    }
    return true;
}

}  // namespace orv
