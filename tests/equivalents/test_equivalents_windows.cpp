// The glass comparison window and the obsolete-glasses window, offscreen on small fixture
// catalogues, with the main window's tagging answered by a shell-port double; the equivalents
// printout read back from its PDF.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QListWidget>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QHeaderView>
#include <QStyle>
#include <QTest>
#include <filesystem>
#include <map>

#include "catalogue/CatalogueScreening.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/TagSlots.h"
#include "equivalents/ComparisonLists.h"
#include "equivalents/GlassComparisonWindow.h"
#include "equivalents/ObsoleteGlassesWindow.h"
#include "platform/db/DataControl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Printer.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/TextFit.h"
#include "services/core/CatalogueSession.h"
#include "services/core/ShellState.h"
#include "tests/equivalents/EquivalentsFixture.h"
#include "tests/platform/ui/PdfProbe.h"
#include "platform/ui/MessageBox.h"
#include "tests/support/ShellPortDouble.h"
#include "tests/support/TestAccess.h"

namespace orv::test {
namespace {

// A complete glass (readable by the tag services) with its own name, maker, flags and place.
CatalogueRow Glass(long long id, const std::string& name, const std::string& source, long long eco,
                   const std::string& status, double nd = 1.5168, double vd = 64.17) {
    // CompleteGlass supplies the rest of the columns; the code is identifier * 1000 + 7, as in
    // ListRow.
    CatalogueRow row = fixtures::CompleteGlass(id, name, source);
    row.Set("StatusECO", eco).Set("Status", status).Set("nd", nd).Set("Vd", vd).Set("GlassCode", id * 1000 + 7);
    return row;
}

// Who was tagged where through the main window's tagging, and the messages and errors shown.
struct TagWatch {
    // The shell-port double stands in for the main window: tagging, message boxes and error
    // records are all caught here instead of reaching a real window.
    ShellPortDouble port;
    std::vector<std::pair<int, std::string>> tags;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    TagWatch() {
        // The glass is read from the tag buffer at the moment of tagging, so each record names
        // what the window put in the buffer just before.
        port.tagBufferedGlass = [this](int slot) {
            GlassRecord glass;
            GetTagBuffer(glass);
            tags.emplace_back(slot, glass.GlassName + "|" + glass.Source);
        };
        // The previous hook is kept so that the destructor can put it back.
        previousBoxes = SetBoxHook([this](const BoxRequest& box) {
            messages.push_back(box.text.toStdString());
            // Each box answers at once with its default button and default text, so no box waits
            // for a user.
            return BoxAnswer{DefaultButtonOf(box.style), box.defaultText};
        });
        port.recordError = [this](std::string_view procedure, int number, std::string_view description) {
            errors.push_back(std::string(procedure) + " " + std::to_string(number) + " " + std::string(description));
        };
    }
    // The hook's lambda captures this watch, so it must be taken out before the watch's vectors
    // are destroyed.
    ~TagWatch() { SetBoxHook(std::move(previousBoxes)); }
    // Copies are deleted because the callbacks capture this, and a copy would still write into the
    // original.
    TagWatch(const TagWatch&) = delete;
    TagWatch& operator=(const TagWatch&) = delete;

private:
    BoxHook previousBoxes;
};

// Whether a grid shows a cell's text whole: the style's item delegate elides a text wider than
// the cell less its text margins; a heading is not cut when its section holds it with the
// heading margins.
bool ShowsWhole(const SpreadGrid& grid, int col, int row) {
    // Columns are counted from 1 in the grid and from 0 in Qt, hence the col - 1; row 0 is the
    // heading.
    const QString text = grid.ShownText(col, row);
    if (row == 0) {
        const int margin = grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, grid.horizontalHeader());
        return QFontMetrics(grid.horizontalHeader()->font()).horizontalAdvance(text) + 2 * margin <=
               grid.horizontalHeader()->sectionSize(col - 1);
    }
    // One more than the focus-frame margin on each side is the delegate's text margin for a cell.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    const int room = grid.columnWidth(col - 1) - 2 * margin;
    // elidedText returns the text unchanged only when it fits the room, so equality means the cell
    // shows it whole.
    return grid.fontMetrics().elidedText(text, Qt::ElideRight, room) == text;
}

// The cells of a grid's shown columns, rows 0 to lastRow, that it cuts.
std::vector<std::string> CutCells(const SpreadGrid& grid, int lastRow) {
    std::vector<std::string> cut;
    for (int c = 1; c <= grid.MaxCols(); ++c) {
        // A hidden column shows nothing, so its cells are not checked.
        if (grid.isColumnHidden(c - 1)) continue;
        for (int r = 0; r <= lastRow; ++r)
            if (!ShowsWhole(grid, c, r)) cut.push_back(grid.ShownText(c, r).toStdString());
    }
    return cut;
}

// --- Glass comparison --------------------------------------------------------------------------

// A click on a line of the comparison window's list 1 or 2, as the user makes it.
void PickLine(GlassComparisonWindow& window, int list, int row) {
    // Any list number other than 1 picks list 2.
    QListView* view = list == 1 ? TestAccess::Parts(window).lstGlass1 : TestAccess::Parts(window).lstGlass2;
    view->setCurrentIndex(view->model()->index(row, 0));
}

// Three glasses are ECO: E-FD1 and the two N-SF5, so mode 0 opens with three lines. SF5, with
// status O, is the only obsolete glass. TYPED and TYPEX share a prefix for the typed-name lookup,
// and 12345 gives a five-digit identifier.
class GlassComparisonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
        CatalogueContent content;
        CatalogueRow ecoFd1 = Glass(6, "E-FD1", "HOYA", -1, "A");
        CatalogueRow fd1 = Glass(7, "FD1", "hoya", 0, "x");
        // Neither glass of the opening pair has a value at 250 nm (Null) or 260 nm (0).
        for (CatalogueRow* r : {&ecoFd1, &fd1}) r->SetNull("T250").Set("T260", 0.0);
        content.glasses = {Glass(1, "K7", "SCHOTT", 0, "R"),
                           Glass(3, "N-SF5", "CDGM", -1, "R"),
                           Glass(4, "N-SF5", "SCHOTT", -1, "R"),
                           Glass(5, "SF5", "SCHOTT", 0, "O"),
                           ecoFd1,
                           fd1,
                           Glass(8, "GEN1", "[generic]", 0, "R"),
                           Glass(2345, "TYPED", "SCHOTT", 0, "R"),
                           Glass(12345, "TYPEX", "SCHOTT", 0, "R")};
        // The catalogue and the lists must be in place before the window is made, since it loads
        // from both.
        catalogue.emplace(content);
        Recordset table = catalogue->db.OpenRecordset("GlassData");
        LoadComparisonLists(table);
        window = std::make_unique<GlassComparisonWindow>();
        window->EnsureLoaded();
    }
    void TearDown() override {
        // The window is destroyed before the catalogue it reads, and the shared lists and
        // catalogue state are reset so that the next test starts empty.
        window.reset();
        catalogue.reset();
        ResetComparisonLists();
        ResetCatalogue();
    }

    std::string Cell(SpreadGrid* grid, int col, int row) const { return grid->Text(col, row).toStdString(); }
    // Grid ss holds the top glass in row 1 and the bottom one in row 2, with the name in column 1
    // and the maker in column 2.
    std::string Pair() const {
        return Cell(TestAccess::Parts(*window).ss, 1, 1) + "|" + Cell(TestAccess::Parts(*window).ss, 2, 1) + " / " +
               Cell(TestAccess::Parts(*window).ss, 1, 2) + "|" + Cell(TestAccess::Parts(*window).ss, 2, 2);
    }
    // Mode indexes follow the selection-type box, with 0 as "Eco -> Non Eco" and 2 as "Any ->
    // Any".
    void SetMode(int mode) { TestAccess::Parts(*window).cmbSelType->SetListIndex(mode); }
    // The row of list 1 or 2 whose line begins with the text.
    int RowStarting(int list, const QString& text) {
        ComparisonListModel& m = window->ListModel(list);
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.Line(r).startsWith(text)) return r;
        return -1;
    }
    int RowEnding(int list, const QString& text) {
        ComparisonListModel& m = window->ListModel(list);
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.Line(r).endsWith(text)) return r;
        return -1;
    }
    // A field is found by its heading text in row 0; -1 means no such column.
    int TransColumn(const char* field) {
        for (int c = 1; c <= TestAccess::Parts(*window).ssTrans->MaxCols(); ++c)
            if (TestAccess::Parts(*window).ssTrans->Text(c, 0) == QLatin1String(field)) return c;
        return -1;
    }

    std::optional<OpenFixtureCatalogue> catalogue;
    std::unique_ptr<GlassComparisonWindow> window;
};

// Mode 0 shows list 1 only: list 2 and the bottom tag buttons are hidden. Sorted by name, E-FD1
// comes first and is selected, so the opening pair needed a single query.
TEST_F(GlassComparisonTest, OpensOnTheFirstEcoGlassAndItsCounterpart) {
    EXPECT_EQ(window->Caption(), QStringLiteral("Glass comparison"));
    EXPECT_EQ(TestAccess::Parts(*window).Mode, 0);
    EXPECT_EQ(TestAccess::Parts(*window).cmbSelType->Text(), QStringLiteral("Eco -> Non Eco"));
    EXPECT_EQ(TestAccess::Parts(*window).cmbSortType[0]->Text(), QStringLiteral("Name"));
    EXPECT_FALSE(TestAccess::Parts(*window).lstGlass1->isHidden());
    EXPECT_TRUE(TestAccess::Parts(*window).lstGlass2->isHidden());
    EXPECT_FALSE(TestAccess::Parts(*window).lstGlass2->isEnabled());
    EXPECT_TRUE(TestAccess::Parts(*window).comTagBot[0]->isHidden());
    EXPECT_EQ(window->ListModel(1).rowCount(), 3);
    EXPECT_EQ(window->SelectedRow(1), 0);
    EXPECT_TRUE(window->ListModel(1).Line(0).startsWith(QStringLiteral("E-FD1     HOYA   1.5168  064.17   0006")));
    EXPECT_TRUE(QFontInfo(TestAccess::Parts(*window).lstGlass1->font()).fixedPitch());
    // The maker of the counterpart is stored in lower case; names and makers compare without case.
    EXPECT_EQ(Pair(), "E-FD1|HOYA / FD1|hoya");
    EXPECT_EQ(TestAccess::Parts(*window).QueryCount, 1);
    // The conversions of the other grid.
    EXPECT_EQ(Cell(TestAccess::Parts(*window).ssOther, 4, 1), "Available");
    // FD1's status "x" is none of A, O and R, so it shows blank.
    EXPECT_EQ(Cell(TestAccess::Parts(*window).ssOther, 4, 2), "") << "a status that is not one of the three letters";
    EXPECT_EQ(Cell(TestAccess::Parts(*window).ssOther, 5, 1), "ECO");
    EXPECT_EQ(Cell(TestAccess::Parts(*window).ssOther, 5, 2), "nonECO");
    EXPECT_EQ(Cell(TestAccess::Parts(*window).ssOther, 6, 1), "nonMoldable");
    EXPECT_EQ(TestAccess::Parts(*window).ssOther->Text(4, 0), QStringLiteral("Status:production"));
}

// Both N-SF5 glasses look for an SF5 of their own maker. SCHOTT has one, even though it is
// obsolete; CDGM has none, so the bottom row stays empty.
TEST_F(GlassComparisonTest, AnEcoNameSharedByTwoMakersKeepsTheCounterpart) {
    PickLine(*window, 1, RowStarting(1, QStringLiteral("N-SF5     SCHOTT")));
    EXPECT_EQ(Pair(), "N-SF5|SCHOTT / SF5|SCHOTT");
    PickLine(*window, 1, RowStarting(1, QStringLiteral("N-SF5     CDGM")));
    EXPECT_EQ(Pair(), "N-SF5|CDGM / |") << "no SF5 of CDGM";
}

// Each step records the query count and the pair before the switch. Modes 0 and 1 draw on the ECO
// and non-ECO lists, so moving from 0 to 1 runs no query and keeps the grids; every step into or
// out of modes 2 and 3 runs one, and reselecting the current mode runs none.
TEST_F(GlassComparisonTest, ModeSwitchesRunQueriesOnlyWhenTheListsChange) {
    struct Step {
        int mode;
        int queriesAdded;
        bool list1Shown;
        bool list2Shown;
    };
    const Step steps[] = {{1, 0, false, true}, {2, 1, true, true}, {3, 1, true, true}, {3, 0, true, true},
                          {0, 1, true, false}, {1, 0, false, true}, {2, 1, true, true}, {1, 1, false, true}};
    for (const Step& s : steps) {
        const int before = TestAccess::Parts(*window).QueryCount;
        const std::string pair = Pair();
        SetMode(s.mode);
        EXPECT_EQ(TestAccess::Parts(*window).QueryCount - before, s.queriesAdded) << "into mode " << s.mode;
        EXPECT_EQ(!TestAccess::Parts(*window).lstGlass1->isHidden(), s.list1Shown) << s.mode;
        EXPECT_EQ(!TestAccess::Parts(*window).lstGlass2->isHidden(), s.list2Shown) << s.mode;
        // The bottom tag button at index 2 is shown and hidden along with list 2.
        EXPECT_EQ(!TestAccess::Parts(*window).comTagBot[2]->isHidden(), s.list2Shown) << s.mode;
        if (s.queriesAdded == 0) {
            EXPECT_EQ(Pair(), pair) << "the grids keep the last pair";
        }
    }
    // Mode 2 into mode 1 refilled the ECO lists; list 2's first line ran the non-ECO query.
    EXPECT_EQ(window->ListModel(2).rowCount(), ListCount(GlassList::NonEco));
}

// In mode 1 a pick from list 2 looks for the ECO glass of that maker and puts it on top. GEN1 has
// no such glass, so it is shown alone in the top row.
TEST_F(GlassComparisonTest, NonEcoModeFindsTheEcoGlassOfTheMakerOrShowsTheGlassAlone) {
    SetMode(1);
    PickLine(*window, 2, RowStarting(2, QStringLiteral("FD1")));
    EXPECT_EQ(Pair(), "E-FD1|HOYA / FD1|hoya") << "the ECO glass on top";
    PickLine(*window, 2, RowStarting(2, QStringLiteral("GEN1")));
    EXPECT_EQ(Pair(), "GEN1|[generic] / |");
}

// In mode 3 list 1 is the obsolete list, which holds only SF5.
TEST_F(GlassComparisonTest, ObsoleteModePutsListOneOnTop) {
    SetMode(3);
    ASSERT_EQ(window->ListModel(1).rowCount(), 1);
    PickLine(*window, 2, RowStarting(2, QStringLiteral("K7 ")));
    EXPECT_EQ(Pair(), "SF5|SCHOTT / K7|SCHOTT") << "list 1's glass on top although its identifier is higher";
}

// In mode 2 the typed text goes through the list lookup, so the cases are trimmed and ignore case.
// "typ" stops at TYPED because it comes before TYPEX. The caption becomes the identifier, and
// ItemData gives the row's position in the All list.
TEST_F(GlassComparisonTest, TypedNamesSelectTheirOwnLine) {
    SetMode(2);
    for (const auto& [typed, id] : {std::pair{"typed", 2345}, std::pair{"  TYPEX", 12345}, std::pair{"typ", 2345}}) {
        TestAccess::Parts(*window).txtGlass1->SetText(QString::fromLatin1(typed));
        EXPECT_EQ(window->Caption(), QString::number(id)) << typed;
        const int row = window->SelectedRow(1);
        EXPECT_EQ(ListEntry(GlassList::All, window->ListModel(1).ItemData(row)).GlassID, id) << typed;
        EXPECT_EQ(Cell(TestAccess::Parts(*window).ss, 1, 1), id == 2345 ? "TYPED" : "TYPEX") << typed;
    }
    // Text that is all blanks, or that matches nothing, must change nothing: no query, the same
    // line and the same caption.
    const int queries = TestAccess::Parts(*window).QueryCount;
    const int selected = window->SelectedRow(1);
    for (const char* nothing : {"   ", "ZZZ"})
        TestAccess::Parts(*window).txtGlass1->SetText(QString::fromLatin1(nothing));
    EXPECT_EQ(TestAccess::Parts(*window).QueryCount, queries);
    EXPECT_EQ(window->SelectedRow(1), selected);
    EXPECT_EQ(window->Caption(), QStringLiteral("2345"));
}

// Sort index 1 is by code: the lowest ECO code, 3007, comes first. Index 3 puts Vd first. Sorting
// only reorders the lines, so the selection returns to row 0 and neither the query count nor the
// pair changes.
TEST_F(GlassComparisonTest, SortChangeReordersTheListWithoutAQuery) {
    const std::string pair = Pair();
    const int queries = TestAccess::Parts(*window).QueryCount;
    TestAccess::Parts(*window).cmbSortType[0]->SetListIndex(1);
    EXPECT_TRUE(window->ListModel(1).Line(0).startsWith(QStringLiteral("3007    N-SF5     CDGM")));
    TestAccess::Parts(*window).cmbSortType[0]->SetListIndex(3);
    EXPECT_TRUE(window->ListModel(1).Line(0).startsWith(QStringLiteral("064.17 1.5168  ")));
    EXPECT_EQ(window->SelectedRow(1), 0);
    EXPECT_EQ(TestAccess::Parts(*window).QueryCount, queries);
    EXPECT_EQ(Pair(), pair);
}

// Both opening glasses have a null at 250 nm and a 0 at 260 nm, so both columns hide. K7 from
// CompleteGlass does have a value at 250, and the column comes back with its text.
TEST_F(GlassComparisonTest, EmptyTransmissionColumnsHideAndShowAgain) {
    const int t250 = TransColumn("T250");
    const int t260 = TransColumn("T260");
    const int t280 = TransColumn("T280");
    // A column must be found, and not be the first one, for the hide checks to mean anything.
    ASSERT_GT(t250, 1);
    EXPECT_TRUE(TestAccess::Parts(*window).ssTrans->ColHidden(t250));
    EXPECT_TRUE(TestAccess::Parts(*window).ssTrans->ColHidden(t260)) << "a coefficient of 0 is no value";
    EXPECT_FALSE(TestAccess::Parts(*window).ssTrans->ColHidden(t280));
    SetMode(2);
    PickLine(*window, 1, RowStarting(1, QStringLiteral("K7")));
    EXPECT_FALSE(TestAccess::Parts(*window).ssTrans->ColHidden(t250));
    EXPECT_FALSE(TestAccess::Parts(*window).ssTrans->ShownText(t250, 1).isEmpty());
}

// The slot passed on is the button's index. click() still fires on a hidden button, so bottom
// button 2 tags FD1 in mode 0. With GEN1 alone, bottom button 1 tags the only row, the top one.
TEST_F(GlassComparisonTest, TagButtonsTagTheTopAndBottomGlass) {
    TagWatch watch;
    TestAccess::Parts(*window).comTagTop[0]->click();
    TestAccess::Parts(*window).comTagBot[2]->click();  // hidden in this mode, but it tags the bottom glass
    SetMode(1);
    PickLine(*window, 2, RowStarting(2, QStringLiteral("GEN1")));
    TestAccess::Parts(*window).comTagBot[1]->click();  // one row: the top row's glass
    using T = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(watch.tags, (T{{0, "E-FD1|HOYA"}, {2, "FD1|hoya"}, {1, "GEN1|[generic]"}}));
}

// The first pass checks the opening pair; the second checks GEN1, whose maker "[generic]" is
// longer than the columns' first width.
TEST_F(GlassComparisonTest, ColumnsAndBoxesShowTheirLongestTextWhole) {
    // The opening pair, then a maker longer than the columns' first width.
    for (int pick = 0; pick < 2; ++pick) {
        if (pick == 1) {
            SetMode(2);
            PickLine(*window, 1, RowStarting(1, QStringLiteral("GEN1")));
            ASSERT_EQ(Cell(TestAccess::Parts(*window).ss, 2, 1), "[generic]");
        }
        for (SpreadGrid* grid : {TestAccess::Parts(*window).ss, TestAccess::Parts(*window).ssTrans,
                                 TestAccess::Parts(*window).ssChem, TestAccess::Parts(*window).ssMech,
                                 TestAccess::Parts(*window).ssTherm, TestAccess::Parts(*window).ssOther}) {
            EXPECT_EQ(CutCells(*grid, 2), std::vector<std::string>{}) << grid->Text(2, 0).toStdString();
            // Both rows below the heading, with the scroll bar the columns may need.
            EXPECT_GE(grid->height(),
                      grid->horizontalHeader()->sizeHint().height() + grid->rowHeight(0) + grid->rowHeight(1));
        }
    }
    for (ComboBox* box : {TestAccess::Parts(*window).cmbSortType[0], TestAccess::Parts(*window).cmbSortType[1],
                          TestAccess::Parts(*window).cmbSelType}) {
        for (int i = 0; i < box->ListCount(); ++i) {
            // The blocker keeps the index changes from running the mode and sort handlers, so only
            // the text's fit is checked.
            const QSignalBlocker quiet(box);
            box->SetListIndex(i);
            EXPECT_TRUE(TextFits(box)) << box->Text().toStdString();
        }
    }
}

// Each pick list is as wide as its lines, in every mode and sort: every line shows whole, Vd and
// the identifier (five digits for glass 12345) included, and no horizontal scroll bar hides them.
// The name boxes above the lists are as wide as the lists.
TEST_F(GlassComparisonTest, PickListsAreAsWideAsTheirLines) {
    // The window is shown and events are processed so that viewports and scroll bars have their
    // real sizes.
    window->show();
    QApplication::processEvents();
    const auto& parts = TestAccess::Parts(*window);
    for (int mode = 0; mode < 4; ++mode) {
        SetMode(mode);
        for (int sort = 0; sort < 4; ++sort) {
            for (ComboBox* box : parts.cmbSortType) box->SetListIndex(sort);
            QApplication::processEvents();
            for (int list = 1; list <= 2; ++list) {
                QListView* view = list == 1 ? parts.lstGlass1 : parts.lstGlass2;
                if (view->isHidden()) continue;
                const ComparisonListModel& lines = window->ListModel(list);
                ASSERT_GT(lines.rowCount(), 0) << mode;
                if (mode == 2) {
                    // In mode 2 the lists hold TYPEX, so a line ending in the five-digit
                    // identifier must exist for its width to be checked.
                    EXPECT_GE(RowEnding(list, QStringLiteral("  12345")), 0) << "a five-digit identifier";
                }
                // The same text margin as a grid cell's: the focus-frame margin plus one on each
                // side.
                const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
                for (int r = 0; r < lines.rowCount(); ++r)
                    EXPECT_LE(view->fontMetrics().horizontalAdvance(lines.Line(r)) + 2 * margin, view->viewport()->width())
                        << "mode " << mode << " sort " << sort << ": " << lines.Line(r).toStdString();
                EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "mode " << mode << " sort " << sort;
                EXPECT_EQ((list == 1 ? parts.txtGlass1 : parts.txtGlass2)->width(), view->width());
            }
        }
    }
}

// --- Obsolete glasses --------------------------------------------------------------------------

// The obsolete-glasses window opened on a fixture catalogue.
// Makes a record of the obsolete-glasses list current, as a click on its row does.
void ClickListRow(ObsoleteGlassesWindow& window, int row) {
    // Column 2 is used because column 1 of this list is hidden.
    SpreadGrid& list = *TestAccess::Parts(window).ssObs;
    list.SetActiveCell(2, row);
    emit list.Click(2, row);
}

class ObsoleteWindowTest : public ::testing::Test {
protected:
    // The catalogue state and shell are reset and the catalogue is opened before the window is
    // made, since loading the window reads that catalogue.
    void Open(const CatalogueContent& content) {
        ResetCatalogue();
        BuildLineTables();
        ResetShell();
        catalogue.emplace(content);
        window = std::make_unique<ObsoleteGlassesWindow>();
        window->EnsureLoaded();
    }
    void TearDown() override {
        // The window is released before the catalogue, and the shared state is reset for the next
        // test.
        window.reset();
        catalogue.reset();
        ResetCatalogue();
        ResetShell();
    }

    std::optional<OpenFixtureCatalogue> catalogue;
    std::unique_ptr<ObsoleteGlassesWindow> window;
};

// Four current glasses and three obsolete ones; the obsolete rows use the X-prefixed columns. OLDA
// and OLDB share nd 1.6, and OLDB has no density.
class ObsoleteGlassesTest : public ObsoleteWindowTest {
protected:
    void SetUp() override {
        CatalogueContent content;
        content.glasses = {Glass(1, "NEAR", "SCHOTT", 0, "R", 1.601, 50.5), Glass(2, "MID", "HOYA", 0, "A", 1.62, 48),
                           Glass(3, "GONE", "OHARA", 0, "O", 1.6, 50.1), Glass(4, "FAR", "CDGM", 0, "R", 1.7, 30)};
        auto old = [](long long id, const std::string& name, const std::string& source, double nd, double vd) {
            CatalogueRow row;
            row.Set("XGlassID", id).Set("XGlassName", name).Set("XSource", source).Set("Xnd", nd).Set("XVd", vd);
            return row;
        };
        content.obsolete = {old(1, "OLDA", "MAKER", 1.6, 50).Set("Xdensity", 2.5), old(2, "OLDB", "MAKER", 1.6, 40),
                            old(3, "OLDC", "M2", 1.7, 31).Set("Xdensity", 3.0)};
        Open(content);
    }
    bool ResultsShown() const { return !TestAccess::Parts(*window).frm[1]->isHidden(); }
    bool PrintShown() const { return !TestAccess::Parts(*window).comPrint->isHidden(); }
    // Key code 13 is Enter, which makes the box take the typed count.
    void TypeCount(const char* text) {
        TestAccess::Parts(*window).txtNearestNos->SetText(QString::fromLatin1(text));
        emit TestAccess::Parts(*window).txtNearestNos->KeyDown(13, 0);
    }
};

// The window opens on the first obsolete glass, OLDA, with a count of 5, and hides its results and
// print button until Find. GONE has status O and is left out, so the results are NEAR, MID and
// FAR. NEAR's bracket is 1.6 - 1.601 = -.0010.
TEST_F(ObsoleteGlassesTest, OpensOnTheFirstObsoleteGlassAndFindsItsEquivalents) {
    EXPECT_EQ(window->Caption(), QStringLiteral("Obsolete Glasses"));
    EXPECT_EQ(TestAccess::Parts(*window).frm[0]->title(), QStringLiteral("Obsolete Glasses"));
    EXPECT_EQ(TestAccess::Parts(*window).frm[1]->title(), QStringLiteral("Nearest Available Glasses to OLDA"));
    EXPECT_EQ(TestAccess::Parts(*window).lblNd->Caption(), QStringLiteral("1.6"));
    EXPECT_EQ(TestAccess::Parts(*window).EquivalentCount, 5);
    EXPECT_FALSE(ResultsShown());
    EXPECT_FALSE(PrintShown());
    EXPECT_TRUE(TestAccess::Parts(*window).comTag[0]->isHidden());
    EXPECT_EQ(TestAccess::Parts(*window).ssObs->MaxRows(), 3);
    EXPECT_TRUE(TestAccess::Parts(*window).ssObs->ColHidden(1));

    TestAccess::Parts(*window).comFind->click();
    EXPECT_TRUE(ResultsShown());
    EXPECT_TRUE(PrintShown());
    EXPECT_EQ(TestAccess::Parts(*window).Grid->MaxRows(), 5);
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(1, 1), QStringLiteral("NEAR"));
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(3, 1), QStringLiteral("1.6010   [-.0010]"));
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(1, 2), QStringLiteral("MID"));
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(1, 3), QStringLiteral("FAR"));
    // Column 0 of the result grid numbers its rows, and row 0 holds the headings.
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(0, 2), QStringLiteral(" 2"));
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(3, 0), QStringLiteral("  nd"));

}

// Only counts from 1 to 20 are taken. A fractional count is rounded with halves going to the even
// number: 7.5 becomes 8 and 6.5 becomes 6. Typing the current count again runs no search.
TEST_F(ObsoleteGlassesTest, CountBoxTakesWholeCountsFromOneToTwenty) {
    struct Case {
        const char* typed;
        int count;
        bool searches;
    };
    const Case cases[] = {{"7", 7, true},  {"7", 7, false}, {"0", 7, false},  {"21", 7, false},
                          {"7.5", 8, true}, {"6.5", 6, true}, {"abc", 6, false}, {"99999999999", 6, false}};
    for (const Case& c : cases) {
        const int searches = TestAccess::Parts(*window).SearchCount;
        TypeCount(c.typed);
        EXPECT_EQ(TestAccess::Parts(*window).EquivalentCount, c.count) << c.typed;
        EXPECT_EQ(TestAccess::Parts(*window).SearchCount - searches, c.searches ? 1 : 0) << c.typed;
        if (c.searches) {
            EXPECT_EQ(TestAccess::Parts(*window).Grid->MaxRows(), c.count) << "n + 1 rows with the heading row";
            EXPECT_TRUE(ResultsShown());
        }
        // A refused count puts the current one back into the box; an accepted one stays as typed.
        if (!c.searches && std::string(c.typed) != "abc") {
            EXPECT_EQ(TestAccess::Parts(*window).txtNearestNos->Text(), QString::number(c.count)) << c.typed;
        }
    }
}

// Any move to another glass, a change of weighting or a change of sort hides the shown results and
// the print button, even when the new glass has the same nd.
TEST_F(ObsoleteGlassesTest, StaleResultsHideOnEveryMoveAndWeighting) {
    TestAccess::Parts(*window).comFind->click();
    ASSERT_TRUE(ResultsShown());
    // OLDB has the same nd as OLDA: the results of OLDA must not stay under OLDB's name.
    ClickListRow(*window, 2);
    EXPECT_EQ(TestAccess::Parts(*window).pnlName->Caption(), QStringLiteral("OLDB"));
    EXPECT_EQ(TestAccess::Parts(*window).lblNd->Caption(), QStringLiteral("1.6"));
    EXPECT_EQ(TestAccess::Parts(*window).frm[1]->title(), QStringLiteral("Nearest Available Glasses to OLDB"));
    EXPECT_FALSE(ResultsShown());
    EXPECT_FALSE(PrintShown());

    TestAccess::Parts(*window).comFind->click();
    TestAccess::Parts(*window).HScroll1->setValue(8);
    EXPECT_FALSE(ResultsShown());
    EXPECT_FALSE(PrintShown());

    TestAccess::Parts(*window).comFind->click();
    // Sorting by name makes OLDA the first row again, and the current glass moves to it.
    TestAccess::Parts(*window).optSort[1]->setChecked(true);  // by name: OLDA first again
    EXPECT_EQ(TestAccess::Parts(*window).pnlName->Caption(), QStringLiteral("OLDA"));
    EXPECT_FALSE(ResultsShown());
    EXPECT_FALSE(PrintShown());
}

// Choosing the filter option runs a search at once, but leaves the print button hidden. MID, with
// status A, drops out, so FAR moves up to row 2.
TEST_F(ObsoleteGlassesTest, FilterOptionSearchesAtOnceWithoutThePrintButton) {
    TestAccess::Parts(*window).optGllassType[1]->setChecked(true);
    EXPECT_EQ(TestAccess::Parts(*window).SearchCount, 1);
    EXPECT_TRUE(ResultsShown());
    EXPECT_FALSE(PrintShown());
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(1, 1), QStringLiteral("NEAR"));
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(1, 2), QStringLiteral("FAR")) << "MID is only available";
}

// With only NEAR, MID and FAR taking part, rows 4 and 5 are placeholders. An active placeholder
// row disables the tag buttons, so a click tags nothing.
TEST_F(ObsoleteGlassesTest, PlaceholderRowsAreBlankAndTagNothing) {
    TagWatch watch;
    TestAccess::Parts(*window).comFind->click();
    // Three glasses take part: rows 4 and 5 are placeholders.
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(1, 4), QString());
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(3, 4), QString());
    TestAccess::Parts(*window).Grid->SetActiveCell(1, 4);
    EXPECT_FALSE(TestAccess::Parts(*window).comTag[0]->isEnabled());
    TestAccess::Parts(*window).comTag[0]->click();
    EXPECT_TRUE(watch.tags.empty());
    TestAccess::Parts(*window).Grid->SetActiveCell(1, 2);
    EXPECT_TRUE(TestAccess::Parts(*window).comTag[1]->isEnabled());
    TestAccess::Parts(*window).comTag[1]->click();
    using T = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(watch.tags, (T{{1, "MID|HOYA"}}));
}

// A new search moves the active row and the highlight back to row 1. The tag buttons follow the
// active row, so the first tag takes NEAR and the tag after the click on row 3 takes FAR.
TEST_F(ObsoleteGlassesTest, TagAfterAReFindTagsTheHighlightedRow) {
    TagWatch watch;
    SpreadGrid& grid = *TestAccess::Parts(*window).Grid;
    auto highlighted = [&] {
        std::vector<int> rows;
        // Qt's rows count from 0 and the grid's from 1.
        for (const QModelIndex& i : grid.selectionModel()->selectedRows()) rows.push_back(i.row() + 1);
        return rows;
    };
    auto clickRow = [&](int row) {
        // The model's column 1 is the grid's second column.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(row - 1, 1)).center());
    };
    TestAccess::Parts(*window).comFind->click();
    EXPECT_EQ(highlighted(), std::vector<int>{1}) << "a search highlights its first row";
    clickRow(3);
    ASSERT_EQ(grid.ActiveRow(), 3);
    ASSERT_EQ(highlighted(), std::vector<int>{3});
    TestAccess::Parts(*window).comFind->click();
    EXPECT_EQ(grid.ActiveRow(), 1);
    EXPECT_EQ(highlighted(), std::vector<int>{1});
    TestAccess::Parts(*window).comTag[1]->click();
    clickRow(3);
    TestAccess::Parts(*window).comTag[2]->click();
    using T = std::vector<std::pair<int, std::string>>;
    EXPECT_EQ(watch.tags, (T{{1, "NEAR|SCHOTT"}, {2, "FAR|CDGM"}}));
}

// Row 1 of the choice list switches to all four catalogue glasses, and the current one becomes
// NEAR. The search leaves out NEAR itself, as it matches exactly, so MID comes first.
TEST_F(ObsoleteGlassesTest, AllGlassesListSearchesTheCatalogueButNotTheGlassItself) {
    TestAccess::Parts(*window).lstGlassChoice->setCurrentRow(1);
    EXPECT_EQ(TestAccess::Parts(*window).ListSource, 1);
    EXPECT_EQ(TestAccess::Parts(*window).frm[0]->title(), QStringLiteral("All Glasses"));
    EXPECT_EQ(TestAccess::Parts(*window).ssObs->MaxRows(), 4);
    EXPECT_EQ(TestAccess::Parts(*window).pnlName->Caption(), QStringLiteral("NEAR"));
    TestAccess::Parts(*window).comFind->click();
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(1, 1), QStringLiteral("MID"))
        << "the glass itself is not its own equivalent";
}

// Obsolete glasses whose values cannot be read, or none at all; makers and names longer than the
// result grid's first widths.
class ObsoleteValuesTest : public ObsoleteWindowTest {
protected:
    // HUGEND's nd and HUGEDENSITY's density of 1e308 are too large for a float. QUILLMARSH and
    // SYN-12345 are longer than the result grid's first column widths.
    void OpenWith(bool withObsolete) {
        CatalogueContent content;
        content.glasses = {Glass(1, "SYN-12345", "QUILLMARSH", 0, "R", 1.601, 50.5),
                           Glass(2, "SYN-22222", "CHENGDU", 0, "A", 1.62, 48),
                           Glass(3, "HUGEDENSITY", "CDGM", 0, "R", 1.61, 50),
                           Glass(4, "HUGEND", "CDGM", 0, "R", 1.6, 50)};
        content.glasses[2].Set("density", 1e308);
        content.glasses[3].Set("nd", 1e308);
        auto old = [](long long id, const std::string& name, std::optional<double> nd, std::optional<double> vd,
                      std::optional<double> density) {
            CatalogueRow row;
            row.Set("XGlassID", id).Set("XGlassName", name).Set("XSource", std::string("TESTER"));
            for (const auto& [column, value] :
                 {std::pair{"Xnd", nd}, std::pair{"XVd", vd}, std::pair{"Xdensity", density}}) {
                // A missing value is stored as a real null, not as 0.
                if (value)
                    row.Set(column, *value);
                else
                    row.SetNull(column);
            }
            return row;
        };
        if (withObsolete)
            content.obsolete = {old(1, "GOOD", 1.6, 50, 2.5),
                                old(2, "NULLND", std::nullopt, 50, 2.5),
                                old(3, "NULLVD", 1.6, std::nullopt, 2.5),
                                old(4, "NULLDENS", 1.6, 50, std::nullopt),
                                old(5, "HUGEND", 1e308, 50, 2.5),
                                old(6, "HUGEVD", 1.6, -1e308, 2.5),
                                old(7, "HUGEDENS", 1.6, 50, 1e308)};
        Open(content);
    }
    // Every text the list, the top bar and the result grid show.
    std::vector<QString> ShownTexts() const {
        std::vector<QString> texts{TestAccess::Parts(*window).lblNd->Caption(),
                                   TestAccess::Parts(*window).lblVd->Caption(),
                                   TestAccess::Parts(*window).lblDensity->Caption()};
        for (const SpreadGrid* grid : {TestAccess::Parts(*window).ssObs, TestAccess::Parts(*window).Grid})
            for (int r = 0; r <= grid->MaxRows(); ++r)
                for (int c = 1; c <= grid->MaxCols(); ++c) texts.push_back(grid->ShownText(c, r));
        return texts;
    }
};

// A null or huge nd or Vd blanks its label, and Find shows a message naming the glass instead of
// searching. A null or huge density is only blanked, and the search still runs. Every case must
// show no infinity text and record no error.
TEST_F(ObsoleteValuesTest, UnreadableValuesShowBlankAndNameTheGlassWhenNoSearchCanStart) {
    OpenWith(true);
    TagWatch watch;
    struct Case {
        int row;
        const char* nd;
        const char* vd;
        const char* density;
        const char* message;  // "" when the search runs
    };
    const Case cases[] = {
        {1, "1.6", "50", "2.5", ""},
        {2, "", "50", "2.5", "No equivalents can be searched for NULLND: its nd has no value."},
        {3, "1.6", "", "2.5", "No equivalents can be searched for NULLVD: its Vd has no value."},
        {4, "1.6", "50", "", ""},
        {5, "", "50", "2.5", "No equivalents can be searched for HUGEND: its nd 1E+308 is out of range."},
        {6, "1.6", "", "2.5", "No equivalents can be searched for HUGEVD: its Vd -1E+308 is out of range."},
        {7, "1.6", "50", "", ""},
    };
    for (const Case& c : cases) {
        ClickListRow(*window, c.row);
        EXPECT_EQ(TestAccess::Parts(*window).lblNd->Caption().toStdString(), c.nd) << c.row;
        EXPECT_EQ(TestAccess::Parts(*window).lblVd->Caption().toStdString(), c.vd) << c.row;
        EXPECT_EQ(TestAccess::Parts(*window).lblDensity->Caption().toStdString(), c.density) << c.row;
        watch.messages.clear();
        TestAccess::Parts(*window).comFind->click();
        const bool searched = std::string(c.message).empty();
        // Messages are cleared before each click, so only this Find's message is compared.
        EXPECT_EQ(watch.messages, searched ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_EQ(!TestAccess::Parts(*window).frm[1]->isHidden(), searched) << c.row;
        EXPECT_EQ(!TestAccess::Parts(*window).comPrint->isHidden(), searched) << c.row;
        for (const QString& text : ShownTexts())
            EXPECT_FALSE(text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << c.row;
    }
    EXPECT_EQ(watch.errors, std::vector<std::string>{});
    // The glass with an nd beyond a single is no equivalent; the one with such a density is, without it.
    ClickListRow(*window, 1);
    TestAccess::Parts(*window).comFind->click();
    std::vector<std::string> names;
    for (int r = 1; r <= 3; ++r) names.push_back(TestAccess::Parts(*window).Grid->Text(1, r).toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"SYN-12345", "HUGEDENSITY", "SYN-22222"}));
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(5, 2), QString());
    EXPECT_EQ(TestAccess::Parts(*window).Grid->Text(1, 4), QString()) << "three glasses take part";
}

// With no obsolete glass there is nothing to search for. Find still shows the results frame, but
// it is empty, and there is no message, error, print button, tag or highlight.
TEST_F(ObsoleteValuesTest, FindWithNoObsoleteGlassGivesAnEmptyList) {
    OpenWith(false);
    TagWatch watch;
    TestAccess::Parts(*window).comFind->click();
    EXPECT_EQ(watch.errors, std::vector<std::string>{});
    EXPECT_EQ(watch.messages, std::vector<std::string>{});
    EXPECT_FALSE(TestAccess::Parts(*window).frm[1]->isHidden());
    // Clip gives the block as text with tabs and line ends, so stripping them leaves nothing only
    // if every cell is empty.
    EXPECT_EQ(TestAccess::Parts(*window)
                  .Grid->Clip(GridBlock{1, 1, 5, 5})
                  .remove(QLatin1Char('\t'))
                  .remove(QLatin1Char('\r'))
                  .remove(QLatin1Char('\n')),
              QString());
    EXPECT_FALSE(TestAccess::Parts(*window).comTag[0]->isEnabled());
    EXPECT_TRUE(TestAccess::Parts(*window).comPrint->isHidden());
    EXPECT_TRUE(TestAccess::Parts(*window).Grid->selectionModel()->selectedIndexes().isEmpty())
        << "nothing to highlight";
}

// Shown on screen, with results in place, both grids show every cell whole, and their last columns
// end within the viewport.
TEST_F(ObsoleteValuesTest, ListAndResultsReadWhole) {
    OpenWith(true);
    window->show();
    TestAccess::Parts(*window).comFind->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(CutCells(*TestAccess::Parts(*window).ssObs, TestAccess::Parts(*window).ssObs->MaxRows()),
              std::vector<std::string>{});
    EXPECT_EQ(CutCells(*TestAccess::Parts(*window).Grid, TestAccess::Parts(*window).EquivalentCount), std::vector<std::string>{});
    for (const SpreadGrid* grid : {TestAccess::Parts(*window).ssObs, TestAccess::Parts(*window).Grid}) {
        const int last = grid->MaxCols() - 1;
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width())
            << "every column in view without scrolling";
    }
}

// --- The printout ------------------------------------------------------------------------------

class EquivalentsPrintoutTest : public ObsoleteGlassesTest {
protected:
    QString PrintToPdf() {
        // Each print goes to a new numbered file in the temporary folder, so an earlier PDF is
        // never read back.
        const QString file = dir.filePath(QStringLiteral("equivalents-%1.pdf").arg(++prints));
        ThePrinter().SetOutputFile(file);
        TestAccess::Parts(*window).comPrint->click();
        // Runs of blanks as one: the text's columns are placed, not spaced.
        return PdfText(file).simplified();
    }
    QTemporaryDir dir;
    int prints = 0;
};

TEST_F(EquivalentsPrintoutTest, PrintsTheResultAsTheGridShowsIt) {
    ResetThePrinter();
    // The font size before printing is kept, to check that the printout puts it back.
    const double fontSize = ThePrinter().FontSize();
    TestAccess::Parts(*window).comFind->click();
    const QString text = PrintToPdf();
    EXPECT_TRUE(text.contains(QStringLiteral("Obsolete glass: OLDA [MAKER]"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("nd:1.6 Vd:50 Density:2.5")));
    EXPECT_TRUE(text.contains(QStringLiteral("Weighting factors... nd - 25 : Vd - 25")));
    EXPECT_TRUE(text.contains(QStringLiteral("Equivalent Available Glasses")));
    EXPECT_TRUE(text.contains(QStringLiteral("NEAR")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.6010 [-.0010]")));
    EXPECT_TRUE(text.contains(QStringLiteral("Braxel: Orvane for Linux")));
    EXPECT_EQ(ThePrinter().FontSize(), fontSize);

    // After simplified(), the blank weight's double space reads as one.
    for (const auto& [w, line] : {std::pair{10, "nd - : Vd - 100"}, std::pair{0, "nd - 100 : Vd -"}}) {
        TestAccess::Parts(*window).HScroll1->setValue(w);
        TestAccess::Parts(*window).comFind->click();
        EXPECT_TRUE(PrintToPdf().contains(QString::fromLatin1(line))) << w;
    }
}

// An output file in a folder that does not exist makes the print fail. The message must start with
// the procedure's name, the font size set before the print must still be there, and no document
// may be left open.
TEST_F(EquivalentsPrintoutTest, AFailedStepIsReportedAndTheFontSizeRestored) {
    TagWatch watch;
    TestAccess::Parts(*window).comFind->click();
    ThePrinter().SetFontSize(11);
    ThePrinter().SetOutputFile(QStringLiteral("/nonexistent-folder/cannot/write.pdf"));
    TestAccess::Parts(*window).comPrint->click();
    ASSERT_FALSE(watch.messages.empty());
    EXPECT_EQ(watch.messages.front().rfind("PrintEquivalents ", 0), 0u) << watch.messages.front();
    EXPECT_EQ(ThePrinter().FontSize(), 11);
    EXPECT_FALSE(ThePrinter().DocumentOpen());
}

// --- The shipped catalogue with glasses lacking their density ----------------------------------

// The sample catalogue loaded as the program loads it (every row screened once), after an edit that
// takes N-BAK4's density away and gives N-BALF4 one beyond any single. Density is only shown and
// compared, so both glasses stay: among the equivalents of the obsolete BAK1 and in the comparison
// window's lists, with a blank density.
class SampleWithoutDensityTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        ResetShell();
        ResetComparisonLists();
        // The shipped catalogue is copied into a fresh folder and edited there, so the shipped
        // file itself is never changed.
        const std::filesystem::path folder = fixtures::FreshTempDir();
        TheShellState().programFolder = folder.string() + "/";
        const std::filesystem::path path = folder / "CalyxExA.mdb";
        std::filesystem::copy_file(std::filesystem::path(ORVANE_SHIPPED_DIR) / "CalyxExA.mdb", path);
        const std::string password = ReadPasswordFile(std::filesystem::path(ORVANE_SOURCE_DIR) / "data/catalogue.key");
        {
            Database db = Database::Open(path.string(), true, false, password);
            db.Execute("UPDATE GlassData SET Density = NULL WHERE GlassName = 'N-BAK4'");
            db.Execute("UPDATE GlassData SET Density = 1e308 WHERE GlassName = 'N-BALF4'");
        }
        session = std::make_unique<CatalogueSession>(path.string(), password);
        // Loading through the session screens every row once, as the program does, and fills the
        // startup report read by the first test.
        session->Load(*data);
        // The comparison lists are built from the session's rows, not from a new record set.
        LoadComparisonLists(session->Rows());
    }
    void TearDown() override {
        // The windows go first, then the lists, the data control and the session that all of them
        // read.
        obsolete.reset();
        comparison.reset();
        ResetComparisonLists();
        data.reset();
        session.reset();
        ResetCatalogue();
        ResetShell();
    }

    std::unique_ptr<DataControl> data = std::make_unique<DataControl>();
    std::unique_ptr<CatalogueSession> session;
    std::unique_ptr<ObsoleteGlassesWindow> obsolete;
    std::unique_ptr<GlassComparisonWindow> comparison;
};

// No glass is left out, and the report names N-BALF4's out-of-range density. BAK1 is the first
// obsolete glass. Both edited glasses must then appear among its equivalents with a blank density
// in column 5, while every other equivalent shows a density.
TEST_F(SampleWithoutDensityTest, TheObsoleteGlassFindsThemAsEquivalentsWithABlankDensity) {
    TagWatch watch;
    const std::string report = StartupReportText(orv::TheCatalogueState().startupReport);
    EXPECT_EQ(report.find("left out"), std::string::npos) << report;
    EXPECT_NE(report.find("N-BALF4, SCHOTT: density is out of range"), std::string::npos) << report;

    obsolete = std::make_unique<ObsoleteGlassesWindow>();
    obsolete->EnsureLoaded();
    const auto& parts = TestAccess::Parts(*obsolete);
    ASSERT_EQ(parts.pnlName->Caption(), QStringLiteral("BAK1"));
    parts.comFind->click();  // at the defaults: five equivalents, weighting 5, every glass
    EXPECT_EQ(watch.messages, std::vector<std::string>{});
    std::map<std::string, std::string> density;
    for (int r = 1; r <= TestAccess::Parts(*obsolete).EquivalentCount; ++r)
        density[parts.Grid->Text(1, r).toStdString()] = parts.Grid->Text(5, r).toStdString();
    ASSERT_EQ(density.count("N-BAK4"), 1u) << ::testing::PrintToString(density);
    ASSERT_EQ(density.count("N-BALF4"), 1u) << ::testing::PrintToString(density);
    for (const auto& [name, text] : density) {
        const bool without = name == "N-BAK4" || name == "N-BALF4";
        EXPECT_EQ(text.empty(), without) << name << " '" << text << "'";
    }

    // In the list of all glasses both read blank in the density column and the top bar.
    parts.lstGlassChoice->setCurrentRow(1);
    parts.optSort[1]->setChecked(true);  // by name
    for (const QString& name : {QStringLiteral("N-BAK4"), QStringLiteral("N-BALF4")}) {
        int row = 0;
        for (int r = 1; r <= parts.ssObs->MaxRows() && row == 0; ++r)
            if (parts.ssObs->Text(2, r) == name) row = r;
        ASSERT_GT(row, 0) << name.toStdString();
        ClickListRow(*obsolete, row);
        EXPECT_EQ(parts.pnlName->Caption(), name);
        EXPECT_EQ(parts.lblDensity->Caption(), QString()) << name.toStdString();
        EXPECT_EQ(parts.ssObs->ShownText(6, row), QString()) << name.toStdString();
    }
    EXPECT_EQ(watch.errors, std::vector<std::string>{});
}

// In Any -> Any both lists hold every catalogue glass, so N-BAK4 can go on top and N-BALF4 below.
// ItemData maps a line back to its entry in the All list. Column 2 of the mechanical grid, where
// density is shown, must stay blank for both.
TEST_F(SampleWithoutDensityTest, AnyToAnyListsOfferThemAndTheGridsShowNoDensity) {
    comparison = std::make_unique<GlassComparisonWindow>();
    comparison->EnsureLoaded();
    TestAccess::Parts(*comparison).cmbSelType->SetListIndex(2);  // "Any -> Any"
    ASSERT_EQ(TestAccess::Parts(*comparison).cmbSelType->Text(), QStringLiteral("Any -> Any"));
    auto rowOf = [&](int list, const QString& name) {
        ComparisonListModel& m = comparison->ListModel(list);
        for (int r = 0; r < m.rowCount(); ++r)
            if (ListEntry(GlassList::All, m.ItemData(r)).GlassName == name.toStdString()) return r;
        return -1;
    };
    const int bak4 = rowOf(1, QStringLiteral("N-BAK4"));
    const int balf4 = rowOf(2, QStringLiteral("N-BALF4"));
    ASSERT_GE(bak4, 0);
    ASSERT_GE(balf4, 0);
    EXPECT_EQ(comparison->ListModel(1).rowCount(), static_cast<int>(GetCatalogueCount()));
    PickLine(*comparison, 1, bak4);
    PickLine(*comparison, 2, balf4);
    const auto& parts = TestAccess::Parts(*comparison);
    EXPECT_EQ(parts.ss->Text(1, 1), QStringLiteral("N-BAK4"));
    EXPECT_EQ(parts.ss->Text(1, 2), QStringLiteral("N-BALF4"));
    for (int row : {1, 2}) EXPECT_EQ(parts.ssMech->ShownText(2, row), QString()) << "density of row " << row;
}

}  // namespace
}  // namespace orv::test
