#pragma once
// The main window's toolbar (pnlToolBar): a ribbon button for most items of the Tables and Graphs
// menus and for the history window, pressed while the item's window is open, and the plain
// command buttons between them. The menu windows' buttons are made from their offered rows
// (views/registry/MenuWindows.h), the other command buttons from the table in ToolBar.cpp.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/draw/ColourValue.h"
#include "platform/ui/Controls.h"
#include "services/core/ControlArray.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuItems.h"
#include "views/registry/MenuWindows.h"

class QToolButton;

namespace orv {

// The toolbar's buttons: its own, reached from outside only by tests (TestAccess).
struct ToolBarParts {
    Panel3D* pnlToolBar = nullptr;
    ControlArray<RibbonButton> grpTable;  // pressed while the window of the Tables item is open
    ControlArray<RibbonButton> grpGraph;  // the same for the Graphs items
    ControlArray<RibbonButton> grpView;   // 10: the history window
    // The plain buttons of menu windows, by the names their rows give them ("comOldGlass").
    std::map<std::string, QToolButton*, std::less<>> rowButtons;
    QToolButton* comDoublet = nullptr;
    QToolButton* comWavLen = nullptr;
    QToolButton* comPrint = nullptr;
};

class ToolBar : public Panel3D, protected ToolBarParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = ToolBarParts;

public:
    ToolBar(QWidget* parent, double width, const std::vector<MenuWindow>& rows);

    // The ribbon button of a menu's item, when the toolbar has one.
    bool HasRibbon(ViewMenu menu, int index) const;
    bool RibbonPressed(ViewMenu menu, int index) const;
    // Presses or releases the button; its Click follows as from a click.
    void SetRibbonPressed(ViewMenu menu, int index, bool pressed);
    void SetRibbonEnabled(ViewMenu menu, int index, bool enabled);
    void SetRibbonShown(ViewMenu menu, int index, bool shown);
    // The plain command buttons of the toolbar (Search .. Print).
    void SetButtonEnabled(BarButton button, bool enabled);

    // The right edge (window pixels) the last shown button needs.
    int ReachableRight() const;
    void ApplyStyle(ColourValue accent);

signals:
    // The buttons of menu windows pass their item's index alone (the pressed state a ribbon button
    // also carries is not used).
    void RibbonClicked(ViewMenu menu, int index);
    void ButtonClicked(BarButton button);

private:
    RibbonButton* Ribbon(ViewMenu menu, int index) const;
    ControlArray<RibbonButton>& RibbonArray(ViewMenu menu);
    QToolButton* Button(BarButton button) const;
};

}  // namespace orv
