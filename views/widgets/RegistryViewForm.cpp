#include "views/widgets/RegistryViewForm.h"

#include <QMdiSubWindow>

#include "platform/ui/Screen.h"
#include "services/ui/WindowPositions.h"
#include "views/registry/ViewHost.h"

namespace orv {

RegistryViewForm::RegistryViewForm(std::string positionKey, QWidget* parent)
    : Form(parent), m_positionKey(std::move(positionKey)) {}

RegistryViewForm::~RegistryViewForm() { LeaveRegistry(); }

void RegistryViewForm::Display(CForms* cFormParent, std::int32_t lKey) {
    BeginDisplay(cFormParent, lKey);
    if (MdiFrame* frame = Host().Frame(); frame && !IsMdiChild()) SetMdiFrame(frame);
    try {
        ShowModeless();
    } catch (...) {
        m_displayFailed = true;
        throw;
    }
    // A window without a saved place stands where the frame put it, wholly inside the frame.
    if (!m_placeRestored) KeepInsideWorkspace(this);
    EndDisplay();
}

void RegistryViewForm::ForceUnload() {
    if (!m_displayFailed && IsLoaded()) {
        Unload();
        return;
    }
    // A window whose load failed has nothing to save: it leaves the registry and goes.
    LeaveRegistry();
    QWidget* outer = SubWindow() ? static_cast<QWidget*>(SubWindow()) : this;
    outer->hide();
    outer->deleteLater();
}

void RegistryViewForm::MoveByPixels(int dx, int dy) {
    MoveWindow(this, Left() + dx * TwipsPerPixelX(), Top() + dy * TwipsPerPixelY());
    KeepInsideWorkspace(this);  // a clone stepped off its original stays wholly visible
}

void RegistryViewForm::SetViewCaption(const QString& caption) {
    m_viewCaption = caption;
    ShowViewCaption();
}

void RegistryViewForm::ShowViewCaption() {
    const bool marked = IsLocked() && FormType() <= kLastGraphViewType;
    const QString shown = marked ? QStringLiteral("*") + m_viewCaption : m_viewCaption;
    if (Caption() != shown) SetCaption(shown);
}

bool RegistryViewForm::OnMessage(ViewMessage message) {
    const bool handled = RegistryViewCore::OnMessage(message);
    if (handled) ShowViewCaption();
    return handled;
}

void RegistryViewForm::OnLoad() {
    m_placeRestored = RestoreWindowPosition(this, m_positionKey);
    OnViewLoad();
}

void RegistryViewForm::OnUnload() {
    if (m_displayFailed) return;
    OnViewUnload();
    SaveWindowPosition(m_positionKey, this);
    LeaveRegistry();
}

}  // namespace orv
