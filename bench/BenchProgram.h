#pragma once
// What the benchmarks that start the whole program share: the offscreen application, boxes that
// take their default answers, and a program folder holding the shipped sample or a synthetic
// catalogue. For bench targets that define ORVANE_SOURCE_DIR and ORVANE_SHIPPED_DIR.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <QApplication>

#include "BenchApp.h"
#include "BenchTemp.h"
#include "data/CatalogueBuilder.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/ui/MessageBox.h"
#include "services/common/FirstStart.h"

namespace orv::bench {

// The password of the benchmarks' own throw-away synthetic catalogues.
inline const std::string kBenchPassword = "bench-catalogue-password";

// Every box takes its default answer.
inline void AnswerBoxesByDefault() {
    SetBoxHook([](const BoxRequest& r) { return BoxAnswer{DefaultButtonOf(r.style), r.defaultText}; });
}

// The offscreen application, made once for the process, and default answers to boxes.
inline void EnsureApplication(const char* programName) {
    EnsureOffscreenApp<QApplication>(programName);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    AnswerBoxesByDefault();
}

// A program folder under this process's temporary folder's `base` holding the shipped sample (seeded as on a
// first start) for 0 glasses, else a synthetic catalogue of that many glasses (built once); the
// catalogue password variable is set to match.
inline std::filesystem::path ProgramFolder(const std::string& base, int syntheticGlasses) {
    namespace fs = std::filesystem;
    const fs::path root = TempFolder() / base;
    if (syntheticGlasses == 0) {
        const fs::path home = root / "sample";
        SeedProgramFolder(home.string() + "/", ORVANE_SHIPPED_DIR, ORVANE_SOURCE_DIR "/data/catalogue.key");
        ResetCataloguePassword();
        return home;
    }
    const fs::path home = root / ("synthetic" + std::to_string(syntheticGlasses));
    fs::create_directories(home);
    if (!fs::exists(home / "CalyxExA.mdb"))
        BuildSyntheticCatalogue(home / "CalyxExA.mdb", kBenchPassword, syntheticGlasses, 20240611u);
    ::setenv(kCataloguePasswordVariable, kBenchPassword.c_str(), 1);
    return home;
}

}  // namespace orv::bench
