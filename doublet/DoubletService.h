#pragma once
// What the shell calls of the doublet designer (doublet/). Callers reach it through Doublet(); the
// composition root installs the implementation (shell/root/RegisterSubsystems.cpp):
// DoubletSubsystem (doublet/DoubletSubsystem.h).
class QWidget;

namespace orv {

class DoubletService {
public:
    virtual ~DoubletService();

    // Shows the doublet designer modally over owner; returns when the user closes it. The doublet
    // power K and the pseudo-glass V are then those of the dialog; a pair picked in this showing
    // has become the second glass (not logged; the second-glass box lists the pair partners),
    // K = 0 has dropped the second glass, and the glass maps and the custom plot have been told
    // to move their markers.
    virtual void ShowDoubletDesigner(QWidget* owner) = 0;

    // Prints the doublet sheet of the current and the second glass on the program's printer
    // (doublet/DoubletPrintout.h).
    virtual void PrintDoubletSheet() = 0;
};

// The installed doublet designer; calling it before the composition root installed one is a fault
// of the program's wiring and throws std::logic_error.
DoubletService& Doublet();
// Installs the doublet designer (not owned); nullptr: none.
void SetDoubletService(DoubletService* designer);

}  // namespace orv
