/*
 * Implements ViewHost over the main window: menu ticks are read from the main menus, open state is
 * set through SetViewItemOpen, the frame is MainWindow(), and a catalogue lookup serves locked
 * windows. A single host lives as a function-local static in TheHost, and InstallMainViewHost
 * passes it to SetViewHost. The quick finder's find type is kept in a second static that
 * LockFinderFindType exposes by reference.
 */
#include "shell/mainwindow/MainViewHost.h"

#include <string>

#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/GlassBar.h"
#include "shell/mainwindow/StatusBar.h"
#include "shell/mainwindow/ToolBar.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuItems.h"
#include "shell/mainwindow/Orvane.h"
#include "selection/SelectionService.h"
#include "services/core/ShellState.h"
#include "views/registry/ViewHost.h"

namespace orv {

namespace {

class MainViewHost : public ViewHost {
public:
    bool MainWindowLoading() const override { return TheShellState().mainWindowLoading; }

    bool IsItemTicked(ViewItem item) const override {
        Orvane* w = MainWindow();
        if (!w) return false;
        // Without a main window every item reads as unticked.
        return w->Menu(MainMenuOf(item.menu)).Checked(item.index);
    }

    void SetItemOpen(ViewItem item, bool open) override { SetViewItemOpen(item.menu, item.index, open); }

    MdiFrame* Frame() const override { return MainWindow(); }

    // The quick finder; the chosen glass is read from the catalogue, so that a locked window may
    // keep a glass outside the current selection.
    bool FindGlassForLock(GlassRecord& glass, TransmissionCurve* transmission) override {
        Orvane* w = MainWindow();
        if (!w) return false;
        std::string name;
        std::int32_t id = 0;
        if (!Selection().FindGlass(name, id, LockFinderFindType())) return false;
        // The id is first looked for in a clone of the main window's recordset. When it is absent
        // there, the whole GlassData table is opened as a dynaset. The lookup fails if no
        // catalogue database is open or the id is in neither.
        Recordset found = w->Data().GetRecordset().Clone();
        if (!MoveToGlass(found, id)) {
            if (!TheShellState().catalogueDb) return false;
            found = TheShellState().catalogueDb->OpenRecordset(schema::GlassData, RecordsetType::Dynaset);
            if (!MoveToGlass(found, id)) return false;
        }
        ReadGlassRecord(found, glass, false);
        // The transmission curve is read only when the caller passes somewhere to put it.
        if (transmission) ReadTransmissionCurve(found, *transmission);
        return true;
    }

    void ShowMessage(const std::string& text) override { MsgBox(QString::fromStdString(text)); }
};

MainViewHost& TheHost() {
    static MainViewHost host;
    return host;
}

}  // namespace

void InstallMainViewHost() { SetViewHost(&TheHost()); }

std::int32_t& LockFinderFindType() {
    // Starts at 0 and, being static, keeps whatever is stored through the reference for the rest
    // of the run.
    static std::int32_t findType = 0;
    return findType;
}

}  // namespace orv
