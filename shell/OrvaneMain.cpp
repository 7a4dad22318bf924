// OrvaneTD: seeds the program folder on first start with the shipped catalogue, then runs the
// entry routine and the event loop until the program ends.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/runtime/RuntimeError.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/MessageBox.h"
#include "shell/AMain.h"
#include "shell/CSApplication.h"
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
    QCoreApplication::setApplicationName(QString::fromLatin1(orv::kApplicationTitle));
    orv::SetApplicationTitle(QString::fromLatin1(orv::kApplicationTitle));
    QApplication::setWindowIcon(orv::ProgramIcon(QStringLiteral("DOD2014")));

    try {
        const SeedSource source = FindSeedSource();
        orv::SeedAppPath(orv::AppPath(), source.folder.toStdString(), source.keyFile.toStdString());
    } catch (const orv::RuntimeError& e) {
        // Start-up goes on: a catalogue that is still missing is reported there, naming the file.
        orv::MsgBox(QStringLiteral("Error: %1 %2").arg(e.Number()).arg(QString::fromStdString(e.Description())),
                    orv::mb::Exclamation);
    }

    if (!orv::Main()) return 1;
    return app.exec();
}
