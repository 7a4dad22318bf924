#include "shell/common/FirstStart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/runtime/RuntimeError.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/MessageBox.h"

namespace orv {

void SeedProgramFolder() {
    QString folder = QStringLiteral(ORVANE_BUILD_DATA_DIR);
    QString keyFile = QStringLiteral(ORVANE_BUILD_KEY_FILE);
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/OrvaneTD");
    if (QFileInfo::exists(installed + "/CalyxExA.mdb")) {
        folder = installed;
        keyFile = installed + "/catalogue.key";
    }
    try {
        SeedAppPath(AppPath(), folder.toStdString(), keyFile.toStdString());
    } catch (const RuntimeError& e) {
        MsgBox(QStringLiteral("Error: %1 %2").arg(e.Number()).arg(QString::fromStdString(e.Description())),
               mb::Exclamation);
    }
}

}  // namespace orv
