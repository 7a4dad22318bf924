#include "shell/mainwindow/MenuCode.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QPointer>
#include <exception>
#include <functional>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/draw/MousePointer.h"
#include "shell/mainwindow/SideBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "services/info/AboutBox.h"
#include "services/ui/DialogPlacement.h"
#include "services/ui/ErrorCodes.h"
#include "services/info/Help.h"
#include "services/core/IniFile.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/Orvane.h"
#include "services/core/ShellState.h"
#include "services/core/UserOptions.h"
#include "shell/mainwindow/WavelengthCommand.h"
#include "shell/mainwindow/MenuItems.h"
#include "services/wavelengths/WavelengthDialog.h"
#include "doublet/DoubletService.h"
#include "views/registry/ViewNotification.h"
#include "views/registry/ViewPort.h"
#include "views/registry/ViewRegistry.h"

namespace orv {

namespace {

MenuArray* MenuOf(Orvane& w, ViewMenu menu) { return &w.Menu(MainMenuOf(menu)); }

// The busy counter of a menu's command (the Search menu and the plot colour item keep none of
// their own; their rows have no ribbon buttons).
short& BusyOf(ViewMenu menu) {
    MenuCodeState& s = TheMenuCodeState();
    switch (menu) {
        case ViewMenu::Table: return s.TableMenuBusy;
        case ViewMenu::Graph: return s.GraphMenuBusy;
        case ViewMenu::View:
        case ViewMenu::Search:
        case ViewMenu::PlotColours: break;
    }
    return s.ViewMenuBusy;
}

// Presses or releases a ribbon button from code. The Click it raises reaches the menu's routine
// with the counter already at 1, so the routine skips it.
void SetButtonFromCode(ToolBar& bar, ViewMenu menu, int index, bool pressed) {
    if (!bar.HasRibbon(menu, index) || bar.RibbonPressed(menu, index) == pressed) return;
    short& busy = BusyOf(menu);
    const short saved = busy;
    busy = 1;
    bar.SetRibbonPressed(menu, index, pressed);
    busy = saved;
}

// After a command, the item's button follows its tick: a window whose load failed leaves no
// button pressed by the user's click behind.
void SyncButtonWithTick(ViewMenu menu, int index) {
    Orvane* w = MainWindow();
    if (!w) return;
    SetButtonFromCode(w->Tools(), menu, index, MenuOf(*w, menu)->Checked(index));
}

// The frame of the Graphs and Tables commands: the pending-error convention under the label, the
// busy counter (a call made while the command runs does nothing), the hourglass.
void RunCountedCommand(const char* label, ViewMenu menu, int index, const std::function<void()>& body) {
    bool outermost = false;
    Guarded(label, [&] {
        short& busy = BusyOf(menu);
        if (++busy >= 2) {
            busy = 0;
            return;
        }
        outermost = true;
        struct ResetBusy {
            short& counter;
            ~ResetBusy() { counter = 0; }
        } reset{busy};
        SetMousePointer(pointer::Hourglass);
        body();
        SetMousePointer(pointer::Default);
    });
    if (outermost) SyncButtonWithTick(menu, index);
}

// The number of a failure that carries none of its own.

// A command without the pending-error test of its own (the View menu): an unexpected failure is
// still shown in the error box.
void RunReported(const char* label, const std::function<void()>& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        RecordError(label, e.Number(), e.Description());
        GeneralErrorHandler();
    } catch (const std::exception& e) {
        RecordError(label, err::InternalError, e.what());
        GeneralErrorHandler();
    }
}

}  // namespace

bool RunMenuWindow(ViewMenu menu, int index) {
    const MenuWindow* row = OfferedWindow(ViewItem{menu, index});
    if (!row) return false;
    if (row->viewType != 0) {
        FormsRegistry().ManageForms(row->viewType);
        return true;
    }
    Orvane& w = RequireMainWindow();
    if (row->run) {
        w.HideGlassTip();
        row->run();
    } else if (row->modal) {
        QPointer<Form> dialog = row->make();
        int positionCode = 0;
        int modal = 1;
        ShowDialogAt(dialog, &w, positionCode, modal);
        if (dialog) dialog->deleteLater();
    } else if (!row->formName.empty()) {
        ToggleSingleWindow(row->formName, *MenuOf(w, menu), index);
    }
    return true;
}

MenuCodeState& TheMenuCodeState() {
    static MenuCodeState state;
    return state;
}

void ResetMenuCode() { TheMenuCodeState() = MenuCodeState{}; }

void SetViewItemOpen(ViewMenu menu, int index, bool open) {
    Orvane* w = MainWindow();
    if (!w) return;
    MenuOf(*w, menu)->SetChecked(index, open);
    SetButtonFromCode(w->Tools(), menu, index, open);
}

Form* OpenSingleWindow(const std::string& formName) {
    auto& open = TheMenuCodeState().singleWindows;
    auto it = open.find(formName);
    return it == open.end() ? nullptr : qobject_cast<Form*>(it->second.data());
}

void ToggleSingleWindow(const std::string& formName, MenuArray& mnuItem, int index) {
    const MenuWindow* row = OfferedWindow(formName);
    if (mnuItem.Checked(index)) {
        if (Form* open = OpenSingleWindow(formName))
            open->Unload();
        else if (row)
            SetViewItemOpen(row->place.menu, row->place.index, false);  // a tick without its window
        return;
    }
    if (!row || !row->make) return;
    Orvane& w = RequireMainWindow();
    Form* frm = row->make();
    if (!frm) return;
    frm->setObjectName(QString::fromStdString(formName));
    frm->SetMdiFrame(&w);
    TheMenuCodeState().singleWindows[formName] = frm;
    const ViewMenu menu = row->place.menu;
    const int itemIndex = row->place.index;
    // The window's load ticks its item and presses its button, and its message port starts to
    // receive the window's notices; its unload undoes all three.
    QObject::connect(frm, &Form::Loaded, frm, [frm, formName, menu, itemIndex] {
        SetViewItemOpen(menu, itemIndex, true);
        AttachView(formName, dynamic_cast<ViewPort*>(frm));
    });
    auto closed = [formName, menu, itemIndex] {
        auto& open = TheMenuCodeState().singleWindows;
        open.erase(formName);
        AttachView(formName, nullptr);
        SetViewItemOpen(menu, itemIndex, false);
    };
    QObject::connect(frm, &Form::Unloaded, frm, closed);
    // A window destroyed without its unload leaves nothing ticked either.
    QObject::connect(frm, &QObject::destroyed, [formName, closed](QObject* gone) {
        auto& open = TheMenuCodeState().singleWindows;
        auto it = open.find(formName);
        if (it != open.end() && it->second.data() == gone) closed();
    });
    try {
        frm->ShowModeless();
    } catch (...) {
        // A window whose load failed is dropped; nothing stays ticked or pressed.
        if (OpenSingleWindow(formName) == frm) closed();
        if (QWidget* outer = frm->SubWindow())
            outer->deleteLater();  // with the window inside it
        else
            frm->deleteLater();
        throw;
    }
}

void GraphMenuCommand(int Index) {
    RunCountedCommand("mnuGraph", ViewMenu::Graph, Index, [Index] { RunMenuWindow(ViewMenu::Graph, Index); });
}

void TableMenuCommand(int Index) {
    RunCountedCommand("mnuTable", ViewMenu::Table, Index, [Index] { RunMenuWindow(ViewMenu::Table, Index); });
}

void ViewMenuCommand(int Index) {
    short& busy = TheMenuCodeState().ViewMenuBusy;
    const bool outermost = ++busy < 2;
    if (outermost) {
        RunReported("mnuView", [Index] {
            Orvane* w = MainWindow();
            if (!w) return;
            switch (Index) {
                case viewitem::Toolbar: {
                    const bool on = !w->Menu(MainMenu::View).Checked(viewitem::Toolbar);
                    w->Menu(MainMenu::View).SetChecked(viewitem::Toolbar, on);
                    SaveToolbarShown(on);
                    SetAlignedVisible(&w->Tools(), w->Tools().isHidden());
                    // The link panel goes to the foot of the inner area, which the toolbar's
                    // room has just changed.
                    w->Side().PlaceLinkAtFoot(PixelsToTwipsY(w->Area()->height()));
                    break;
                }
                case viewitem::Sidebar: {
                    const bool on = !w->Menu(MainMenu::View).Checked(viewitem::Sidebar);
                    w->Menu(MainMenu::View).SetChecked(viewitem::Sidebar, on);
                    SaveSidebarShown(on);
                    SetAlignedVisible(&w->Side(), w->Side().isHidden());
                    break;
                }
                case viewitem::GlassTips: {
                    const bool on = !w->Menu(MainMenu::View).Checked(viewitem::GlassTips);
                    w->Menu(MainMenu::View).SetChecked(viewitem::GlassTips, on);
                    SetGlassTipsOption(on ? -1 : 0);
                    if (!on) w->HideGlassTip();
                    SaveGlassTipsSetting(on);
                    break;
                }
                default:
                    // The menu windows of the View menu (the history window).
                    if (!OfferedWindow(ViewItem{ViewMenu::View, Index})) return;
                    SetMousePointer(pointer::Hourglass);
                    RunMenuWindow(ViewMenu::View, Index);
                    break;
            }
            SetMousePointer(pointer::Default);
        });
    }
    busy = 0;
    if (outermost && OfferedWindow(ViewItem{ViewMenu::View, Index})) SyncButtonWithTick(ViewMenu::View, Index);
}

void SearchMenuCommand(int Index) {
    Guarded("mnuSearch", [Index] {
        RequireMainWindow();
        RunMenuWindow(ViewMenu::Search, Index);
    });
    SetMousePointer(pointer::Default);
}

void PlotColourCommand(int Index) { RunMenuWindow(ViewMenu::PlotColours, Index); }

void RunMenuCommandOf(std::string_view formName) {
    const MenuWindow* row = OfferedWindow(formName);
    if (!row) return;
    const int index = row->place.index;
    switch (row->place.menu) {
        case ViewMenu::Table: TableMenuCommand(index); break;
        case ViewMenu::Graph: GraphMenuCommand(index); break;
        case ViewMenu::View: ViewMenuCommand(index); break;
        case ViewMenu::Search: SearchMenuCommand(index); break;
        case ViewMenu::PlotColours: PlotColourCommand(index); break;
    }
}

void DoubletMenuCommand(int Index) {
    Guarded("mnuAchromat", [Index] {
        if (Index != 0) return;
        Orvane& w = RequireMainWindow();
        SetMousePointer(pointer::Hourglass);
        Doublet().ShowDoubletDesigner(&w);
        SetMousePointer(pointer::Default);
        if (!DoubletIsSet()) {
            SetDoubletWindowsOffered(w, false);
            UnloadDoubletWindows();
        } else {
            SetDoubletWindowsOffered(w, true);
        }
        w.UpdateDoubletPanel();
    });
    SetMousePointer(pointer::Default);
}

void WavelengthMenuCommand(int) {
    Orvane* w = MainWindow();
    if (!w) return;
    SetMousePointer(pointer::Hourglass);
    RunWavelengthCommand(w, NotifyViewsOfNewWavelengths);
    SetMousePointer(pointer::Default);
}

void HelpMenuCommand(int Index) {
    SetMousePointer(pointer::Hourglass);
    try {
        switch (Index) {
            case helpitem::Contents:
            case helpitem::SearchHelp:
            case helpitem::HowToUseHelp: ShowHelp(Index, 0); break;
            case helpitem::About: About::Display(); break;
            default: break;
        }
    } catch (...) {
        // A help or About box that cannot be shown simply has no effect.
    }
    SetMousePointer(pointer::Default);
}

void WindowMenuCommand(int Index) {
    Guarded("mnuWnd", [Index] {
        Orvane& w = RequireMainWindow();
        SetMousePointer(pointer::Hourglass);
        switch (Index) {
            case windowitem::Cascade: w.Arrange(0); break;
            case windowitem::TileHorizontally: w.Arrange(1); break;
            case windowitem::TileVertically: w.Arrange(2); break;
            default: break;
        }
        SetMousePointer(pointer::Default);
    });
}

void TopMenuClick(int) {
    SetMousePointer(pointer::Hourglass);
    SetMousePointer(pointer::Default);
}

void SetDoubletWindowsOffered(Orvane& w, bool offered) {
    for (const MenuWindow& row : OfferedWindows()) {
        if (row.rule != MenuRule::WhileDoublet) continue;
        MenuOf(w, row.place.menu)->SetEnabled(row.place.index, offered);
        w.Tools().SetRibbonShown(row.place.menu, row.place.index, offered);
    }
}

void UnloadDoubletWindows() {
    Orvane* w = MainWindow();
    if (!w) return;
    for (const MenuWindow& row : OfferedWindows()) {
        if (row.rule != MenuRule::WhileDoublet || !MenuOf(*w, row.place.menu)->Checked(row.place.index)) continue;
        // The window unloads as its close box would; its unload clears the tick and the button.
        if (Form* open = OpenSingleWindow(row.formName)) open->Unload();
        SetViewItemOpen(row.place.menu, row.place.index, false);
    }
}

}  // namespace orv
