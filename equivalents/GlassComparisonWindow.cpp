/*
 * Shows a modal window that compares two glasses side by side. One or two pick lists choose the
 * glasses, depending on the mode, and six property grids show the pair. A list selection builds a
 * PairQuery from the chosen entries and runs it on the catalogue database. FillGrids then writes
 * up to two rows into every grid, and FitGridHeights grows the grids and moves the controls below
 * them. The flags m_loading, m_sortFill and m_listRefill keep programmatic combo and list changes
 * from running the mode, sort or query handlers. Mode selects which lists are shown and which
 * list's click drives the query.
 */
#include "equivalents/GlassComparisonWindow.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <optional>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/TagSlots.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/Database.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/TextFit.h"
#include "services/ui/CSWindow.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"

namespace orv {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The items of the mode box and of the sort boxes.
const QStringList kModeTexts{QStringLiteral("Eco -> Non Eco"), QStringLiteral("Non Eco -> Eco"),
                             QStringLiteral("Any -> Any"), QStringLiteral("Obsolete->Current")};
// Their order must follow ListSort's values, since a sort box's list index is cast straight to
// ListSort.
const QStringList kSortTexts{QStringLiteral("Name"), QStringLiteral("Code"), QStringLiteral("Index"),
                             QStringLiteral("V-Value")};

// One column of a property grid: its field, its heading (the field's name when none is given),
// its shown form and whether its cells go through a fill conversion.
struct GridColumn {
    std::string field;
    std::string heading;
    CellKind kind = CellKind::StaticText;
    int decimals = 0;
    // When set, it alone decides the cell text, Null included; kind and decimals still set the
    // column's format.
    std::string (*convert)(const FieldValue&) = nullptr;
};

// An empty heading makes SetUpGrid show the field name instead.
GridColumn Text(const char* field, const char* heading = "") { return {field, heading, CellKind::StaticText, 0, nullptr}; }
GridColumn Number(const char* field, int decimals) { return {field, "", CellKind::Float, decimals, nullptr}; }
GridColumn Converted(const char* field, const char* heading, std::string (*convert)(const FieldValue&)) {
    return {field, heading, CellKind::StaticText, 0, convert};
}

// Each column list is built once on first call; FillGrids takes its address for the grid pairs.
const std::vector<GridColumn>& OpticalColumns() {
    static const std::vector<GridColumn> c{Text("GlassName"), Text("Source"),  Text("GlassCode"), Number("nd", 5),
                                           Number("Vd", 2),   Number("nF_nC", 6), Number("PCs", 4),  Number("PdC", 4),
                                           Number("PgF", 4)};
    return c;
}
const std::vector<GridColumn>& ChemicalColumns() {
    static const std::vector<GridColumn> c{Text("GlassName"), Text("CR"), Text("FR"), Text("SR"), Text("AR"), Number("PR", 1)};
    return c;
}
const std::vector<GridColumn>& MechanicalColumns() {
    static const std::vector<GridColumn> c{Text("GlassName"),  Number("Density", 2), Number("EMod", 0),
                                           Number("Poisson", 3), Number("Torsion", 2), Number("Knoop", 0)};
    return c;
}
const std::vector<GridColumn>& ThermalColumns() {
    static const std::vector<GridColumn> c{Text("GlassName"), Number("A3070", 1), Number("A20300", 1), Number("Tg", 0),
                                           Number("T1013", 0),  Number("T1076", 0), Number("Cp", 3),     Number("lambda", 3)};
    return c;
}
const std::vector<GridColumn>& OtherColumns() {
    // The three status fields carry their own headings and converters; the other columns show raw
    // values.
    static const std::vector<GridColumn> c{Text("GlassName"),
                                           Text("CC"),
                                           Text("Bubble"),
                                           Converted("Status", "Status:production", &StatusCellText),
                                           Converted("StatusECO", "ECO", &EcoCellText),
                                           Converted("StatusMold", "Moldable", &MouldCellText),
                                           Text("Price")};
    return c;
}

// The absorption columns of GlassData, T250 to T2500 in stored order.
std::vector<std::string> AbsorptionFields() {
    // The range is inclusive and follows stored order. A negative first position leaves the list
    // empty, and so does a last position below the first.
    const CatalogueTable& table = GlassDataTable();
    const int first = ColumnPosition(table, "T250");
    const int last = ColumnPosition(table, "T2500");
    std::vector<std::string> fields;
    for (int i = first; i >= 0 && i <= last; ++i) fields.emplace_back(table.columns[static_cast<std::size_t>(i)].name);
    return fields;
}

// The widest line a pick list can show, in any mode and sort. Every field of a line but the glass
// identifier has a fixed width, so in each list and layout the line of the highest identifier is
// the longest; the widest of those in the list's font.
QString WidestListLine(const QFont& font) {
    const QFontMetrics fm(font);
    QString widest;
    int widestPixels = -1;
    // All five lists are checked because the two list boxes show different lists by mode, yet each
    // must fit every line.
    for (GlassList list : {GlassList::Eco, GlassList::NonEco, GlassList::All, GlassList::Obsolete, GlassList::NonObsolete}) {
        std::optional<ComparisonGlass> highest;
        ForEachListEntry(list, [&](const ComparisonGlass& entry) {
            // A strict comparison keeps the first of equal identifiers.
            if (!highest || entry.GlassID > highest->GlassID) highest = entry;
        });
        // An empty list adds nothing; with every list empty the result is an empty string.
        if (!highest) continue;
        for (ListSort sort : {ListSort::Name, ListSort::Code, ListSort::Index, ListSort::VValue}) {
            const QString line = Q(FormatListLine(*highest, sort));
            if (const int pixels = fm.horizontalAdvance(line); pixels > widestPixels) {
                widest = line;
                widestPixels = pixels;
            }
        }
    }
    return widest;
}

// A column's width at opening, in characters: the name column 11, the others 7 or their heading
// and one more. The columns widen to their values and never get narrower than this.
double DesignColWidth(std::size_t index, const QString& heading) {
    // Example: heading "Status:production" has 17 characters, so 18; "nd" gives max(7, 3) = 7.
    return index == 0 ? 11 : std::max<double>(7.0, static_cast<double>(heading.size()) + 1);
}

void SetUpGrid(SpreadGrid* grid, const std::vector<GridColumn>& columns, bool input) {
    grid->SetReDraw(false);
    // Rows 1 and 2 hold the pair; row 0 holds the headings.
    grid->SetMaxRows(2);
    grid->SetMaxCols(static_cast<int>(columns.size()));
    grid->SetDisplayRowHeaders(false);
    grid->SetSelectionPolicy(SelectionPolicy::SingleCell);
    grid->SetLock(GridBlock{-1, -1, -1, -1}, true);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int col = static_cast<int>(i + 1);
        const GridColumn& c = columns[i];
        grid->SetText(col, 0, Q(c.heading.empty() ? c.field : c.heading));
        // The design width is taken from the heading just written, so the fallback field name
        // counts too.
        grid->SetColWidth(col, DesignColWidth(i, grid->Text(col, 0)));
    }
    // The chemical, mechanical and thermal grids are passed input false and are disabled.
    grid->setEnabled(input);
    grid->SetReDraw(true);
}

}  // namespace

// --- The pick lists ----------------------------------------------------------------------------

void ComparisonListModel::Fill(GlassList list, ListSort sort) {
    // Each line's item data is its 1-based place in the list before sorting, which ListEntry and
    // PositionOfGlass use. The stable sort keeps list order among lines equal without regard to
    // case.
    beginResetModel();
    m_lines.clear();
    m_lines.reserve(static_cast<std::size_t>(ListCount(list)));
    std::int32_t position = 0;
    ForEachListEntry(
        list, [&](const ComparisonGlass& entry) { m_lines.emplace_back(Q(FormatListLine(entry, sort)), ++position); });
    std::stable_sort(m_lines.begin(), m_lines.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    endResetModel();
}

int ComparisonListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ComparisonListModel::data(const QModelIndex& index, int role) const {
    // Rows past the end yield an empty variant.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const auto& line = m_lines[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) return line.first;
    if (role == Qt::UserRole) return line.second;
    return {};
}

// Linear search; -1 when no line carries that position.
int ComparisonListModel::RowOfPosition(std::int32_t position) const {
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].second == position) return static_cast<int>(i);
    return -1;
}

// --- The window --------------------------------------------------------------------------------

GlassComparisonWindow::GlassComparisonWindow(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmTableEco"));
    SetCaption(QStringLiteral("Glass comparison"));
    // The designed window, frame included, is 11715 x 7005; its controls reach down to 6795.
    SetClientSize(11715, 6900);
    // Fixing the size here means only FitGridHeights changes the height afterwards, through
    // setFixedHeight.
    setFixedSize(size());

    const QFont listFont = MakeFont(QStringLiteral("Courier New"), 8.25);
    // The lists are as wide as their widest line (FitToTexts below), with room for the scroll bar
    // that a list of the catalogue's glasses needs: no line hides its Vd or identifier.
    const QString widestLine = WidestListLine(listFont);
    auto makeList = [&](ComparisonListModel* model, double top) {
        auto* list = new QListView(this);
        list->setModel(model);
        list->setFont(listFont);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setUniformItemSizes(true);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Widest line is measured once from the lists' current contents; both lists share it.
        SetLongestTexts(list, {widestLine});
        PlaceControl(list, 210, top, 2655, 2370);
        return list;
    };
    txtGlass1 = new TextBox(this);
    txtGlass1->setToolTip(QStringLiteral("enter desired glass name"));
    PlaceControl(txtGlass1, 210, 180, 2655, 345);
    lstGlass1 = makeList(&m_model1, 570);
    txtGlass2 = new TextBox(this);
    txtGlass2->setToolTip(QStringLiteral("enter desired glass name"));
    PlaceControl(txtGlass2, 210, 3180, 2655, 345);
    lstGlass2 = makeList(&m_model2, 3570);

    lblSort = new Label(this);
    lblSort->SetCaption(QStringLiteral("Sort order:"));
    PlaceControl(lblSort, 210, 6120, 795, 195);
    for (int i = 0; i < 2; ++i) {
        cmbSortType[static_cast<std::size_t>(i)] = new ComboBox(this);
        PlaceControl(cmbSortType[static_cast<std::size_t>(i)], i == 0 ? 1050 : 2010, 6060, 855, 315);
    }
    lblSelection = new Label(this);
    lblSelection->SetCaption(QStringLiteral("Selection:"));
    PlaceControl(lblSelection, 210, 6540, 795, 195);
    cmbSelType = new ComboBox(this);
    for (const QString& mode : kModeTexts) cmbSelType->AddItem(mode);
    PlaceControl(cmbSelType, 1050, 6480, 1815, 315);

    const QFont small = MakeFont(QStringLiteral("Small Fonts"), 6.75);
    const char* const words[3] = {"one", "two", "three"};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        comTagTop[k] = new QPushButton(QStringLiteral("Tag %1").arg(i + 1), this);
        comTagTop[k]->setFont(small);
        comTagTop[k]->setToolTip(QStringLiteral("Tag top glass [tag %1]").arg(QLatin1String(words[i])));
        PlaceControl(comTagTop[k], 3480 + 510 * i, 6060, 495, 315);
        comTagBot[k] = new QPushButton(QStringLiteral("Tag %1").arg(i + 1), this);
        comTagBot[k]->setFont(small);
        comTagBot[k]->setToolTip(QStringLiteral("Tag bottom glass [tag %1]").arg(QLatin1String(words[i])));
        PlaceControl(comTagBot[k], 7800 + 510 * i, 6060, 495, 315);
        // The window opens in mode 0, where list 2 and its controls are hidden.
        comTagBot[k]->hide();
        // The top buttons pass bottom false and the bottom ones true, with the slot as 0, 1 or 2.
        connect(comTagTop[k], &QPushButton::clicked, this, [this, i] { Tag(false, i); });
        connect(comTagBot[k], &QPushButton::clicked, this, [this, i] { Tag(true, i); });
    }
    comClose = new QPushButton(QStringLiteral("&Close"), this);
    PlaceControl(comClose, 10230, 6420, 1275, 375);
    connect(comClose, &QPushButton::clicked, this, [this] { Unload(); });

    auto makeGrid = [&](double top, double width, double height) {
        auto* grid = new SpreadGrid(this);
        PlaceControl(grid, 2970, top, width, height);
        return grid;
    };
    ss = makeGrid(180, 8535, 735);
    ssTrans = makeGrid(1140, 8535, 975);
    ssChem = makeGrid(2340, 6360, 735);
    ssMech = makeGrid(3300, 6360, 735);
    ssTherm = makeGrid(4260, 8310, 735);
    ssOther = makeGrid(5220, 8070, 735);

    // The initial layout matches mode 0, which shows only list 1; ModeChanged shows these again
    // for the other modes.
    txtGlass2->hide();
    lstGlass2->hide();
    lstGlass2->setEnabled(false);
    cmbSortType[1]->hide();
    // The boxes are filled as the window loads: they are made wide enough for every item now.
    for (ComboBox* box : cmbSortType) SetLongestTexts(box, kSortTexts);
    SetLongestTexts(cmbSelType, kModeTexts);
    FitToTexts();
    // The name boxes as wide as their lists.
    txtGlass1->resize(lstGlass1->width(), txtGlass1->height());
    txtGlass2->resize(lstGlass2->width(), txtGlass2->height());

    // Setting the mode box during OnLoad must not run ModeChanged; m_loading is cleared only at
    // the end of OnLoad.
    connect(cmbSelType, &ComboBox::Click, this, [this] {
        if (m_loading) return;
        Guarded("cmbSelType", [this] { ModeChanged(); });
    });
    for (int i = 0; i < 2; ++i) {
        connect(cmbSortType[static_cast<std::size_t>(i)], &ComboBox::Click, this, [this, i] {
            // Refilling the sort boxes in OnLoad must not refill the lists through SortChanged.
            if (m_sortFill) return;
            Guarded("cmbSortType", [this, i] { SortChanged(i); });
        });
    }
    for (int list = 1; list <= 2; ++list) {
        QListView* view = list == 1 ? lstGlass1 : lstGlass2;
        // Only user moves arrive here: SelectRow blocks these signals and calls LineClicked
        // itself, so a programmatic selection queries once.
        connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this, list](const QModelIndex& now) {
            if (!now.isValid()) return;
            Guarded("lstGlass", [this, list] { LineClicked(list); });
        });
        TextBox* box = list == 1 ? txtGlass1 : txtGlass2;
        connect(box, &TextBox::Change, this, [this, list] {
            Guarded("txtGlass", [this, list] { TypedName(list); });
        });
    }
}

// The window lives on this stack frame and is destroyed when Display returns, so unloading must
// only hide it. m_loading is set before showing so no handler runs until OnLoad has finished.
void GlassComparisonWindow::Display() {
    GlassComparisonWindow window(TheShellPort().MainWindow());
    window.m_loading = true;
    window.SetDestroyOnUnload(false);
    window.ShowModal();
}

// Order matters here. The grids must exist before FillList(1), whose first-row selection runs
// LineClicked. In mode 0 that queries the first ECO glass and its pair, and FillList(2) queries
// nothing.
void GlassComparisonWindow::OnLoad() {
    m_loading = true;
    TheShellPort().SetProgramIcon(this);
    CSWindow().Center(this);
    SetUpComparisonGrids();
    m_sortFill = true;
    for (ComboBox* box : cmbSortType) {
        box->Clear();
        int data = 0;
        for (const QString& text : kSortTexts) box->AddItem(text, data++);
        box->SetListIndex(0);
    }
    m_sortFill = false;
    Mode = 0;
    FillList(1);
    FillList(2);
    cmbSelType->SetListIndex(0);
    m_loading = false;
    SetMousePointer(pointer::Default);
}

// -1 when the list has no current line.
int GlassComparisonWindow::SelectedRow(int list) const {
    const QModelIndex i = (list == 1 ? lstGlass1 : lstGlass2)->currentIndex();
    return i.isValid() ? i.row() : -1;
}

// Modes 0 and 1 use the same two lists; only mode 3 splits obsolete from current glasses.
GlassList GlassComparisonWindow::ListOf(int list) const {
    switch (Mode) {
        case 2: return GlassList::All;
        case 3: return list == 1 ? GlassList::Obsolete : GlassList::NonObsolete;
        default: return list == 1 ? GlassList::Eco : GlassList::NonEco;
    }
}

// A non-empty list gets its first line selected, and that runs LineClicked unless m_listRefill is
// set.
void GlassComparisonWindow::FillList(int list) {
    ListModel(list).Fill(ListOf(list), m_sort[static_cast<std::size_t>(list - 1)]);
    if (ListModel(list).rowCount() > 0) SelectRow(list, 0);
}

void GlassComparisonWindow::SelectRow(int list, int row) {
    QListView* view = list == 1 ? lstGlass1 : lstGlass2;
    const QModelIndex index = view->model()->index(row, 0);
    {
        // Blocks currentRowChanged so the handler does not call LineClicked a second time on top
        // of the direct call below.
        const QSignalBlocker quiet(view->selectionModel());
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }
    view->scrollTo(index);
    view->viewport()->update();
    LineClicked(list);
}

void GlassComparisonWindow::ShowListControls(int list, bool shown) {
    const auto k = static_cast<std::size_t>(list - 1);
    QListView* view = list == 1 ? lstGlass1 : lstGlass2;
    view->setEnabled(shown);
    view->setVisible(shown);
    (list == 1 ? txtGlass1 : txtGlass2)->setVisible(shown);
    cmbSortType[k]->setVisible(shown);
    for (QPushButton* b : list == 1 ? comTagTop : comTagBot) b->setVisible(shown);
}

// List 1 is hidden in mode 1 and list 2 in mode 0. Between modes 0 and 1 the lists are the same
// and are not refilled. Leaving modes 2 or 3 for 0 or 1 refills both. In modes 2 and 3, list 1 is
// refilled quietly so that the single query runs when list 2 is filled, once both hold the new
// mode's lists.
void GlassComparisonWindow::ModeChanged() {
    SetMousePointer(pointer::Hourglass);
    const int previous = Mode;
    Mode = cmbSelType->ListIndex();
    ShowListControls(1, Mode != 1);
    ShowListControls(2, Mode != 0);
    if (Mode <= 1) {
        if (previous >= 2) {
            FillList(1);
            FillList(2);
        }
    } else if (Mode != previous) {
        m_listRefill = true;
        FillList(1);
        m_listRefill = false;
        FillList(2);
    }
    SetMousePointer(pointer::Default);
}

// The refill keeps the previous pair in the grids; m_listRefill stops the new first line from
// running a query.
void GlassComparisonWindow::SortChanged(int box) {
    SetMousePointer(pointer::Hourglass);
    m_sort[static_cast<std::size_t>(box)] = static_cast<ListSort>(cmbSortType[static_cast<std::size_t>(box)]->ListIndex());
    m_listRefill = true;
    FillList(box + 1);
    m_listRefill = false;
    SetMousePointer(pointer::Default);
}

// In mode 0 only list 1 drives the query and in mode 1 only list 2. Modes 2 and 3 need a selection
// in both lists and run the query on either click.
void GlassComparisonWindow::LineClicked(int list) {
    if (m_listRefill) return;
    const int row = SelectedRow(list);
    if (row < 0) return;
    SetMousePointer(pointer::Hourglass);
    const std::int32_t position = ListModel(list).ItemData(row);
    // The item data gives the entry's place in the list, which ListEntry reads back.
    if (Mode == 0 && list == 1) {
        RunComparisonQuery(EcoPairQuery(ListEntry(GlassList::Eco, position)));
    } else if (Mode == 1 && list == 2) {
        RunComparisonQuery(NonEcoPairQuery(ListEntry(GlassList::NonEco, position)));
    } else if (Mode >= 2) {
        const int row1 = SelectedRow(1);
        const int row2 = SelectedRow(2);
        if (row1 >= 0 && row2 >= 0)
            RunComparisonQuery(TwoGlassQuery(ListEntry(ListOf(1), m_model1.ItemData(row1)),
                                             ListEntry(ListOf(2), m_model2.ItemData(row2))));
    }
    SetMousePointer(pointer::Default);
}

// The typed text is upper-cased and trimmed before the search. Text in the hidden list's box is
// ignored, and FindInList's -1 selects nothing.
void GlassComparisonWindow::TypedName(int list) {
    const std::string text = Trim(UCase((list == 1 ? txtGlass1 : txtGlass2)->Text().toStdString()));
    const bool shown = list == 1 ? Mode != 1 : Mode != 0;
    if (!shown) return;
    const std::int32_t id = FindInList(ListOf(list), text);
    if (id != -1) SelectListLineById(id, list);
}

void GlassComparisonWindow::SelectListLineById(std::int32_t glassId, int list) {
    SetCaption(QString::number(glassId));
    // The line is found by its item data, the entry's position, not by the digits of its text.
    const std::int32_t position = PositionOfGlass(ListOf(list), glassId);
    // A glass absent from the shown list gives no row, and the selection stays.
    const int row = ListModel(list).RowOfPosition(position);
    if (row >= 0) SelectRow(list, row);
}

void GlassComparisonWindow::SetUpComparisonGrids() {
    SetUpGrid(ss, OpticalColumns(), true);
    // Kept so FillGrids rebuilds the same transmission columns the grid was set up with.
    m_transFields = AbsorptionFields();
    std::vector<GridColumn> trans{Text("GlassName")};
    // Each absorption column shows 5 mm transmittance to three decimals through
    // TransmissionCellText.
    for (const std::string& f : m_transFields) trans.push_back({f, "", CellKind::Float, 3, &TransmissionCellText});
    SetUpGrid(ssTrans, trans, true);
    SetUpGrid(ssChem, ChemicalColumns(), false);
    SetUpGrid(ssMech, MechanicalColumns(), false);
    SetUpGrid(ssTherm, ThermalColumns(), false);
    SetUpGrid(ssOther, OtherColumns(), true);
    ss->show();
    SetMousePointer(pointer::Default);
}

void GlassComparisonWindow::RunComparisonQuery(PairQuery query) {
    m_lastQuery = std::move(query);
    // m_lastQuery and QueryCount record the latest pair query.
    ++QueryCount;
    Recordset rows = CatalogueDatabase().OpenRecordset(m_lastQuery.sql, m_lastQuery.parameters, {schema::GlassData});
    FillGrids(rows);
}

void GlassComparisonWindow::FillGrids(const Recordset& rows) {
    std::vector<GridColumn> trans{Text("GlassName")};
    for (const std::string& f : m_transFields) trans.push_back({f, "", CellKind::Float, 3, &TransmissionCellText});
    const std::array<std::pair<SpreadGrid*, const std::vector<GridColumn>*>, 6> grids{{{ss, &OpticalColumns()},
                                                                                       {ssTrans, &trans},
                                                                                       {ssChem, &ChemicalColumns()},
                                                                                       {ssMech, &MechanicalColumns()},
                                                                                       {ssTherm, &ThermalColumns()},
                                                                                       {ssOther, &OtherColumns()}}};
    // At most two rows are shown, and rows past the record count stay blank. A column whose field
    // the record set lacks (ordinal below 0) is blank too.
    const long count = std::min<long>(2, rows.RecordCount());
    for (const auto& [grid, columns] : grids) {
        grid->SetReDraw(false);
        for (std::size_t i = 0; i < columns->size(); ++i) {
            const GridColumn& c = (*columns)[i];
            const int col = static_cast<int>(i + 1);
            const int field = rows.FieldOrdinal(c.field);
            for (int r = 1; r <= 2; ++r) {
                std::string text;
                if (r <= count && field >= 0) {
                    const FieldValue& v = rows.ValueAt(r - 1, field);
                    text = c.convert ? c.convert(v) : (v.IsNull() ? std::string() : v.ToText());
                }
                grid->SetText(col, r, Q(text));
            }
            // A transmission column blank in both rows is hidden; it is shown again once either
            // row has a value.
            if (grid == ssTrans)
                grid->SetColHidden(col, Trim(grid->Text(col, 1).toStdString()).empty() &&
                                            Trim(grid->Text(col, 2).toStdString()).empty());
            grid->SetColFormat(col, ColumnFormat{c.kind, c.decimals});
            grid->FitColWidth(col, 2);
            // The fit to row 2's values may shrink a column, so the design width is the floor.
            grid->SetColWidth(col, std::max(grid->ColWidth(col), DesignColWidth(i, grid->Text(col, 0))));
        }
    }
    // Redraw resumes only after all six grids are filled, then heights are fitted to the new
    // widths.
    for (const auto& entry : grids) entry.first->SetReDraw(true);
    FitGridHeights();
}

// A grid grows downward to show its heading, both rows and, when its columns overflow its width, a
// horizontal scroll bar. Each later grid moves down by the growth so far. Example: if ss grows 20
// and ssTrans 15, ssChem to ssOther move 35. Grids never shrink.
void GlassComparisonWindow::FitGridHeights() {
    int shift = 0;
    for (SpreadGrid* grid : {ss, ssTrans, ssChem, ssMech, ssTherm, ssOther}) {
        grid->move(grid->x(), grid->y() + shift);
        double columns = 0;
        for (int c = 1; c <= grid->MaxCols(); ++c) columns += grid->ColWidthTwips(c);
        const int frames = 2 * grid->frameWidth();
        const bool bar = TwipsToPixelsX(columns) + frames > grid->width();
        const int needed = frames + grid->horizontalHeader()->sizeHint().height() + grid->rowHeight(0) +
                           grid->rowHeight(1) +
                           (bar ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) : 0);
        if (needed <= grid->height()) continue;
        shift += needed - grid->height();
        grid->resize(grid->width(), needed);
    }
    // The controls below the grids and the window height move down by the total growth.
    if (shift == 0) return;
    std::vector<QWidget*> below{lblSort, lblSelection, cmbSortType[0], cmbSortType[1], cmbSelType, comClose};
    below.insert(below.end(), comTagTop.begin(), comTagTop.end());
    below.insert(below.end(), comTagBot.begin(), comTagBot.end());
    for (QWidget* w : below) w->move(w->x(), w->y() + shift);
    setFixedHeight(height() + shift);
}

// The tagged glass is read from the optical grid's name and maker columns. The bottom buttons use
// row 2 when it holds a name, else row 1.
void GlassComparisonWindow::Tag(bool bottom, int slot) {
    Guarded(bottom ? "comTagBot" : "comTagTop", [&] {
        std::string name = ss->Text(1, 1).toStdString();
        std::string maker = ss->Text(2, 1).toStdString();
        if (bottom && !Trim(ss->Text(1, 2).toStdString()).empty()) {
            name = ss->Text(1, 2).toStdString();
            maker = ss->Text(2, 2).toStdString();
        }
        if (Trim(name).empty()) return;  // no glass in the grids: nothing to tag
        GlassRecord glass;
        try {
            LoadGlassByName(name, maker, glass);
        } catch (const RuntimeError& e) {
            // Any other runtime error is rethrown to Guarded.
            if (e.Number() == GlassNotInCatalogue) return;  // a glass not found tags nothing
            throw;
        }
        // The loaded glass goes through the shared tag buffer; the shell tags it into the button's
        // slot.
        PutTagBuffer(glass);
        TheShellPort().TagBufferedGlass(slot);
    });
}

}  // namespace orv
