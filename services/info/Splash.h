#pragma once
// The splash window shown while the program starts: no title bar, above every other window,
// closed by a character key, a click, or by start-up once the main window shows.
#include "platform/ui/Form.h"

class QLabel;

namespace orv {

class Label;
class Panel3D;

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct SplashParts {
    Panel3D* Frame1;
    QLabel* imgLogo;
    QLabel* imgPic[2];
    Label* lblProductName[2];
    Label* lblPlatform;
    Label* lblVersion;
    Label* lblCopyright;
    Label* lblWarning;
};

class frmSplash : public Form, protected SplashParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = SplashParts;

public:
    // Shows the splash window (not modal) and paints it at once, so that it is seen during the
    // main window's long load. Its load sets the version, copyright and warning texts, centres it
    // on the screen, keeps it above the other windows, sets the hourglass pointer and sets the
    // line break of composed messages to CR LF.
    static void Display();
    // Closes the splash window; nothing when it is already closed.
    static void ForceUnload();
    // The splash window while it is open, else nullptr.
    static frmSplash* Current();

protected:
    void OnLoad() override;
    void OnActivate() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmSplash();
};

}  // namespace orv
