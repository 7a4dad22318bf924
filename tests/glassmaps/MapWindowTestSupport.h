#pragma once
// The glass map windows' tests run over a running main window on a small fixture catalogue: the
// catalogue installed, the program started, the map windows registered, names and large spots
// off, one glass current; maps opened through the Graphs menu as a user would. Views are made with
// View (ViewsFixture.h).
#include <QApplication>
#include <string>

#include "glassmaps/GlassMapWindow.h"
#include "glassmaps/GlassMapsState.h"
#include "platform/ui/Menus.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/views/ViewsFixture.h"
#include "views/plot/PlotFrameworkState.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/TestAccess.h"

namespace orv::test {

class MapWindowTestBase : public MainWindowTest {
protected:
    // Installs `catalogue`, starts the program and makes `currentId` the current glass.
    void StartWithMaps(const CatalogueContent& catalogue, int currentId) {
        InstallCatalogue(catalogue);
        ASSERT_TRUE(Start());
        ResetGlassMaps();
        InstallMainShellPort();
        OfferWindows(GlassMapsMenuWindows());
        TheShellState().largeSpotOption = false;
        TheShellState().glassNamesOption = false;
        GoToGlassId(std::to_string(currentId));
        boxes->Clear();
    }
    void TearDown() override {
        InstallShellPort(nullptr);
        ResetGlassMaps();
        MainWindowTest::TearDown();
    }

    template <class W>
    W* Open(int menuIndex, const std::string& formName) {
        GraphMenuCommand(menuIndex);
        QApplication::processEvents();
        boxes->Clear();  // the one-time tip on the plots' keys
        return dynamic_cast<W*>(OpenSingleWindow(formName));
    }
    // Shows a view and draws it anew, with the plotted numbers built afresh.
    static void Show(GlassMapWindow* w, const ScaleSet& view) {
        TestAccess::Parts<GlassPlotWindow>(*w).CurrentScale = view;
        InvalidateMapData();
        w->RedrawPlot();
    }
};

}  // namespace orv::test
