#pragma once
// The About box: the program's title, comments, version and copyright warning, with the maker's
// address on its "Written for:" page.
#include "platform/ui/Form.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace orv {

class Label;

inline constexpr const char* kSystemInfoUnavailable = "System Information Is Unavailable At This Time";

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct AboutParts {
    Label* lblComment;
    QLabel* pctMe;
    QTabWidget* tabAbout;
    Label* lblVer;
    Label* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
};

class About : public Form, protected AboutParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = AboutParts;

public:
    // Fills the box and shows it modally, centred on the screen; returns when it is closed.
    static void Display();

protected:
    void OnLoad() override;
    // Centred again once shown, when the window's frame is known.
    void showEvent(QShowEvent* event) override;

private:
    About();
    // The system information tool does not exist on this platform: the button always ends in
    // kSystemInfoUnavailable.
    void StartSysInfo();
};

}  // namespace orv
