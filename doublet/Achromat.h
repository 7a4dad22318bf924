#pragma once
// What the shell calls of the doublet designer (doublet/). Until the doublet subsystem is built,
// shell/standins/AchromatStandIn implements it with a dialog that only picks the second glass.
class QWidget;

namespace orv {

// Shows the doublet designer modally over owner. When the user closes it on a chosen pair, the
// second glass (logged, and shown in the second-glass box), the doublet power K and the pseudo-glass
// V are set and the glass maps are told to move their markers; a cancel changes nothing.
void ShowDoubletDesigner(QWidget* owner);

}  // namespace orv
