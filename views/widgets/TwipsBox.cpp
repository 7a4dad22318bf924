/*
 * Converts between a control's rectangle in twips and a TwipsBox. PutBox places the control
 * through PlaceControl unless its width or height is negative.
 */
#include "views/widgets/TwipsBox.h"

#include "platform/ui/Screen.h"

namespace orv {

TwipsBox BoxOf(const QWidget* control) {
    const TwipsRect r = ControlRect(control);
    return {r.left, r.top, r.width, r.height};
}

void PutBox(QWidget* control, const TwipsBox& box) {
    if (box.width < 0 || box.height < 0) return;
    PlaceControl(control, box.left, box.top, box.width, box.height);
}

}  // namespace orv
