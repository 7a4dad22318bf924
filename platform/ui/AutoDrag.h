#pragma once
// Drag and drop between controls in automatic drag mode: pressing the left button
// on a drag source starts a drag at once; while the button is held, the control under the pointer
// gets drag-over notices (enter, over, leave) and, when the button comes up, the drop. Nothing
// moves by itself: the source stays where it is and the target decides what a drop means.
#include <functional>
#include <QPoint>

class QWidget;

namespace orv {

// States of a drag-over notice.
namespace dragstate {
inline constexpr int Enter = 0;
inline constexpr int Leave = 1;
inline constexpr int Over = 2;
}  // namespace dragstate

// A control that takes drag-over notices and drops. Positions are in the target's own pixels.
class DropTarget {
public:
    virtual ~DropTarget() = default;
    virtual void DragOverAt(QWidget* source, QPoint pos, int state) = 0;
    virtual void DragDropAt(QWidget* source, QPoint pos) = 0;
};

using DragOverHandler = std::function<void(QWidget* source, QPoint pos, int state)>;
using DragDropHandler = std::function<void(QWidget* source, QPoint pos)>;

// Puts a control into automatic drag mode (or takes it out). While dragging, the source does not
// get its own mouse press, move, release or click.
void SetAutoDrag(QWidget* source, bool on = true);
bool IsAutoDrag(const QWidget* source);

// Makes any control a drop target through two handlers (either may be empty).
void SetDropHandler(QWidget* target, DragOverHandler over, DragDropHandler drop);

}  // namespace orv
