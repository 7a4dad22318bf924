#pragma once
// The shell port's second half: what the view registry, the notices and the view windows need of
// the main window, which lives in a higher layer, kept free of widgets so that the registry can
// stand below the services' windows (the first half, ShellPort in services/core/ShellPort.h,
// serves every subsystem). The main window implements it (shell/mainwindow/MainViewHost) and the
// composition root installs it for the run, beside the shell port; without a main window it
// answers as no host does. Without a host nothing is ticked, the main window is not loading,
// the finder answers Cancel and messages go to the shell port's box.
#include <string>

#include "views/registry/ViewMessages.h"

namespace orv {

class MdiFrame;
class TransmissionCurve;
struct GlassRecord;

class ViewHost {
public:
    virtual ~ViewHost();

    // MainWindowLoading: true while the main window's load builds the shared tables.
    virtual bool MainWindowLoading() const;
    // The tick of a menu window's item: whether its window (a window of its type, for a registry
    // view type) is open.
    virtual bool IsItemTicked(ViewItem item) const;
    // Ticks and presses (open) or clears and releases (closed) the item and its toolbar button;
    // pressing the button from code never runs its command.
    virtual void SetItemOpen(ViewItem item, bool open);
    // The frame whose inner area holds the view windows; nullptr: top-level windows.
    virtual MdiFrame* Frame() const;
    // The quick finder for a lock on a chosen glass: on OK the chosen glass (and, when asked
    // for, its transmission curve) overwrite the arguments and the result is true; Cancel
    // leaves them as they were.
    virtual bool FindGlassForLock(GlassRecord& glass, TransmissionCurve* transmission);
    // A message box with OK.
    virtual void ShowMessage(const std::string& text);
};

ViewHost& Host();                  // the installed host, or the one without a main window
void SetViewHost(ViewHost* host);  // nullptr: back to none; not owned, and not state (ResetViews keeps it)

}  // namespace orv
