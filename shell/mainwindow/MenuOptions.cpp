// The display options of the Graphs menu (large glass points, thick curves, glass names and their
// font) with the toggle buttons of the status bar. Each option is kept in the shell's state,
// ticked in the menu, saved in the per-user settings and announced to the open plots.
#include "platform/ui/Menus.h"
#include "services/common/CCommonDialog.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/Orvane.h"
#include "shell/mainwindow/MenuItems.h"
#include "services/core/ShellState.h"
#include "services/core/UserOptions.h"
#include "views/style/HouseStyle.h"
#include "views/registry/ViewNotification.h"

namespace orv {

void Orvane::mnuSpots_Click(int Index) {
    ShellState& s = TheShellState();
    if (Index == 1) {
        s.largeSpotOption = !s.largeSpotOption;
        Menu(MainMenu::Spots).SetChecked(spotsitem::LargePoints, s.largeSpotOption);
        Notify(ViewEvent::PointStyleChanged);
        SaveLargeSpotOption(s.largeSpotOption);
    } else if (Index == 2) {
        s.thickLinesOption = !s.thickLinesOption;
        Menu(MainMenu::Spots).SetChecked(spotsitem::ThickCurves, s.thickLinesOption);
        Notify(ViewEvent::LineStyleChanged);
        SaveThickLinesOption(s.thickLinesOption);
    }
}

void Orvane::mnuGlassNames_Click(int Index) {
    ShellState& s = TheShellState();
    if (Index == 1) {
        s.glassNamesOption = !s.glassNamesOption;
        Menu(MainMenu::GlassNames).SetChecked(glassnamesitem::NamesOnPlots, s.glassNamesOption);
        Notify(ViewEvent::PointStyleChanged);
        Notify(ViewEvent::LineStyleChanged);
        SaveGlassNamesOption(s.glassNamesOption);
    } else if (Index == 2) {
        // The dialog works on a copy; Cancel leaves font, settings and plots as they were.
        FontSpec font = GlassNameFont();
        if (!CommonDialogWrapper().GetFont(font)) return;
        GlassNameFont() = font;
        SaveGlassNameFont(SaveUserSetting);
        Notify(ViewEvent::PointStyleChanged);
    }
}

void Orvane::comToggle_Click(int Index) {
    switch (Index) {
        case 0: mnuSpots_Click(1); break;
        case 1: mnuGlassNames_Click(1); break;
        case 2: mnuSpots_Click(2); break;
        default: break;
    }
}

}  // namespace orv
