#pragma once
// The common interface of the registry views (the wavelength graphs, view types 1 to 5, and the
// per-glass tables, types 6 to 12). The popup menus ask a window for it: a window that does not
// implement it is no registry view and gets the short popup.
namespace orv {

class CommonView {
public:
    virtual ~CommonView() = default;

    // The view type, 1 to 12.
    virtual int FormType() const = 0;
    // True while the window keeps its own glass instead of following the current glass.
    virtual bool IsLocked() const = 0;
    // Opens one more window of the same type through the view registry.
    virtual void Clone() = 0;
    // Sets the lock; with bFindGlass the quick finder picks the glass that the window keeps. The
    // window then redraws as for view message 1.
    virtual void ChangeLockedState(bool bLocked, bool bFindGlass) = 0;
};

}  // namespace orv
