#pragma once
// Start-ups of the program on a fixture catalogue in a fresh program folder of the test's own:
// the catalogue "CalyxExA.mdb" built with the fixture password, the key file beside it, a
// per-user store of its own, and every message box answered by script. The program's end runs
// as in the program: RunProgram runs the event loop until the exit routine ends it.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/NumberLocale.h"
#include "platform/settings/AppPath.h"
#include "platform/settings/CataloguePassword.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/AMain.h"
#include "shell/mainwindow/CNewMsg.h"
#include "services/ui/CSApplication.h"
#include "shell/mainwindow/ExitRoutine.h"
#include "services/info/HelpState.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/SideBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "shell/root/ProgramReset.h"
#include "services/core/ShellState.h"
#include "views/style/HouseStyle.h"
#include "views/style/PlotColours.h"
#include "views/widgets/RegistryViewForm.h"
#include "views/registry/ViewNotification.h"
#include "views/registry/ViewRegistry.h"
#include "views/registry/ViewsState.h"
#include "tests/data/CatalogueFixtures.h"
#include "tests/support/ProgramMenuWindows.h"
#include "tests/support/TestAccess.h"

namespace orv::test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// K7 and F2 of SCHOTT and a few glasses with known values, GlassIDs 1 .. 5.
inline CatalogueContent SmallCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    content.glasses.push_back(fixtures::CompleteGlass(3, "N-BK7", "SCHOTT"));
    content.glasses.push_back(fixtures::CompleteGlass(4, "H-K9L", "CHENGDU"));
    content.glasses.push_back(fixtures::CompleteGlass(5, "S-BSL7", "OHARA"));
    return content;
}

// Small view windows opened through the real registry and the real single-window command, which
// record every message they receive (the message and the current glass's name at that moment).
struct Delivery {
    std::string port;
    std::string message;
    std::string currentGlass;
    bool operator==(const Delivery&) const = default;
};

class PortRecorder {
public:
    // A single-instance window that records its notices.
    class Window : public Form, public ViewPort {
    public:
        Window(PortRecorder& recorder, std::string name) : m_recorder(recorder), m_name(std::move(name)) {
            SetCaption(QString::fromStdString(m_name));
            SetClientSize(3000, 2000);
        }

    protected:
        bool OnMessage(ViewMessage message) override {
            m_recorder.Record(m_name, message);
            return true;
        }

    private:
        PortRecorder& m_recorder;
        std::string m_name;
    };

    // A registry view that records its messages before handling them as every view does.
    class RegistryWindow : public RegistryViewForm {
    public:
        RegistryWindow(PortRecorder& recorder, int type, std::string name)
            : RegistryViewForm("TestView" + std::to_string(type)), m_recorder(recorder), m_type(type),
              m_name(std::move(name)) {
            SetCaption(QString::fromStdString(m_name));
            SetClientSize(3000, 2000);
        }
        int FormType() const override { return m_type; }

    protected:
        bool OnMessage(ViewMessage message) override {
            m_recorder.Record(m_name, message);
            return RegistryViewForm::OnMessage(message);
        }
        void Refill() override {}

    private:
        PortRecorder& m_recorder;
        int m_type;
        std::string m_name;
    };

    // Opens the single-instance window of that form name from its menu item, recording as name.
    void OpenSingle(const std::string& formName) { OpenSingle(formName, formName); }
    void OpenSingle(const std::string& formName, const std::string& name) {
        OfferWindowAs(formName, [this, name]() -> Form* { return new Window(*this, name); });
        const ViewItem item = OfferedWindow(formName)->place;
        if (item.menu == ViewMenuKind::Graph)
            GraphMenuCommand(item.index);
        else
            TableMenuCommand(item.index);
    }
    // Opens one more registry view of the type: from its menu item when none is open, else as a
    // clone of the first.
    RegistryWindow* OpenView(int type, const std::string& name) {
        OfferViewAs(type, [this, type, name]() -> RegistryView* {
            lastMade = new RegistryWindow(*this, type, name);
            return lastMade;
        });
        lastMade = nullptr;
        CManageForms& registry = FormsRegistry();
        if (registry.CountFormsType(static_cast<short>(type)) == 0)
            registry.ManageForms(type);
        else
            registry.FirstForm(static_cast<short>(type))->Clone();
        return lastMade;
    }

    void Record(const std::string& name, ViewMessage message) {
        deliveries.push_back({name, std::string(ViewMessageText(message)), TheCatalogueState().currentGlass.GlassName});
        if (onDelivery) onDelivery(name, message);
    }
    // Runs inside the window's handling of each message, after it was recorded.
    std::function<void(const std::string&, ViewMessage)> onDelivery;
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const Delivery& d : deliveries) out.push_back(d.port + ":" + d.message);
        return out;
    }

    std::vector<Delivery> deliveries;
    RegistryWindow* lastMade = nullptr;
};

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        if (const char* p = std::getenv(kCataloguePasswordVariable)) savedPassword = p;
        if (const char* h = std::getenv("ORVANE_HOME")) savedHome = h;
        home = fixtures::FreshTempDir() / "program";
        fs::create_directories(home);
        ::setenv("ORVANE_HOME", (home.string() + "/").c_str(), 1);
        SetUserSettingsFolder(home.parent_path() / "user");
        UserNumberLocale() = NumberLocale::Invariant();
        // The menu windows, as start-up offers them; a test puts its own window in a row's place.
        ResetAll();
        WriteKey(fixtures::FixturePassword());
        NewBoxes();
    }

    // A fresh script of answers (the old one first gives the hook back).
    void NewBoxes() {
        boxes.reset();
        boxes = std::make_unique<ScriptedBoxes>();
    }

    void TearDown() override {
        DiscardWindow();
        boxes.reset();
        ResetProgramState();
        SetUserSettingsFolder({});
        if (savedHome) ::setenv("ORVANE_HOME", savedHome->c_str(), 1);
        if (savedPassword) ::setenv(kCataloguePasswordVariable, savedPassword->c_str(), 1);
    }

    // Every program-wide state back to its start, as a new process has it.
    // The program's state as at a fresh start, with the menu windows offered again (the main
    // window builds its items and buttons from them).
    void ResetAll() {
        ResetProgramState();
        OfferProgramWindows();
    }

    void WriteKey(const std::string& password) {
        std::ofstream(home / kCatalogueKeyFileName, std::ios::binary | std::ios::trunc) << password << "\n";
    }

    fs::path CatalogueFile() const { return home / "CalyxExA.mdb"; }
    void InstallCatalogue(const CatalogueContent& content) { fixtures::BuildFixtureCatalogue(CatalogueFile(), content); }

    // Runs the entry routine; the main window is `window` when it came up.
    bool Start() {
        const bool ok = Main();
        window = MainWindow();
        // The what's-new notes wait on a timer (the start-up note, and the note of every per-glass
        // window loaded later); on a loaded machine a tick could land in the middle of any test
        // that runs events. Only the tests of the notes let them come: for the others the notes
        // lose their timer, so no later request starts it again.
        if (window && !startUpNoteComes) HoldWhatsNewNotes();
        return ok;
    }
    void HoldWhatsNewNotes() {
        TestAccess::Parts(*window).tmrNewMsg->stop();
        NewMsg().UseThisTimer(nullptr);
    }

    // Runs the program's event loop as main does (Run), with `during` as its first event, until
    // the program ends; the main window is gone afterwards. A loop still running after a minute
    // is ended and fails the test. Returns Run's exit code.
    int RunProgram(std::function<void()> during) {
        QTimer::singleShot(0, qApp, std::move(during));
        bool hung = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&hung] {
            hung = true;
            QCoreApplication::exit(-1);
        });
        watchdog.start(60000);
        const int code = orv::Run();
        EXPECT_FALSE(hung) << "the program did not end";
        window = nullptr;
        return code;
    }

    // Drops the window without closing it (no position saved, no exit routine), as the end of the
    // process would.
    void DiscardWindow() {
        delete window;
        window = nullptr;
    }

    // A second start in the same folder, as the next run of the program.
    bool Restart() {
        DiscardWindow();
        ResetAll();
        return Start();
    }

    // The boxes shown so far with the given title.
    std::vector<BoxRequest> BoxesTitled(const QString& title) const {
        std::vector<BoxRequest> out;
        for (const BoxRequest& r : boxes->Shown())
            if (r.title == title) out.push_back(r);
        return out;
    }

    fs::path home;
    Orvane* window = nullptr;
    std::unique_ptr<ScriptedBoxes> boxes;
    bool startUpNoteComes = false;
    std::optional<std::string> savedHome;
    std::optional<std::string> savedPassword;
};

}  // namespace orv::test
