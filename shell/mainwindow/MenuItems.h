#pragma once
// The indexes of the main window's menus and of its own menu items, named. The places of the
// subsystems' menu windows and tools (in the View, Tables, Graphs and Search menus and the plot
// colour item) are named with their rows in the subsystems' tables. The gaps between item indexes
// are the design's (separators, retired items and the subsystems' items).
#include "views/registry/ViewMessages.h"

namespace orv {

// The main window's menu arrays (Orvane::Menu): one for each top-level menu, the File menu's
// Export submenu, the three groups of display options at the foot of the Graphs menu (one array
// each) and the three popups.
enum class MainMenu {
    File, Export, View, Tables, Graphs, Spots, GlassNames, PlotColours, Search, Doublets, Wavelength, Window, Help,
    GraphPopup, TablePopup, HistoryPopup
};
constexpr int kMainMenuCount = static_cast<int>(MainMenu::HistoryPopup) + 1;

// The menu of a menu window's place.
constexpr MainMenu MainMenuOf(ViewMenuKind kind) {
    switch (kind) {
        case ViewMenuKind::Table: return MainMenu::Tables;
        case ViewMenuKind::View: return MainMenu::View;
        case ViewMenuKind::Search: return MainMenu::Search;
        case ViewMenuKind::PlotColours: return MainMenu::PlotColours;
        case ViewMenuKind::Graph: break;
    }
    return MainMenu::Graphs;
}

// The top-level menus (Orvane::TopMenu); the last three are the hidden popups.
namespace topmenu {
constexpr int File = 0, View = 2, Tables = 4, Graphs = 6, Search = 8, Doublets = 10, Wavelength = 11, Window = 12,
              Help = 14, GraphPopup = 16, TablePopup = 17, HistoryPopup = 18;
// The menus whose title click is a command (every one before the popups).
constexpr int FirstPopup = GraphPopup;
}  // namespace topmenu

// The main window's own items of the View and Graphs menus.
namespace viewitem {
constexpr int Toolbar = 0, Sidebar = 1, ToolTips = 4, GlassTips = 6;
}  // namespace viewitem
namespace graphitem {
constexpr int InverseNdVd = 13;
}  // namespace graphitem

namespace fileitem {
constexpr int Export = 0, PrintCurrent = 2, PrintSelected = 4, PrintDoublet = 6, PrinterOptions = 8, ScreenDump = 10,
              PrinterSetup = 11, Exit = 13;
}
namespace exportitem {
constexpr int CurrentGlass = 0, CurrentSelection = 1;
}  // namespace exportitem
// The display options at the foot of the Graphs menu (three arrays of their own).
namespace spotsitem {
constexpr int LargePoints = 1, ThickCurves = 2;
}
namespace glassnamesitem {
constexpr int NamesOnPlots = 1, NameOptions = 2;
}
namespace plotcoloursitem {
constexpr int Separator = 0;
}
namespace doubletitem {
constexpr int DoubletMaker = 0, Options = 2;
}
namespace waveitem {
constexpr int DefineWavelengths = 0;
}
namespace windowitem {
constexpr int Cascade = 0, TileHorizontally = 2, TileVertically = 4, Windows = 8;
}
namespace helpitem {
constexpr int HelpKey = 0, Contents = 2, SearchHelp = 4, HowToUseHelp = 6, About = 16;
}
namespace graphpopupitem {
constexpr int DumpToPrinter = 0, CopyToClipboard = 2, CloneGraph = 6, AlwaysCurrent = 8, AlwaysSelected = 10;
}
namespace tablepopupitem {
constexpr int DumpToPrinter = 0, CopyToClipboard = 2, CopyTableData = 4, CloneTable = 8, AlwaysCurrent = 10,
              AlwaysSelected = 12;
}
namespace historypopupitem {
constexpr int DeleteItem = 0, ClearLog = 1;
}

// The plain command buttons of the toolbar and the status bar that are the main window's own (the
// menu windows' buttons go by their rows).
enum class BarButton { Doublet, WavLen, Print, Find2, ColourCode, SideBarHide };

}  // namespace orv
