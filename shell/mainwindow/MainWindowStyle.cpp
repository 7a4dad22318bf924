// The house style (views/style/HouseStyle.h) on the main window's panels, labels and controls.
#include "platform/draw/ColourValue.h"
#include "platform/ui/Controls.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/SideBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "shell/mainwindow/Orvane.h"
#include "views/style/HouseStyle.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

void ApplyStyleToMainWindow() {
    Orvane& w = RequireMainWindow();
    const ColourValue b = StyleBackColour();
    const ColourValue a = StyleAccentColour();
    w.SetBackColor(b);
    w.Status().ApplyStyle(b, a);
    w.Glass().ApplyStyle(b, a);
    w.Tools().ApplyStyle(a);
    w.Side().ApplyStyle(a);
}

}  // namespace orv
