/*
 * Opens help pages in the desktop browser and falls back to one reused HelpWindow kept in
 * TheHelpState. ShowHelp and ShowHelpTopic both build their URL from HelpPath and route it through
 * OpenHelpPage.
 */
#include "services/info/Help.h"

#include <QString>
#include <QTextBrowser>

#include "services/ui/CSApplication.h"
#include "services/ui/CSWindow.h"
#include "services/info/HelpFile.h"
#include "services/info/HelpState.h"
#include "services/info/WebLaunch.h"
#include "services/common/WindowIcons.h"

namespace orv {

HelpWindow::HelpWindow() : Form(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    txtHelp = new QTextBrowser(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setOpenLinks(true);
    // Links are followed inside the view; none is passed to the desktop.
    txtHelp->setOpenExternalLinks(false);
    SetCaption(QString::fromStdString(CSApplication().Title()) + QStringLiteral(" Help"));
    SetIcon(ProgramIcon(QStringLiteral("DOD2014")));
    SetClientSize(9600, 7800);
    // The page view fills the client area set above; OnResize keeps it so.
    txtHelp->setGeometry(rect());
}

void HelpWindow::OnResize() { txtHelp->setGeometry(rect()); }

void HelpWindow::ShowPage(const QUrl& page) {
    txtHelp->setSource(page);
    // Centring only on first load leaves a reused window where the user moved it.
    if (!IsLoaded()) {
        EnsureLoaded();
        CSWindow().Center(this);
    }
    ShowModeless();
    activateWindow();
}

HelpWindow* HelpWindow::Current() {
    // Null when the stored window was destroyed or is no HelpWindow; an unloaded one also counts
    // as none.
    auto* window = qobject_cast<HelpWindow*>(TheHelpState().helpWindow.data());
    return window && window->IsLoaded() ? window : nullptr;
}

namespace {

void OpenHelpPage(const QUrl& page) {
    if (LaunchUrl(page)) return;
    HelpWindow* window = HelpWindow::Current();
    if (!window) {
        window = new HelpWindow;
        // Stored so the next page reuses this window instead of opening another.
        TheHelpState().helpWindow = window;
    }
    window->ShowPage(page);
}

}  // namespace

void ShowHelp(int command, int context) {
    (void)command;
    (void)context;
    const std::string& path = HelpPath();
    if (path.empty()) return;
    OpenHelpPage(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void ShowHelpTopic(const std::string& page, const std::string& topic) {
    const std::string& path = HelpPath();
    if (path.empty()) return;
    // Keeps everything up to the last "/": "/p/Help/Orvel.html" gives "/p/Help/". With no "/",
    // npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(folder + page));
    // The topic becomes the URL fragment, the anchor the page jumps to.
    url.setFragment(QString::fromStdString(topic));
    OpenHelpPage(url);
}

void QuitHelp() {
    if (HelpWindow* window = HelpWindow::Current()) window->Unload();
}

}  // namespace orv
