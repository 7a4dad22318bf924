#include "platform/ui/LoadCycle.h"

#include <QCloseEvent>

namespace orv {

void LoadCycle::EnsureLoaded(const std::function<void()>& load) {
    if (m_loaded) return;
    m_loaded = true;
    m_unloading = false;
    load();
}

void LoadCycle::Close(QCloseEvent* event, const std::function<bool()>& mayClose, const std::function<void()>& unload) {
    if (!m_unloading) {
        if (!mayClose()) {
            event->ignore();
            return;
        }
        m_unloading = true;
        unload();
    }
    m_loaded = false;
    event->accept();
}

}  // namespace orv
