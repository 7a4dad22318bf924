/*
 * Implements the window-free part of a registry view: the lock and the shown glass copy, the key
 * and owning collection, cloning through the forms registry, and the dispatch of the numbered
 * messages. BeginDisplay and EndDisplay bracket the window's show so that no message arrives
 * meanwhile. LeaveRegistry undoes BeginDisplay's links at the unload.
 */
#include "views/registry/RegistryView.h"

#include "catalogue/CatalogueState.h"
#include "views/registry/ViewHost.h"
#include "views/registry/ViewRegistry.h"

namespace orv {

void RegistryViewCore::ChangeLockedState(bool bLocked, bool bFindGlass) {
    m_locked = bLocked;
    if (bFindGlass) {
        // The finder's answer is not looked at: after Cancel the window keeps the glass it had.
        Host().FindGlassForLock(m_shownGlass, KeepsTransmission() ? &m_shownTransmission : nullptr);
    }
    // The window redraws whether or not the lock or the glass changed.
    SendMsgToForm(*this, ViewMessage::SmRefresh);
}

void RegistryViewCore::Clone() {
    CManageForms& registry = FormsRegistry();
    registry.SelFormInfo(static_cast<short>(FormType()), Key());
    registry.SelFormCopy();
}

void RegistryViewCore::FollowCurrentGlass() {
    if (m_locked) return;
    const CatalogueState& c = TheCatalogueState();
    m_shownGlass = c.currentGlass;
    if (KeepsTransmission()) m_shownTransmission = c.currentTransmission;
}

void RegistryViewCore::BeginDisplay(CForms* cFormParent, std::int32_t lKey) {
    SetKey(lKey);
    SetFormParent(cFormParent);
    // Receiving stays off until EndDisplay, so no message reaches a half-loaded window.
    SetReceiving(false);
    FollowCurrentGlass();
}

void RegistryViewCore::EndDisplay() { SetReceiving(true); }

void RegistryViewCore::LeaveRegistry() {
    SetReceiving(false);
    if (CForms* parent = FormParent()) {
        parent->FormRefClear(Key());
        SetFormParent(nullptr);
    }
}

bool RegistryViewCore::OnMessage(ViewMessage message) {
    // Types 1 to 5 are the graphs; messages 2 and 40 reach only them, and any other type answers
    // false.
    const bool graph = FormType() <= kLastGraphViewType;
    switch (message) {
        case ViewMessage::SmRefresh: break;
        case ViewMessage::SmRescaleDefault:
            if (!graph) return false;
            RescaleToDefault();
            break;
        case ViewMessage::SmTaggedGlasses:
            if (!graph) return false;
            TaggedGlassesChanged();
            break;
        default: return false;
    }
    // Every handled message ends here, refresh included, so RescaleToDefault and
    // TaggedGlassesChanged need not redraw themselves.
    FollowCurrentGlass();
    Refill();
    return true;
}

}  // namespace orv
