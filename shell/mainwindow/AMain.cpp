#include "shell/mainwindow/AMain.h"

#include <QApplication>
#include <cstdio>
#include <exception>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/SafeFile.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "services/ui/CSApplication.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/IniFile.h"
#include "shell/mainwindow/ExitRoutine.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/Orvane.h"
#include "services/core/ShellState.h"
#include "services/info/Splash.h"
#include "history/HistoryService.h"
#include "views/style/HouseStyle.h"
#include "views/style/PlotColours.h"

namespace orv {

namespace {

constexpr const char* kCatalogueFile = "CalyxExA.mdb";

bool StartupFailed(Orvane* window, int number, const std::string& description) {
    frmSplash::ForceUnload();
    delete window;
    TheCatalogueState().catalogueDb = nullptr;
    TheShellState().catalogueDb.reset();
    SetMousePointer(pointer::Default);
    MsgBox(QString::fromStdString(StartupFailureText(CatalogueFilePath(), number, description)),
           mb::OKOnly + mb::Critical, QString::fromLatin1(kApplicationTitle));
    return false;
}

}  // namespace

void InstallFileWriteReporter() {
    TheSafeFileState().reporter = [](const FileWriteStatus& status) {
        const std::string text = status.Message() + "\r\nWhat the program would have stored there in this run is not saved.";
        if (ProgramEnding()) {
            std::fprintf(stderr, "%s\n", status.Message().c_str());
            return;
        }
        MsgBox(QString::fromStdString(text), mb::Exclamation, QString::fromLatin1(kApplicationTitle));
    };
}

std::string CatalogueFilePath() { return TheShellState().programFolder + kCatalogueFile; }

bool Main(const SeedOutcome& seed) {
    SetSheetStyle(1);
    PendingError().ErrorTrap = true;
    std::string folder = AppPath();
    if (folder.empty() || folder.back() != '/') folder += '/';
    TheShellState().programFolder = folder;
    // A run killed while writing a file leaves its temporary file behind: remove those of ended runs.
    RemoveStaleTemporaryFiles(folder);
    // Also the printer's job name: the printer (and the printing support it loads) is made when
    // first used, not at start-up.
    SetApplicationTitle(QString::fromLatin1(kApplicationTitle));
    // What the catalogue core has to say about a glass comes up in a message box.
    TheCatalogueState().messageSink = [](const std::string& text) { MsgBox(QString::fromStdString(text)); };

    frmSplash::Display();
    // The loaded scheme and every scheme set later go to the colour-code log.
    ThePlotColoursState().colourLog = [](const PlotColourScheme& scheme) { History().AddColourLogEntry(scheme); };
    LoadPlotColours();

    auto* window = new Orvane;
    try {
        window->EnsureLoaded();
    } catch (const RuntimeError& e) {
        // A seeding that failed is why the catalogue cannot be used: it is the one reason given.
        if (!seed.failure.empty()) return StartupFailed(window, err::PathFileAccess, seed.failure);
        // A glass left out because it cannot be read (K7, say) may be the cause: tell of them too.
        std::string description = e.Description();
        if (const std::string report = StartupReportText(TheCatalogueState().startupReport); !report.empty())
            description += "\r\n\r\n" + report;
        return StartupFailed(window, e.Number(), description);
    } catch (const std::exception& e) {
        if (!seed.failure.empty()) return StartupFailed(window, err::PathFileAccess, seed.failure);
        return StartupFailed(window, err::InternalError, e.what());
    }
    window->show();
    // Shown, the window has its frame: the saved outer placement is applied again, so that the
    // frame is not added to the saved size.
    CSApplication().ThisFormPosnGet(window, -1, 0);
    frmSplash::ForceUnload();
    if (!seed.failure.empty()) MsgBox(QString::fromStdString(seed.failure), mb::Exclamation);
    if (!seed.note.empty()) MsgBox(QString::fromStdString(seed.note), mb::Information);
    // What the load found in the catalogue (rows it cannot read, unknown formula codes), at once.
    if (const std::string report = StartupReportText(TheCatalogueState().startupReport); !report.empty())
        MsgBox(QString::fromStdString(report), mb::OKOnly + mb::Exclamation, QString::fromLatin1(kApplicationTitle));

    if (InitialMessageFlag(folder, kDisclaimerFlag) == -1) {
        const int answer =
            MsgBox(QString::fromStdString(DisclaimerText()), mb::YesNo, QString::fromLatin1(kDisclaimerTitle));
        // A box cut short by the program's end (SIGTERM, the session's end) was not answered.
        if (answer == mb::No && !ProgramEnding()) SetInitialMessageFlag(folder, kDisclaimerFlag, 0);
    }
    SetMousePointer(pointer::Default);
    return true;
}

int Run() {
    int code = 0;
    if (!ProgramEnding()) code = QApplication::exec();
    // A loop that ended some other way has not saved anything yet: the close takes the exit road.
    if (!ProgramEnding())
        if (Orvane* window = MainWindow(); window && window->IsLoaded()) window->close();
    delete MainWindow();
    TheCatalogueState().catalogueDb = nullptr;
    TheShellState().catalogueDb.reset();
    return code;
}

}  // namespace orv
