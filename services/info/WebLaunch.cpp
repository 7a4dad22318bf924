#include "services/info/WebLaunch.h"

#include <QDesktopServices>
#include <QProcess>

namespace orv {

namespace {

// Whether the desktop names a program for web pages. Without one, the desktop's opener reports
// success while nothing opens, so the caller must be told the launch failed. Asked once per run.
bool DesktopHasBrowser() {
    static const bool has = [] {
        QProcess query;
        query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                 QStringLiteral("text/html")});
        if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
            return false;
        return !query.readAllStandardOutput().trimmed().isEmpty();
    }();
    return has;
}

}  // namespace

UrlLauncher SetUrlLauncher(UrlLauncher launcher) {
    UrlLauncher previous = std::move(TheHelpState().launcher);
    TheHelpState().launcher = std::move(launcher);
    return previous;
}

bool LaunchUrl(const QUrl& url) {
    if (const UrlLauncher& launcher = TheHelpState().launcher) return launcher(url);
    return DesktopHasBrowser() && QDesktopServices::openUrl(url);
}

QUrl WebAddressUrl(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url;
}

}  // namespace orv
