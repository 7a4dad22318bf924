#pragma once
// The offscreen application a benchmark's windows and pictures need, made once for the process.
#include <cstdlib>
#include <string>

#include <QGuiApplication>

namespace orv::bench {

// App is QApplication for widgets, QGuiApplication for pictures alone.
template <class App>
App& EnsureOffscreenApp(const char* programName) {
    static int argc = 1;
    static std::string name = programName;
    static char* argv[] = {name.data(), nullptr};
    static App* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new App(argc, argv);
    }();
    return *app;
}

}  // namespace orv::bench
