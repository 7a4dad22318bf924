#pragma once
// The window base of the program: a form placed and sized in twips, a top-level window or a child
// window of the multiple-document frame, with the life cycle the program's windows follow.
//
// Load runs once, before the form is first shown (or when EnsureLoaded is called). Closing the
// form, by its close box or by Unload(), runs OnQueryUnload (never vetoed by the program's windows
// unless they say so) and then OnUnload; the form is destroyed afterwards unless
// SetDestroyOnUnload(false) was called, so the next show starts afresh. A modal show returns when
// the form is hidden or closed.
#include <QIcon>
#include <QWidget>

#include "platform/ui/LoadCycle.h"
#include "platform/ui/Screen.h"

class QAbstractButton;
class QMdiSubWindow;

namespace orv {

class MdiFrame;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// Placement of any window in twips: the outer rectangle (frame included) of the window that holds
// the widget: the MDI sub-window of a child form, relative to the frame's inner area, or the
// top-level window, relative to the screen.
TwipsRect WindowRect(const QWidget* widget);
void MoveWindow(QWidget* widget, double left, double top);
void MoveWindow(QWidget* widget, double left, double top, double width, double height);
// The widget that carries the window's frame: the MDI sub-window of a child, else widget->window().
QWidget* OuterWindow(const QWidget* widget);
// The inner size in twips of the area a window moves in: the MDI frame's inner area for a child,
// the screen otherwise.
double ContainerWidth(const QWidget* widget);
double ContainerHeight(const QWidget* widget);
// The placement a window keeps from one run to the next, in twips: the top-left corner of its
// frame and its inner size. Unlike the outer size, both are known at every moment, also before a
// window manager has put its frame around a new window, so a placement saved and applied again
// gives the same window: restoring never adds the frame to the size.
TwipsRect KeptPlacement(const QWidget* widget);
// Applies a kept placement and keeps the window usable: never smaller than its minimum size (nor
// than a small usable window), its title strip within the screen or the frame's inner area.
void ApplyKeptPlacement(QWidget* widget, const TwipsRect& placement);
// The width and height the window's frame adds to its inner size, in twips (0 while the window
// manager has not framed the window yet).
double FrameExtraWidth(const QWidget* widget);
double FrameExtraHeight(const QWidget* widget);
// Keeps the window above the others (true) or not, without moving, sizing or activating it.
void SetWindowOnTop(QWidget* widget, bool onTop);
bool IsWindowOnTop(const QWidget* widget);

class Form : public QWidget, public LoadCycle {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    ~Form() override;

    // Makes this form a child window of the frame; it appears in the frame's inner area when shown.
    void SetMdiFrame(MdiFrame* frame);
    MdiFrame* Frame() const { return m_frame; }
    bool IsMdiChild() const { return m_frame != nullptr; }
    QMdiSubWindow* SubWindow() const;

    // Outer placement in twips (see WindowRect).
    double Left() const { return WindowRect(this).left; }
    double Top() const { return WindowRect(this).top; }
    double Width() const { return WindowRect(this).width; }
    double Height() const { return WindowRect(this).height; }
    void Move(double left, double top) { MoveWindow(this, left, top); }
    void Move(double left, double top, double width, double height) { MoveWindow(this, left, top, width, height); }
    // Inner (client) size in twips.
    double ScaleWidth() const { return PixelsToTwipsX(width()); }
    double ScaleHeight() const { return PixelsToTwipsY(height()); }
    // Sets the inner size in twips (the designed size of a form).
    void SetClientSize(double width, double height);

    WindowState State() const;
    void SetState(WindowState state);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption);
    void SetIcon(const QIcon& icon);

    void EnsureLoaded();
    void ShowModeless();
    void ShowModal();  // returns when the form is hidden or closed
    bool IsShownModal() const { return m_modal; }
    void Unload();     // closes the form as its close box would

    void SetDestroyOnUnload(bool destroy) { m_destroyOnUnload = destroy; }

    // Fits the texts of the form's controls (FitTexts) and grows the form to hold them: a
    // fixed-size form keeps a fixed size, the new one.
    void FitToTexts();

    // The dialog keys: Enter clicks the default button (when the form has one), Esc clicks the
    // cancel button; a modal form without a cancel button closes on Esc. A key that a control
    // uses itself (Enter in a text box that handles it, Esc closing an open list) is its own.
    void SetDefaultButton(QAbstractButton* button);
    void SetCancelButton(QAbstractButton* button) { m_cancelButton = button; }
    QAbstractButton* DefaultButton() const { return m_defaultButton; }
    QAbstractButton* CancelButton() const { return m_cancelButton; }

signals:
    void Loaded();
    void Unloaded();
    void Resized();
    void Hidden();

protected:
    virtual void OnActivate() {}

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;

private:
    // What Load needs in place first: the sub-window of a frame's child form.
    void PrepareLoad();

    MdiFrame* m_frame = nullptr;
    QMdiSubWindow* m_subWindow = nullptr;
    bool m_modal = false;
    bool m_destroyOnUnload = true;
    QAbstractButton* m_defaultButton = nullptr;
    QAbstractButton* m_cancelButton = nullptr;
};

}  // namespace orv
