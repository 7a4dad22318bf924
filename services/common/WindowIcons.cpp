/*
 * Builds a window icon from the compiled-in icon resource at 48, 32 and 16 pixels. It gives the
 * icon to a window and, when asked, to the window's top-most owner. Form windows take the icon
 * through SetIcon; any other window gets it on its outer window.
 */
#include "services/common/WindowIcons.h"

#include <QFile>
#include <QWidget>

#include "platform/ui/Form.h"

static void InitIconResources() { Q_INIT_RESOURCE(icons); }

namespace orv {

namespace {

void GiveIcon(QWidget* window, const QIcon& icon) {
    if (auto* form = qobject_cast<Form*>(window))
        form->SetIcon(icon);
    else
        OuterWindow(window)->setWindowIcon(icon);
}

}  // namespace

QIcon ProgramIcon(const QString& iconName) {
    // The static's initialiser runs Q_INIT_RESOURCE exactly once, on the first call.
    static const bool initialised = (InitIconResources(), true);
    (void)initialised;
    QIcon icon;
    for (int size : {48, 32, 16}) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(iconName).arg(size);
        // A missing size is skipped, so a name with no files at all gives a null icon.
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

void SetWindowIcons(QWidget* window, const QString& iconName, short alsoOwner) {
    const QIcon icon = ProgramIcon(iconName);
    if (alsoOwner != 0) {
        QWidget* owner = window->window();
        while (owner->parentWidget()) owner = owner->parentWidget()->window();
        GiveIcon(owner, icon);
    }
    GiveIcon(window, icon);
}

}  // namespace orv
