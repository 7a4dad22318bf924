/*
 * Shows the current glass selection as a read-only spreadsheet, with a panel below it holding
 * eight column-group check boxes and a Print button. Loading or ticking a box rebuilds the grid: a
 * layout from the ticks, rows bound to the selection's record set and read on demand, then
 * formats, headings and a lock. Clicking a row selects it and posts UpdateCurrentGlass, which
 * reads the hidden GlassID column and moves the selection record set to that glass.
 * ShowCurrentGlass goes the other way, mapping the current record's id to a row through
 * glassIdIndex. CurrentMessageState, set by StateScope, drops these messages when one arrives
 * while another is being handled.
 */
#include "tables/TableAllData.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>

#include "catalogue/CatalogueState.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/TextFit.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/IniFile.h"
#include "services/core/ShellPort.h"
#include "services/ui/WindowPositions.h"
#include "tables/TablesState.h"
#include "views/widgets/PrintSpreadGrid.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

// The key under which the window's position is saved at unload and restored at load.
constexpr const char* kPositionKey = "TableAllData";
// Where the window opens while it has no saved place (twips in the frame's inner area).
constexpr double kDesignedLeft = 3480, kDesignedTop = 3405;
// The name of this note's stored flag; a value of -1 means the note is still shown.
constexpr const char* kChemicalNote = "ChemPropSelectGlasses";
// Height of the options panel in twips, converted to pixels in OnResized.
constexpr double kOptionsHeight = 615;

// Sets a value for the length of a scope.
class StateScope {
public:
    // Sets the state on entry. The destructor resets it to Idle, not to the earlier value; each
    // use here starts from Idle.
    StateScope(TableAllDataParts::MessageState& state, TableAllDataParts::MessageState value) : m_state(state) {
        m_state = value;
    }
    ~StateScope() { m_state = TableAllDataParts::MessageState::Idle; }
    StateScope(const StateScope&) = delete;
    StateScope& operator=(const StateScope&) = delete;

private:
    TableAllDataParts::MessageState& m_state;
};

}  // namespace

TableAllData::TableAllData(QWidget* parent) : Form(parent) {
    SetCaption(QStringLiteral("Glass Data SpreadSheet"));
    SetClientSize(6570, 3135);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);
    setMouseTracking(true);

    // The grid stays hidden until OnLoad has set it up.
    ss = new SpreadGrid(this);
    ss->SetSelectionPolicy(SelectionPolicy::SingleRow);
    ss->hide();

    pctOptions = new QWidget(this);
    pctOptions->setMouseTracking(true);
    // The filter lets a right press on the panel open the popup and a mouse move clear the
    // caption.
    pctOptions->installEventFilter(this);
    struct Box {
        const char* caption;
        double left, top, width;
    };
    // Box i is column group i, the same index BuildSheetLayout and OptionClick use; index 2 is
    // Chemical.
    const Box boxes[kColumnGroups] = {
        {"Nd, Vd", 180, 60, 1215},  {"Dispersions", 1500, 60, 1215}, {"Chemical", 2880, 60, 1215},
        {"Mechanical", 4140, 60, 1215}, {"Thermal", 180, 300, 1215},    {"Others", 1500, 300, 1215},
        {"T[5mm]", 2880, 300, 975},     {"T[25mm]", 4140, 300, 975},
    };
    for (int i = 0; i < kColumnGroups; ++i) {
        chkOpt[i] = new CheckBox3D(pctOptions);
        chkOpt[i]->setText(QString::fromLatin1(boxes[i].caption));
        PlaceControl(chkOpt[i], boxes[i].left, boxes[i].top, boxes[i].width, 255);
        connect(chkOpt[i], &CheckBox3D::Click, this, [this, i](bool value) { OptionClick(i, value); });
    }
    comPrint = new QPushButton(QStringLiteral("Print"), pctOptions);
    PlaceControl(comPrint, 5460, 60, 855, 285);
    // Wider texts move the controls along; the window opens wide enough to show them all.
    const QSize needed = FitTexts(pctOptions);
    if (needed.width() > width()) resize(needed.width(), height());
    connect(comPrint, &QPushButton::clicked, this, [this] { PrintClick(); });

    connect(ss, &SpreadGrid::Click, this, [this](int col, int row) { GridClick(col, row); });
    connect(ss, &SpreadGrid::DblClick, this, [this](int col, int row) { GridDblClick(col, row); });
    // Any button clears the caption; only the right button opens the popup.
    connect(ss, &SpreadGrid::MouseDown, this, [this](int button, int, double, double) {
        ClearCurrentGlassCaption();
        if (button == mouse::Right) ShowPopup();
    });
    // The grid never keeps a block of several rows: a dragged block leaves its first row.
    connect(ss, &SpreadGrid::BlockSelected, this, [this](int, int row, int, int row2) {
        if (row != row2) ss->SetSelection({1, row, ss->MaxCols(), row});
    });
    connect(this, &Form::Resized, this, [this] { OnResized(); });
    // Called once here, so the panel and grid have their geometry before the first resize event.
    OnResized();
}

TableAllData::~TableAllData() = default;

void TableAllData::OnLoad() {
    SetMousePointer(pointer::Hourglass);
    TheShellPort().SetProgramIcon(this);
    ApplyStyleToTableForm(*this, *ss);
    // Starting from Idle lets the messages handled in OnMessage act after the load.
    CurrentMessageState = MessageState::Idle;
    if (!RestoreWindowPosition(this, kPositionKey)) PlaceAtDesignedPlace(this, kDesignedLeft, kDesignedTop);
    // The grid stays hidden while it is set up.
    ss->hide();
    // GlassID (hidden) and GlassName stay in view while scrolling sideways.
    ss->SetColsFrozen(2);
    RebuildSelectionGrid();
    // As the "ShowCurrentGlass" notice at the end of the load: the current glass's row.
    Post(ViewMessage::ShowCurrentGlass);
    ss->show();
    SetMousePointer(pointer::Default);
}

void TableAllData::OnUnload() {
    SaveWindowPosition(kPositionKey, this);
    ss->hide();
}

void TableAllData::ShowGrid(bool shown) { ss->setVisible(shown); }

// --- Building the grid -------------------------------------------------------------------------

void TableAllData::RebuildSelectionGrid() {
    // Nothing is rebuilt while a tables error is pending.
    if (TablesErrorPending()) return;
    Guarded("Click", [this] {
        ss->show();
        ss->SetReDraw(false);
        ColumnGroupTicks ticked{};
        // The ticks are read from the boxes each time, so the layout always follows them.
        for (int i = 0; i < kColumnGroups; ++i) ticked[i] = chkOpt[i]->Value();
        SheetLayout layout = BuildSheetLayout(ticked);
        ss->SetMaxCols(layout.MaxCols());
        m_rows = SelectionSheetRows(SelectionControl().GetRecordset(), std::move(layout));
        RequerySelectionGrid();
        FormatSelectionGrid();
        // MaxRows already reflects the virtual row count set in RequerySelectionGrid.
        ss->SetLock({0, 0, ss->MaxCols(), ss->MaxRows()}, true);
        ss->SetReDraw(true);
    });
    // Turns redraw back on even when the guarded body stops before its own call.
    ss->SetReDraw(true);
}

void TableAllData::RequerySelectionGrid() {
    SetMousePointer(pointer::Hourglass);
    // The rows of the selection in force, read as they come into view.
    m_rows = SelectionSheetRows(SelectionControl().GetRecordset(), m_rows.Layout());
    // The row count is fixed now; the cells themselves are fetched as rows come into view.
    ss->SetVirtualRows(static_cast<int>(m_rows.RowCount()), [this](int row) {
        // Only while the data control still holds the rows the sheet was pointed at.
        const DataControl* data1 = TheCatalogueState().data1;
        // If the data control has moved on to another record set, rows come back empty until the
        // next requery.
        if (data1 == nullptr || !data1->HasRecordset() || &data1->GetRecordset() != m_rows.Source()) return QStringList();
        return m_rows.Row(row);
    });
    ss->SetLock({0, 0, ss->MaxCols(), ss->MaxRows()}, true);
    // The selection is cleared here; the callers reselect the current glass's row.
    ss->ClearGridSelection();
    SetMousePointer(pointer::Default);
}

void TableAllData::FormatSelectionGrid() {
    const SheetLayout& layout = m_rows.Layout();
    for (int c = 1; c <= layout.MaxCols(); ++c) {
        ss->SetColFormat(c, layout.columns[c - 1].format);
        // Headings go in row 0.
        ss->SetText(c, 0, m_rows.Heading(c));
    }
    // Column 1 (GlassID) is hidden but still read by UpdateCurrentGlass through Text(1, row).
    ss->SetColHidden(1, true);
    ss->FitColsToFirstRows(2, layout.MaxCols());
    ss->SetColsFrozen(2);
}

// --- Rows and the current glass ----------------------------------------------------------------

int TableAllData::CurrentGlassRow() const {
    const CatalogueState& state = TheCatalogueState();
    if (state.data1 == nullptr || !state.data1->HasRecordset()) return 0;
    const Recordset& rows = state.data1->GetRecordset();
    if (rows.IsBOF() || rows.IsEOF()) return 0;
    const FieldValue& id = rows.Field(col::GlassID);
    if (!id.IsNumeric()) return 0;
    // Only an Integer id is accepted; any other numeric kind becomes -1 and yields row 0.
    const long long glassId = id.GetKind() == FieldValue::Kind::Integer ? id.RawInteger() : -1;
    // The range check comes before indexing. For example, if glassIdIndex[42] holds 7, glass 42
    // sits on row 7.
    if (glassId < 1 || glassId > state.glassIdIndex.Upper()) return 0;
    return state.glassIdIndex[static_cast<int>(glassId)];
}

void TableAllData::SelectGridRow(int row) {
    // Selects the whole row, then posts UpdateCurrentGlass so the catalogue moves to that glass.
    ss->SetSelection({1, row, ss->MaxCols(), row});
    Post(ViewMessage::UpdateCurrentGlass);
}

void TableAllData::ShowCurrentGlassRow() {
    const int row = CurrentGlassRow();
    // A result of 0 (no current glass, or not in the index) or a row beyond the grid leaves the
    // selection unchanged.
    if (row >= 1 && row <= ss->MaxRows()) SelectGridRow(row);
}

void TableAllData::GoToRowGlass(const QString& idText) {
    const QString text = idText.trimmed();
    if (text.isEmpty()) return;
    CatalogueState& state = TheCatalogueState();
    // The reposition that the move causes may come back here; only the outer call moves.
    if (state.goToGlassIdDepth > 0) return;
    // The Depth guard sets the counter back to 0 when the function leaves, on every path.
    ++state.goToGlassIdDepth;
    struct Depth {
        int& d;
        ~Depth() { d = 0; }
    } depth{state.goToGlassIdDepth};
    bool ok = false;
    // Text that is not a number leaves ok false and reports "no match".
    const int glassId = text.toInt(&ok);
    if (!ok || !MoveToGlass(SelectionControl().GetRecordset(), glassId)) {
        if (state.messageSink) state.messageSink("no match");
    }
}

bool TableAllData::OnMessage(ViewMessage message) {
    switch (message) {
        case ViewMessage::Update:
            if (TablesErrorPending()) return true;
            // Refreshes the rows and formats without rebuilding the layout from the boxes.
            if (CurrentMessageState == MessageState::Idle) {
                StateScope scope(CurrentMessageState, MessageState::UpdatingTable);
                RequerySelectionGrid();
                FormatSelectionGrid();
            }
            return true;
        case ViewMessage::UpdateCurrentGlass:
            if (TablesErrorPending()) return true;
            if (CurrentMessageState == MessageState::Idle) {
                StateScope scope(CurrentMessageState, MessageState::UpdatingCurrentGlass);
                // With no selected block, nothing moves.
                if (const auto block = ss->SelectedBlock()) GoToRowGlass(ss->Text(1, block->row));
            }
            return true;
        case ViewMessage::ShowCurrentGlass:
            if (TablesErrorPending()) return true;
            if (CurrentMessageState == MessageState::Idle) {
                StateScope scope(CurrentMessageState, MessageState::ShowingCurrentGlass);
                ShowCurrentGlassRow();
            }
            return true;
        // Hiding and showing bypass both the error check and the state check.
        case ViewMessage::HideGrid: ShowGrid(false); return true;
        case ViewMessage::ShowGrid: ShowGrid(true); return true;
        // Any other message returns false, so it stays unhandled here.
        default: return false;
    }
}

// --- Events ------------------------------------------------------------------------------------

void TableAllData::GridClick(int col, int row) {
    if (TablesErrorPending()) return;
    // Header cells (row 0 or column 0) are ignored.
    if (row < 1 || col < 1) return;
    Guarded("SSAllGlasses", [this, row] { SelectGridRow(row); });
}

void TableAllData::GridDblClick(int col, int row) {
    if (row >= 1 && col >= 1) SelectGridRow(row);
}

void TableAllData::OptionClick(int index, bool value) {
    if (TablesErrorPending()) return;
    Guarded("ChkOpt", [this, index, value] {
        // Only ticking Chemical, not unticking it, shows the note.
        if (index == 2 && value) ChemicalNote();
        ss->hide();
        // The top row is kept so the view does not jump after the rebuild.
        const int top = ss->TopRow();
        RebuildSelectionGrid();
        // The current glass's row, selected without a message: the current glass stays.
        const int row = CurrentGlassRow();
        // Set directly rather than through SelectGridRow, so no UpdateCurrentGlass is posted and
        // the catalogue does not move.
        if (row >= 1 && row <= ss->MaxRows()) ss->SetSelection({1, row, ss->MaxCols(), row});
        ss->show();
        if (top >= 1) ss->SetTopRow(top);
    });
    SetMousePointer(pointer::Default);
}

void TableAllData::ChemicalNote() {
    const std::string folder = AppPath();
    // Shown only while the flag is -1; answering No stores 0, which stops it.
    if (InitialMessageFlag(folder, kChemicalNote) != -1) return;
    const QString lineBreak = QString::fromStdString(TablesLineBreak());
    const QString text =
        QStringLiteral("BE CAREFULL about directly comparing chemical properties for glasses from different "
                       "manufacturers.  The main suppliers have DIFFERENT test/grading schemes.") +
        lineBreak + lineBreak + QStringLiteral("Select YES if you want to see this note when you select this option again.");
    if (MsgBox(text, mb::YesNo, QStringLiteral("Chemical Properties")) == mb::No)
        SetInitialMessageFlag(folder, kChemicalNote, 0);
}

void TableAllData::PrintClick() {
    if (TablesErrorPending()) return;
    Guarded("comPrint", [this] {
        SetMousePointer(pointer::Hourglass);
        // The header and footer strings are interpreted by PrintSpreadGrid.
        PrintSpreadGrid(*ss, QStringLiteral("/l Current Glass Selection /rPage /p/n"),
                        QStringLiteral("/c Orvane for Linux"));
        SetMousePointer(pointer::Default);
    });
    SetMousePointer(pointer::Default);
}

void TableAllData::OnResized() {
    // A minimized window keeps its child geometry.
    if (Form::State() == WindowState::Minimized) return;
    const int optionsHeight = TwipsToPixelsY(kOptionsHeight);
    // The panel runs along the bottom and the grid fills the rest; max(0) keeps heights from going
    // negative when the window is shorter than the panel.
    pctOptions->setGeometry(0, std::max(0, height() - optionsHeight), width(), optionsHeight);
    ss->setGeometry(0, 0, width(), std::max(0, height() - optionsHeight));
}

void TableAllData::ShowPopup() {
    TheShellPort().ShowGraphPopup(this);
}

void TableAllData::ClearCurrentGlassCaption() {
    TheShellPort().SetCurrentGlassCaption("");
}

bool TableAllData::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pctOptions) {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            ShowPopup();
            // Returning true consumes the right press on the panel.
            return true;
        }
        if (event->type() == QEvent::MouseMove) ClearCurrentGlassCaption();
    }
    return Form::eventFilter(watched, event);
}

void TableAllData::mousePressEvent(QMouseEvent* event) {
    // The base handler still runs after the popup.
    if (event->button() == Qt::RightButton) ShowPopup();
    Form::mousePressEvent(event);
}

void TableAllData::mouseMoveEvent(QMouseEvent* event) {
    ClearCurrentGlassCaption();
    Form::mouseMoveEvent(event);
}

}  // namespace orv
