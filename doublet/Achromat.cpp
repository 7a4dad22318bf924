#include "doublet/Achromat.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "catalogue/DoubletPower.h"
#include "doublet/DesignerNumbers.h"
#include "doublet/DoubletState.h"
#include "doublet/GlassPairs.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberParse.h"
#include "platform/settings/AppPath.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/TextFit.h"
#include "services/ui/DataEntry.h"
#include "services/ui/DialogPlacement.h"
#include "services/ui/ErrorCodes.h"
#include "services/core/GlassNotes.h"
#include "services/core/IniFile.h"
#include "services/core/ShellPort.h"
#include "services/core/ShellState.h"
#include "views/registry/ViewNotification.h"
#include "views/widgets/PrintSpreadGrid.h"

namespace orv {

namespace {

constexpr const char* kNoPowerWarning = "Must have none zero Power for doublet";
constexpr const char* kNoPartnerNote = "No partner glass found in the selection";
constexpr const char* kChemicalNoteKey = "ChemPropAchromatSort";
constexpr const char* kNoAbbeNumber = "so it has no Abbe number at the analysis wavelengths";
// The glasses a note names one by one at the most; it counts the rest.
constexpr std::size_t kMostNamedGlasses = 10;

QString Text(const std::string& s) { return QString::fromStdString(s); }
QString NumberText(float value) { return Text(SingleText(value, UserNumberLocale())); }

// A glass's name and maker, as the notes of a search name it.
std::string NameAndMaker(const GlassWithoutAbbe& glass) { return GlassWithMaker(glass.name, glass.source); }

// Why the glass has no Abbe number at these analysis wavelengths, in plain words.
std::string NoAbbeCause(const GlassWithoutAbbe& glass, const AnalysisWavelengths& lines) {
    const auto wave = [](const SpectralLine& line) { return static_cast<float>(line.Wave); };
    if (glass.gap == AbbeGap::EqualShortAndLong)
        return EqualIndicesText(wave(lines.Short), wave(lines.Long), glass.n.shortWave);
    return "its index at " + Format(wave(lines.Mid), "0.0###nm", UserNumberLocale()) + " is 1";
}

// The note on the selected glasses a search left out, or nothing when it left none out.
std::string LeftOutNote(const std::vector<GlassWithoutAbbe>& leftOut, const AnalysisWavelengths& lines) {
    if (leftOut.empty()) return {};
    if (leftOut.size() == 1)
        return NameAndMaker(leftOut[0]) + " was left out of the search: " + NoAbbeCause(leftOut[0], lines) + ", " +
               kNoAbbeNumber + ".";
    const std::string lineBreak = TheShellPort().LineBreak();
    std::string note = "These glasses were left out of the search, having no Abbe number at the analysis wavelengths:";
    const std::size_t named = std::min(leftOut.size(), kMostNamedGlasses);
    for (std::size_t i = 0; i < named; ++i)
        note += lineBreak + NameAndMaker(leftOut[i]) + ": " + NoAbbeCause(leftOut[i], lines);
    if (leftOut.size() > named) note += lineBreak + "and " + std::to_string(leftOut.size() - named) + " more.";
    return note;
}

// The catalogue file's connection, which the pair search writes GlassPair through.
Database& PairDatabase() {
    const std::shared_ptr<Database>& db = TheShellState().catalogueDb;
    if (!db) throw DbError(dberr::ObjectNotSet, "The catalogue is not open.");
    return *db;
}

// The selection's longest glass names, for the labels that show any of them.
QStringList LongestSelectionNames() {
    QStringList longest;
    for (std::string_view name : TheCatalogueState().glassCache.LongestNames())
        longest << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    return longest;
}

QGroupBox* CaptionedFrame(QWidget* owner, const char* caption, double left, double top, double width, double height) {
    auto* f = new QGroupBox(QString::fromLatin1(caption), owner);
    PlaceControl(f, left, top, width, height);
    return f;
}

// A captioned panel holding a number box in a sunken inner panel.
Panel3D* BoxPanel(QWidget* owner, const char* caption, double top, TextBox*& box) {
    auto* outer = new Panel3D(owner);
    outer->SetCaption(QString::fromLatin1(caption));
    outer->SetCaptionAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceControl(outer, 180, top, 1095, 735);
    auto* inner = new Panel3D(outer);
    inner->SetBevelOuter(Panel3D::Bevel::Inset);
    PlaceControl(inner, 60, 300, 975, 375);
    box = new TextBox(inner);
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    PlaceControl(box, 30, 30, 915, 315);
    return outer;
}

std::array<Label*, 3> GlassLabels(QGroupBox* frame) {
    std::array<Label*, 3> labels{};
    for (auto& l : labels) l = new Label(frame);
    PlaceControl(labels[0], 120, 300, 2115, 195);
    PlaceControl(labels[1], 120, 540, 1035, 195);
    PlaceControl(labels[2], 1260, 540, 1035, 195);
    return labels;
}

}  // namespace

Achromat::Achromat(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Achromat"));
    SetCaption(QStringLiteral("Achromatised Glass Pair Selector"));
    SetClientSize(8925, 6480);

    fraGlasses = CaptionedFrame(this, "Doublet Glasses:", 60, 0, 2775, 1995);
    fraCurrent = CaptionedFrame(fraGlasses, "Current Glass:", 120, 240, 2535, 795);
    fraOther = CaptionedFrame(fraGlasses, "Other Glass:", 120, 1080, 2535, 795);
    lblGlass1 = GlassLabels(fraCurrent);
    lblGlass2 = GlassLabels(fraOther);

    fraSpec = CaptionedFrame(this, "Doublet Specifications:", 60, 2040, 2775, 1995);
    optDubType[0] = new QRadioButton(QStringLiteral("Achromat"), fraSpec);
    PlaceControl(optDubType[0], 1440, 540, 1215, 255);
    optDubType[1] = new QRadioButton(QStringLiteral("Pseudo Glass"), fraSpec);
    PlaceControl(optDubType[1], 1440, 1380, 1215, 255);
    optDubType[0]->setChecked(true);
    pnlK = BoxPanel(fraSpec, " K (power)", 300, txtK);
    pnlV = BoxPanel(fraSpec, " V Value", 1140, txtV);
    pnlV->hide();

    fraPairs = CaptionedFrame(this, "Other Glass and Doublet Data:", 2940, 0, 5895, 4035);
    ss = new SpreadGrid(fraPairs);
    ss->SetGridFont(QStringLiteral("MS Sans Serif"), 8.25);
    ss->SetSelectionPolicy(SelectionPolicy::SingleRow);
    PlaceControl(ss, 120, 300, 5655, 2895);
    fraPairs->hide();

    fraSort = CaptionedFrame(this, "Sort Criterion (choose 0 - 3 options in order of priority)", 60, 4020, 8775, 1875);
    BuildSortPanel();

    pnlButtons = new Panel3D(this);
    PlaceControl(pnlButtons, 0, 6480 - 525, 8925, 525);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    pnlButtons->setFont(bold);
    const struct {
        int index;
        const char* caption;
        double left;
    } buttons[] = {{Search, "&Search", 60}, {ReSort, "&Re-Sort", 2040}, {PrintSheet, "&Print SpreadSheet", 4020},
                   {Close, "&Close", 6900}};
    for (const auto& b : buttons) {
        Comm[b.index] = new QPushButton(QString::fromLatin1(b.caption), pnlButtons);
        PlaceControl(Comm[b.index], b.left, 60, 1935, 375);
        Comm[b.index]->setAutoDefault(false);
        connect(Comm[b.index], &QPushButton::clicked, this, [this, i = b.index] { CommClick(i); });
    }
    SetCancelButton(Comm[Close]);

    for (int i = 0; i < 2; ++i)
        connect(optDubType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) OptDubTypeClick(i);
        });
    for (TextBox* box : {txtK, txtV}) {
        connect(box, &TextBox::GotFocus, this, [box] { SelectAllText(*box); });
        connect(box, &TextBox::KeyDown, this, [this, box](int key, int) {
            if (key == 13) box == txtK ? ApplyPowerEntry() : ApplyVEntry();
        });
        connect(box, &TextBox::LostFocus, this, [this, box] { box == txtK ? ApplyPowerEntry() : ApplyVEntry(); });
    }
    connect(ss, &SpreadGrid::Click, this, [this](int col, int row) { GridClick(col, row); });
    connect(ss, &SpreadGrid::MouseDown, this, [this](int button, int, double, double) {
        if (button == mouse::Right) ShowPopup();
    });
    // A right click on the labels, frames, panels, options, boxes and the button bar offers the
    // dump and copy of the dialog.
    for (QWidget* w : std::initializer_list<QWidget*>{fraGlasses, fraCurrent, fraOther, fraSpec, fraPairs, fraSort,
                                                      optDubType[0], optDubType[1], pnlK, pnlV, txtK, txtV,
                                                      pnlButtons})
        w->installEventFilter(this);
    for (QCheckBox* box : chkSort) box->installEventFilter(this);
    for (QCheckBox* box : chkCustom) box->installEventFilter(this);
    for (Panel3D* p : pnlSort) p->installEventFilter(this);
    for (Label* l : lblSort) l->installEventFilter(this);
    for (Label* l : lblGlass1) l->installEventFilter(this);
    for (Label* l : lblGlass2) l->installEventFilter(this);
    setFixedSize(size());
    FitToTexts();
}

Achromat::~Achromat() = default;

void Achromat::BuildSortPanel() {
    // Three rows of seven key boxes, then the three priority labels below them.
    for (int key = 0; key < kPairSortKeys; ++key) {
        double width = 975;
        if (key == 0 || key == 3 || key == 17 || key == 18) width = 1155;
        if (key == 1 || key == 4) width = 1170;
        if (key == 15 || key == 16) width = 1140;
        if (key == 13) width = 1095;
        const double left = key == 17 ? 3780 : 200 + 1200 * (key % 7);
        auto* box = new QCheckBox(PairKeyCaption(key, TheCatalogueState().analysis), fraSort);
        PlaceControl(box, left, 420 + 300 * (key / 7), width, 255);
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) { SortKeyClick(key, on); });
        chkSort[static_cast<std::size_t>(key)] = box;
    }
    const double labelLefts[kMaxSortKeys] = {840, 3180, 5520};
    for (int i = 0; i < kMaxSortKeys; ++i) {
        auto* panel = new Panel3D(fraSort);
        PlaceControl(panel, labelLefts[i], 1380, 2115, 375);
        auto* label = new Label(panel);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setTextFormat(Qt::PlainText);
        PlaceControl(label, 30, 30, 2055, 315);
        pnlSort[static_cast<std::size_t>(i)] = panel;
        lblSort[static_cast<std::size_t>(i)] = label;
    }
    // The column groups under the grid.
    const struct {
        double left, width;
    } groups[kPairColumnGroups] = {{180, 915}, {1080, 795}, {1920, 795}, {2760, 1155}, {4020, 975}, {4980, 735}};
    for (int g = 0; g < kPairColumnGroups; ++g) {
        auto* box = new QCheckBox(PairGroupCaption(g), fraPairs);
        PlaceControl(box, groups[g].left, 3480, groups[g].width, 255);
        connect(box, &QCheckBox::toggled, this, [this, g] { CustomClick(g); });
        chkCustom[static_cast<std::size_t>(g)] = box;
    }
    ShowSortLabels();
}

void Achromat::CaptionDfKeys() {
    for (int key = 8; key <= 11; ++key)
        chkSort[static_cast<std::size_t>(key)]->setText(PairKeyCaption(key, TheCatalogueState().analysis));
}

void Achromat::ShowSortLabels() {
    for (int i = 0; i < kMaxSortKeys; ++i) {
        Label* label = lblSort[static_cast<std::size_t>(i)];
        label->SetCaption(m_sortLabels.Caption(i));
        label->setProperty("Tag", QString::number(m_sortLabels.Tag(i)));
    }
}

// --- Creation, showing, destruction ------------------------------------------------------------

void Achromat::OnLoad() {
    SetMousePointer(pointer::Hourglass);
    TheShellPort().SetProgramIcon(this);
    PlaceDialog(this);
    CaptionDfKeys();
    Comm[ReSort]->setEnabled(false);
    Comm[PrintSheet]->setEnabled(false);
    ss->SetMaxRows(0);
    ss->SetMaxCols(kFixedPairColumns);
    ss->SetColsFrozen(2);
    ss->SetColHidden(1, true);
    ss->SetReDraw(false);
}

void Achromat::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    if (!event->spontaneous()) Activate();
}

void Achromat::Activate() {
    SetMousePointer(pointer::Default);
    m_loading = true;
    DoubletDesignerState& d = TheDoubletDesignerState();
    d.pickedThisShowing = false;
    const CatalogueState& c = TheCatalogueState();
    Guarded("Achromat", [this] { ShowGlassA(); });
    if (c.otherGlass.GlassName.empty()) {
        ShowPartner({}, 0.0f, 0.0f);
    } else {
        ShowPartner(c.otherGlass.GlassName, c.otherGlass.nd, c.otherGlass.Vd);
    }
    txtK->SetText(NumberText(c.doubletPower));
    TheShellPort().SetCurrentGlassCaption("");
    if (c.doubletV != 0.0f) {
        optDubType[1]->setChecked(true);
        pnlV->show();
        txtV->SetText(NumberText(c.doubletV));
    } else {
        txtV->SetText(QString());
        optDubType[0]->setChecked(true);
        pnlV->hide();
    }
    CaptionDfKeys();
    FitDesignerTexts();
    UpdatePairButtons();
    m_loading = false;
}

void Achromat::FitDesignerTexts() {
    // The glass labels hold the selection's longest names and the widest single-precision
    // numbers; the priority labels every key's caption (the df keys' with the present lines).
    const QStringList names = LongestSelectionNames();
    for (std::array<Label*, 3>* labels : {&lblGlass1, &lblGlass2}) {
        SetLongestTexts((*labels)[0], names);
        for (int i = 1; i <= 2; ++i)
            SetLongestTexts((*labels)[static_cast<std::size_t>(i)], {QStringLiteral("-0.0000000")});
    }
    // The K and V boxes any value of the doublet power's range, as a single shows it with all
    // seven digits at either end of the range.
    const QStringList values{NumberText(static_cast<float>(-kDoubletPowerSmallest * 1.234567)),
                             NumberText(static_cast<float>(-kDoubletPowerLargest * 0.9999999)),
                             NumberText(-1234.567f)};
    SetLongestTexts(txtK, values);
    SetLongestTexts(txtV, values);
    QStringList captions;
    for (const QCheckBox* box : chkSort) captions << box->text();
    for (Label* label : lblSort) SetLongestTexts(label, captions);
    FitToTexts();
}

void Achromat::OnUnload() {
    // The dialog is destroyed (not by Close, which only hides it): the pairs no longer belong to
    // an open designer, and the next opening starts afresh.
    SetMousePointer(pointer::Hourglass);
    SetDialogResult(1);
    SetDoubletPairsValid(false);
    CloseDoubletDesigner();
    ResetDoubletDesigner();
    SetMousePointer(pointer::Default);
}

void Achromat::ShowGlassA() {
    GlassRecord& a = TheDoubletDesignerState().glassA;
    ReadGlassRecord(SelectionControl().GetRecordset(), a, false);
    lblGlass1[0]->SetCaption(Text(a.GlassName));
    lblGlass1[1]->SetCaption(NumberText(a.nd));
    lblGlass1[2]->SetCaption(NumberText(a.Vd));
}

void Achromat::ShowPartner(const std::string& name, float nd, float vd) {
    lblGlass2[0]->SetCaption(Text(name));
    lblGlass2[1]->SetCaption(name.empty() ? QString() : NumberText(nd));
    lblGlass2[2]->SetCaption(name.empty() ? QString() : NumberText(vd));
}

// --- Buttons -------------------------------------------------------------------------------------

void Achromat::CommClick(int index) {
    ShellPort& shell = TheShellPort();
    if (shell.ErrorPending()) return;
    // The pressed button takes the focus first, also when its access key pressed it, so that a
    // number box left for it takes its entry before the step runs. A box that refuses its number
    // has said so; the step does not run.
    m_entryRefused = false;
    if (QPushButton* button = Comm[static_cast<std::size_t>(index)]) button->setFocus(Qt::OtherFocusReason);
    if (m_entryRefused) return;
    SetMousePointer(pointer::Hourglass);
    Guarded("A", [this, index] { Step(index); });
    SetMousePointer(pointer::Default);
}

void Achromat::Step(int index) {
    switch (index) {
        case Search: RunSearch(); break;
        case ReSort:
            QueryGlassPairs();
            PickFirstRow();
            break;
        case PrintSheet:
            PrintSpreadGrid(*ss, PrintHeader(), QStringLiteral("/c Orvane for Linux"));
            break;
        case Close: CloseDoubletDesigner(); break;
        default: break;
    }
}

void Achromat::RunSearch() {
    // Each box as Enter takes it, 0 for a text it refuses. A number outside the range is refused
    // with its cause, and nothing is searched: the search never runs with another K or V than
    // the boxes show.
    const DoubletEntry k = ReadDoubletText(txtK->Text().toStdString());
    if (k.kind == DoubletEntry::OutOfRange) return RefuseNumber(*txtK);
    if (k.kind != DoubletEntry::Number || k.value == 0.0f) {
        MsgBox(QString::fromUtf8(kNoPowerWarning), mb::Exclamation);
        return;
    }
    const DoubletEntry v = ReadDoubletText(txtV->Text().toStdString());
    if (v.kind == DoubletEntry::OutOfRange) return RefuseNumber(*txtV);
    CatalogueState& c = TheCatalogueState();
    c.doubletPower = k.value;
    c.doubletV = v.kind == DoubletEntry::Number ? v.value : 0.0f;

    // From here the stored pairs are replaced: until the new ones are listed, none are valid.
    DoubletDesignerState& d = TheDoubletDesignerState();
    SetDoubletPairsValid(false);
    UpdatePairButtons();
    PairSearch search;
    search.glassA = &d.glassA;
    search.selection = &c.glassCache;
    search.k = c.doubletPower;
    search.v = c.doubletV;
    search.lines = c.analysis;
    const PairSearchOutcome outcome = StoreGlassPairs(PairDatabase(), search, d.candidatePartner);
    const std::vector<StoredPair>& pairs = outcome.pairs;
    d.pairCount = static_cast<std::int32_t>(pairs.size());
    m_pairRows.Close();
    // Selected glasses without an Abbe number are said once, after the search.
    const std::string leftOut = LeftOutNote(outcome.leftOut, search.lines);
    if (d.pairCount == 0) {
        d.pickedRow = 0;
        std::string note = kNoPartnerNote;
        if (outcome.glassAWithoutAbbe)
            note = "No pair can be made with " + NameAndMaker(*outcome.glassAWithoutAbbe) + ": " +
                   NoAbbeCause(*outcome.glassAWithoutAbbe, search.lines) + ", " + kNoAbbeNumber + ".";
        else if (!leftOut.empty())
            note += TheShellPort().LineBreak() + TheShellPort().LineBreak() + leftOut;
        MsgBox(QString::fromStdString(note));
        return;
    }
    // The pair query's rows, from the selection's rows in memory; read from the file only when
    // those no longer hold a partner.
    std::optional<Recordset> held = HeldPairRows(SelectionControl().GetRecordset(), pairs);
    m_pairRows = held ? std::move(*held)
                      : PairDatabase().OpenRecordset(PairQueryText(), RecordsetType::Dynaset, PairQueryTables());
    QueryGlassPairs();
    SetDoubletPairsValid(true);
    UpdatePairButtons();
    PickFirstRow();
    if (!leftOut.empty()) MsgBox(QString::fromStdString(leftOut));
}

void Achromat::PickFirstRow() {
    // A click on the first row on the user's behalf; the grid shows it, highlighted, wherever it
    // was scrolled to before.
    GridClick(1, 1);
    if (ss->MaxRows() < 1) return;
    ss->SetActiveCell(2, 1);
    ss->SetTopRow(1);
}

QString Achromat::PrintHeader() const {
    return QStringLiteral("/lDoublet Glasses /rPage /p/n") + QStringLiteral("Glass 1: ") +
           EscapePrintCodes(lblGlass1[0]->Caption()) + QStringLiteral("  ") + lblGlass1[1]->Caption() +
           QStringLiteral("  ") + lblGlass1[2]->Caption() + QStringLiteral("/n/nGlass 2 options:");
}

void Achromat::UpdatePairButtons() {
    const bool valid = GetDoubletPairsValid();
    Comm[ReSort]->setEnabled(valid);
    Comm[PrintSheet]->setEnabled(valid);
    fraPairs->setVisible(valid);
}

// --- The pair list -------------------------------------------------------------------------------

std::vector<PairColumn> Achromat::PairColumns() const {
    return PairLayoutColumns(SortKeys(), ColumnGroups(), TheCatalogueState().analysis);
}

std::string Achromat::PairOrderTerms() const { return PairOrderBy(SortKeys()); }

PairGroupSet Achromat::ColumnGroups() const {
    PairGroupSet groups;
    for (int g = 0; g < kPairColumnGroups; ++g)
        groups.set(static_cast<std::size_t>(g), chkCustom[static_cast<std::size_t>(g)]->isChecked());
    return groups;
}

void Achromat::AddSortKey(int key) {
    const QString caption = chkSort[static_cast<std::size_t>(key)]->text();
    if (!m_sortLabels.Add(key, caption)) {
        // A fourth key is refused: its box is unticked again, which removes nothing.
        m_sortKeyRemovalArmed = false;
        chkSort[static_cast<std::size_t>(key)]->setChecked(false);
    }
    m_sortKeyRemovalArmed = true;
    ShowSortLabels();
}

void Achromat::RemoveSortKey(int key) {
    m_sortLabels.Remove(key);
    ShowSortLabels();
}

void Achromat::SortKeyClick(int index, bool ticked) {
    if (index < 0 || index >= kPairSortKeys) return;
    if (ticked) {
        AddSortKey(index);
        if (index >= 15 && index <= 18) ChemicalNote();
    } else if (m_sortKeyRemovalArmed) {
        RemoveSortKey(index);
    }
}

void Achromat::ChemicalNote() {
    const std::string folder = AppPath();
    if (InitialMessageFlag(folder, kChemicalNoteKey) != -1) return;
    const QString lineBreak = QString::fromStdString(TheShellPort().LineBreak());
    const QString text =
        QStringLiteral("BE CAREFULL about directly comparing chemical properties for glasses from different "
                       "manufacturers.  The main suppliers have DIFFERENT test/grading schemes.") +
        lineBreak + lineBreak +
        QStringLiteral("Select YES if you want to see this note when you select this option again.");
    if (MsgBox(text, mb::YesNo, QStringLiteral("Chemical Properties")) == mb::No)
        SetInitialMessageFlag(folder, kChemicalNoteKey, 0);
}

void Achromat::CustomClick(int index) {
    (void)index;
    if (m_loading || !m_pairData.HasRecordset()) return;
    ss->hide();
    const int top = ss->TopRow();
    SetMousePointer(pointer::Hourglass);
    DoubletDesignerState& d = TheDoubletDesignerState();
    const std::int32_t picked = d.pickedRow > 0 ? d.candidatePartner.GlassID : 0;
    Guarded("A", [this, &d, picked] {
        QueryGlassPairs();
        if (picked == 0) return;
        // The user's pick stays the candidate, at its row in the new layout.
        const long row = PairRowOfGlass(m_pairData.GetRecordset(), picked);
        if (row < 0) {
            d.pickedRow = 1;
            return;
        }
        if (!LoadCandidatePartner(picked)) return;
        d.pickedRow = static_cast<std::int32_t>(row + 1);
        ss->SetSelection({1, d.pickedRow, ss->MaxCols(), d.pickedRow});
    });
    if (top >= 1 && top <= ss->MaxRows()) ss->SetTopRow(top);
    ss->show();
    SetMousePointer(pointer::Default);
}

void Achromat::QueryGlassPairs() {
    ss->hide();
    ss->SetReDraw(false);
    // The pair query runs on the catalogue's own connection.
    m_pairData.SetDatabase(&CatalogueDatabase());
    m_pairData.SetReadableTables(PairQueryTables());
    m_pairData.SetRecordSource(PairQueryText(PairOrderTerms()));
    // Room for every chosen key and every ticked group's full size; the bound columns follow.
    ss->SetMaxCols(ProvisionalPairColumns(SortKeys(), ColumnGroups()));
    // The rows of the last search, held since, are put in the query's order; nothing is read
    // again.
    if (m_pairRows.IsOpen())
        m_pairData.SetRecordset(m_pairRows.Ordered(PairRowOrder(m_pairRows, SortKeys())));
    else
        m_pairData.Refresh();
    const Recordset& rows = m_pairData.GetRecordset();
    // The first row's glass is the candidate; a list without rows has no current record.
    LoadCandidatePartner(static_cast<std::int32_t>(rows.Field(col::GlassID).ToInteger()));

    m_rows = PairSheetRows(rows, PairColumns());
    const std::vector<PairColumn>& columns = m_rows.Columns();
    ss->SetMaxCols(static_cast<int>(columns.size()));
    ss->SetVirtualRows(static_cast<int>(m_rows.RowCount()), [this](int row) {
        // Only while the data control holds the rows the sheet was pointed at.
        if (!m_pairData.HasRecordset() || &m_pairData.GetRecordset() != m_rows.Source()) return QStringList();
        return m_rows.Row(row);
    });
    for (int c = 1; c <= static_cast<int>(columns.size()); ++c) {
        const PairColumn& column = columns[static_cast<std::size_t>(c - 1)];
        ss->SetColFormat(c, column.format);
        ss->SetText(c, 0, column.heading);
        ss->SetColHidden(c, column.hidden);
    }
    for (int c = 2; c <= static_cast<int>(columns.size()); ++c) ss->FitColWidth(c, 30);
    ss->SetColsFrozen(2);
    ss->SetLock({-1, -1, -1, -1}, true);
    ss->ClearGridSelection();
    ss->SetReDraw(true);
    ss->show();
}

void Achromat::GridClick(int col, int row) {
    (void)col;
    ShellPort& shell = TheShellPort();
    if (shell.ErrorPending()) return;
    Guarded("SSAchromat", [this, row] {
        if (row <= 0 || !m_pairData.HasRecordset()) return;
        std::int32_t glassId = static_cast<std::int32_t>(Val(ss->Text(1, row).toStdString()));
        Recordset& rows = m_pairData.GetRecordset();
        if (glassId == 0) glassId = static_cast<std::int32_t>(rows.Field(col::GlassID).ToInteger());
        if (row <= rows.RecordCount()) rows.SetAbsolutePosition(row - 1);
        if (!LoadCandidatePartner(glassId)) return;
        DoubletDesignerState& d = TheDoubletDesignerState();
        d.pickedRow = row;
        d.pickedThisShowing = true;
        ss->SetSelection({1, row, ss->MaxCols(), row});
    });
    SetMousePointer(pointer::Default);
}

bool Achromat::LoadCandidatePartner(std::int32_t glassId) {
    const DataControl* data1 = TheCatalogueState().data1;
    const Recordset* selection = data1 && data1->HasRecordset() ? &data1->GetRecordset() : nullptr;
    GlassRecord& candidate = TheDoubletDesignerState().candidatePartner;
    if (!ReadGlassById(CatalogueDatabase(), selection, glassId, candidate)) {
        MsgBox(QStringLiteral("NoMatch"));
        return false;
    }
    ShowPartner(candidate.GlassName, candidate.nd, candidate.Vd);
    return true;
}

// --- The close step ------------------------------------------------------------------------------

// Hides the dialog, which ends its modal showing. With K = 0 the second glass is dropped; else
// the candidate becomes the second glass, and the main window's second-glass list takes the
// partners in the list's order, only when a row was picked in this showing from pairs that are
// still valid (pairs of an earlier glass or selection never replace a second glass chosen since).
// Then the views hear of the second glass (the glass plots move their markers, an open doublet
// graph redraws while a doublet remains). The second glass is not logged.
void Achromat::CloseDoubletDesigner() {
    hide();
    CatalogueState& c = TheCatalogueState();
    DoubletDesignerState& d = TheDoubletDesignerState();
    if (c.doubletPower == 0.0f) {
        ClearGlassRecord(c.otherGlass);
    } else if (d.pickedThisShowing && d.pickedRow > 0 && GetDoubletPairsValid() && m_pairData.HasRecordset()) {
        c.otherGlass = d.candidatePartner;
        UpdateOtherGlassUvLimit();
        TheShellPort().FillOtherGlassCombo(m_pairData.GetRecordset());
        TheShellPort().SelectOtherGlassInCombo();
    }
    d.pickedThisShowing = false;
    TheShellPort().ShowHideOtherGlassLog();
    Notify(ViewEvent::SecondGlassChanged);
}

// --- Type and number boxes -----------------------------------------------------------------------

void Achromat::OptDubTypeClick(int index) {
    if (m_loading) return;
    if (index == 0) {
        pnlV->hide();
        TheCatalogueState().doubletV = 0.0f;
        txtV->SetText(QString());
    } else {
        pnlV->show();
    }
}

void Achromat::ApplyPowerEntry() { ApplyEntry(*txtK, TheCatalogueState().doubletPower); }

void Achromat::ApplyVEntry() { ApplyEntry(*txtV, TheCatalogueState().doubletV); }

void Achromat::ApplyEntry(TextBox& box, float& value) {
    const DoubletEntry typed = ReadDoubletText(box.Text().toStdString());
    if (typed.kind == DoubletEntry::OutOfRange) return RefuseNumber(box);
    if (typed.kind == DoubletEntry::Number) {
        value = typed.value;
        SetDoubletPairsValid(false);
        UpdatePairButtons();
    }
    // The box is rewritten from the value in force, so a refused entry disappears.
    ShowValueInForce(box);
}

void Achromat::ShowValueInForce(TextBox& box) {
    const CatalogueState& c = TheCatalogueState();
    if (&box == txtK)
        box.SetText(NumberText(c.doubletPower));
    else
        box.SetText(c.doubletV == 0.0f ? QString() : NumberText(c.doubletV));
}

void Achromat::RefuseNumber(TextBox& box) {
    m_entryRefused = true;
    const bool power = &box == txtK;
    MsgBox(QString::fromStdString(power ? DoubletRangeMessage("K (power)", "no doublet", "The doublet power")
                                        : DoubletRangeMessage("V Value", "achromat", "The doublet's V")),
           mb::Exclamation);
    // Selected, so that the next typing replaces it.
    ShowValueInForce(box);
    SelectAllText(box);
}

// --- Popup ---------------------------------------------------------------------------------------

void Achromat::ShowPopup() { TheShellPort().ShowTablePopup(this, nullptr); }

bool Achromat::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        ShowPopup();
        return true;
    }
    return Form::eventFilter(watched, event);
}

}  // namespace orv
