#pragma once
// A control's place in twips as the plot windows' layouts work on it: read whole, an edge or a
// size changed, put back.
class QWidget;

namespace orv {

struct TwipsBox {
    double left, top, width, height;
    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// The control's place in its container.
TwipsBox BoxOf(const QWidget* control);
// Places the control; a negative size skips the step (a window too small for the layout).
void PutBox(QWidget* control, const TwipsBox& box);

}  // namespace orv
