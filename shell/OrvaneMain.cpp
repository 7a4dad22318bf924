// OrvaneTD: seeds the program folder on first start with the shipped catalogue, then runs the
// entry routine and the event loop until the program ends.
#include <QApplication>

#include "platform/ui/MessageBox.h"
#include "shell/AMain.h"
#include "shell/CSApplication.h"
#include "shell/FirstStart.h"
#include "shell/TableWindows.h"
#include "shell/WindowIcons.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(orv::kApplicationTitle));
    orv::SetApplicationTitle(QString::fromLatin1(orv::kApplicationTitle));
    QApplication::setWindowIcon(orv::ProgramIcon(QStringLiteral("DOD2014")));
    orv::SeedProgramFolder();
    orv::RegisterTableWindows();

    if (!orv::Main()) return 1;
    return app.exec();
}
