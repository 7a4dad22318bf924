// The selection waveband table over a running main window: opening and closing from the Tables
// menu, its rows and numbers, the heading-click sort, the rebuild on its notice only, the popup and
// the printout.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include "views/registry/ViewNotification.h"
#include "catalogue/SelectionCache.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Printer.h"
#include "platform/ui/SpreadGrid.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"
#include "tables/TablesMenuWindows.h"
#include "tables/TableIndexDataSel.h"
#include "tables/TablesState.h"
#include "tests/platform/ui/PdfProbe.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/tables/SelectionTableFixture.h"
#include "tests/support/ShellPortDouble.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

constexpr int kUvCode = 6;  // colour code "33/29 " with a trailing blank
constexpr int kBlank = 7;   // a name of blanks: no row

CatalogueContent WaveCatalogue() {
    CatalogueContent content = SmallCatalogue();  // K7, F2, N-BK7, H-K9L (CHENGDU), S-BSL7
    content.glasses.push_back(fixtures::CompleteGlass(kUvCode, "UV CODE", "SCHOTT").Set("CC", std::string("33/29 ")));
    content.glasses.push_back(fixtures::CompleteGlass(kBlank, "   ", "SCHOTT"));
    content.glasses.push_back(fixtures::CompleteGlass(8, "LAST", "OHARA"));
    return content;
}

class IndexDataSelTest : public SelectionTableTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartWith(WaveCatalogue());
    }
    TableIndexDataSel* Open() {
        return OpenTable<TableIndexDataSel>(tableitem::IndexDataSelection, "TableIndexDataSel");
    }
    static QStringList Column(const TableIndexDataSel& t, int col) {
        QStringList out;
        for (int r = 1; r <= TestAccess::Parts(t).ssRefind->MaxRows(); ++r)
            out << TestAccess::Parts(t).ssRefind->ShownText(col, r);
        return out;
    }
    // A press of the left button on a cell of the grid, found by its place on screen.
    static void Press(TableIndexDataSel& t, int col, int row) {
        if (col >= 1) TestAccess::Parts(t).ssRefind->ShowCell(col, std::max(row, 1));
        QApplication::processEvents();
        for (double y = 15; y < TestAccess::Parts(t).ssRefind->height() * 15.0; y += 15)
            for (double x = 15; x < TestAccess::Parts(t).ssRefind->width() * 15.0; x += 15)
                if (TestAccess::Parts(t).ssRefind->CellFromPoint(x, y) == std::make_pair(col, row)) {
                    t.GridMouseDown(mouse::Left, x, y);
                    return;
                }
        ADD_FAILURE() << "no cell " << col << ", " << row << " in view";
    }
    static QStringList Names(const TableIndexDataSel& t) { return Column(t, 2); }
};

// Names as long as the synthetic catalogues' ("SYN-0..." were all cut alike at the grid's default
// width), a long maker and a status word.
class IndexDataSelWideTest : public IndexDataSelTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        CatalogueContent content = WaveCatalogue();
        content.glasses.push_back(fixtures::CompleteGlass(20, "SYN-0000012345-A", "CHENGDU"));
        content.glasses.push_back(fixtures::CompleteGlass(21, "SYN-0000012345-B", "QUILLMARSH"));
        StartWith(content);
    }
};

TEST_F(IndexDataSelTest, OpensWithARowPerListedGlassAndClosesAgain) {
    TableIndexDataSel* t = Open();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Caption(), "Data for current waveband [selected glasses]");
    EXPECT_TRUE(window->Menu(MainMenu::Tables).Checked(tableitem::IndexDataSelection));
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpTable(tableitem::IndexDataSelection)->Value());
    EXPECT_EQ(TestAccess::Parts(*t).ssRefind->MaxCols(), 23);
    EXPECT_EQ(Names(*t), (QStringList{"K7", "F2", "N-BK7", "H-K9L", "S-BSL7", "UV CODE", "LAST"}));
    // The "#" cell is the cache position: the blank name leaves a gap.
    EXPECT_EQ(Column(*t, 1), (QStringList{"1", "2", "3", "4", "5", "6", "8"}));
    EXPECT_EQ(TestAccess::Parts(*t).ssRefind->ShownText(3, 4), "CHENGDU");
    EXPECT_EQ(TestAccess::Parts(*t).ssRefind->ShownText(4, 3), "Recommended");
    EXPECT_EQ(TestAccess::Parts(*t).ssRefind->ShownText(15, 0), " Vd");
    EXPECT_EQ(TestAccess::Parts(*t).ssRefind->ColsFrozen(), 3);
    EXPECT_DOUBLE_EQ(TestAccess::Parts(*t).ssRefind->RowHeight(0), 3 * TestAccess::Parts(*t).ssRefind->RowHeight(1));
    EXPECT_TRUE(TestAccess::Parts(*t).ssRefind->Locked(5, 0));
    // K7 against its own normal line: no deviation.
    for (int col = 20; col <= 23; ++col)
        EXPECT_EQ(TestAccess::Parts(*t).ssRefind->ShownText(col, 1).remove('-'), "0.00000") << col;

    TableMenuCommand(tableitem::IndexDataSelection);
    QApplication::processEvents();
    EXPECT_FALSE(window->Menu(MainMenu::Tables).Checked(tableitem::IndexDataSelection));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpTable(tableitem::IndexDataSelection)->Value());
    EXPECT_NE(ReadFile(home / "Orvel.INI").find("TableIndexDataSel="), std::string::npos);
    ASSERT_NE(Open(), nullptr);
}

TEST_F(IndexDataSelTest, HeadingClicksSortAlternatelyAndTheHeadingColumnByNumber) {
    TableIndexDataSel* t = Open();
    ASSERT_NE(t, nullptr);
    t->SubWindow()->resize(900, 600);
    QApplication::processEvents();
    auto pgF = [t] {
        std::vector<double> v;
        for (const QString& s : Column(*t, 19)) v.push_back(QString(s).remove('[').remove(']').toDouble());
        return v;
    };
    const struct {
        int col;
        bool ascending;
    } clicks[] = {{19, false}, {19, true}, {19, false}};
    for (const auto& click : clicks) {
        Press(*t, click.col, 0);
        EXPECT_EQ(TestAccess::Parts(*t).LastSortColumn, click.col);
        EXPECT_EQ(TestAccess::Parts(*t).LastSortAscending, click.ascending);
        const std::vector<double> v = pgF();
        EXPECT_TRUE(click.ascending ? std::is_sorted(v.begin(), v.end()) : std::is_sorted(v.rbegin(), v.rend()));
    }
    Press(*t, 2, 0);
    EXPECT_FALSE(TestAccess::Parts(*t).LastSortAscending);
    EXPECT_EQ(Names(*t), (QStringList{"UV CODE", "S-BSL7", "N-BK7", "LAST", "K7", "H-K9L", "F2"}));
    // A data cell does nothing; the heading column sorts by "#" descending and keeps the state.
    Press(*t, 2, 3);
    EXPECT_EQ(Names(*t)[0], "UV CODE");
    Press(*t, 0, 2);
    EXPECT_EQ(Column(*t, 1), (QStringList{"8", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(TestAccess::Parts(*t).LastSortColumn, 2);
    EXPECT_FALSE(TestAccess::Parts(*t).LastSortAscending);
    Press(*t, 2, 0);
    EXPECT_TRUE(TestAccess::Parts(*t).LastSortAscending);
}

TEST_F(IndexDataSelTest, RebuiltOnItsNoticeOnlyWithTheSortStateKept) {
    TableIndexDataSel* t = Open();
    ASSERT_NE(t, nullptr);
    t->SortWaveDataGrid(2, false);
    // A move of the current glass changes nothing.
    GoToGlassId("5");
    EXPECT_EQ(Names(*t)[0], "UV CODE");
    PlainSelector selector;
    ASSERT_TRUE(RunSearch("SELECT * FROM GlassData WHERE GlassID >= 3 ORDER BY GlassName DESC;", selector));
    EXPECT_EQ(Names(*t), (QStringList{"UV CODE", "S-BSL7", "N-BK7", "LAST", "H-K9L"}));
    EXPECT_EQ(Column(*t, 1), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(TestAccess::Parts(*t).LastSortColumn, 0);  // set by heading clicks only

    // New analysis wavelengths: new headings and values. A VShort line at 285 nm lies below the
    // colour code's 290 nm (the stored "33/29 " read as the trimmed code).
    AnalysisWavelengths& a = TheCatalogueState().analysis;
    MakeSpectralLine(285.0f, a.VShort);
    Notify(ViewEvent::WavelengthsChanged);
    EXPECT_EQ(TestAccess::Parts(*t).ssRefind->ShownText(9, 0), " n285");
    EXPECT_EQ(TestAccess::Parts(*t).ssRefind->ShownText(9, 1), " ");
    EXPECT_TRUE(TestAccess::Parts(*t).ssRefind->ShownText(13, 1).startsWith('['));
}

TEST_F(IndexDataSelTest, PopupOverTheGridAndPrintout) {
    TableIndexDataSel* t = Open();
    ASSERT_NE(t, nullptr);
    QWidget* popupWindow = nullptr;
    SpreadGrid* popupGrid = nullptr;
    ShellPortDouble port;
    port.tablePopup = [&](QWidget* w, SpreadGrid* g) {
        popupWindow = w;
        popupGrid = g;
    };
    t->GridMouseDown(mouse::Right, 100, 100);
    EXPECT_EQ(popupWindow, t);
    EXPECT_EQ(popupGrid, TestAccess::Parts(*t).ssRefind);

    QTemporaryDir dir;
    ResetThePrinter();
    const QString file = dir.filePath("wave.pdf");
    ThePrinter().SetOutputFile(file);
    t->PrintClick();
    ASSERT_GE(PdfPageCount(file), 1);
    const QString text = PdfText(file, 1);
    EXPECT_TRUE(text.contains("Index data for Glass Selection"));
    EXPECT_TRUE(text.contains("Page 1"));
    EXPECT_TRUE(text.contains("Orvane"));
    EXPECT_TRUE(text.contains("S-BSL7"));
}

// On a fresh program folder (no saved places) each table window of the Tables menu opens at its
// designed place moved, and if need be shrunk, to lie wholly inside a small workspace: the close
// box and the rest of the window stay in view.
TEST_F(IndexDataSelTest, FirstPlacementLiesInsideTheWorkspace) {
    window->resize(560, 420);
    QApplication::processEvents();
    const struct {
        int menuIndex;
        const char* formName;
    } tables[] = {{tableitem::Selection, "TableAllData"},
                  {tableitem::IndexDataSelection, "TableIndexDataSel"},
                  {tableitem::Calculator, "TableCalculator"},
                  {tableitem::MeltPredictor, "TableMelt"}};
    for (const auto& table : tables) {
        SCOPED_TRACE(table.formName);
        TableMenuCommand(table.menuIndex);
        auto* form = qobject_cast<Form*>(OpenSingleWindow(table.formName));
        ASSERT_NE(form, nullptr);
        QApplication::processEvents();
        QMdiSubWindow* sub = form->SubWindow();
        ASSERT_NE(sub, nullptr);
        const QRect workspace = sub->mdiArea()->viewport()->rect();
        EXPECT_TRUE(workspace.contains(sub->geometry()))
            << "window " << sub->geometry().x() << "," << sub->geometry().y() << " " << sub->width() << "x"
            << sub->height() << " in " << workspace.width() << "x" << workspace.height();
        TableMenuCommand(table.menuIndex);
        QApplication::processEvents();
    }
}

TEST_F(IndexDataSelWideTest, ColumnsOpenWideEnoughForHeadingsAndValues) {
    TableIndexDataSel* table = Open();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(Names(*table).filter(QStringLiteral("SYN-")).size(), 2);
    ExpectColumnsWhole(*TestAccess::Parts(*table).ssRefind, 1, TestAccess::Parts(*table).ssRefind->MaxRows());
}

}  // namespace
}  // namespace orv::test
