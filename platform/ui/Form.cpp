#include "platform/ui/Form.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/ui/MdiFrame.h"

namespace orv {

QWidget* OuterWindow(const QWidget* widget) {
    for (QWidget* p = const_cast<QWidget*>(widget); p; p = p->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub;
        if (p->isWindow()) return p;
    }
    return const_cast<QWidget*>(widget);
}

TwipsRect WindowRect(const QWidget* widget) {
    const QWidget* outer = OuterWindow(widget);
    return PixelsToTwips(outer->isWindow() ? outer->frameGeometry() : outer->geometry());
}

void MoveWindow(QWidget* widget, double left, double top) {
    QWidget* outer = OuterWindow(widget);
    outer->move(TwipsToPixelsX(left), TwipsToPixelsY(top));
}

void MoveWindow(QWidget* widget, double left, double top, double width, double height) {
    QWidget* outer = OuterWindow(widget);
    const QRect px = TwipsToPixels({left, top, width, height});
    if (outer->isWindow()) {
        // move() places the frame; resize() sizes the inner area, so take the frame off the size.
        const int dw = outer->frameGeometry().width() - outer->geometry().width();
        const int dh = outer->frameGeometry().height() - outer->geometry().height();
        outer->move(px.topLeft());
        outer->resize(std::max(0, px.width() - dw), std::max(0, px.height() - dh));
    } else {
        outer->setGeometry(px);
    }
}

double ContainerWidth(const QWidget* widget) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(OuterWindow(widget)); sub && sub->mdiArea())
        return PixelsToTwipsX(sub->mdiArea()->viewport()->width());
    return ScreenWidth();
}

double ContainerHeight(const QWidget* widget) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(OuterWindow(widget)); sub && sub->mdiArea())
        return PixelsToTwipsY(sub->mdiArea()->viewport()->height());
    return ScreenHeight();
}

void SetWindowOnTop(QWidget* widget, bool onTop) {
    QWidget* outer = OuterWindow(widget);
    if (outer->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const bool visible = outer->isVisible();
    const QRect geometry = outer->geometry();
    const bool noActivate = outer->testAttribute(Qt::WA_ShowWithoutActivating);
    outer->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides the window
    if (visible) {
        outer->setAttribute(Qt::WA_ShowWithoutActivating, true);
        outer->setGeometry(geometry);
        outer->show();
        outer->setAttribute(Qt::WA_ShowWithoutActivating, noActivate);
    }
}

bool IsWindowOnTop(const QWidget* widget) {
    return OuterWindow(widget)->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

Form::Form(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

Form::~Form() = default;

void Form::SetMdiFrame(MdiFrame* frame) { m_frame = frame; }

QMdiSubWindow* Form::SubWindow() const { return m_subWindow; }

void Form::SetClientSize(double width, double height) { resize(TwipsToPixelsX(width), TwipsToPixelsY(height)); }

WindowState Form::State() const {
    const QWidget* outer = OuterWindow(this);
    if (outer->isMinimized()) return WindowState::Minimized;
    if (outer->isMaximized()) return WindowState::Maximized;
    return WindowState::Normal;
}

void Form::SetState(WindowState state) {
    QWidget* outer = OuterWindow(this);
    switch (state) {
        case WindowState::Minimized: outer->showMinimized(); break;
        case WindowState::Maximized: outer->showMaximized(); break;
        default: outer->showNormal();
    }
}

void Form::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (m_subWindow) m_subWindow->setWindowTitle(caption);
}

void Form::SetIcon(const QIcon& icon) {
    setWindowIcon(icon);
    if (m_subWindow) m_subWindow->setWindowIcon(icon);
}

void Form::EnsureLoaded() {
    RunLoad([this] { PrepareLoad(); }, [this] { emit Loaded(); });
}

void Form::PrepareLoad() {
    if (m_frame && !m_subWindow) {
        // The sub-window exists before Load runs, so that Load can place the window.
        const QSize client = size();
        m_subWindow = m_frame->Area()->addSubWindow(this);
        m_subWindow->setAttribute(Qt::WA_DeleteOnClose, m_destroyOnUnload);
        m_subWindow->setWindowTitle(windowTitle());
        m_subWindow->setWindowIcon(windowIcon());
        const QMargins frame = m_subWindow->contentsMargins();
        m_subWindow->resize(client.width() + frame.left() + frame.right(),
                            client.height() + frame.top() + frame.bottom());
    }
    if (!m_subWindow) setAttribute(Qt::WA_DeleteOnClose, m_destroyOnUnload);
}

void Form::ShowModeless() {
    EnsureLoaded();
    if (m_subWindow) {
        m_subWindow->show();
        show();
        if (m_frame) m_frame->Area()->setActiveSubWindow(m_subWindow);
    } else {
        show();
        raise();
    }
}

void Form::ShowModal() {
    EnsureLoaded();
    QPointer<Form> self(this);
    setWindowModality(Qt::ApplicationModal);
    m_modal = true;
    show();
    if (self && isVisible()) {
        QEventLoop loop;
        connect(this, &Form::Hidden, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (self) {
        m_modal = false;
        setWindowModality(Qt::NonModal);
    }
}

void Form::Unload() {
    if (m_subWindow)
        m_subWindow->close();
    else
        close();
}

void Form::closeEvent(QCloseEvent* event) {
    RunClose(event, {}, [this] { emit Unloaded(); });
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    OnResize();
    emit Resized();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) emit Hidden();  // a minimised window is not hidden
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) OnActivate();
    return QWidget::event(event);
}

}  // namespace orv
