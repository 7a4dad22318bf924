// The selector window's pages, its sort frame and its commands, each built by its own builder.
#include "selection/SearchWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/ui/Controls.h"
#include "platform/draw/MousePointer.h"
#include "selection/SearchStatement.h"
#include "services/ui/ErrorCodes.h"

namespace orv {

namespace {

using namespace criteria;

// Turns a UTF-8 C string into a QString; every caption, name and tip built from a const char* in
// this file goes through it.
QString Q(const char* text) { return QString::fromUtf8(text); }

// Captions of the sort boxes, indexed as chkSort and the sort labels' Tags are; BuildSortFrame
// lays entry i at row i % 7, column i / 7, so "Knoop" (7) heads the second column.
constexpr const char* kSortCaptions[kSortKeyCount] = {
    "[Default]", "Glass Name", "nd",          "Vd",         "Schott Name",     "Density",        "Tg",
    "Knoop",     "CR: climate", "FR: stain",  "SR: acid",   "AR: alkali",      "Price: relative", "Availability"};
// Maker captions shared by both General pages, indexed as chkSource and chkSource2; page two shows
// entry 9 as "User def." instead.
constexpr const char* kMakerCaptions[GenMakerCount] = {"All",   "Corning", "Hikari",  "Hoya",         "Ohara", "Quillmarsh",
                                                       "Schott", "Sumita", "Special", "User defined", "CDGM"};


// Builds a list of checkable items, each starting checked, so a fresh Availability page includes
// every status until the user unticks one.
QListWidget* MakeStatusList(QWidget* parent, const char* name, std::initializer_list<const char*> items, const char* tip) {
    auto* list = new QListWidget(parent);
    list->setObjectName(Q(name));
    list->setToolTip(Q(tip));
    for (const char* text : items) {
        auto* item = new QListWidgetItem(Q(text), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    // Caps the height at 22 pixels per item plus 8: the three glass-type items give 74, the
    // two-item lists give 52.
    list->setMaximumHeight(22 * static_cast<int>(items.size()) + 8);
    return list;
}


// A named text box of a page.
TextBox* NamedBox(QWidget* parent, const QString& name, bool centred = false) {
    // The object name is set here so each box can be found by the name the caller gives; centred
    // only changes text alignment.
    auto* b = new TextBox(parent);
    b->setObjectName(name);
    if (centred) b->setAlignment(Qt::AlignCenter);
    return b;
}

// Every page label gets the same object name "lbl", so labels cannot be told apart by name.
Label* PageLabel(QWidget* parent, const char* text) {
    auto* l = new Label(parent);
    l->setObjectName(QStringLiteral("lbl"));
    l->SetCaption(Q(text));
    return l;
}

// A row of a page: caption, then one or two boxes with their range marks.
void RangeRow(QGridLayout* grid, int row, QWidget* page, const char* caption, TextBox* from, TextBox* to,
              const char* fromMark, const char* toMark) {
    // Fixed columns: 0 caption, 1 first mark, 2 first box, 3 second mark, 4 second box; with to
    // null only columns 0 to 2 are filled and toMark is ignored.
    grid->addWidget(PageLabel(page, caption), row, 0);
    grid->addWidget(PageLabel(page, fromMark), row, 1);
    grid->addWidget(from, row, 2);
    if (to) {
        grid->addWidget(PageLabel(page, toMark), row, 3);
        grid->addWidget(to, row, 4);
    }
}

// The "Include nulls" and "Exclude nulls" options of a page, the second chosen.
QGroupBox* NullPair(QWidget* page, std::array<QRadioButton*, 2>& pair, const char* name) {
    // The two buttons share one group box, so they are exclusive; their names are name(0) and
    // name(1), and "Exclude nulls" starts chosen.
    auto* group = new QGroupBox(page);
    auto* l = new QHBoxLayout(group);
    pair[0] = new QRadioButton(QStringLiteral("Include nulls"), group);
    pair[1] = new QRadioButton(QStringLiteral("Exclude nulls"), group);
    pair[0]->setObjectName(QStringLiteral("%1(0)").arg(Q(name)));
    pair[1]->setObjectName(QStringLiteral("%1(1)").arg(Q(name)));
    pair[1]->setChecked(true);
    l->addWidget(pair[0]);
    l->addWidget(pair[1]);
    return group;
}

}  // namespace

// index must lie in 0 to 9, the size of comHlpGen; the builders use each index once: 0 and 7 the
// General pages, 1 to 6 the property pages, 8 the sort frame, 9 Availability.
QPushButton* SearchWindow::HelpButton(QWidget* parent, int index) {
    auto* b = new QPushButton(QStringLiteral("Help"), parent);
    b->setObjectName(QStringLiteral("comHlpGen(%1)").arg(index));
    // Not auto-default, so Enter in a box of the page does not press Help.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, index] { HelpCommand(index); });
    comHlpGen[static_cast<std::size_t>(index)] = b;
    return b;
}

// General - 1 and General - 2.
void SearchWindow::BuildGeneralPages() {
    // Builds two identically laid out pages; p picks the box and maker arrays, the object-name
    // prefix and the help index for each.
    for (int p = 0; p < 2; ++p) {
        auto* page = new QWidget(SSTab1);
        auto* grid = new QGridLayout(page);
        auto& boxes = p == 0 ? txtGen : txtGen2;
        auto& makers = p == 0 ? chkSource : chkSource2;
        const QString boxName = p == 0 ? QStringLiteral("txtGen(%1)") : QStringLiteral("txtGen2(%1)");
        // Boxes 0 to 2 take name, code and Schott name; 3 and 4 the nd range; 5 and 6 the Vd
        // range.
        for (int i = 0; i < 7; ++i) boxes[static_cast<std::size_t>(i)] = NamedBox(page, boxName.arg(i));
        grid->addWidget(PageLabel(page, "Glass Name:"), 0, 0);
        grid->addWidget(boxes[0], 0, 1, 1, 4);
        grid->addWidget(PageLabel(page, "Glass Code:"), 1, 0);
        grid->addWidget(boxes[1], 1, 1, 1, 4);
        grid->addWidget(PageLabel(page, "Schott Name:"), 2, 0);
        grid->addWidget(boxes[2], 2, 1, 1, 4);
        RangeRow(grid, 3, page, " nd:", boxes[3], boxes[4], "From", "To");
        RangeRow(grid, 4, page, " Vd:", boxes[5], boxes[6], "From", "To");
        auto* makerFrame = new QGroupBox(page);
        auto* makerGrid = new QGridLayout(makerFrame);
        for (int i = 0; i < GenMakerCount; ++i) {
            // Only page two, index 9, gets the shorter caption.
            const char* caption = p == 1 && i == 9 ? "User def." : kMakerCaptions[i];
            auto* c = new QCheckBox(Q(caption), makerFrame);
            c->setObjectName((p == 0 ? QStringLiteral("chkSource(%1)") : QStringLiteral("chkSource2(%1)")).arg(i));
            // Four columns: maker 10 lands at row 2, column 2.
            makerGrid->addWidget(c, i / 4, i % 4);
            // The lambda captures both the page and the index, so MakerClick knows which page's
            // box changed.
            connect(c, &QCheckBox::toggled, this, [this, p, i](bool v) { MakerClick(p, i, v); });
            makers[static_cast<std::size_t>(i)] = c;
        }
        grid->addWidget(makerFrame, 5, 0, 1, 5);
        // Only General - 2 carries the isolate choice; "no" starts chosen.
        if (p == 1) {
            auto* isolate = new QGroupBox(QStringLiteral("Isolate this 'page'"), page);
            auto* l = new QHBoxLayout(isolate);
            optIsolate[0] = new QRadioButton(QStringLiteral("yes"), isolate);
            optIsolate[1] = new QRadioButton(QStringLiteral("no"), isolate);
            optIsolate[0]->setObjectName(QStringLiteral("optIsolate(0)"));
            optIsolate[1]->setObjectName(QStringLiteral("optIsolate(1)"));
            optIsolate[1]->setChecked(true);
            l->addWidget(optIsolate[0]);
            l->addWidget(optIsolate[1]);
            grid->addWidget(isolate, 6, 0, 1, 3);
        }
        grid->addWidget(HelpButton(page, p == 0 ? 0 : 7), 6, 4);
        SSTab1->addTab(page, p == 0 ? QStringLiteral("General - 1") : QStringLiteral("General - 2"));
    }
}

// Partial Dispersion.
void SearchWindow::BuildPartialDispersionPage() {
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    // Boxes 0 to 5 pair as From/To for the three ratios; 6 to 11 pair as bounds on the deviations.
    for (int i = 0; i < 12; ++i) txtPD[static_cast<std::size_t>(i)] = NamedBox(page, QStringLiteral("txtPD(%1)").arg(i));
    RangeRow(grid, 0, page, " PC,s", txtPD[0], txtPD[1], "From", "To");
    RangeRow(grid, 1, page, " Pd,C", txtPD[2], txtPD[3], "From", "To");
    RangeRow(grid, 2, page, " Pg,F", txtPD[4], txtPD[5], "From", "To");
    auto* label1 = new Label(page);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->SetCaption(QStringLiteral("Deviation from normal line:"));
    grid->addWidget(label1, 3, 0, 1, 5);
    RangeRow(grid, 4, page, " | dPC,s |", txtPD[6], txtPD[7], ">", "<");
    RangeRow(grid, 5, page, " | dPd,C |  ", txtPD[8], txtPD[9], ">", "<");
    RangeRow(grid, 6, page, " | dPg,F | ", txtPD[10], txtPD[11], ">", "<");
    grid->addWidget(HelpButton(page, 1), 7, 4);
    SSTab1->addTab(page, QStringLiteral("Partial Dispersion"));
}

// Transmission.
void SearchWindow::BuildTransmissionPage() {
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    static constexpr const char* kWaves[6] = {" 300nm", " 350nm", " 400nm", " 500nm", " 700nm", " 1060nm"};
    for (int i = 0; i < 12; ++i) txtTrans[static_cast<std::size_t>(i)] = NamedBox(page, QStringLiteral("txtTrans(%1)").arg(i));
    // Row r uses boxes 2r and 2r+1: row 5, 1060nm, uses txtTrans(10) and txtTrans(11).
    for (int r = 0; r < 6; ++r) RangeRow(grid, r, page, kWaves[r], txtTrans[2 * r], txtTrans[2 * r + 1], ">", "<");
    grid->addWidget(PageLabel(page, "Thickness:"), 6, 0);
    txtTransThick = NamedBox(page, QStringLiteral("txtTransThick"), true);
    // The thickness starts at 25 mm, unlike every other box, which starts empty.
    txtTransThick->SetText(QStringLiteral("25"));
    grid->addWidget(txtTransThick, 6, 2);
    grid->addWidget(PageLabel(page, "mm"), 6, 3);
    auto* cc = new QGroupBox(QStringLiteral(" Color Code [enter 2 digits]"), page);
    auto* ccGrid = new QGridLayout(cc);
    for (int i = 0; i < 4; ++i) txtTransCC[static_cast<std::size_t>(i)] = NamedBox(cc, QStringLiteral("txtTransCC(%1)").arg(i));
    RangeRow(ccGrid, 0, cc, "  .80 at:", txtTransCC[0], txtTransCC[1], ">", "<");
    RangeRow(ccGrid, 1, cc, "  .05 at:", txtTransCC[2], txtTransCC[3], ">", "<");
    // The colour-code frame sits to the right of the first four wavelength rows, spanning rows 0
    // to 3 of column 5.
    grid->addWidget(cc, 0, 5, 4, 1);
    grid->addWidget(HelpButton(page, 2), 6, 5);
    SSTab1->addTab(page, QStringLiteral("Transmission"));
}

// Chemical.
void SearchWindow::BuildChemicalPage() {
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    static constexpr const char* kChem[5] = {" CR climate [1 - 4(5)]:", " FR stain [0(1) - 5]:",
                                             " SR acid [1.x - 5y.x(6)]:", " AR alkali [1.x - 4.x(5)]:",
                                             " PR phosphate [1.x - 4.x(5)]"};
    for (int i = 0; i < 5; ++i) {
        txtChem[static_cast<std::size_t>(i)] = NamedBox(page, QStringLiteral("txtChem(%1)").arg(i));
        // Each chemical property has one box with a "<" mark and no second box.
        RangeRow(grid, i, page, kChem[i], txtChem[static_cast<std::size_t>(i)], nullptr, "<", "");
    }
    grid->addWidget(NullPair(page, optNullChem, "optNullChem"), 5, 0, 1, 3);
    grid->addWidget(HelpButton(page, 3), 5, 4);
    SSTab1->addTab(page, QStringLiteral("Chemical"));
}

// Mechanical.
void SearchWindow::BuildMechanicalPage() {
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    static constexpr const char* kMech[5] = {" Density ", " Youngs Mod", " Poissons Ratio", " Torsion", " Knoop Hardness"};
    for (int i = 0; i < 10; ++i) txtMech[static_cast<std::size_t>(i)] = NamedBox(page, QStringLiteral("txtMech(%1)").arg(i));
    // Row r pairs txtMech(2r) and txtMech(2r+1): Knoop Hardness, row 4, uses boxes 8 and 9.
    for (int r = 0; r < 5; ++r) RangeRow(grid, r, page, kMech[r], txtMech[2 * r], txtMech[2 * r + 1], "From", "To");
    grid->addWidget(NullPair(page, optNullMech, "optNullMech"), 5, 0, 1, 3);
    grid->addWidget(HelpButton(page, 4), 5, 4);
    SSTab1->addTab(page, QStringLiteral("Mechanical"));
}

// Thermal.
void SearchWindow::BuildThermalPage() {
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    static constexpr const char* kTherm[7] = {" a- 30/+70",      " a 20/300",      " Tg",          " Annealing Point",
                                              " Softening Point", " Heat Capacity", " Conductivity"};
    for (int i = 0; i < 14; ++i) txtTherm[static_cast<std::size_t>(i)] = NamedBox(page, QStringLiteral("txtTherm(%1)").arg(i));
    for (int r = 0; r < 7; ++r)
        RangeRow(grid, r, page, kTherm[r], txtTherm[2 * r], txtTherm[2 * r + 1], r < 3 ? "From" : ">", r < 3 ? "To" : "<");
    grid->addWidget(NullPair(page, optNullTherm, "optNullTherm"), 7, 0, 1, 3);
    grid->addWidget(HelpButton(page, 5), 7, 4);
    SSTab1->addTab(page, QStringLiteral("Thermal"));
}

// Availability & Types.
void SearchWindow::BuildAvailabilityPage() {
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    lstStatusIncGlassTypes = MakeStatusList(page, "lstStatusIncGlassTypes", {"Recommended", "Available?", "Obsolete"},
                                            "Glass availability status");
    lstStatusIncECO = MakeStatusList(page, "lstStatusIncECO", {"ECO", "Non ECO"}, "Glass ECO status [lead/arsenic]");
    lstStatusIncMould =
        MakeStatusList(page, "lstStatusIncMould", {"Mouldable", "Non mouldable"}, "Glass moldability status");
    grid->addWidget(lstStatusIncGlassTypes, 0, 0);
    grid->addWidget(lstStatusIncECO, 0, 1);
    grid->addWidget(lstStatusIncMould, 0, 2);
    grid->setRowStretch(1, 1);
    grid->addWidget(HelpButton(page, 9), 2, 2);
    // The doubled ampersand shows one literal "&" in the tab caption instead of marking a shortcut
    // letter.
    SSTab1->addTab(page, QStringLiteral("Availability && Types"));
}

// Others.
void SearchWindow::BuildOthersPage() {
    auto* page = new QWidget(SSTab1);
    auto* grid = new QGridLayout(page);
    for (int i = 0; i < 3; ++i) txtOther[static_cast<std::size_t>(i)] = NamedBox(page, QStringLiteral("txtOther(%1)").arg(i));
    RangeRow(grid, 0, page, " Price/vol: relative to BK7=10", txtOther[0], txtOther[1], ">", "<");
    RangeRow(grid, 1, page, " Bubble class [0(1) - 3(4)]", txtOther[2], nullptr, "<", "");
    auto* avail = new QGroupBox(QStringLiteral(" Availability"), page);
    auto* availLayout = new QVBoxLayout(avail);
    static constexpr const char* kAvail[4] = {"Recomended", "Eco friendly", " Available? [check with supplier]",
                                              "Obsolete"};
    for (int i = 0; i < 4; ++i) {
        chkAvail[static_cast<std::size_t>(i)] = new QCheckBox(Q(kAvail[i]), avail);
        chkAvail[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("chkAvail(%1)").arg(i));
        availLayout->addWidget(chkAvail[static_cast<std::size_t>(i)]);
    }
    // The group stays hidden, but its boxes exist and are named, so chkAvail holds no null
    // entries.
    avail->hide();
    grid->addWidget(NullPair(page, optNullOther, "optNullOther"), 2, 0, 1, 3);
    grid->setRowStretch(3, 1);
    grid->addWidget(HelpButton(page, 6), 4, 4);
    SSTab1->addTab(page, QStringLiteral("Others"));
}

// The sort frame: the sort boxes, the three sort labels in the order of ticking.
void SearchWindow::BuildSortFrame() {
    // The frame is a child of the window, not of a tab page, so it stays visible whichever page is
    // chosen.
    FrameSort = new QGroupBox(QStringLiteral("Sort Criterion"), this);
    FrameSort->setObjectName(QStringLiteral("FrameSort"));
    auto* sortGrid = new QGridLayout(FrameSort);
    sortGrid->setVerticalSpacing(2);
    for (int i = 0; i < kSortKeyCount; ++i) {
        auto* c = new QCheckBox(Q(kSortCaptions[i]), FrameSort);
        c->setObjectName(QStringLiteral("chkSort(%1)").arg(i));
        sortGrid->addWidget(c, i % 7, i / 7);
        // SortClick gets the box index, which is also the index into kSortCaptions.
        connect(c, &QCheckBox::toggled, this, [this, i](bool v) { SortClick(i, v); });
        chkSort[static_cast<std::size_t>(i)] = c;
    }
    // Three sort labels in rows 7 to 9 spanning both columns, starting empty to match
    // SortLabelTag's -1 entries.
    for (int i = 0; i < 3; ++i) {
        auto* l = new Label(FrameSort);
        l->setObjectName(QStringLiteral("lblSort(%1)").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QStringLiteral("color: grey"));
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumHeight(20);
        sortGrid->addWidget(l, 7 + i, 0, 1, 2);
        lblSort[static_cast<std::size_t>(i)] = l;
    }
    sortGrid->addWidget(HelpButton(FrameSort, 8), 10, 1);
}

// The search name row, then the command buttons, on the root grid.
void SearchWindow::BuildCommands(QGridLayout* root) {
    // Both layouts are built here but only placed on the root grid at the end, as rows 1 and 2
    // spanning two columns.
    auto* nameRow = new QHBoxLayout;
    auto* lblSearchTitle = new Label(this);
    lblSearchTitle->setObjectName(QStringLiteral("lblSearchTitle"));
    lblSearchTitle->SetCaption(QStringLiteral("Search name [used in history logs]"));
    txtSearch = new TextBox(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    nameRow->addWidget(lblSearchTitle);
    nameRow->addWidget(txtSearch, 1);
    auto* buttons = new QHBoxLayout;
    // Index 1 is skipped, so comSearch[1] stays null and indexing comSearch must allow for it.
    const std::pair<int, const char*> kButtons[] = {
        {0, "Search &DBase"}, {2, "&Clear Search"}, {3, "&Cancel"}, {4, "&Save Search As..."}, {5, "&Load Search..."}};
    for (const auto& [index, caption] : kButtons) {
        auto* b = new QPushButton(Q(caption), this);
        b->setObjectName(QStringLiteral("comSearch(%1)").arg(index));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        comSearch[static_cast<std::size_t>(index)] = b;
        // Each button dispatches by its index to one command inside Guarded, and the mouse pointer
        // is set back to default once Guarded returns, whichever command ran.
        connect(b, &QPushButton::clicked, this, [this, index] {
            Guarded("comSearch", [this, index] {
                switch (index) {
                    case 0: SearchCommand(); break;
                    case 2: ClearCommand(); break;
                    case 3: CancelCommand(); break;
                    case 4: SaveCriteriaFile(); break;
                    case 5: LoadCriteriaFile(); break;
                    default: break;
                }
            });
            SetMousePointer(pointer::Default);
        });
    }
    root->addLayout(nameRow, 1, 0, 1, 2);
    root->addLayout(buttons, 2, 0, 1, 2);
}

}  // namespace orv
