#pragma once
// The selection's tables (the spreadsheet and the selection waveband table) are tested over a
// running main window with the selector and the tables registered, on a small fixture catalogue.
#include <QApplication>
#include <string>

#include "platform/ui/Menus.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"
#include "shell/mainwindow/SelectorWindow.h"
#include "shell/mainwindow/TableWindows.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "tables/TablesState.h"
#include "tests/shell/MainWindowTestSupport.h"

namespace orv::test {

// What a run of the selection needs of a selector; the criteria stay empty.
class PlainSelector : public SelectionRunClient {
public:
    void ReadCriteria() override {}
    void ApplyCriteria(const SearchCriteria&) override {}
    SearchCriteria& CurrentCriteria() override { return current; }
    SearchCriteria& PreviousCriteria() override { return previous; }
    void EnableClearSearch() override {}
    SearchCriteria current, previous;
};

class SelectionTableTest : public MainWindowTest {
protected:
    // Installs `catalogue`, starts the program and shows its main window.
    void StartWith(const CatalogueContent& catalogue) {
        ResetSelection();
        RegisterSelector();
        InstallCatalogue(catalogue);
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        RegisterTableWindows();
        window->show();
        boxes->Clear();
    }
    void TearDown() override {
        InstallShellPort(nullptr);
        ResetMenuServices();
        ResetTables();
        ResetSelection();
        MainWindowTest::TearDown();
    }
    // Opens a single table window through its Tables menu item.
    template <class W>
    W* OpenTable(int menuIndex, const char* formName) {
        TableMenuCommand(menuIndex);
        auto* w = qobject_cast<W*>(OpenSingleWindow(formName));
        if (w) QApplication::processEvents();
        return w;
    }
};

}  // namespace orv::test
