#pragma once
// Application facts (folder, title, version texts) and the save and restore of a top-level
// window's placement in the settings file, section "FormPosMDI_" & the window's form name (its
// object name, e.g. "Orvane"), keys fTop, fLeft, fWidth (which holds the height) and fHeight (the width).
// The corner is the frame's and the size the inner one, saved and restored alike (KeptPlacement).
#include <string>

#include "ProgramVersion.h"
#include "services/core/UserOptions.h"

class QWidget;

namespace orv {

class CSApplication {
public:
    // Restores the placement: the saved one clamped on the screen, or the designed size centred
    // when none is saved. bMainForm -1 allows up to 0.9 of the screen (and half the screen for a
    // size of 0), other values up to half the screen; bPosnOnly non-zero moves without sizing.
    void ThisFormPosnGet(QWidget* frm, short bMainForm, short bPosnOnly) const;
    // Saves the placement, whatever the window's state.
    void ThisFormPosnSave(QWidget* frm) const;

    std::string Copyright() const;
    std::string Comment() const;
    std::string HelpFile() const;  // Path & the help-file setting
    std::string Path() const;      // the program folder, ending in "/"
    std::string Title() const;     // "OrvaneTD"
    std::string TitleVer() const;  // "OrvaneTD " & the version, e.g. "OrvaneTD 0.2.0"
    std::string Version() const;   // "Version: " & the version

    // Appends the messages to "ERROR.LOG" in the current folder and shows sUserMsg. A log that
    // cannot be written raises error 75 to the caller.
    void ErrorDisplay(const std::string& sUserMsg, const std::string& sInternalMsg, int iInternalCode) const;
};

// The settings-file section of a window's placement.
std::string FormPositionSection(const QWidget* frm);

}  // namespace orv
