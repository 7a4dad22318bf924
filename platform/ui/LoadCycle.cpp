/*
 * Runs a window's load and close steps around its virtual hooks; m_loaded blocks a second load
 * until a close is accepted.
 */
#include "platform/ui/LoadCycle.h"

#include <QCloseEvent>

namespace orv {

void LoadCycle::RunLoad(const std::function<void()>& prepare, const std::function<void()>& loaded) {
    if (m_loaded) return;
    if (prepare) prepare();
    m_loaded = true;
    // Cleared here so that a window loaded again after a close asks OnQueryUnload anew.
    m_unloading = false;
    OnLoad();
    loaded();
}

void LoadCycle::RunClose(QCloseEvent* event, const std::function<bool()>& mayClose,
                         const std::function<void()>& unloaded) {
    if (!m_unloading) {
        if (!OnQueryUnload() || (mayClose && !mayClose())) {
            event->ignore();
            return;
        }
        m_unloading = true;
        OnUnload();
        unloaded();
    }
    m_loaded = false;
    event->accept();
}

}  // namespace orv
