#pragma once
// What the shell calls of the doublet designer (doublet/). Callers reach it through Doublets();
// the composition root installs the implementation (shell/root/RegisterSubsystems.cpp). Until the
// doublet subsystem is built, that is the stand-in of shell/standins/doublet, a dialog that only
// picks the second glass.
class QWidget;

namespace orv {

class DoubletDesigner {
public:
    virtual ~DoubletDesigner();

    // Shows the doublet designer modally over owner. When the user closes it on a chosen pair, the
    // second glass (logged, and shown in the second-glass box), the doublet power K and the
    // pseudo-glass V are set and the glass maps are told to move their markers; a cancel changes
    // nothing.
    virtual void ShowDoubletDesigner(QWidget* owner) = 0;
};

// The installed doublet designer; calling it before the composition root installed one is a fault
// of the program's wiring and throws std::logic_error.
DoubletDesigner& Doublets();
// Installs the doublet designer (not owned); nullptr: none.
void SetDoubletDesigner(DoubletDesigner* designer);

}  // namespace orv
