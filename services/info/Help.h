#pragma once
// Opening the help: the start page found by LocateHelpFile goes to the desktop's browser; where
// none starts, the program shows it in its own help window.
#include <QUrl>
#include <string>

#include "platform/ui/Form.h"

class QTextBrowser;

namespace orv {

// The Help menu's commands.
inline constexpr int kHelpContents = 2;
inline constexpr int kHelpSearch = 4;
inline constexpr int kHelpOnHelp = 6;

// Opens the help at its start page, whatever the command and context: the pages have one start
// page with their contents and links. Nothing happens while HelpPath is empty (no help found at
// start-up). Reports nothing.
void ShowHelp(int command, int context);

// Opens a page of the help at a topic (the anchor of a heading); nothing happens while HelpPath is
// empty. Reports nothing.
void ShowHelpTopic(const std::string& page, const std::string& topic);
// Closes the program's own help window when it is open (the File menu's exit). A browser that
// shows the pages is a program of its own and stays.
void QuitHelp();

// The help window's page view: its own, reached from outside only by tests (TestAccess).
struct HelpWindowParts {
    QTextBrowser* txtHelp = nullptr;
};

// The program's own help window: one window, reused, that shows the help pages and follows their
// links.
class HelpWindow : public Form, protected HelpWindowParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = HelpWindowParts;

public:
    HelpWindow();
    // Shows the page (the window is brought to the front).
    void ShowPage(const QUrl& page);

    // The open help window, or nullptr.
    static HelpWindow* Current();

protected:
    void OnResize() override;
};

}  // namespace orv
