/*
 * Gives the application's fixed texts and paths, and saves and restores window placement through
 * the settings-file helpers. ThisFormPosnSave writes the kept placement under the window's
 * section. ThisFormPosnGet reads the same section back, lets FormPositionToApply clamp it to the
 * screen less the frame, and applies the result. ErrorDisplay logs first and shows the message
 * after.
 */
#include "services/ui/CSApplication.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QWidget>
#include <fstream>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"
#include "services/core/IniFile.h"
#include "services/core/Placement.h"
#include "services/core/ShellState.h"

namespace orv {

std::string FormPositionSection(const QWidget* frm) {
    return "FormPosMDI_" + frm->objectName().toStdString();
}

void CSApplication::ThisFormPosnGet(QWidget* frm, short bMainForm, short bPosnOnly) const {
    // The section is "FormPosMDI_" followed by the object name; for example, "Orvane" gives
    // "FormPosMDI_Orvane".
    const SavedFormPosition saved = ReadFormPosition(FormPositionSection(frm));
    // The kept measure is the frame's corner and the inner size (see KeptPlacement), saved and
    // restored alike; the screen's limits leave room for the frame where it is known already.
    const TwipsRect now = KeptPlacement(frm);
    // The window's current inner size is passed along, and the limits are the screen size less the
    // frame's extra width and height. A bMainForm of -1 becomes true.
    const PlacementRect p =
        FormPositionToApply(saved, now.width, now.height, bMainForm == -1, ScreenWidth() - FrameExtraWidth(frm),
                            ScreenHeight() - FrameExtraHeight(frm));
    // With bPosnOnly set, only the computed corner is used and the window keeps its current inner
    // size.
    if (bPosnOnly != 0)
        ApplyKeptPlacement(frm, {p.left, p.top, now.width, now.height});
    else
        ApplyKeptPlacement(frm, {p.left, p.top, p.width, p.height});
}

void CSApplication::ThisFormPosnSave(QWidget* frm) const {
    const TwipsRect r = KeptPlacement(frm);
    WriteFormPosition(FormPositionSection(frm), {r.left, r.top, r.width, r.height});
}

std::string CSApplication::Copyright() const { return "Copyright \xC2\xA9 Braxel. All rights reserved."; }

std::string CSApplication::Comment() const {
    return "A catalogue of optical glasses for lens designers: glass maps, wavelength graphs, property "
           "tables, doublet design and catalogue export.";
}

std::string CSApplication::HelpFile() const { return Path() + TheShellState().helpFile; }

std::string CSApplication::Path() const {
    std::string folder = TheShellState().programFolder;
    // An empty folder becomes "/", and "/opt/x" becomes "/opt/x/"; a folder already ending in '/'
    // is left as it is.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string CSApplication::Title() const { return kApplicationTitle; }

std::string CSApplication::TitleVer() const {
    return Title() + " " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

std::string CSApplication::Version() const {
    return "Version: " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

void CSApplication::ErrorDisplay(const std::string& sUserMsg, const std::string& sInternalMsg,
                                 int iInternalCode) const {
    {
        // The inner block closes the log before the message box shows, so the entry is written
        // even while the modal box waits. Binary mode writes the CR LF breaks unchanged.
        std::ofstream log("ERROR.LOG", std::ios::binary | std::ios::app);
        // If the log cannot be opened, this raises before any message box, so the user sees
        // nothing from this call.
        if (!log) RuntimeError::Raise(err::PathFileAccess);
        const std::string now =
            QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
        // Each entry is the local short date and time, the user message, an indented line "Error:
        // [code]: internal message", then a blank line.
        log << now << "\r\n" << sUserMsg << "\r\n  Error: [" << iInternalCode << "]: " << sInternalMsg << "\r\n\r\n";
    }
    MsgBox(QString::fromStdString(sUserMsg), mb::OKOnly + mb::Exclamation, QString::fromStdString(Title()));
}

}  // namespace orv
