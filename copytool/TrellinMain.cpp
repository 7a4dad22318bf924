// Trellin, the companion copy tool: seeds the program folder on first start as OrvaneTD does,
// then shows its one window until it is closed.
#include <QApplication>

#include "copytool/frmTrellin.h"
#include "platform/ui/MessageBox.h"
#include "services/common/FirstStart.h"
#include "services/common/WindowIcons.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Trellin"));
    orv::SetApplicationTitle(QStringLiteral("Trellin"));
    QApplication::setWindowIcon(orv::ProgramIcon(QStringLiteral("DOD2014")));
    orv::SeedProgramFolder();

    auto* window = new orv::frmTrellin;  // deleted when it is closed
    window->ShowModeless();
    return app.exec();
}
