#pragma once
// A subsystem's windows as the main window's menus open them: one row per window, and the one
// place where the program learns what it needs of the window. A row holds its place (the menu
// item, and the toolbar's button of the same index), the item's caption, shortcut and start state,
// the button's text and tip, the rule that enables it, the function that makes or runs it, its form
// name, the notices it takes and what its screen dump names. Each subsystem declares its rows in
// one table in its own folder (for example tables/TablesMenuWindows.h), with the names of the
// places its rows take; the composition root offers every table (OfferWindows,
// shell/mainwindow/MenuServices.h), the view registry keeps the offered rows
// (views/registry/ViewNotification.h) and the main window builds its items and buttons from them.
// No widgets here: a row names its window's class only through the function that makes it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <string_view>

#include "views/registry/ViewMessages.h"
#include "views/registry/ViewNotices.h"

namespace orv {

class Form;
class RegistryView;

// Makes a new, not yet shown window of one registry view type.
using RegistryViewFactory = std::function<RegistryView*()>;

// When the main window offers a row's item and button. A window whose rule does not hold shows
// what is gone: it takes no notice then, and the main window closes it.
enum class MenuRule {
    Always,
    // While a doublet is set: the button shows and the item is enabled only then.
    WhileDoublet,
};
bool RuleHolds(MenuRule rule);

// How a row's menu item starts: shown, hidden or disabled. Whether it carries a tick does not
// depend on it (TicksItsItem).
enum class MenuItemStart {
    Normal,
    Hidden,
    Disabled,
    ShownByLoad,  // hidden (with its button) until the main window's load shows it
};

// A row's menu item and toolbar button. The toolbar puts the buttons of the Tables, Graphs, Search
// and View menus in the order of their items; a window's button is a ribbon button pressed while
// it is open, a modal window's or a tool's a plain button named buttonName. A row without
// buttonText has no button.
struct MenuEntry {
    std::string caption{};
    std::string shortcut{};  // a key sequence's portable text ("Ctrl+R", "F9"), or empty
    MenuItemStart start = MenuItemStart::Normal;
    std::string buttonText{};
    std::string buttonTip{};
    bool buttonShown = true;  // false: the button waits for start-up or for its rule
    std::string buttonName{};
};

// What a window's screen dump names in its header band below the title: the glass the window
// shows (the current glass, or the glass a locked view keeps), nothing, or lines of its own,
// taken when the dump is made.
struct DumpHeader {
    enum class Kind { ShownGlass, Nothing, Lines };
    Kind kind = Kind::ShownGlass;
    std::function<std::vector<std::string>()> lines;

    static DumpHeader ShownGlass() { return {}; }
    static DumpHeader Nothing() { return {Kind::Nothing, {}}; }
    static DumpHeader Lines(std::function<std::vector<std::string>()> lines) {
        return {Kind::Lines, std::move(lines)};
    }
};

struct MenuWindow {
    ViewItem place;
    MenuEntry entry;
    MenuRule rule = MenuRule::Always;
    // A registry view type (1 to 12): the view registry opens, clones and closes its windows, made
    // by makeView.
    int viewType = 0;
    RegistryViewFactory makeView;
    // Else the window's form name: the key of its tick, its notices and its dump header.
    std::string formName;
    // A window made by make: a single-instance child window, or, when modal, a tool shown modally
    // and let go when it closes.
    std::function<Form*()> make;
    bool modal = false;
    // Else a tool that shows itself (run).
    std::function<void()> run;
    // The messages the window takes on the views' events.
    ViewNotices notices;
    DumpHeader dumpHeader;
};

using MenuWindowTable = std::vector<MenuWindow>;

// Whether the row's item carries a tick while its window is open, and so is tickable from the
// start, hidden or disabled as it may start: a registry view type's or a single-instance window's
// item; a modal window's or a tool's never.
inline bool TicksItsItem(const MenuWindow& row) { return row.viewType != 0 || (row.make && !row.modal); }

// A row of each kind; every argument is required.
// A registry view type: its windows take the notices and their dumps name the glass each shows.
inline MenuWindow RegistryMenuWindow(int viewType, ViewItem place, MenuEntry entry, RegistryViewFactory make,
                                     ViewNotices notices) {
    MenuWindow row;
    row.place = place;
    row.entry = std::move(entry);
    row.viewType = viewType;
    row.makeView = std::move(make);
    row.notices = std::move(notices);
    return row;
}
// A single-instance child window.
inline MenuWindow SingleMenuWindow(ViewItem place, MenuEntry entry, std::string formName, std::function<Form*()> make,
                                   ViewNotices notices, DumpHeader dumpHeader, MenuRule rule = MenuRule::Always) {
    MenuWindow row;
    row.place = place;
    row.entry = std::move(entry);
    row.rule = rule;
    row.formName = std::move(formName);
    row.make = std::move(make);
    row.notices = std::move(notices);
    row.dumpHeader = std::move(dumpHeader);
    return row;
}
// A window shown modally; modal windows take no notices.
inline MenuWindow ModalMenuWindow(ViewItem place, MenuEntry entry, std::string formName, std::function<Form*()> make,
                                  DumpHeader dumpHeader) {
    MenuWindow row;
    row.place = place;
    row.entry = std::move(entry);
    row.formName = std::move(formName);
    row.make = std::move(make);
    row.modal = true;
    row.dumpHeader = std::move(dumpHeader);
    return row;
}
// A tool that shows its window (of that form name) itself.
inline MenuWindow ToolMenuItem(ViewItem place, MenuEntry entry, std::string formName, std::function<void()> run,
                               DumpHeader dumpHeader) {
    MenuWindow row;
    row.place = place;
    row.entry = std::move(entry);
    row.formName = std::move(formName);
    row.run = std::move(run);
    row.dumpHeader = std::move(dumpHeader);
    return row;
}

// The offered rows, kept by the view registry for the run.
// Offers a subsystem's table: each row takes its place. The same window offered again at its place
// (a test's own window in the place of the program's) replaces its row and keeps its order; a row
// at a place another window holds, or a window offered at two places, is a fault of the program's
// wiring: std::logic_error naming both.
void OfferMenuWindows(const MenuWindowTable& table);
// The offered row at a place, of a form name, of a registry view type; nullptr when none.
const MenuWindow* OfferedWindow(ViewItem place);
const MenuWindow* OfferedWindow(std::string_view formName);
const MenuWindow* OfferedRegistryView(int viewType);
// Every offered row, in the order offered (a copy: offering more rows leaves it as it is).
MenuWindowTable OfferedWindows();

}  // namespace orv
