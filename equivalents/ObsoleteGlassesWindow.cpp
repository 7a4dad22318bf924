/*
 * Lists obsolete glasses (table XGlass) or the whole catalogue (GlassData), shows the chosen glass
 * in a top bar, and finds its nearest available equivalents by nd and Vd under a weighting set on
 * a scroll bar. OnLoad calls LoadGlassList, which puts the table into m_rows, feeds ssObs
 * virtually from it and calls Reposition and LayoutResultGrid. Picking a list row calls
 * Reposition, which fills the top bar and hides the results it makes stale. Find runs FindNearest,
 * which reads nd and Vd back from the top bar and fills m_table and Grid. Tag buttons and
 * PrintPage then read the active result row and the grid. ListSource must match the table in
 * m_rows, since FieldName picks every column name by it.
 */
#include "equivalents/ObsoleteGlassesWindow.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/TagSlots.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "catalogue/schema/GlassRowRules.h"
#include "platform/db/Database.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Controls.h"
#include "platform/draw/FontMap.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "services/ui/DataEntry.h"
#include "services/ui/DialogPlacement.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"

namespace orv {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A value as the top bar and the list show it: singles with their 7 significant digits; a number
// that a single cannot hold shows as no value.
std::string ShownValue(const FieldValue& v) {
    if (v.IsNull()) return {};
    // Only doubles go through a single; every other kind of value shows as its own text.
    if (v.GetKind() == FieldValue::Kind::Double) {
        float single = 0.0f;
        return ReadSingle(v, single) == ValueFault::None ? CStr(single, UserNumberLocale()) : std::string();
    }
    return v.ToText();
}

// An inset-bevelled panel placed in the design's units, the twips that WidenForResultColumns
// converts to pixels.
Panel3D* MakePanel(QWidget* parent, const QString& caption, double left, double top, double width, double height) {
    auto* panel = new Panel3D(parent);
    panel->SetCaption(caption);
    panel->SetBevelOuter(Panel3D::Bevel::Inset);
    PlaceControl(panel, left, top, width, height);
    return panel;
}

// The sort keys of the list by option index, for XGlass and for GlassData.
constexpr std::array<std::array<const char*, 2>, 5> kSortKeys{{{"[XSource],[XGlassName]", "[Source],[GlassName]"},
                                                                {"[XGlassName]", "[GlassName]"},
                                                                {"[Xnd]", "[nd]"},
                                                                {"[XVd]", "[Vd]"},
                                                                {"[Xdensity]", "[Density]"}}};

// The width in pixels a grid needs to show its columns (the row headings' included) whole,
// with a vertical scroll bar when its rows need one.
int NeededWidth(const SpreadGrid& grid) {
    double columns = 0;
    for (int c = 1; c <= grid.MaxCols(); ++c) columns += grid.ColWidthTwips(c);
    // The row headings, also before the window is first shown.
    const QHeaderView* headings = grid.verticalHeader();
    // The header's size hint is clamped to its own limits, because the header may not have been
    // laid out yet.
    const int rowHeadings = headings->isHidden() ? 0
                                                 : std::clamp(headings->sizeHint().width(), headings->minimumWidth(),
                                                              headings->maximumWidth());
    const int frames = 2 * grid.frameWidth();
    // The rows' height is estimated from the default section height, not from laid-out rows. For
    // example, 5 rows of 20 pixels under a 24-pixel header come to 124.
    const int rows = grid.MaxRows() * headings->defaultSectionSize() + grid.horizontalHeader()->sizeHint().height();
    // The scroll bar's width is added only when that estimate plus the frames exceeds the grid's
    // present height. For example, 124 + 4 = 128 against a 120-pixel grid adds a bar.
    const int bar =
        rows + frames > grid.height() ? grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid) : 0;
    return TwipsToPixelsX(columns) + rowHeadings + frames + bar;
}

}  // namespace

ObsoleteGlassesWindow::ObsoleteGlassesWindow(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmOldGlas"));
    SetCaption(QStringLiteral("Obsolete Glasses"));
    // The designed window, frame included, is 9600 x 5790; its buttons reach down to 5595.
    SetClientSize(9600, 5700);
    // After this, the size changes only where WidenForListColumns and WidenForResultColumns widen
    // the window.
    setFixedSize(size());

    // The top bar: the glass searched for.
    Picture1 = new QWidget(this);
    Picture1->setFont(MakeFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    PlaceControl(Picture1, 0, 0, 9600, 510);
    pnlName = MakePanel(Picture1, {}, 60, 75, 1755, 360);
    pnlSupplier = MakePanel(Picture1, {}, 1860, 75, 1275, 360);
    Panel3D* pnlNd = MakePanel(Picture1, QStringLiteral("nd: "), 3180, 75, 1275, 360);
    pnlNd->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblNd = new Label(pnlNd);
    PlaceControl(lblNd, 420, 60, 800, 240);
    Panel3D* pnlVd = MakePanel(Picture1, QStringLiteral("Vd: "), 4500, 75, 1035, 360);
    pnlVd->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblVd = new Label(pnlVd);
    PlaceControl(lblVd, 420, 60, 580, 240);
    Panel3D* pnlDensity = MakePanel(Picture1, QStringLiteral("density:"), 5580, 75, 1500, 360);
    pnlDensity->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblDensity = new Label(pnlDensity);
    PlaceControl(lblDensity, 780, 60, 680, 240);
    const QFont small = MakeFont(QStringLiteral("Small Fonts"), 6.75);
    // The three tag buttons start hidden and appear with the results through ShowResultControls.
    // Button i hands the active result row to tag slot i, counted from 0.
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        comTag[k] = new QPushButton(QStringLiteral("Tag %1").arg(i + 1), Picture1);
        comTag[k]->setFont(small);
        comTag[k]->setToolTip(QStringLiteral("Tag %1 : selected equivalent glass").arg(i + 1));
        PlaceControl(comTag[k], 7500 + 630 * i, 90, 585, 330);
        comTag[k]->hide();
        connect(comTag[k], &QPushButton::clicked, this, [this, i] { TagEquivalent(i); });
    }

    // The glass list.
    frm[0] = new QGroupBox(this);
    PlaceControl(frm[0], 60, 540, 4695, 4635);
    ssObs = new SpreadGrid(frm[0]);
    PlaceControl(ssObs, 90, 240, 4515, 3900);
    ssObs->SetSelectionPolicy(SelectionPolicy::SingleRow);
    auto* lblSortBy = new Label(frm[0]);
    lblSortBy->SetCaption(QStringLiteral("Sort by:"));
    PlaceControl(lblSortBy, 90, 4230, 600, 255);
    // A caption's index is the option index passed to Sort and the row of kSortKeys it selects.
    const char* const sortCaptions[5] = {"Supplier", "Name", "nd", "Vd", "density"};
    // Left to right: Name, Supplier, nd, Vd, density.
    const int sortLeft[5] = {1560, 720, 2460, 3060, 3660};
    for (int i = 0; i < 5; ++i) {
        const auto k = static_cast<std::size_t>(i);
        optSort[k] = new QRadioButton(QString::fromLatin1(sortCaptions[i]), frm[0]);
        // The Supplier and Name buttons are 855 wide and the other three 600.
        PlaceControl(optSort[k], sortLeft[i], 4200, i < 2 ? 855 : 600, 315);
        // Only the button being turned on runs Sort, so switching options sorts once, not twice.
        connect(optSort[k], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) Sort(i);
        });
    }

    // The results.
    frm[1] = new QGroupBox(QStringLiteral("Equivalent available glasses:"), this);
    PlaceControl(frm[1], 4800, 540, 4755, 2655);
    Grid = new SpreadGrid(frm[1]);
    PlaceControl(Grid, 90, 240, 4575, 2325);
    Grid->SetSelectionPolicy(SelectionPolicy::SingleRow);
    // Moving through the results re-decides whether the tag buttons are enabled.
    connect(Grid, &SpreadGrid::ActiveCellChanged, this, [this](int, int) { UpdateTagButtons(); });

    // The options.
    frm[2] = new QGroupBox(QStringLiteral("Options:"), this);
    PlaceControl(frm[2], 4800, 3240, 4755, 1935);
    auto* lblCount = new Label(frm[2]);
    lblCount->SetCaption(QStringLiteral("Number of equivalent glasses:"));
    PlaceControl(lblCount, 120, 300, 2400, 255);
    txtNearestNos = new TextBox(frm[2]);
    txtNearestNos->setAlignment(Qt::AlignCenter);
    // Starts at 5, the same count LoadGlassList sets in EquivalentCount.
    txtNearestNos->SetText(QStringLiteral("5"));
    PlaceControl(txtNearestNos, 2580, 240, 615, 315);
    auto* pnl = MakePanel(frm[2], {}, 120, 660, 3075, 615);
    auto* lblNdEnd = new Label(pnl);
    lblNdEnd->SetCaption(QStringLiteral("nd"));
    PlaceControl(lblNdEnd, 60, 45, 300, 225);
    auto* lblWeighting = new Label(pnl);
    lblWeighting->SetCaption(QStringLiteral("<----    Weighting    ---->"));
    lblWeighting->setAlignment(Qt::AlignCenter);
    PlaceControl(lblWeighting, 420, 45, 2235, 225);
    auto* lblVdEnd = new Label(pnl);
    lblVdEnd->SetCaption(QStringLiteral("Vd"));
    lblVdEnd->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PlaceControl(lblVdEnd, 2715, 45, 300, 225);
    HScroll1 = new QScrollBar(Qt::Horizontal, pnl);
    // FindNearest passes both the position and this maximum to the search. The labels mark the nd
    // end at the left and the Vd end at the right.
    HScroll1->setRange(0, kWeightingMax);
    HScroll1->setPageStep(5);
    HScroll1->setValue(5);
    PlaceControl(HScroll1, 60, 300, 2955, 255);
    optGllassType[0] = new QRadioButton(QStringLiteral("All glasses"), frm[2]);
    PlaceControl(optGllassType[0], 120, 1380, 1500, 255);
    optGllassType[1] = new QRadioButton(QStringLiteral("Recomended glasses only"), frm[2]);
    PlaceControl(optGllassType[1], 1680, 1380, 2300, 255);
    // This is checked before the handlers below are connected, so it starts no search.
    optGllassType[0]->setChecked(true);
    lstGlassChoice = new QListWidget(frm[2]);
    // Row 0 loads XGlass and row 1 loads GlassData, matching ListSource's values.
    lstGlassChoice->addItems({QStringLiteral("Obsolete glasses"), QStringLiteral("All glasses")});
    PlaceControl(lstGlassChoice, 3300, 240, 1335, 495);

    comFind = new QPushButton(QStringLiteral("&Find Nearest Available Equivalent Glass"), this);
    PlaceControl(comFind, 60, 5220, 3615, 375);
    comPrint = new QPushButton(QStringLiteral("&Print Equivalents"), this);
    PlaceControl(comPrint, 4800, 5220, 2295, 375);
    // The print button is shown only after a search that succeeds, and it is hidden again whenever
    // the results go stale.
    comPrint->hide();
    comClose = new QPushButton(QStringLiteral("&Close"), this);
    PlaceControl(comClose, 8280, 5220, 1275, 375);
    SetCancelButton(comClose);
    FitToTexts();

    connect(comClose, &QPushButton::clicked, this, [this] { Guarded("ComObsoleteGlass", [this] { Unload(); }); });
    connect(comFind, &QPushButton::clicked, this, [this] {
        Guarded("ComObsoleteGlass", [this] {
            // The results frame is shown first. FindNearest hides it again if the glass's values
            // fail the check, and print appears only when it returns true.
            ShowResultControls(true);
            if (FindNearest()) comPrint->show();
        });
    });
    connect(comPrint, &QPushButton::clicked, this,
            [this] { Guarded("ComObsoleteGlass", [this] { PrintEquivalents(PrintPage()); }); });
    // Any change of weighting hides the results and the print button without searching again.
    connect(HScroll1, &QScrollBar::valueChanged, this, [this](int) {
        // Results of another weighting are stale: neither shown nor printable.
        ShowResultControls(false);
        comPrint->hide();
    });
    for (int i = 0; i < 2; ++i) {
        // m_filter is the button's index, so 1 means recommended glasses only. The search reruns
        // at once with the new filter.
        connect(optGllassType[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            Guarded("optGllassType", [this, i] {
                m_filter = i;
                ShowResultControls(true);
                FindNearest();
            });
        });
    }
    connect(lstGlassChoice, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row -1 is ignored, because it means the list has no current row.
        if (row < 0) return;
        Guarded("lstGlassChoice", [this, row] {
            LoadGlassList(row == 0 ? schema::XGlass : schema::GlassData);
            ListSource = row;
        });
    });
    connect(txtNearestNos, &TextBox::GotFocus, this, [this] { SelectAllText(*txtNearestNos); });
    connect(txtNearestNos, &TextBox::KeyDown, this, [this](int key, int) {
        // Enter (key 13) applies the count, and so does leaving the box. A second call with an
        // unchanged value only rewrites the same text.
        if (key == 13) Guarded("txtNearestNos", [this] { ApplyEquivalentCount(); });
    });
    connect(txtNearestNos, &TextBox::LostFocus, this,
            [this] { Guarded("txtNearestNos", [this] { ApplyEquivalentCount(); }); });
    connect(ssObs, &SpreadGrid::ActiveCellChanged, this, [this](int, int row) {
        Guarded("ssObsolete", [this, row] {
            // Grid rows are 1-based and records 0-based, so row 3 shows record 2. Row 0, the
            // heading, is ignored.
            if (row >= 1) Reposition(row - 1);
        });
    });
    // A click on the list hides print even when the active row stays the same and Reposition would
    // return early.
    connect(ssObs, &SpreadGrid::Click, this, [this](int, int) { comPrint->hide(); });
    // Right-clicks on the window, the frames, the top bar, the weighting panel and their labels
    // and panels all reach eventFilter.
    installEventFilter(this);
    for (QWidget* w : {Picture1, static_cast<QWidget*>(frm[0]), static_cast<QWidget*>(frm[1]), static_cast<QWidget*>(frm[2]),
                       static_cast<QWidget*>(pnl)}) {
        w->installEventFilter(this);
        for (QWidget* child : w->findChildren<Label*>()) child->installEventFilter(this);
        for (QWidget* child : w->findChildren<Panel3D*>()) child->installEventFilter(this);
    }
}

bool ObsoleteGlassesWindow::eventFilter(QObject* watched, QEvent* event) {
    // A right-button press opens the shell's graph popup and is consumed. Every other event goes
    // on to Form.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        TheShellPort().ShowGraphPopup(this);
        return true;
    }
    return Form::eventFilter(watched, event);
}

ObsoleteGlassesWindow::~ObsoleteGlassesWindow() = default;

void ObsoleteGlassesWindow::OnLoad() {
    PlaceDialog(this);
    // The hourglass set here is put back to the default at the end of LoadGlassList.
    SetMousePointer(pointer::Hourglass);
    TheShellPort().SetProgramIcon(this);
    ListSource = 0;
    m_filter = 0;
    LoadGlassList(schema::XGlass);
}

// The XGlass columns carry an X prefix that the GlassData columns lack, so the choice depends on
// ListSource matching the table opened.
std::string ObsoleteGlassesWindow::FieldName(const char* xglass, const char* glassData) const {
    return ListSource == 0 ? xglass : glassData;
}

void ObsoleteGlassesWindow::LoadGlassList(const std::string& table) {
    m_rows = CatalogueDatabase().OpenRecordset(table, RecordsetType::Dynaset);
    const bool obsolete = table == schema::XGlass;
    // ListSource is set before the FieldName calls below, which read it.
    ListSource = obsolete ? 0 : 1;
    frm[0]->setTitle(obsolete ? QStringLiteral("Obsolete Glasses") : QStringLiteral("All Glasses"));
    // A new list resets the count to 5 and hides the old results and print.
    EquivalentCount = 5;
    txtNearestNos->SetText(QStringLiteral("5"));
    ShowResultControls(false);
    comPrint->hide();

    ssObs->SetReDraw(false);
    ssObs->SetMaxCols(6);
    const std::array<std::string, 6> fields{FieldName("XGlassID", "GlassID"), FieldName("XGlassName", "GlassName"),
                                            FieldName("XSource", "Source"),   FieldName("Xnd", "nd"),
                                            FieldName("XVd", "Vd"),           FieldName("Xdensity", "Density")};
    std::array<int, 6> ordinals{};
    // Ordinals are looked up once and copied into the callback. Grid row r reads record r - 1 of
    // m_rows, whichever recordset m_rows holds at the time.
    for (std::size_t i = 0; i < fields.size(); ++i) ordinals[i] = m_rows.FieldOrdinal(fields[i]);
    const int count = static_cast<int>(m_rows.RecordCount());
    ssObs->SetVirtualRows(count, [this, ordinals](int row) {
        QStringList texts;
        for (int ordinal : ordinals) texts << Q(ShownValue(m_rows.ValueAt(row - 1, ordinal)));
        return texts;
    });
    ssObs->SetColWidth(2, 9);
    ssObs->SetColWidth(3, 6);
    ssObs->SetColWidth(4, 6);
    ssObs->SetColWidth(5, 5);
    ssObs->SetColWidth(6, 5);
    FormatListColumns();
    // Column 1 holds the glass ID and stays hidden. It is fitted and formatted along with the
    // others but never shown.
    ssObs->SetColHidden(1, true);
    FitListColumns();
    // Every list cell, headings included, is locked so that the list can only be browsed.
    ssObs->SetLock(GridBlock{0, 0, 6, count}, true);
    ssObs->SetProtect(true);
    ssObs->SetReDraw(true);
    // Resetting m_current to -1 keeps the early return in Reposition from skipping record 0 when
    // it was also the previous current record.
    m_current = -1;
    if (count > 0) {
        ssObs->SetActiveCell(2, 1);
        Reposition(0);
    } else {
        // An empty table clears the top bar, since Reposition(-1) gives every caption empty text.
        Reposition(-1);
    }
    // This also rebuilds the result grid with placeholder rows, so nothing from an earlier list
    // stays taggable.
    LayoutResultGrid();
    SetMousePointer(pointer::Default);
}

void ObsoleteGlassesWindow::FormatListColumns() {
    ssObs->SetColFormat(2, ColumnFormat{CellKind::StaticText, 0});
    ssObs->SetColFormat(3, ColumnFormat{CellKind::StaticText, 0});
    ssObs->SetColFormat(4, ColumnFormat{CellKind::Float, 5});
    ssObs->SetColFormat(5, ColumnFormat{CellKind::Float, 2});
    ssObs->SetColFormat(6, ColumnFormat{CellKind::Float, 2});
    const char* const headings[5] = {"Name", "Supplier", "nd", "Vd", "Density"};
    // Row 0 holds the headings for columns 2 to 6. They are set again after each sort, together
    // with the formats.
    for (int c = 2; c <= 6; ++c) ssObs->SetText(c, 0, QString::fromLatin1(headings[c - 2]));
}

void ObsoleteGlassesWindow::FitListColumns() {
    // The obsolete glasses are few: every row is measured. Of the whole catalogue, the rows a
    // screen first shows are.
    if (ListSource == 0) {
        for (int c = 2; c <= 6; ++c) ssObs->FitColWidth(c, ssObs->MaxRows());
    } else {
        ssObs->FitColsToFirstRows(2, 6);
    }
    // The list is fitted first, so the window widens for the fitted widths.
    WidenForListColumns();
}

void ObsoleteGlassesWindow::Reposition(long record) {
    // Selecting the record already current keeps its results. A negative record always runs and
    // clears the top bar.
    if (record == m_current && record >= 0) return;
    m_current = record;
    auto text = [&](const char* x, const char* g) {
        if (record < 0) return QString();
        return Q(ShownValue(m_rows.ValueAt(record, m_rows.FieldOrdinal(FieldName(x, g)))));
    };
    pnlName->SetCaption(text("XGlassName", "GlassName"));
    pnlSupplier->SetCaption(text("XSource", "Source"));
    lblNd->SetCaption(text("Xnd", "nd"));
    lblVd->SetCaption(text("XVd", "Vd"));
    lblDensity->SetCaption(text("Xdensity", "Density"));
    // The results frame is titled with the name the top bar has just received.
    frm[1]->setTitle(QStringLiteral("Nearest Available Glasses to ") + pnlName->Caption());
    // Another glass: the results shown belong to the previous one.
    ShowResultControls(false);
    comPrint->hide();
}

void ObsoleteGlassesWindow::Sort(int option) {
    Guarded("OptObsoleteGlass", [this, option] {
        ssObs->hide();
        // The current table is sorted again, so the sort follows whichever list is shown.
        const std::string table = ListSource == 0 ? schema::XGlass : schema::GlassData;
        // The key is picked by option and list. For example, option 2 on GlassData gives "ORDER BY
        // [nd]", and on XGlass "ORDER BY [Xnd]".
        const std::string sql = "SELECT ALL * From " + table + " ORDER BY " +
                                kSortKeys[static_cast<std::size_t>(option)][static_cast<std::size_t>(ListSource)];
        Recordset sorted = CatalogueDatabase().OpenRecordset(sql, RecordsetType::Dynaset, {table});
        m_rows = std::move(sorted);
        // The virtual grid re-reads its rows from the new m_rows. The row count is not set again,
        // which is the same because the table is the same.
        ssObs->RefreshVirtualRows();
        FormatListColumns();
        FitListColumns();
        // This is reset so that Reposition(0) runs even when record 0 was already current before
        // the sort.
        m_current = -1;
        if (m_rows.RecordCount() > 0) {
            ssObs->SetActiveCell(2, 1);
            Reposition(0);
        }
        ssObs->show();
    });
}

void ObsoleteGlassesWindow::LayoutResultGrid() {
    const QFontMetricsF metrics(font());
    // The samples fix each column's least width in twips, measured in the window's font.
    // FindNearest never lets a fitted column get narrower than these.
    const char* const samples[6] = {"GG", "GGGGGG", "GGGGGG", "1.5666 [+.0099] ", "13.45 [+3.45] ", "1.566666"};
    Grid->SetReDraw(false);
    Grid->SetMaxCols(5);
    // One grid row per equivalent asked for. Row 0 holds headings, and column 0 holds the row
    // numbers " 1", " 2" and so on.
    Grid->SetMaxRows(EquivalentCount);
    for (int c = 0; c <= 5; ++c) {
        const auto k = static_cast<std::size_t>(c);
        m_designWidths[k] = std::round(PixelsToTwipsX(1) * metrics.horizontalAdvance(QString::fromLatin1(samples[c])));
        Grid->SetColWidthTwips(c, m_designWidths[k]);
    }
    const char* const headings[6] = {"", "Name", "Source", "  nd", "  Vd", "Density"};
    for (int c = 0; c <= 5; ++c) Grid->SetText(c, 0, QString::fromLatin1(headings[c]));
    for (int r = 1; r <= EquivalentCount; ++r) Grid->SetText(0, r, QStringLiteral(" %1").arg(r));
    // Empties every result cell left by an earlier search.
    Grid->SetClip(GridBlock{1, 1, 5, EquivalentCount}, QString());
    Grid->SetLock(GridBlock{-1, -1, -1, -1}, true);
    // Every result row becomes a placeholder, so the tag buttons stay disabled until a search
    // fills rows.
    for (auto& row : m_table.rows) row.placeholder = true;
    SelectResultRow(1);
    Grid->SetReDraw(true);
    WidenForResultColumns();
    UpdateTagButtons();
}

void ObsoleteGlassesWindow::ApplyEquivalentCount() {
    // Text is accepted in the user's number format or with a point. IsValidNumber gets the last
    // word when that check fails.
    bool number = IsNumeric(txtNearestNos->Text().toStdString(), UserNumberLocale().AlsoPoint());
    if (!number) number = IsValidNumber(*txtNearestNos, false);
    if (!number) return;
    long v = 0;
    bool inRange = true;
    try {
        // CLng throws when the text is too large for a whole number. That is treated as out of
        // range, which restores the previous count.
        v = CLng(txtNearestNos->Text().toStdString(), UserNumberLocale().AlsoPoint());
    } catch (const RuntimeError&) {
        inRange = false;  // too large for a whole number
    }
    // Only a changed count from 1 to kMaxEquivalents is taken. For example, "0" puts the present
    // count back in the box.
    if (inRange && v != EquivalentCount && v >= 1 && v <= kMaxEquivalents) {
        EquivalentCount = static_cast<int>(v);
        ShowResultControls(true);
        // The grid is rebuilt for the new row count before searching, because FindNearest writes
        // EquivalentCount rows.
        LayoutResultGrid();
        FindNearest();
    } else {
        txtNearestNos->SetText(QString::number(EquivalentCount));
    }
}

void ObsoleteGlassesWindow::ShowResultControls(bool visible) {
    // The results frame and the tag buttons show and hide together. The print button is left to
    // the callers.
    frm[1]->setVisible(visible);
    for (QPushButton* b : comTag) b->setVisible(visible);
}

bool ObsoleteGlassesWindow::FindNearest() {
    if (m_current < 0) {
        // No glass to search for: no equivalents.
        LayoutResultGrid();
        return false;
    }
    // A non-empty text from SearchValueFault is the message shown. It hides the results and stops
    // the search.
    const std::string fault = SearchValueFault(pnlName->Caption().toStdString(),
                                               m_rows.ValueAt(m_current, m_rows.FieldOrdinal(FieldName("Xnd", "nd"))),
                                               m_rows.ValueAt(m_current, m_rows.FieldOrdinal(FieldName("XVd", "Vd"))));
    if (!fault.empty()) {
        ShowResultControls(false);
        MsgBox(QString::fromStdString(fault), mb::Exclamation);
        return false;
    }
    EquivalentSearch search;
    const NumberLocale loc = UserNumberLocale().AlsoPoint();
    // nd and Vd are parsed back from the top bar's captions, which show them at single precision,
    // in the user's format or with a point.
    search.nd0 = CSng(lblNd->Caption().toStdString(), loc);
    search.Vd0 = CSng(lblVd->Caption().toStdString(), loc);
    search.count = EquivalentCount;
    search.weighting = HScroll1->value();
    search.maxWeighting = HScroll1->maximum();
    search.recommendedOnly = m_filter == 1;
    SetMousePointer(pointer::Hourglass);
    // Counts each search that gets this far.
    ++SearchCount;
    const Recordset candidates = OpenEquivalentCandidates(CatalogueDatabase());
    FindNearestEquivalents(candidates, search, m_table);
    // The search's inputs are kept as m_lastSearch.
    m_lastSearch = search;
    Grid->SetReDraw(false);
    // Texts for all EquivalentCount rows are pasted as one block into columns 1 to 5.
    Grid->SetClip(GridBlock{1, 1, 5, EquivalentCount}, Q(EquivalentsBlock(EquivalentTexts(m_table, search))));
    // Every column wide enough for its values, and no narrower than its sample text.
    for (int c = 1; c <= 5; ++c) {
        Grid->FitColWidth(c, EquivalentCount);
        const double least = m_designWidths[static_cast<std::size_t>(c)];
        if (Grid->ColWidthTwips(c) < least) Grid->SetColWidthTwips(c, least);
    }
    // Row 1 is made active. SelectResultRow leaves it unhighlighted when no glass reached it.
    SelectResultRow(1);
    Grid->SetReDraw(true);
    // This widens the window, if needed, after the widths fitted above.
    WidenForResultColumns();
    UpdateTagButtons();
    SetMousePointer(pointer::Default);
    return true;
}

void ObsoleteGlassesWindow::WidenForListColumns() {
    // The list and its frame grow by the shortfall. Everything to their right moves by the same
    // amount, and the window widens. Nothing ever narrows. For example, a need of 330 against 300
    // moves the results, options, print and close 30 to the right.
    const int more = NeededWidth(*ssObs) - ssObs->width();
    if (more <= 0) return;
    ssObs->resize(ssObs->width() + more, ssObs->height());
    frm[0]->resize(frm[0]->width() + more, frm[0]->height());
    for (QWidget* w : {static_cast<QWidget*>(frm[1]), static_cast<QWidget*>(frm[2]), static_cast<QWidget*>(comPrint),
                       static_cast<QWidget*>(comClose)})
        w->move(w->x() + more, w->y());
    setFixedWidth(width() + more);
}

void ObsoleteGlassesWindow::WidenForResultColumns() {
    const int more = NeededWidth(*Grid) - Grid->width();
    if (more <= 0) return;
    Grid->resize(Grid->width() + more, Grid->height());
    frm[1]->resize(frm[1]->width() + more, frm[1]->height());
    // The results and the options end at one edge, with the design's margin to the window's.
    const int right = std::max(frm[1]->geometry().right(), frm[2]->geometry().right());
    for (QGroupBox* frame : {frm[1], frm[2]}) frame->resize(right - frame->x() + 1, frame->height());
    // The design leaves 9600 - (4800 + 4755) = 45 twips between the frames and the window's edge.
    // grow is how far the frames plus that margin pass the present width.
    const int grow = right + 1 + TwipsToPixelsX(9600 - (4800 + 4755)) - width();
    if (grow <= 0) return;
    // Only the close button is moved. The print button stays where it is.
    comClose->move(comClose->x() + grow, comClose->y());
    setFixedWidth(width() + grow);
}

void ObsoleteGlassesWindow::SelectResultRow(int row) {
    // Column 1 is the first column after the row numbers.
    Grid->SetActiveCell(1, row);
    // A row that no glass reached is not highlighted: there is nothing to tag.
    if (m_table.rows[static_cast<std::size_t>(row)].placeholder)
        Grid->ClearGridSelection();
    else
        Grid->SetSelection(GridBlock{1, row, 5, row});
}

void ObsoleteGlassesWindow::UpdateTagButtons() {
    // A row that no glass reached has nothing to tag.
    const int row = Grid->ActiveRow();
    // The buttons are enabled only for a row from 1 to EquivalentCount that holds a glass.
    // m_table.rows is indexed by grid row.
    const bool glass = row >= 1 && row <= EquivalentCount && !m_table.rows[static_cast<std::size_t>(row)].placeholder;
    for (QPushButton* b : comTag) b->setEnabled(glass);
}

void ObsoleteGlassesWindow::TagEquivalent(int slot) {
    Guarded("comTag", [this, slot] {
        const int row = Grid->ActiveRow();
        // The row is checked again because the active cell can lie outside the results.
        if (row < 1 || row > EquivalentCount) return;
        const EquivalentRow& r = m_table.rows[static_cast<std::size_t>(row)];
        if (r.placeholder) return;
        GlassRecord glass;
        // The full record is loaded by name and maker and put in the tag buffer before the shell
        // is told to tag it. TheShellPort reads that buffer.
        LoadGlassByName(r.name, r.source, glass);
        PutTagBuffer(glass);
        TheShellPort().TagBufferedGlass(slot);
    });
}

EquivalentsPage ObsoleteGlassesWindow::PrintPage() const {
    EquivalentsPage page;
    // The top bar's texts are printed as shown, with their single-precision digits.
    page.name = pnlName->Caption().toStdString();
    page.maker = pnlSupplier->Caption().toStdString();
    page.nd = lblNd->Caption().toStdString();
    page.vd = lblVd->Caption().toStdString();
    page.density = lblDensity->Caption().toStdString();
    page.weighting = HScroll1->value();
    page.maxWeighting = HScroll1->maximum();
    page.baseSize = Grid->GridFontSize();
    // Every cell is copied, headings and row numbers included. For example, 5 equivalents give 6
    // rows of 6 cells.
    for (int r = 0; r <= Grid->MaxRows(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c <= Grid->MaxCols(); ++c) row.push_back(Grid->Text(c, r).toStdString());
        page.cells.push_back(std::move(row));
    }
    return page;
}

}  // namespace orv
