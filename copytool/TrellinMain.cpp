// Trellin, the companion copy tool: seeds the program folder on first start as OrvaneTD does,
// then shows its one window until it is closed.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "copytool/frmTrellin.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/MessageBox.h"
#include "shell/WindowIcons.h"

namespace {

struct SeedSource {
    QString folder;
    QString keyFile;
};

// The shipped files: the installed share folder beside the program when it holds the catalogue,
// else the data folder of the build tree the program was built in.
SeedSource FindSeedSource() {
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/OrvaneTD");
    if (QFileInfo::exists(installed + "/CalyxExA.mdb")) return {installed, installed + "/catalogue.key"};
    return {QStringLiteral(ORVANE_BUILD_DATA_DIR), QStringLiteral(ORVANE_BUILD_KEY_FILE)};
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Trellin"));
    orv::SetApplicationTitle(QStringLiteral("Trellin"));
    QApplication::setWindowIcon(orv::ProgramIcon(QStringLiteral("DOD2014")));

    try {
        const SeedSource source = FindSeedSource();
        orv::SeedAppPath(orv::AppPath(), source.folder.toStdString(), source.keyFile.toStdString());
    } catch (const orv::RuntimeError& e) {
        // The window still opens; its listing names the file that is missing.
        orv::MsgBox(QStringLiteral("Error: %1 %2").arg(e.Number()).arg(QString::fromStdString(e.Description())),
                    orv::mb::Exclamation);
    }

    auto* window = new orv::frmTrellin;  // deleted when it is closed
    window->ShowModeless();
    return app.exec();
}
