#pragma once
// The multiple-document frame: a top-level window whose inner area holds the child forms, with
// panels aligned to its edges around that area.
//
// Closing the frame runs its OnQueryUnload, then closes every child form (each runs its own
// unload), then runs its OnUnload; a child that refuses to close keeps the frame open.
#include <QList>
#include <QMainWindow>

#include "platform/ui/AlignedLayout.h"
#include "platform/ui/Form.h"

class QMdiArea;
class QMenu;

namespace orv {

class MdiFrame : public QMainWindow, public LoadCycle {
    Q_OBJECT
public:
    explicit MdiFrame(QWidget* parent = nullptr);
    ~MdiFrame() override;

    QMdiArea* Area() const { return m_area; }
    // The widget inside the frame that holds the aligned panels and the inner area.
    QWidget* Client() const { return m_client; }
    void AlignPanel(QWidget* panel, Align align);

    // Outer placement in twips.
    double Left() const { return WindowRect(this).left; }
    double Top() const { return WindowRect(this).top; }
    double Width() const { return WindowRect(this).width; }
    double Height() const { return WindowRect(this).height; }
    void Move(double left, double top) { MoveWindow(this, left, top); }
    void Move(double left, double top, double width, double height) { MoveWindow(this, left, top, width, height); }
    // The inner area (what the aligned panels leave) in twips.
    double ScaleWidth() const;
    double ScaleHeight() const;
    WindowState State() const;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // The child forms open in the inner area, in the order the area keeps them.
    QList<Form*> Children() const;
    // 0 cascade (each window keeps its own size as far as the inner area allows), 1 tile
    // horizontally (full-width windows one above the other), 2 tile vertically (full-height windows
    // side by side). Minimised windows stay where they are.
    void Arrange(int arrangement);
    // Keeps a menu's tail listing the open child windows; choosing one activates it.
    void AttachWindowList(QMenu* menu);

    void EnsureLoaded();

signals:
    void Loaded();
    void Unloaded();
    void Resized();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_client = nullptr;
    QMdiArea* m_area = nullptr;
};

}  // namespace orv
