/*
 * Opens web addresses through a replaceable launcher and checks text for a usable web address.
 */
#include "shell/WebLaunch.h"

#include <QDesktopServices>

namespace orv {

UrlLauncher SetUrlLauncher(UrlLauncher launcher) {
    // The previous launcher is returned, so a caller can put it back later.
    UrlLauncher previous = std::move(HelpGlobals().launcher);
    HelpGlobals().launcher = std::move(launcher);
    return previous;
}

bool LaunchUrl(const QUrl& url) {
    // An installed launcher takes over. Without one, the desktop's default handler opens the
    // address.
    if (const UrlLauncher& launcher = HelpGlobals().launcher) return launcher(url);
    return QDesktopServices::openUrl(url);
}

QUrl WebAddressUrl(const QString& address) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only trimmed http or https addresses with a host pass. Anything else gives an empty QUrl.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return {};
    return url;
}

}  // namespace orv
