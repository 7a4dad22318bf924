#pragma once
// The load and unload cycle that a form and the frame share, with the steps a window class fills
// in. Load runs once, until the window has closed. A close asks the window first; then unload runs
// once, also when the window is closed again from inside its unload, and the window counts as not
// loaded.
#include <functional>

class QCloseEvent;

namespace orv {

class LoadCycle {
public:
    virtual ~LoadCycle() = default;
    bool IsLoaded() const { return m_loaded; }

protected:
    // The window's own steps; each does nothing unless the window needs it.
    virtual void OnLoad() {}
    virtual bool OnQueryUnload() { return true; }  // false keeps the window open
    virtual void OnUnload() {}
    virtual void OnResize() {}

    // Unless the window is loaded already: prepare, OnLoad, then loaded.
    void RunLoad(const std::function<void()>& prepare, const std::function<void()>& loaded);
    // A close event: unless an unload is under way, OnQueryUnload and then mayClose may refuse it
    // (the event is ignored); else OnUnload runs, then unloaded. The event is then accepted.
    void RunClose(QCloseEvent* event, const std::function<bool()>& mayClose, const std::function<void()>& unloaded);

private:
    bool m_loaded = false;
    bool m_unloading = false;
};

}  // namespace orv
