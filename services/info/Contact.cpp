/*
 * Asks whether to visit the maker's web site and, on Yes, hands its address to the desktop
 * browser, reporting failure.
 */
#include "services/info/Contact.h"

#include <QString>

#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "services/info/MakerDetails.h"
#include "services/info/WebLaunch.h"

namespace orv {

void OfferWebSite(QWidget* hWnd) {
    (void)hWnd;
    const QString question = QString::fromStdString(ContactQuestion());
    if (MsgBox(question, mb::YesNo + mb::Question) == mb::Yes) {
        SetMousePointer(pointer::Hourglass);
        const QUrl url = WebAddressUrl(QString::fromStdString(MakerWebAddress()));
        // An empty URL means the address was rejected; the short circuit then skips the launch and
        // reports failure directly.
        if (url.isEmpty() || !LaunchUrl(url))
            MsgBox(QString::fromLatin1(kBrowserFailureMessage), mb::OKOnly + mb::Information);
    }
    // Runs on every path, including No.
    SetMousePointer(pointer::Default);
}

}  // namespace orv
