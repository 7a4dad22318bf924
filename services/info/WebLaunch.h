#pragma once
// The one road by which the program hands a web page or a help page to the desktop, so that a
// test can stand in for the browser.
#include <QString>
#include <QUrl>

#include "services/info/HelpState.h"

namespace orv {

// Installs a replacement for the desktop's launcher (an empty one restores the desktop's own);
// returns the previous one.
UrlLauncher SetUrlLauncher(UrlLauncher launcher);

// Opens the URL in the program the desktop associates with it: true when that program started.
bool LaunchUrl(const QUrl& url);

// The address as an http or https URL naming a host; an invalid (empty) URL for anything else,
// so that no other scheme (a local file, a program, a script) reaches the desktop from it.
QUrl WebAddressUrl(const QString& address);

}  // namespace orv
