// OrvaneTD: seeds the program folder on first start with the shipped catalogue, runs the entry
// routine, then the event loop until the program ends, and ends normally: windows destroyed,
// catalogue closed.
#include <QApplication>

#include "platform/settings/CataloguePassword.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/ShutdownRequests.h"
#include "services/ui/CSApplication.h"
#include "services/common/FirstStart.h"
#include "services/common/WindowIcons.h"
#include "shell/root/RegisterSubsystems.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(orv::kApplicationTitle));
    orv::SetApplicationTitle(QString::fromLatin1(orv::kApplicationTitle));
    QApplication::setWindowIcon(orv::ProgramIcon(QStringLiteral("DOD2014")));
    // SIGTERM and the session's end close the main window, as the close box does.
    orv::ShutdownRequests shutdownRequests;
    // Taken out of the environment before anything can start another program.
    orv::TakeCataloguePasswordVariable();
    orv::InstallFileWriteReporter();
    const orv::SeedOutcome seed = orv::SeedProgramFolderOutcome();
    orv::RegisterSubsystems();

    if (!orv::Main(seed)) return 1;
    return orv::Run();
}
