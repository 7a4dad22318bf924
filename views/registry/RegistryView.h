#pragma once
// The view interface of the registry views: the five wavelength graphs (view types 1 to 5) and the
// seven per-glass tables (6 to 12), any number of each open at once. The registry opens, clones,
// closes and notifies them, and the popup menus lock and clone them, through this interface alone.
//
// A window class does not implement it from scratch: RegistryViewCore below keeps the lock, the
// key, the owning collection, the shown glass and the message handling; RegistryViewForm
// (RegistryViewForm.h) adds the window: showing, closing, placement. A new view type derives
// from RegistryViewForm, passes its position key to it, writes FormType and Refill (graphs also
// RescaleToDefault, TaggedGlassesChanged and CursorsHide), and is made known to the registry by its
// row in its subsystem's menu-window table (RegistryMenuWindow, MenuWindows.h).
#include <cstdint>

#include "catalogue/GlassRecord.h"
#include "catalogue/Transmission.h"
#include "views/registry/ViewPort.h"

namespace orv {

class CForms;

class RegistryView : public ViewPort {
public:
    // The constant view type, 1 to 12.
    virtual int FormType() const = 0;
    // True while the window keeps its own glass instead of following the current glass.
    virtual bool IsLocked() const = 0;
    // Sets the lock; with bFindGlass the quick finder may replace the kept glass (Cancel keeps
    // it). The window then redraws at once (message 1 to itself).
    virtual void ChangeLockedState(bool bLocked, bool bFindGlass) = 0;
    // The window's key within its type, given by the registry.
    virtual std::int32_t Key() const = 0;
    virtual void SetKey(std::int32_t lKey) = 0;
    // The registry's collection of the windows of this type, from Display to the unload.
    virtual CForms* FormParent() const = 0;
    virtual void SetFormParent(CForms* cFormParent) = 0;
    // Opens one more window of the same type, fresh: unlocked, on the current glass.
    virtual void Clone() = 0;
    // Stores the key and the collection, then shows the window: its load runs and it draws before
    // the call returns. No message reaches it meanwhile.
    virtual void Display(CForms* cFormParent, std::int32_t lKey) = 0;
    // Closes the window; its unload leaves the registry.
    virtual void ForceUnload() = 0;
    // Hides the cross-hair lines (graphs only; the others do nothing).
    virtual void CursorsHide() {}
    // A view of the glass's transmission keeps the shown glass's transmission curve with it: it
    // follows the current glass's and the lock's finder reads the chosen glass's.
    virtual bool KeepsTransmission() const { return false; }
    // Moves the window by whole pixels, size unchanged (the registry's offset of a second window).
    virtual void MoveByPixels(int dx, int dy) = 0;
};

// The common part of every registry view that needs no window.
class RegistryViewCore : public RegistryView {
public:
    bool IsLocked() const override { return m_locked; }
    void ChangeLockedState(bool bLocked, bool bFindGlass) override;
    std::int32_t Key() const override { return m_key; }
    void SetKey(std::int32_t lKey) override { m_key = lKey; }
    CForms* FormParent() const override { return m_formParent; }
    void SetFormParent(CForms* cFormParent) override { m_formParent = cFormParent; }
    void Clone() override;

    // The glass the window shows: a copy of the current glass, kept while locked.
    const GlassRecord& ShownGlass() const { return m_shownGlass; }
    // Its transmission curve (kept by the transmission views only).
    const TransmissionCurve& ShownTransmission() const { return m_shownTransmission; }

protected:
    // Message 1: recompute and redraw or refill for ShownGlass (already brought up to date).
    virtual void Refill() = 0;
    // Message 2 (graphs): reload the default scale; the redraw follows through Refill.
    virtual void RescaleToDefault() {}
    // Message 40 (graphs): recompute what the window keeps of the tagged glasses; the redraw
    // follows through Refill.
    virtual void TaggedGlassesChanged() {}

    // Copies the current glass into the shown glass unless locked (the load does it too).
    void FollowCurrentGlass();
    // Stores key and collection, closes the port while show() runs, copies the current glass.
    void BeginDisplay(CForms* cFormParent, std::int32_t lKey);
    void EndDisplay();
    // The unload's last two steps: out of the collection, collection cleared.
    void LeaveRegistry();

    bool OnMessage(ViewMessage message) override;

private:
    bool m_locked = false;
    std::int32_t m_key = 0;
    CForms* m_formParent = nullptr;
    GlassRecord m_shownGlass;
    TransmissionCurve m_shownTransmission;
};

}  // namespace orv
