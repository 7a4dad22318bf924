// The per-glass tables over a running main window: opened from the Tables menu through the view
// registry, following the current glass, locked, unlocked and cloned from the table popup, their
// minimum sizes, placement and titles shown whole, the popup's buttons, the copied table text, an
// unknown formula, the transmission table's own curve, the temperature table's layouts and the
// other properties read from the catalogue row.
#include <QApplication>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QClipboard>
#include <QTest>

#include "selection/QuickFinder.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/settings/ProfileFile.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "shell/mainwindow/MainWindowRules.h"
#include "shell/mainwindow/MenuCode.h"
#include "shell/mainwindow/MenuServices.h"
#include "shell/mainwindow/PopupMenus.h"
#include "tables/TablesMenuWindows.h"
#include "services/core/ShellPort.h"
#include "shell/mainwindow/MainShellPort.h"
#include "services/core/ShellState.h"
#include "tables/PerGlassTables.h"
#include "tables/TableDispCon.h"
#include "tables/TablesState.h"
#include "tests/shell/MainWindowTestSupport.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

constexpr int kBk7 = 3;       // N-BK7, SCHOTT, complete
constexpr int kHoya = 4;      // HOYA, complete
constexpr int kTwoPoints = 5; // transmission at 400 and 700 nm only
constexpr int kUnknown = 6;   // PolyType "Xyz"
constexpr int kSparse = 7;    // SCHOTT, Tg and Knoop Null, Status "r"

CatalogueContent TablesCatalogue() {
    CatalogueContent content;
    content.glasses.push_back(fixtures::SchottK7(1));
    content.glasses.push_back(fixtures::SchottF2(2));
    content.glasses.push_back(fixtures::CompleteGlass(kBk7, "N-BK7", "SCHOTT"));
    content.glasses.push_back(fixtures::CompleteGlass(kHoya, "BSC7", "HOYA"));
    CatalogueRow two = fixtures::CompleteGlass(kTwoPoints, "TWO POINTS", "QUILLMARSH");
    for (int nm : AbsorptionWavelengths()) two.SetNull("T" + std::to_string(nm));
    two.Set("T400", 0.01).Set("T700", 0.002);
    content.glasses.push_back(two);
    content.glasses.push_back(
        fixtures::CompleteGlass(kUnknown, "UNKNOWN", "QUILLMARSH").Set("PolyType", std::string("Xyz")));
    content.glasses.push_back(fixtures::CompleteGlass(kSparse, "SPARSE", "SCHOTT")
                                  .SetNull("Tg")
                                  .SetNull("Knoop")
                                  .Set("Status", std::string("r")));
    return content;
}

class PerGlassTablesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        InstallCatalogue(TablesCatalogue());
        ASSERT_TRUE(Start());
        InstallMainShellPort();
        OfferWindows(TablesMenuWindows());
        GoTo(kBk7);
        boxes->Clear();
    }
    void TearDown() override {
        InstallShellPort(nullptr);
        ResetTables();
        MainWindowTest::TearDown();
    }

    void GoTo(int glassId) {
        GoToGlassId(std::to_string(glassId));
        QApplication::processEvents();
    }
    // The Tables menu item of each view type 6 to 12.
    static int MenuItem(int type) {
        static const int items[] = {tableitem::RefractiveIndices,   tableitem::IndicesWaveband,
                                    tableitem::DispersionConstants, tableitem::PartialDispersion,
                                    tableitem::Transmittance,       tableitem::TemperatureCoefficients,
                                    tableitem::OtherProperties};
        return items[type - 6];
    }
    template <class T>
    T* Window(int n = 1) {
        return dynamic_cast<T*>(FormsRegistry().Node(T::kFormType).Group().ItemFInt(n));
    }
    template <class T>
    T* Open() {
        const int before = FormsRegistry().CountFormsType(T::kFormType);
        if (before == 0)
            TableMenuCommand(MenuItem(T::kFormType));
        else
            Window<T>()->Clone();
        QApplication::processEvents();
        return Window<T>(before + 1);
    }
    void Popup(PerGlassTable* view, int item) {
        PrepareTablePopup(view);
        TheMenuCodeState().PopupTargetForm = view;
        TheMenuCodeState().PopupGrid = Grid(view);
        window->Menu(MainMenu::TablePopup).Trigger(item);
        QApplication::processEvents();
    }
    int BoxesWith(const QString& text) const {
        int n = 0;
        for (const BoxRequest& b : boxes->Shown()) n += b.text == text;
        return n;
    }
    static std::string Caption(const QWidget* w) { return w->windowTitle().toStdString(); }
    static SpreadGrid* Grid(const PerGlassTable* v) { return TestAccess::Parts(*v).ss; }
    static std::string Cell(const PerGlassTable* v, int col, int row) { return Grid(v)->Text(col, row).toStdString(); }
};

TEST_F(PerGlassTablesTest, RefractiveIndexTableFromTheMenuFillsLocksAndCopies) {
    TableRefInd* v = Open<TableRefInd>();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(window->Menu(MainMenu::Tables).Checked(tableitem::RefractiveIndices));
    EXPECT_EQ(v->Caption().toStdString(), "N-BK7 " + SupplierDisplayName("SCHOTT") + " - Refractive indices");
    EXPECT_EQ(Cell(v, 1, 0), " ");
    EXPECT_EQ(Cell(v, 1, 13), "nd");
    EXPECT_EQ(Cell(v, 2, 13), "587.5618");
    EXPECT_EQ(Cell(v, 3, 13).substr(0, 5), "1.516");  // N-BK7's nd from its formula
    EXPECT_EQ(Cell(v, 4, 13), "1.516800");
    // CC "33/29": the 280.4 and 248.3 rows have no values, 296.7 has.
    EXPECT_EQ(Cell(v, 3, 23), "");
    EXPECT_EQ(Cell(v, 3, 24), "");
    EXPECT_NE(Cell(v, 3, 22), "");
    EXPECT_TRUE(Grid(v)->Locked(1, 0));
    EXPECT_TRUE(Grid(v)->Locked(5, 24));
    EXPECT_NEAR(Grid(v)->RowHeight(0), 2 * Grid(v)->RowHeight(1), 1.0);

    Popup(v, tablepopupitem::CopyTableData);  // "Copy table data to clipboard": the heading row comes along
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("WaveLen (nm)\tIndex-calc\tIndex-real\terror\r\n"))) << copied.toStdString();
    EXPECT_TRUE(copied.contains(QStringLiteral("nd\t587.5618\t")));

    TableMenuCommand(tableitem::RefractiveIndices);  // the ticked item closes every window of the type
    QApplication::processEvents();
    EXPECT_FALSE(window->Menu(MainMenu::Tables).Checked(tableitem::RefractiveIndices));
    EXPECT_EQ(FormsRegistry().CountFormsType(6), 0);
}

TEST_F(PerGlassTablesTest, WavebandTableLocksOnlyItsHeadingsAndFitsItsColumns) {
    TableIndexData* v = Open<TableIndexData>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Caption().toStdString(), "N-BK7 " + SupplierDisplayName("SCHOTT") + " - data for current waveband");
    EXPECT_EQ(Cell(v, 1, 0), "Data Type");
    EXPECT_EQ(Cell(v, 1, 3), " nd");
    EXPECT_EQ(Cell(v, 1, 13), " Vd");
    EXPECT_EQ(Cell(v, 1, 23), " dPgF");
    EXPECT_TRUE(Grid(v)->Locked(2, 0));
    EXPECT_FALSE(Grid(v)->Locked(2, 3));
    for (int col = 1; col <= 3; ++col)
        EXPECT_DOUBLE_EQ(Grid(v)->ColWidth(col), Grid(v)->MaxTextColWidth(col) + 2) << col;
}

TEST_F(PerGlassTablesTest, LockUnlockCancelAndCloneAsTheTableSeesThem) {
    TableRefInd* v = Open<TableRefInd>();
    ASSERT_NE(v, nullptr);
    const std::string bk7Index = Cell(v, 3, 13);
    Popup(v, tablepopupitem::AlwaysCurrent);  // "Always display glass N-BK7 [SCHOTT]"
    EXPECT_TRUE(v->IsLocked());
    GoTo(1);
    EXPECT_EQ(Caption(v).substr(0, 6), "*N-BK7");
    EXPECT_EQ(Cell(v, 3, 13), bk7Index);

    // A clone of a locked window opens unlocked on the current glass.
    Popup(v, tablepopupitem::CloneTable);
    TableRefInd* clone = Window<TableRefInd>(2);
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->IsLocked());
    EXPECT_EQ(Caption(clone).substr(0, 3), "K7 ");

    // Unlocking shows the current glass at once.
    Popup(v, tablepopupitem::AlwaysCurrent);
    EXPECT_FALSE(v->IsLocked());
    EXPECT_EQ(Caption(v).substr(0, 3), "K7 ");
    EXPECT_NE(Cell(v, 3, 13), bk7Index);

    // "Always display glass ..." and Cancel in the finder still locks, on the glass shown.
    TheFinderState().display = [](std::string&, std::int32_t&, std::int32_t&) { return false; };
    Popup(v, tablepopupitem::AlwaysSelected);
    EXPECT_TRUE(v->IsLocked());
    GoTo(kBk7);
    EXPECT_EQ(Caption(v).substr(0, 4), "*K7 ");

    // Messages other than 1 change nothing and stay unhandled.
    const std::string before = Cell(v, 3, 13);
    v->Post(ViewMessage::SmRescaleDefault);
    EXPECT_EQ(v->Unhandled(), ViewMessage::SmRescaleDefault);
    v->Post(ViewMessage::SmTaggedGlasses);
    EXPECT_EQ(v->Unhandled(), ViewMessage::SmTaggedGlasses);
    EXPECT_EQ(Cell(v, 3, 13), before);
}

TEST_F(PerGlassTablesTest, OnlyTheRightButtonOpensThePopup) {
    int popups = 0;
    ShellPortDouble port;
    port.tablePopup = [&popups](QWidget*, SpreadGrid*) { ++popups; };
    TablePartDisp* v = Open<TablePartDisp>();
    ASSERT_NE(v, nullptr);
    QWidget* cells = Grid(v)->viewport();
    for (QWidget* target : {static_cast<QWidget*>(v), cells}) {
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mousePress(target, Qt::MiddleButton, {}, QPoint(3, 3));
        QTest::mouseRelease(target, Qt::MiddleButton, {}, QPoint(3, 3));
    }
    EXPECT_EQ(popups, 0);
    QTest::mousePress(v, Qt::RightButton, {}, QPoint(3, 3));
    QTest::mousePress(cells, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_EQ(popups, 2);
}

TEST_F(PerGlassTablesTest, MinimumSizesAndPlacementPerKey) {
    struct Case {
        PerGlassTable* view;
        double minWidth;
        double minHeight;
    };
    const std::vector<Case> cases{{Open<TableRefInd>(), 2000, 4000},  {Open<TableIndexData>(), 2000, 4000},
                                  {Open<TablePartDisp>(), 3000, 3000}, {Open<TableIntTrans>(), 2000, 4000},
                                  {Open<TableTemp>(), 3000, 3000},     {Open<TableOther>(), 3000, 3000}};
    for (const Case& c : cases) {
        ASSERT_NE(c.view, nullptr);
        c.view->Move(c.view->Left(), c.view->Top(), 1000, 1000);
        EXPECT_NEAR(c.view->Width(), c.minWidth, 2 * TwipsPerPixelX()) << c.view->FormType();
        EXPECT_NEAR(c.view->Height(), c.minHeight, 2 * TwipsPerPixelY()) << c.view->FormType();
    }
    // The partial dispersion table keeps its place under "TABLE_INI_KEY".
    TablePartDisp* p = Window<TablePartDisp>();
    p->Move(600, 450, 6000, 3500);
    p->Unload();
    QApplication::processEvents();
    const std::string saved = ProfileFile(SettingsFilePath()).ReadString("Positions", "TABLE_INI_KEY", "", 80);
    EXPECT_FALSE(saved.empty());
    TablePartDisp* again = Open<TablePartDisp>();
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->Width(), 6000, 2 * TwipsPerPixelX());
    EXPECT_NEAR(again->Height(), 3500, 2 * TwipsPerPixelY());
    EXPECT_NEAR(again->Left(), 600, 2 * TwipsPerPixelX());
}

// Whether a window's title bar shows its title whole: the sub-window elides a title wider than the
// label room its style gives it (measured here in the title font made bold, the wider).
bool TitleShowsWhole(const PerGlassTable& view) {
    const QMdiSubWindow* sub = view.SubWindow();
    if (!sub) return false;
    QStyleOptionTitleBar opt;
    opt.initFrom(sub);
    opt.titleBarFlags = sub->windowFlags();
    opt.titleBarState = sub->windowState();
    opt.subControls = QStyle::SC_All;
    opt.text = sub->windowTitle();
    opt.icon = sub->windowIcon();
    opt.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, sub));
    const QRect label = sub->style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, sub);
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).elidedText(opt.text, Qt::ElideRight, label.width()) == opt.text;
}

// Every table opens wide enough for its title with the catalogue's longest name and maker, locked
// or not; the narrower stored size of a window the user sized stays as it was.
TEST_F(PerGlassTablesTest, TitlesShowWholeAtTheDefaultSize) {
    GoTo(kTwoPoints);
    const std::vector<PerGlassTable*> views{Open<TableRefInd>(),   Open<TableIndexData>(), Open<TableDispCon>(),
                                            Open<TablePartDisp>(), Open<TableIntTrans>(),  Open<TableTemp>(),
                                            Open<TableOther>()};
    for (PerGlassTable* v : views) {
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(v->Caption().left(10), "TWO POINTS");
        EXPECT_TRUE(TitleShowsWhole(*v)) << Caption(v);
        Popup(v, tablepopupitem::AlwaysCurrent);
        ASSERT_EQ(v->Caption().left(1), "*");
        EXPECT_TRUE(TitleShowsWhole(*v)) << Caption(v);
    }
    TableIndexData* data = Window<TableIndexData>();
    data->Move(data->Left(), data->Top(), 2500, data->Height());
    data->Unload();
    QApplication::processEvents();
    TableIndexData* again = Open<TableIndexData>();
    ASSERT_NE(again, nullptr);
    EXPECT_NEAR(again->Width(), 2500, 2 * TwipsPerPixelX());
}

TEST_F(PerGlassTablesTest, AnUnknownFormulaIsReportedOncePerWindowAndShowsDashes) {
    TableRefInd* r = Open<TableRefInd>();
    TableIndexData* d = Open<TableIndexData>();
    TablePartDisp* p = Open<TablePartDisp>();
    ASSERT_TRUE(r && d && p);
    boxes->Clear();
    GoTo(kUnknown);
    const QString text = QStringLiteral("UNKNOWN QUILLMARSHNot yet implemented");
    // The main window reports the glass on its own as well; each table adds its one message.
    const int after = BoxesWith(text);
    EXPECT_GE(after, 3);
    EXPECT_EQ(Cell(r, 3, 13), "---");
    EXPECT_EQ(Cell(d, 2, 3), "---");
    EXPECT_EQ(Cell(p, 2, 3), "---");
    // A second refresh of the same glass repeats nothing.
    r->Post(ViewMessage::SmRefresh);
    d->Post(ViewMessage::SmRefresh);
    EXPECT_EQ(BoxesWith(text), after);
    GoTo(kBk7);
    EXPECT_NE(Cell(r, 3, 13), "---");
}

TEST_F(PerGlassTablesTest, TransmissionTableFollowsTheCurveAndLocksOnAChosenGlass) {
    TableIntTrans* v = Open<TableIntTrans>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Caption().toStdString(), "N-BK7 " + SupplierDisplayName("SCHOTT") + " - Transmsission [Internal]");
    EXPECT_EQ(Cell(v, 1, 0), "WaveLen (nm)");
    const int bk7Rows = Grid(v)->MaxRows();
    EXPECT_GT(bk7Rows, 2);
    EXPECT_EQ(Cell(v, 1, 1), "2500.0");
    GoTo(kTwoPoints);
    ASSERT_EQ(Grid(v)->MaxRows(), 2);
    EXPECT_EQ(Cell(v, 1, 1), "700.0");
    EXPECT_EQ(Cell(v, 4, 2), "0.01000");
    EXPECT_EQ(Cell(v, 2, 2), "0.951");

    // Locked on a glass chosen in the finder: that glass's points, not the current glass's.
    TheFinderState().display = [](std::string&, std::int32_t& id, std::int32_t&) {
        id = kBk7;
        return true;
    };
    Popup(v, tablepopupitem::AlwaysSelected);
    EXPECT_TRUE(v->IsLocked());
    EXPECT_EQ(Grid(v)->MaxRows(), bk7Rows);
    GoTo(kHoya);
    EXPECT_EQ(Caption(v).substr(0, 6), "*N-BK7");
    EXPECT_EQ(Grid(v)->MaxRows(), bk7Rows);
}

TEST_F(PerGlassTablesTest, TemperatureLayoutFollowsMakerAndKindOnly) {
    TableTemp* v = Open<TableTemp>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(TestAccess::Parts(*v).LayoutRows, 3);
    EXPECT_EQ(TestAccess::Parts(*v).LayoutCols, 6);
    EXPECT_EQ(Cell(v, 1, 0), "1060.0 rel");
    EXPECT_EQ(Cell(v, 0, 1), "-40/-20");
    EXPECT_EQ(Cell(v, 1, 1), "2.4");
    const int builds = TestAccess::Parts(*v).LayoutBuilds;
    GoTo(1);  // K7, SCHOTT: the load emptied the layout's maker, so it is built once more
    EXPECT_EQ(TestAccess::Parts(*v).LayoutBuilds, builds + 1);
    GoTo(2);  // F2, SCHOTT: layout kept
    EXPECT_EQ(TestAccess::Parts(*v).LayoutBuilds, builds + 1);
    GoTo(kHoya);
    EXPECT_EQ(TestAccess::Parts(*v).LayoutBuilds, builds + 2);
    EXPECT_EQ(Grid(v)->MaxRows(), 6);
    EXPECT_EQ(Grid(v)->MaxCols(), 2);
    EXPECT_EQ(Cell(v, 1, 0), "632.8rel");
    EXPECT_EQ(Cell(v, 0, 2), "-20/-0");
    EXPECT_EQ(Cell(v, 0, 0), "    [C]");
    EXPECT_EQ(Cell(v, 2, 4), "3.2");  // TT4 "2.6;3.2;3.8": values beyond the two columns go
    EXPECT_EQ(Cell(v, 1, 6), "2.8");
    EXPECT_GT(Grid(v)->ColWidth(0), 0.0);
    GoTo(kTwoPoints);  // QUILLMARSH: one cell "unspecified"
    EXPECT_EQ(Grid(v)->MaxCols(), 1);
    EXPECT_EQ(Cell(v, 1, 0), "unspecified");
    EXPECT_EQ(Cell(v, 0, 1), "");
}

TEST_F(PerGlassTablesTest, OtherPropertiesReadTheGlassRow) {
    TableOther* v = Open<TableOther>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Caption().toStdString(), "N-BK7 " + SupplierDisplayName("SCHOTT") + " - Chem/Mech/Thermal properties");
    EXPECT_EQ(Cell(v, 1, 3), "Tg [C]");
    EXPECT_EQ(Cell(v, 2, 3), "557");
    EXPECT_EQ(Cell(v, 2, 24), "Recommended");
    EXPECT_EQ(Cell(v, 2, 25), "ECO");
    EXPECT_EQ(Cell(v, 2, 26), "Non Moldable");
    EXPECT_TRUE(Grid(v)->Locked(2, 3));
    EXPECT_TRUE(Grid(v)->Locked(3, 28));
    // The table sets no column headings: its heading row shows none (no "A", "B", "C").
    for (int c = 0; c < Grid(v)->model()->columnCount(); ++c)
        EXPECT_EQ(Grid(v)->model()->headerData(c, Qt::Horizontal).toString(), "") << "column " << c + 1;
    GoTo(kSparse);
    EXPECT_EQ(Cell(v, 2, 3), "");
    EXPECT_EQ(Cell(v, 2, 13), "");
    EXPECT_EQ(Cell(v, 2, 4), "557");
    EXPECT_EQ(Cell(v, 2, 24), "r");
}

}  // namespace
}  // namespace orv::test
