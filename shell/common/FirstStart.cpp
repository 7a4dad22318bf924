/*
 * Finds the shipped files next to the running program and seeds the program folder from them on
 * first start.
 */
#include "shell/common/FirstStart.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/runtime/RuntimeError.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/MessageBox.h"

namespace orv {

const std::vector<std::string>& ProgramSeedEntries() {
    static const std::vector<std::string> entries{"CalyxExA.mdb", "Orvel.INI", "UserData", "Help"};
    return entries;
}

std::string ShippedFolder() {
    // ORVANE_SHIPPED_FROM_BIN is the relative path from the programs' folder to the shipped one.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" ORVANE_SHIPPED_FROM_BIN))
        .toStdString();
}

std::vector<std::string> SeedProgramFolder(const std::string& appPath, const std::string& shippedFolder,
                                           const std::string& keyFile) {
    // Seeds with the fixed entry list, and passes any RuntimeError on to the caller.
    return SeedAppPath(appPath, shippedFolder, ProgramSeedEntries(), keyFile);
}

void SeedProgramFolder() {
    const std::string shipped = ShippedFolder();
    try {
        // The key file is taken from the shipped folder, under its shipped name.
        SeedProgramFolder(AppPath(), shipped, shipped + "/" + kShippedKeyFileName);
    } catch (const RuntimeError& e) {
        // The error's number and description are shown in a box. Start-up then carries on.
        MsgBox(QStringLiteral("Error: %1 %2").arg(e.Number()).arg(QString::fromStdString(e.Description())),
               mb::Exclamation);
    }
}

}  // namespace orv
