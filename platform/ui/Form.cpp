/*
 * Places windows in twips through a form's outer window: its MDI sub-window when it has one,
 * otherwise its top-level window. Form is shown inside an MdiFrame when one is set, or else as its
 * own window. Loading creates the sub-window before the first show. ShowModal then runs a local
 * event loop until the form is hidden or destroyed, and Unload closes the outer window. Enter and
 * Escape reach the default and cancel buttons, and a fixed-size dialog undoes any minimise.
 */
#include "platform/ui/Form.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QHideEvent>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "platform/ui/MdiFrame.h"
#include "platform/ui/TextFit.h"

namespace orv {

// The nearest enclosing window: the first MDI sub-window or top-level window met while walking up
// from the widget itself.
QWidget* OuterWindow(const QWidget* widget) {
    for (QWidget* p = const_cast<QWidget*>(widget); p; p = p->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) return sub;
        if (p->isWindow()) return p;
    }
    return const_cast<QWidget*>(widget);
}

TwipsRect WindowRect(const QWidget* widget) {
    const QWidget* outer = OuterWindow(widget);
    // A top-level window's rectangle includes its title bar and borders. A sub-window's geometry
    // is already its whole frame, in its MDI area's coordinates.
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

TwipsRect KeptPlacement(const QWidget* widget) {
    const QWidget* outer = OuterWindow(widget);
    // For a top-level window pos() is the frame's corner and size() the inner size; a child
    // window's frame is drawn by the frame window itself, so its geometry is the whole of it.
    return PixelsToTwips(QRect(outer->pos(), outer->size()));
}

void ApplyKeptPlacement(QWidget* widget, const TwipsRect& placement) {
    QWidget* outer = OuterWindow(widget);
    QRect px = TwipsToPixels(placement);
    // The smallest usable window: a top-level window's own minimum, and room for a title and a
    // control or two.
    constexpr int kUsableWidth = 64, kUsableHeight = 48;
    // Takes the larger of the two in each dimension; a child window has no minimum of its own
    // here.
    const QSize least = (outer->isWindow() ? outer->minimumSize() : QSize()).expandedTo(QSize(kUsableWidth, kUsableHeight));
    px.setSize(px.size().expandedTo(least));
    // The area the window lives in, and the part of it the window's title strip must stay in.
    const QSize area(TwipsToPixelsX(ContainerWidth(outer)), TwipsToPixelsY(ContainerHeight(outer)));
    if (area.width() > 0 && area.height() > 0) {
        // Only a top-level window adds its frame to the size checked, since its position is the
        // frame's corner.
        const QSize frame(outer->isWindow() ? outer->frameGeometry().width() - outer->width() : 0,
                          outer->isWindow() ? outer->frameGeometry().height() - outer->height() : 0);
        const QSize whole = px.size() + frame;
        // Right and bottom edges are pulled in first, then left and top, so a window larger than
        // the area keeps its top-left corner in view. Example: in an area 800 wide, left 700 with
        // whole width 300 moves left to 500; whole width 900 gives -100, then 0.
        if (px.left() + whole.width() > area.width()) px.moveLeft(area.width() - whole.width());
        if (px.top() + whole.height() > area.height()) px.moveTop(area.height() - whole.height());
        if (px.left() < 0) px.moveLeft(0);
        if (px.top() < 0) px.moveTop(0);
    }
    if (outer->isWindow()) {
        outer->move(px.topLeft());
        outer->resize(px.size());
    } else {
        outer->setGeometry(px);
    }
}

double FrameExtraWidth(const QWidget* widget) {
    const QWidget* outer = OuterWindow(widget);
    // Zero for a window inside an MDI area, whose frame is already part of its geometry.
    return outer->isWindow() ? PixelsToTwipsX(outer->frameGeometry().width() - outer->width()) : 0.0;
}

double FrameExtraHeight(const QWidget* widget) {
    const QWidget* outer = OuterWindow(widget);
    return outer->isWindow() ? PixelsToTwipsY(outer->frameGeometry().height() - outer->height()) : 0.0;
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
    // Returns when the window is already in the requested state, so it is not hidden and shown
    // again for nothing.
    if (outer->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) return;
    const bool visible = outer->isVisible();
    const QRect geometry = outer->geometry();
    const bool noActivate = outer->testAttribute(Qt::WA_ShowWithoutActivating);
    outer->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);  // hides the window
    if (visible) {
        // Shown again at its old place without taking the focus, after which the attribute is set
        // back to what it was.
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

// Sizes the form itself, meaning its client area, not its outer frame.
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
        // Delete-on-close goes on the outer window: the sub-window when there is one, else the
        // form itself.
        m_subWindow->setAttribute(Qt::WA_DeleteOnClose, m_destroyOnUnload);
        m_subWindow->setWindowTitle(windowTitle());
        m_subWindow->setWindowIcon(windowIcon());
        const QMargins frame = m_subWindow->contentsMargins();
        // Adds the sub-window's margins so the form keeps its own size: a 400×300 client with
        // margins 4, 24, 4, 4 gives a 408×328 sub-window.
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
        // Also makes it the MDI area's active sub-window.
        if (m_frame) m_frame->Area()->setActiveSubWindow(m_subWindow);
    } else {
        show();
        raise();
    }
}

void Form::ShowModal() {
    EnsureLoaded();
    // show() runs the form's handlers synchronously, and any of them may delete the form; the
    // guarded pointer tells whether it still exists.
    QPointer<Form> self(this);
    setWindowModality(Qt::ApplicationModal);
    m_modal = true;
    show();
    // A form already hidden or deleted during show gets no loop, since nothing would ever end that
    // loop.
    if (self && isVisible()) {
        QEventLoop loop;
        // Either hiding or destruction ends the wait.
        connect(this, &Form::Hidden, &loop, &QEventLoop::quit);
        connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // Modality is reset only while the form still exists.
    if (self) {
        m_modal = false;
        setWindowModality(Qt::NonModal);
    }
}

void Form::Unload() {
    // Closing the sub-window, rather than the form, closes the whole outer window.
    if (m_subWindow)
        m_subWindow->close();
    else
        close();
}

void Form::closeEvent(QCloseEvent* event) {
    RunClose(event, {}, [this] { emit Unloaded(); });
}

void Form::FitToTexts() {
    // A fixed-size form stays fixed at its new size. Either way the form only grows and never
    // shrinks.
    const bool fixed = minimumSize() == maximumSize();
    const QSize need = size().expandedTo(FitTexts(this));
    if (fixed)
        setFixedSize(need);
    else if (need != size())
        resize(need);
}

void Form::SetDefaultButton(QAbstractButton* button) {
    // Only a QPushButton carries the default look. Any other button is still clicked by Enter
    // through keyPressEvent.
    if (auto* old = qobject_cast<QPushButton*>(m_defaultButton)) old->setDefault(false);
    m_defaultButton = button;
    if (auto* push = qobject_cast<QPushButton*>(button)) push->setDefault(true);
}

void Form::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is ignored, so the keypad's Enter counts as plain.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter) && m_defaultButton &&
        m_defaultButton->isVisible() && m_defaultButton->isEnabled()) {
        m_defaultButton->click();
        return;
    }
    // Escape clicks the cancel button when there is one and it can be clicked. Without a cancel
    // button, a modal form unloads. A hidden or disabled cancel button lets the key pass on.
    if (plain && key == Qt::Key_Escape) {
        if (m_cancelButton && m_cancelButton->isVisible() && m_cancelButton->isEnabled()) {
            m_cancelButton->click();
            return;
        }
        if (!m_cancelButton && m_modal) {
            Unload();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // OnResize runs before Resized is emitted.
    OnResize();
    emit Resized();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous()) emit Hidden();  // a minimised window is not hidden
}

bool Form::event(QEvent* event) {
    // OnActivate runs before Qt handles the activation.
    if (event->type() == QEvent::WindowActivate) OnActivate();
    const bool handled = QWidget::event(event);
    // A fixed dialog (a top-level dialog of one size) is never minimised: some window managers
    // offer the minimise box on every dialog whatever its hints, and a minimised modal dialog
    // would leave the program blocked with nothing to answer. It shows itself again at once.
    if (event->type() == QEvent::WindowStateChange && isWindow() && windowType() == Qt::Dialog &&
        minimumSize() == maximumSize() && isMinimized())
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again when the queued call runs, since the state may have changed in the
                // meantime; only the minimised bit is cleared.
                if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
            },
            Qt::QueuedConnection);
    return handled;
}

}  // namespace orv
