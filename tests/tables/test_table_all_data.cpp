// The selection spreadsheet over a running main window: opening from the Tables menu, the column
// groups and the fill rule on stored values, the two-way link with the current glass, a new
// selection while it is open, the one-time chemical note, and the printout.
#include <QMdiSubWindow>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "catalogue/SelectionCache.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/Menus.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Printer.h"
#include "platform/ui/SpreadGrid.h"
#include "selection/SelectionRun.h"
#include "selection/SelectionState.h"
#include "shell/mainwindow/GlassCombo.h"
#include "tables/TablesMenuWindows.h"
#include "services/core/IniFile.h"
#include "tables/TableAllData.h"
#include "tables/TablesState.h"
#include "tests/platform/ui/PdfProbe.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/tables/SelectionTableFixture.h"
#include "tests/support/ShellPortDouble.h"
#include "shell/mainwindow/MenuServices.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

constexpr int kNBK7 = 3;   // Status "R", ECO, not mouldable, CR "1", PR "2.3"
constexpr int kClear = 4;  // T250 0.01 per mm, T300 0, T350 missing; "A", not ECO, mouldable
constexpr int kOdd = 5;    // Status "r", CR and the ECO flag missing, an empty colour code
constexpr int kOld = 6;    // Status "O"
constexpr int kGlasses = 60;

// K7, F2, the glasses above and a run of plain glasses whose statuses tie ("R" and "A").
CatalogueContent SheetCatalogue() {
    using fixtures::CompleteGlass;
    CatalogueContent content;
    auto& g = content.glasses;
    g.push_back(fixtures::SchottK7(1));
    g.push_back(fixtures::SchottF2(2));
    g.push_back(CompleteGlass(kNBK7, "N-BK7", "SCHOTT"));
    g.push_back(CompleteGlass(kClear, "CLEAR", "QUILLMARSH")
                    .Set("T250", 0.01)
                    .Set("T300", 0.0)
                    .SetNull("T350")
                    .Set("Status", std::string("A"))
                    .Set("StatusECO", 0LL)
                    .Set("StatusMold", -1LL));
    g.push_back(CompleteGlass(kOdd, "ODD", "QUILLMARSH")
                    .Set("Status", std::string("r"))
                    .SetNull("CR")
                    .SetNull("StatusECO")
                    .Set("CC", std::string("")));
    g.push_back(CompleteGlass(kOld, "OLD", "SCHOTT").Set("Status", std::string("O")));
    for (int id = 7; id <= kGlasses; ++id) {
        const std::string name = "G" + std::to_string(id);
        g.push_back(CompleteGlass(id, name, "OHARA").Set("Status", std::string(id % 2 ? "R" : "A")));
    }
    return content;
}

class TableAllDataTest : public SelectionTableTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        StartWith(SheetCatalogue());
    }
    TableAllData* Open() { return OpenTable<TableAllData>(tableitem::Selection, "TableAllData"); }

    static int RowOf(int glassId) { return GlassIdIndex(glassId); }
    static QString Cell(const TableAllData& s, int col, int row) {
        return TestAccess::Parts(s).ss->ShownText(col, row);
    }
    static QStringList Headings(const TableAllData& s, int first, int last) {
        QStringList out;
        for (int c = first; c <= last; ++c) out << TestAccess::Parts(s).ss->ShownText(c, 0);
        return out;
    }
    static int SelectedRow(const TableAllData& s) {
        const auto block = TestAccess::Parts(s).ss->SelectedBlock();
        return block && block->row == block->row2 ? block->row : -1;
    }
    // A left click on a cell, as the user gives it.
    static void ClickCell(TableAllData& s, int col, int row) {
        TestAccess::Parts(s).ss->ShowCell(col, row);
        QApplication::processEvents();
        const QRect r = TestAccess::Parts(s).ss->visualRect(TestAccess::Parts(s).ss->model()->index(row - 1, col - 1));
        QTest::mouseClick(TestAccess::Parts(s).ss->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void Tick(TableAllData& s, int group, bool on) { TestAccess::Parts(s).chkOpt[group]->SetValue(on); }
};

TEST_F(TableAllDataTest, OpensWithFourColumnsAndTheCurrentGlassRow) {
    GoToGlassId(std::to_string(kClear));
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->Caption(), "Glass Data SpreadSheet");
    EXPECT_TRUE(window->Menu(MainMenu::Tables).Checked(tableitem::Selection));
    EXPECT_TRUE(TestAccess::Parts(window->Tools()).grpTable(tableitem::Selection)->Value());
    EXPECT_TRUE(TestAccess::Parts(*sheet).ss->isVisible());
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->MaxCols(), 5);
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->MaxRows(), kGlasses);
    EXPECT_TRUE(TestAccess::Parts(*sheet).ss->ColHidden(1));
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->ColsFrozen(), 2);
    EXPECT_EQ(Headings(*sheet, 2, 5), (QStringList{"GlassName", "GlassCode", "Source", "SchottName"}));
    EXPECT_EQ(SelectedRow(*sheet), RowOf(kClear));
    EXPECT_EQ(Cell(*sheet, 2, RowOf(kClear)), "CLEAR");
    EXPECT_EQ(Cell(*sheet, 1, RowOf(kClear)), QString::number(kClear));
    // Read-only: every cell and heading is locked.
    EXPECT_TRUE(TestAccess::Parts(*sheet).ss->Locked(2, 1));
    EXPECT_TRUE(TestAccess::Parts(*sheet).ss->Locked(5, kGlasses));
    EXPECT_TRUE(TestAccess::Parts(*sheet).ss->Locked(3, 0));
    for (CheckBox3D* box : TestAccess::Parts(*sheet).chkOpt) EXPECT_FALSE(box->Value());

    // Closing unticks the item and keeps the place; the next opening starts with every box unticked.
    Tick(*sheet, 7, true);
    TableMenuCommand(tableitem::Selection);
    QApplication::processEvents();
    EXPECT_FALSE(window->Menu(MainMenu::Tables).Checked(tableitem::Selection));
    EXPECT_FALSE(TestAccess::Parts(window->Tools()).grpTable(tableitem::Selection)->Value());
    EXPECT_NE(ReadFile(home / "Orvel.INI").find("TableAllData="), std::string::npos);
    sheet = Open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(TestAccess::Parts(*sheet).chkOpt[7]->Value());
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->MaxCols(), 5);
}

TEST_F(TableAllDataTest, TransmittanceGroupsShowInternalTransmittance) {
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    const int clear = RowOf(kClear);
    const QStringList seven{"T250", "T300", "T350", "T400", "T500", "T700", "T1060"};

    Tick(*sheet, 7, true);
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->MaxCols(), 12);
    EXPECT_EQ(Headings(*sheet, 6, 12), seven);
    // exp(-25 x 0.01) = 0.7788; a coefficient of 0 is a clear glass; a missing one is marked.
    EXPECT_EQ(Cell(*sheet, 6, clear), "0.779");
    EXPECT_EQ(Cell(*sheet, 7, clear), "1.000");
    EXPECT_EQ(Cell(*sheet, 8, clear), "---");

    Tick(*sheet, 6, true);
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->MaxCols(), 19);
    EXPECT_EQ(Headings(*sheet, 6, 12), seven);
    EXPECT_EQ(Headings(*sheet, 13, 19), seven);
    EXPECT_EQ(Cell(*sheet, 6, clear), "0.951");  // exp(-5 x 0.01) = 0.9512
    EXPECT_EQ(Cell(*sheet, 13, clear), "0.779");
    // Every other value of the complete glass against exp(-d k) computed here.
    const auto expect = [](double k, double d) { return QString::number(std::exp(-d * k), 'f', 3); };
    const int nbk7 = RowOf(kNBK7);
    const double k1060 = 0.0001 + 0.04 * std::exp((1060 - 2500) / 350.0);
    EXPECT_EQ(Cell(*sheet, 12, nbk7), expect(static_cast<float>(k1060), 5));
    EXPECT_EQ(Cell(*sheet, 19, nbk7), expect(static_cast<float>(k1060), 25));
}

TEST_F(TableAllDataTest, StatusWordsAndMissingMarksThenChemicalClassesAsStored) {
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    Tick(*sheet, 5, true);
    EXPECT_EQ(Headings(*sheet, 6, 11), (QStringList{"ColorCode", "Bubble", "Status", "ECO", "Moldable", "Price"}));
    struct Row {
        int glassId;
        const char *colour, *status, *eco, *mould;
    };
    const Row rows[] = {
        {kNBK7, "33/29", "Recommend", "ECO", "non-Mold"},
        {kClear, "33/29", "Available?", "non-ECO", "Moldable"},
        {kOdd, "---", "r", "---", "non-Mold"},
        {kOld, "33/29", "Obsolete", "ECO", "non-Mold"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.glassId);
        const int row = RowOf(r.glassId);
        EXPECT_EQ(Cell(*sheet, 6, row), r.colour);
        EXPECT_EQ(Cell(*sheet, 8, row), r.status);
        EXPECT_EQ(Cell(*sheet, 9, row), r.eco);
        EXPECT_EQ(Cell(*sheet, 10, row), r.mould);
    }

    // Others off, Chemical on: the same columns hold the stored classes, never status words.
    Tick(*sheet, 5, false);
    boxes->Answer(mb::Yes);
    Tick(*sheet, 2, true);
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->MaxCols(), 10);
    EXPECT_EQ(Headings(*sheet, 6, 10), (QStringList{"CR", "FR", "SR", "AR", "PR"}));
    const int nbk7 = RowOf(kNBK7);
    EXPECT_EQ((QStringList{Cell(*sheet, 6, nbk7), Cell(*sheet, 7, nbk7), Cell(*sheet, 8, nbk7), Cell(*sheet, 9, nbk7),
                           Cell(*sheet, 10, nbk7)}),
              (QStringList{"1", "0", "1", "2.3", "2.3"}));
    EXPECT_EQ(Cell(*sheet, 6, RowOf(kOdd)), "---");
}

TEST_F(TableAllDataTest, ChemicalNoteUntilAnsweredNo) {
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    const auto notes = [this] { return BoxesTitled("Chemical Properties"); };
    boxes->Answer(mb::Yes);
    Tick(*sheet, 2, true);
    ASSERT_EQ(notes().size(), 1u);
    const BoxRequest note = notes()[0];
    EXPECT_EQ(note.style, mb::YesNo);
    EXPECT_TRUE(note.text.startsWith("BE CAREFULL about directly comparing chemical properties"));
    EXPECT_TRUE(note.text.endsWith("Select YES if you want to see this note when you select this option again."));
    // Unticking, and ticking any other box, never shows it.
    Tick(*sheet, 2, false);
    Tick(*sheet, 3, true);
    EXPECT_EQ(notes().size(), 1u);
    // Yes kept it; No stores 0 and it comes no more.
    boxes->Answer(mb::No);
    Tick(*sheet, 2, true);
    EXPECT_EQ(notes().size(), 2u);
    EXPECT_EQ(InitialMessageFlag(AppPath(), "ChemPropSelectGlasses"), 0);
    Tick(*sheet, 2, false);
    Tick(*sheet, 2, true);
    EXPECT_EQ(notes().size(), 2u);
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->MaxCols(), 15);
}

TEST_F(TableAllDataTest, ARowClickMovesEveryViewOnceAndMovesFollowTheGrid) {
    PortRecorder ports;
    ports.OpenSingle("GraphNdVd");
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    ports.deliveries.clear();
    const int row = RowOf(2);
    ClickCell(*sheet, 3, row);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "F2");
    EXPECT_EQ(TestAccess::Parts(window->Status()).cmbCurrGlass->Text(), "F2");
    EXPECT_EQ(SelectedRow(*sheet), row);
    EXPECT_EQ(TestAccess::Parts(*sheet).CurrentMessageState, TableAllDataParts::MessageState::Idle);
    // The glass moved once: one pointer notice to the map.
    ASSERT_EQ(ports.deliveries.size(), 1u);
    EXPECT_EQ(ports.deliveries[0].message, "UpdatePointer");

    // Headings, the keyboard and a move elsewhere: the grid follows, the glass stays.
    ClickCell(*sheet, 2, RowOf(kOld));
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "OLD");
    QTest::keyClick(TestAccess::Parts(*sheet).ss, Qt::Key_Down);
    QTest::keyClick(TestAccess::Parts(*sheet).ss, Qt::Key_Down);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "OLD");
    ports.deliveries.clear();
    GoToGlassId("20");
    EXPECT_EQ(SelectedRow(*sheet), RowOf(20));
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "G20");
    EXPECT_EQ(ports.deliveries.size(), 1u);
    sheet->GridClick(3, 0);
    sheet->GridClick(0, 5);
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "G20");
    EXPECT_TRUE(boxes->Shown().empty());
}

TEST_F(TableAllDataTest, PopupPanelCaptionAndADraggedBlock) {
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    QWidget* popupFor = nullptr;
    int cleared = 0;
    ShellPortDouble port;
    port.graphPopup = [&](QWidget* w) { popupFor = w; };
    port.currentGlassCaption = [&](const std::string& text) { cleared += text.empty(); };
    // The right button on the options strip opens the view popup for this window.
    QTest::mousePress(TestAccess::Parts(*sheet).pctOptions, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(popupFor, sheet);
    // Any press in the grid blanks the main window's glass panel; a drag over rows leaves one row.
    const auto centre = [sheet](int row) {
        return TestAccess::Parts(*sheet)
            .ss->visualRect(TestAccess::Parts(*sheet).ss->model()->index(row - 1, 2))
            .center();
    };
    QWidget* viewport = TestAccess::Parts(*sheet).ss->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, centre(2));
    EXPECT_GE(cleared, 1);
    QMouseEvent move(QEvent::MouseMove, centre(5), viewport->mapToGlobal(centre(5)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(5));
    const auto block = TestAccess::Parts(*sheet).ss->SelectedBlock();
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->row, block->row2);
}

TEST_F(TableAllDataTest, AGroupChangeKeepsTheTopRowAndTheCurrentRow) {
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    sheet->SubWindow()->resize(700, 300);
    GoToGlassId("25");
    TestAccess::Parts(*sheet).ss->SetTopRow(20);
    QApplication::processEvents();
    ASSERT_EQ(TestAccess::Parts(*sheet).ss->TopRow(), 20);
    Tick(*sheet, 0, true);
    Tick(*sheet, 4, true);
    QApplication::processEvents();
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->TopRow(), 20);
    EXPECT_EQ(SelectedRow(*sheet), RowOf(25));
    EXPECT_EQ(TheCatalogueState().currentGlass.GlassName, "G25");
    // A window smaller than the options strip leaves the grid no height, never a negative one.
    sheet->resize(sheet->width(), 10);
    EXPECT_EQ(TestAccess::Parts(*sheet).ss->height(), 0);
}

TEST_F(TableAllDataTest, ANewSelectionListsItsGlassesInItsOwnOrder) {
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    Tick(*sheet, 5, true);
    // The grid is hidden while the selection changes and shown again at the end: it hides while it
    // still lists the old selection and shows once it lists the new one.
    class GridWatch : public QObject {
    public:
        explicit GridWatch(SpreadGrid* grid) : m_grid(grid) { grid->installEventFilter(this); }
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide || e->type() == QEvent::Show) seen.emplace_back(e->type(), m_grid->MaxRows());
            return false;
        }
        std::vector<std::pair<QEvent::Type, int>> seen;

    private:
        SpreadGrid* m_grid;
    } watch(TestAccess::Parts(*sheet).ss);
    const long fetches = TheSelectionState().selectionFetches;
    PlainSelector selector;
    // Status ties: the grid's rows are the selection's rows, so each clicked row is its own glass.
    ASSERT_TRUE(RunSearch("SELECT * FROM GlassData WHERE GlassID >= 6 ORDER BY Status ASC;", selector));
    EXPECT_EQ(TheSelectionState().selectionFetches, fetches + 1);  // the grid queries nothing itself
    EXPECT_EQ(watch.seen, (std::vector<std::pair<QEvent::Type, int>>{{QEvent::Hide, kGlasses}, {QEvent::Show, kGlasses - 5}}));
    EXPECT_TRUE(TestAccess::Parts(*sheet).ss->isVisible());
    ASSERT_EQ(TestAccess::Parts(*sheet).ss->MaxRows(), kGlasses - 5);
    EXPECT_EQ(Headings(*sheet, 6, 8), (QStringList{"ColorCode", "Bubble", "Status"}));
    EXPECT_EQ(SelectedRow(*sheet), RowOf(static_cast<int>(TheCatalogueState().currentGlass.GlassID)));
    for (int row = 1; row <= TestAccess::Parts(*sheet).ss->MaxRows(); ++row) {
        ClickCell(*sheet, 2, row);
        ASSERT_EQ(QString::fromStdString(TheCatalogueState().currentGlass.GlassName), Cell(*sheet, 2, row)) << row;
        ASSERT_EQ(QString::number(TheCatalogueState().currentGlass.GlassID), Cell(*sheet, 1, row)) << row;
    }
    EXPECT_EQ(Cell(*sheet, 8, 1), "Available?");
    EXPECT_EQ(Cell(*sheet, 8, kGlasses - 5), "Recommend");
    EXPECT_TRUE(boxes->Shown().empty());
}

// Every column opens wide enough for its heading and for the values of the rows first in view,
// whichever groups are ticked ("GlassName" and "Recommend" were cut at the grid's default width).
TEST_F(TableAllDataTest, ColumnsOpenWideEnoughForHeadingsAndValues) {
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    ExpectColumnsWhole(*TestAccess::Parts(*sheet).ss, 2, 30);
    for (int group = 0; group < kColumnGroups; ++group) Tick(*sheet, group, true);
    ASSERT_EQ(TestAccess::Parts(*sheet).ss->MaxCols(), 5 + 2 + 4 + 5 + 5 + 7 + 6 + 7 + 7);
    ExpectColumnsWhole(*TestAccess::Parts(*sheet).ss, 2, 30);
}

TEST_F(TableAllDataTest, PrintsEveryPageWithItsHeaderAndFooter) {
    TableAllData* sheet = Open();
    ASSERT_NE(sheet, nullptr);
    QTemporaryDir dir;
    ResetThePrinter();
    const QString file = dir.filePath("sheet.pdf");
    ThePrinter().SetOutputFile(file);
    sheet->PrintClick();
    const int pages = PdfPageCount(file);
    ASSERT_GE(pages, 2);
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QString text = PdfText(file, page);
        EXPECT_TRUE(text.contains("Current Glass Selection"));
        EXPECT_TRUE(text.contains(QString("Page %1").arg(page)));
        EXPECT_TRUE(text.contains("Orvane for Linux"));
    }
    EXPECT_TRUE(PdfText(file, 1).contains("N-BK7"));
    EXPECT_TRUE(PdfText(file, pages).contains("G60"));
    EXPECT_EQ(MousePointer(), pointer::Default);
}

}  // namespace
}  // namespace orv::test
