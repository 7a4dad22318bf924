/*
 * Seeds the program folder from the shipped files and puts the result into words for the user. The
 * catalogue, the settings file, the user data folder, the help pages and the key file are copied
 * when they are missing. ReseedNote lists what a later start had to copy again.
 * SeedProgramFolderOutcome turns a seeding failure into text instead of letting it escape, and
 * SeedProgramFolder shows the failure and the note.
 */
#include "services/common/FirstStart.h"

#include <QCoreApplication>
#include <QDir>
#include <filesystem>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/MessageBox.h"

namespace orv {

namespace {

constexpr const char* kCatalogueEntry = "CalyxExA.mdb";

}  // namespace

const std::vector<std::string>& ProgramSeedEntries() {
    static const std::vector<std::string> entries{kCatalogueEntry, "Orvel.INI", "UserData", "Help"};
    return entries;
}

std::string ShippedFolder() {
    // ORVANE_SHIPPED_FROM_BIN is the relative path from the programs' folder to the shipped one.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" ORVANE_SHIPPED_FROM_BIN))
        .toStdString();
}

SeedResult SeedProgramFolder(const std::string& appPath, const std::string& shippedFolder, const std::string& keyFile) {
    return SeedAppPath(appPath, shippedFolder, ProgramSeedEntries(), keyFile);
}

std::string ReseedNote(const std::string& appPath, const SeedResult& result) {
    namespace fs = std::filesystem;
    // On a first start every file is expected to be copied, so only a start that seeded before
    // gets a note.
    if (!result.seededBefore || result.created.empty()) return {};
    const fs::path base = fs::path(appPath).lexically_normal();
    std::vector<fs::path> folders;  // folders put back whole: their files are not named again
    std::string lines;
    for (const std::string& created : result.created) {
        const fs::path path = fs::path(created).lexically_normal();
        bool inside = false;
        // An entry below a folder already listed is skipped, because that folder stands for it.
        // This works only for entries that come after their folder in result.created.
        for (const fs::path& folder : folders) {
            const fs::path rel = path.lexically_relative(folder);
            // An empty relative path, or one that starts with "..", means the path is not under
            // this folder.
            if (!rel.empty() && *rel.begin() != "..") inside = true;
        }
        if (inside) continue;
        // Help pages are the program's own, not the user's: a missing or new page is put back
        // without a word (a newer version brings new pages).
        const fs::path relative = path.lexically_relative(base);
        if (!relative.empty() && *relative.begin() == "Help") continue;
        std::error_code ec;
        // The error code keeps a failed stat from throwing; such an entry is treated as a file.
        const bool isFolder = fs::is_directory(path, ec);
        if (isFolder) folders.push_back(path);
        const std::string name = relative.generic_string();
        lines += "\r\n    " + name;
        // The name is the generic path relative to the program folder, so only a catalogue at the
        // folder's top level matches.
        if (name == kCatalogueEntry)
            lines += " (the sample catalogue: glasses of your own that the missing catalogue held are not in it)";
        else if (isFolder)
            lines += " (the folder and its files)";
    }
    // Every created entry may have been skipped, for example when all were help pages, and then no
    // note is given.
    if (lines.empty()) return {};
    return "These files were missing from the program folder " + appPath +
           " and have been copied anew from the files that came with the program:" + lines;
}

SeedOutcome SeedProgramFolderOutcome(const std::string& appPath, const std::string& shippedFolder,
                                     const std::string& keyFile) {
    SeedOutcome outcome;
    try {
        outcome.note = ReseedNote(appPath, SeedProgramFolder(appPath, shippedFolder, keyFile));
    } catch (const RuntimeError& e) {
        outcome.failure = "The program folder " + appPath + " could not be set up: " + e.Description();
    }
    return outcome;
}

SeedOutcome SeedProgramFolderOutcome() {
    const std::string shipped = ShippedFolder();
    return SeedProgramFolderOutcome(AppPath(), shipped, shipped + "/" + kShippedKeyFileName);
}

void SeedProgramFolder() {
    const SeedOutcome outcome = SeedProgramFolderOutcome();
    // The failure and the note are separate, and both can be shown, the failure first.
    if (!outcome.failure.empty()) MsgBox(QString::fromStdString(outcome.failure), mb::Exclamation);
    if (!outcome.note.empty()) MsgBox(QString::fromStdString(outcome.note), mb::Information);
}

}  // namespace orv
