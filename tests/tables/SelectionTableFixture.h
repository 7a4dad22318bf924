#pragma once
// The selection's tables (the spreadsheet and the selection waveband table) are tested over a
// running main window with the selector and the tables registered, on a small fixture catalogue.
#include <QApplication>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QStyle>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Menus.h"
#include "platform/ui/SpreadGrid.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"
#include "tables/TablesMenuWindows.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "tables/TablesState.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "shell/mainwindow/MenuServices.h"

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

// Every column of a grid from firstCol on shows its heading and the texts of rows 1 to lastRow
// whole: a cell needs the delegate's margin either side and the grid line's pixel, a heading the
// style's heading margin either side.
inline void ExpectColumnsWhole(SpreadGrid& grid, int firstCol, int lastRow) {
    QApplication::processEvents();
    const QFontMetricsF cells(grid.font());
    const QFontMetricsF headings(grid.horizontalHeader()->font());
    const int cellRoom = 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 1;
    const int headRoom = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
    for (int c = firstCol; c <= grid.MaxCols(); ++c) {
        if (grid.ColHidden(c)) continue;
        SCOPED_TRACE(grid.ShownText(c, 0).toStdString());
        const int width = grid.columnWidth(c - 1);
        EXPECT_LE(headings.horizontalAdvance(grid.ShownText(c, 0)) + headRoom, width) << "heading cut";
        for (int r = 1; r <= std::min(lastRow, grid.MaxRows()); ++r)
            EXPECT_LE(cells.horizontalAdvance(grid.ShownText(c, r)) + cellRoom, width) << "row " << r << " cut";
    }
}

class SelectionTableTest : public MainWindowTest {
protected:
    // Installs `catalogue`, starts the program and shows its main window.
    void StartWith(const CatalogueContent& catalogue) {
        ResetSelection();
        InstallCatalogue(catalogue);
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        OfferWindows(TablesMenuWindows());
        window->show();
        boxes->Clear();
    }
    void TearDown() override {
        InstallShellPort(nullptr);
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
