#pragma once
// Program-wide state of the help, the splash window and the desktop launch of web pages, in one
// place so that a test can reset it.
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <string>

namespace orv {

// Opens a URL in the program the desktop associates with it; true when that program started.
using UrlLauncher = std::function<bool(const QUrl&)>;

struct HelpState {
    // HelpPath: the full path of the help's start page, found by LocateHelpFile; empty until then,
    // and for the whole run when it finds nothing.
    std::string helpPath;
    // The launcher in use; empty means the desktop's own.
    UrlLauncher launcher;
    // The program's own help window, while it is open.
    QPointer<QObject> helpWindow;
    // The splash window, from Display until it closes.
    QPointer<QObject> splash;
};

HelpState& TheHelpState();
// Back to the start values: the help window and the splash are destroyed, the path is forgotten
// and the desktop's launcher is used again.
void ResetHelp();

}  // namespace orv
