#pragma once
// The load and unload cycle that a form and the frame share. Load runs once, until the window has
// closed. A close asks the window first; then unload runs once, also when the window is closed
// again from inside its unload, and the window counts as not loaded.
#include <functional>

class QCloseEvent;

namespace orv {

class LoadCycle {
public:
    bool IsLoaded() const { return m_loaded; }

    // Runs load unless the window is loaded already.
    void EnsureLoaded(const std::function<void()>& load);

    // A close event: unless an unload is under way, a mayClose that answers false ignores the
    // event, else unload runs. The event is then accepted.
    void Close(QCloseEvent* event, const std::function<bool()>& mayClose, const std::function<void()>& unload);

private:
    bool m_loaded = false;
    bool m_unloading = false;
};

}  // namespace orv
