#pragma once
// The main window started on the small fixture catalogue, with small view windows that stand for
// the subsystems' view windows: a single-instance view registered under a form name, and
// a registry view that answers the common view interface.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>
#include <utility>
#include <vector>

#include "MainWindowTestSupport.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/UiState.h"
#include "views/widgets/RegistryViewForm.h"
#include "views/registry/ViewPort.h"
#include "shell/mainwindow/MenuCode.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "shell/mainwindow/MenuServices.h"

namespace orv::test {

// A single-instance view window: a caption and the message port that receives its notices.
class TestView : public Form, public ViewPort {
public:
    explicit TestView(const QString& caption) {
        SetCaption(caption);
        SetClientSize(3000, 2000);
    }
    std::string lastMessage;  // the last notice received

protected:
    bool OnMessage(ViewMessage message) override {
        lastMessage = ViewMessageText(message);
        return true;
    }
};

// A registry view: its type, and what the popup commands asked of it (the lock and the clone
// then act as in every registry view).
class TestRegistryView : public RegistryViewForm {
public:
    explicit TestRegistryView(int type) : RegistryViewForm("TestView" + std::to_string(type)), m_type(type) {
        SetCaption(QStringLiteral("Registry view %1").arg(type));
    }
    int FormType() const override { return m_type; }
    // As the program's transmission graphs and table.
    bool KeepsTransmission() const override { return m_type == 4 || m_type == 5 || m_type == 10; }
    void Clone() override {
        ++clones;
        RegistryViewForm::Clone();
    }
    void ChangeLockedState(bool bLocked, bool bFindGlass) override {
        lockCalls.emplace_back(bLocked, bFindGlass);
        RegistryViewForm::ChangeLockedState(bLocked, bFindGlass);
    }
    int clones = 0;
    int refills = 0;
    std::vector<std::pair<bool, bool>> lockCalls;

protected:
    void Refill() override { ++refills; }

private:
    int m_type;
};

class MenuTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(SmallCatalogue());
        ASSERT_TRUE(Start());
        // The subsystems' tools reach the main window through its port, as in the program.
        InstallMainShellPort();
        boxes->Clear();
    }

    void TearDown() override {
        InstallShellPort(nullptr);
        TheUiState().dialogHook = nullptr;
        MainWindowTest::TearDown();
    }

    // Registers a small window under the form name; counts the windows made.
    void RegisterTestView(const std::string& formName) {
        OfferWindowAs(formName, [this, formName]() -> Form* {
            ++made[formName];
            return new TestView(QString::fromStdString(formName));
        });
    }

    // Lets closed windows go, as the event loop would.
    static void Settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    int OpenChildren() const {
        int n = 0;
        for (QMdiSubWindow* sub : window->Area()->subWindowList())
            if (sub->isVisible()) ++n;
        return n;
    }

    std::map<std::string, int> made;
};

}  // namespace orv::test
