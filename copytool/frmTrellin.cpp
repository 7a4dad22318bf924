/*
 * Builds the tool's one fixed-size window and turns its clicks into calls on the copy functions.
 * The glasses list mirrors UserGlasses row by row, so tick i is read as the choice of item i, and
 * every listing refills the list from the collection. The "Copy all glasses" box writes straight
 * into the shared state. The button handlers run inside Guarded, so an error becomes a message box
 * instead of leaving the slot. The copy button stays disabled until the first listing.
 */
#include "copytool/frmTrellin.h"

#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <exception>

#include "copytool/CopyGlasses.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screen.h"
#include "services/common/WindowIcons.h"

namespace orv {

namespace {

constexpr std::uint32_t kWhite = 0x00FFFFFF;
// Controls on a tab are placed relative to the tab control, tab strip included; a page of the
// tab widget starts below its strip.
constexpr double kTabStripTwips = 375;
// Subtracted together with the strip, so a position measured on the tab control lands at the same
// spot on the page.
constexpr double kTabBorderTwips = 30;

QString Q(const std::string& text) { return QString::fromStdString(text); }

void PlaceOnTab(QWidget* control, double left, double top, double width, double height) {
    // Example: (480, 750) on the tab control becomes (450, 375) on the page.
    PlaceControl(control, left - kTabBorderTwips, top - kTabStripTwips, width, height);
}

Label* MakeLabel(QWidget* parent, const QString& caption) {
    auto* label = new Label(parent);
    label->SetCaption(caption);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QString& tip) {
    auto* button = new QPushButton(caption, parent);
    if (!tip.isEmpty()) button->setToolTip(tip);
    return button;
}

// Used for the title line and the warning.
void UseTitleFont(Label* label) {
    QFont font = label->font();
    font.setPointSizeF(9.75);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
}

// The path labels are white framed boxes whose text wraps, so a long folder stays inside the box.
void UsePathLook(Label* label) {
    label->SetBackColor(kWhite);
    label->setFrameShape(QFrame::Box);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
}

}  // namespace

frmTrellin::frmTrellin(QWidget* parent)
    : Form(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                       Qt::MSWindowsFixedSizeDialogHint) {
    cmdSetup.parent = this;
    SetCaption(QStringLiteral("Copy existing user defined glasses data"));

    lblTitle = MakeLabel(this, QStringLiteral("OrvaneTD Utility: copy existing user defined glasses to new database"));
    UseTitleFont(lblTitle);
    // Positions and sizes are in twips, the same unit as the tab constants.
    PlaceControl(lblTitle, 240, 90, 8175, 255);

    ssTab = new QTabWidget(this);
    PlaceControl(ssTab, 210, 450, 8205, 6315);
    auto* glassesTab = new QWidget;
    auto* pathsTab = new QWidget;
    ssTab->addTab(glassesTab, QStringLiteral("&Old glasses to copy"));
    ssTab->addTab(pathsTab, QStringLiteral("Paths to databases"));

    lblGlassNos = MakeLabel(glassesTab, QStringLiteral("User defined glasses NOT in new database:"));
    PlaceOnTab(lblGlassNos, 180, 450, 5000, 255);
    lstUserGlasses = new QListWidget(glassesTab);
    PlaceOnTab(lstUserGlasses, 480, 750, 7005, 4335);
    chkCopyAllGlasses = new CheckBox3D(glassesTab);
    chkCopyAllGlasses->setText(QStringLiteral("Copy all glasses"));
    chkCopyAllGlasses->setToolTip(QStringLiteral("Copy all shown glasses wether selected or not"));
    PlaceOnTab(chkCopyAllGlasses, 480, 5160, 3000, 255);
    lblWarning = MakeLabel(glassesTab, QStringLiteral("Make sure that OrvaneTD is not running!"));
    UseTitleFont(lblWarning);
    PlaceOnTab(lblWarning, 450, 5730, 7245, 255);

    lblPathOldDesc = MakeLabel(pathsTab, QStringLiteral("Old glass database - Calyx.MDB:"));
    PlaceOnTab(lblPathOldDesc, 180, 450, 5000, 255);
    lblPathOld = new Label(pathsTab);
    UsePathLook(lblPathOld);
    PlaceOnTab(lblPathOld, 480, 750, 6975, 705);
    comPathOld = MakeButton(pathsTab, QStringLiteral("..."), QStringLiteral("Change path to old database"));
    PlaceOnTab(comPathOld, 7500, 930, 465, 405);
    lblPathNewDesc = MakeLabel(pathsTab, QStringLiteral("New glass database - CalyxExA.MDB:"));
    PlaceOnTab(lblPathNewDesc, 180, 1590, 5000, 255);
    lblPathNew = new Label(pathsTab);
    UsePathLook(lblPathNew);
    PlaceOnTab(lblPathNew, 480, 1890, 6975, 705);
    lblNotes = new Label(pathsTab);
    lblNotes->setWordWrap(true);
    lblNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceOnTab(lblNotes, 180, 2880, 7785, 1935);

    comViewGlasses = MakeButton(this, QStringLiteral("Show user defined glasses"),
                                QStringLiteral("list glasses in old database that are not in new database"));
    PlaceControl(comViewGlasses, 210, 7050, 2505, 465);
    comCopyGlasses = MakeButton(this, QStringLiteral("Copy selected glasses"),
                                QStringLiteral("Copy selected glasses to the new database"));
    PlaceControl(comCopyGlasses, 3000, 7050, 2505, 465);
    // Enabled by the first listing, so a copy never runs before the list was filled once.
    comCopyGlasses->setEnabled(false);
    comEnd = MakeButton(this, QStringLiteral("End"), QString());
    PlaceControl(comEnd, 6840, 7050, 1575, 465);

    ssTab->setCurrentIndex(0);
    SetClientSize(8490, 7665);
    // The window is fixed at the size SetClientSize gave it and cannot be resized.
    setFixedSize(size());

    // Each button's handler runs through Guarded with the handler's name, which becomes the title
    // of any error message.
    connect(comViewGlasses, &QPushButton::clicked, this, [this] { Guarded("comViewGlasses_Click", [this] { comViewGlasses_Click(); }); });
    connect(comCopyGlasses, &QPushButton::clicked, this, [this] { Guarded("comCopyGlasses_Click", [this] { comCopyGlasses_Click(); }); });
    connect(comPathOld, &QPushButton::clicked, this, [this] { Guarded("comPathOld_Click", [this] { comPathOld_Click(); }); });
    // The tick goes straight into CopyToolState, where the next copy reads it; the assignment
    // cannot throw, so no Guarded is needed.
    connect(chkCopyAllGlasses, &CheckBox3D::Click, this, [](bool value) { SetCopyAllGlasses(value); });
    connect(comEnd, &QPushButton::clicked, this, [this] { Unload(); });
}

frmTrellin::~frmTrellin() = default;

QString frmTrellin::NotesText() {
    const QString twoLines = QStringLiteral("\r\n\r\n");
    return QStringLiteral("In an earlier release of OrvaneTD the old glass database file [Calyx.MDB] was replaced by "
                          "an extended equivalent [CalyxExA.MDB].") +
           twoLines +
           QStringLiteral("The new database file, as supplied in this update, obviously does NOT have any of your "
                          "user defined glasses.") +
           twoLines +
           QStringLiteral("This utility will allow you to easily and quickly copy some or all of these extra glasses "
                          "to the new database.");
}

void frmTrellin::OnLoad() {
    SetWindowIcons(this, QStringLiteral("DOD2014"), 1);
    m_commonDialog.SetDialog(&cmdSetup);
    // The folders are set before ShowDbPaths, so the path labels show the program folder from the
    // start.
    InitDbFolders();
    ShowDbPaths();
    lblNotes->SetCaption(NotesText());
    FitToTexts();
}

template <typename Body>
void frmTrellin::Guarded(const char* procedure, Body body) {
    // A RuntimeError is shown with its number and description, another std::exception with its
    // text; anything else is not caught here.
    try {
        body();
    } catch (const RuntimeError& e) {
        MsgBox(QStringLiteral("Error: %1 %2").arg(e.Number()).arg(Q(e.Description())), mb::Critical,
               QString::fromLatin1(procedure));
    } catch (const std::exception& e) {
        MsgBox(QStringLiteral("Error: ") + QString::fromLocal8Bit(e.what()), mb::Critical, QString::fromLatin1(procedure));
    }
}

void frmTrellin::ShowDbPaths() {
    lblPathOld->SetCaption(Q(GetOldDbFolder()));
    lblPathNew->SetCaption(Q(GetNewDbFolder()));
}

void frmTrellin::RefreshUserGlassList() {
    std::vector<DuplicateGlass> duplicates;
    try {
        // A failed listing empties both collections, so the list refilled next is empty too and no
        // old tick can stand for the wrong glass.
        duplicates = ListUserGlasses();
    } catch (const RuntimeError& e) {
        FillUserGlassList(lstUserGlasses);
        MsgBox(Q(DatabaseErrorMessage("The glasses cannot be listed.", {e.Number(), e.Description()})),
               mb::OKOnly + mb::Exclamation);
        return;
    }
    FillUserGlassList(lstUserGlasses);
    // Two rows of the current file with one key change nothing (the file is only asked whether it
    // holds a glass), so only the older file's doubles, where a glass is left out, are reported.
    std::erase_if(duplicates, [](const DuplicateGlass& d) { return d.inNewFile; });
    ShowDuplicates(Q(DuplicateGlassesMessage(duplicates)));
}

void frmTrellin::ShowDuplicates(const QString& message) {
    // An empty message, or one equal to the last shown, is not shown again, so the refresh after
    // each copy does not repeat the same doubles.
    if (message.isEmpty() || message == m_lastDuplicateMessage) return;
    m_lastDuplicateMessage = message;
    MsgBox(message, mb::OKOnly + mb::Information);
}

void frmTrellin::FillUserGlassList(QListWidget* list) {
    list->clear();
    // Rows are added in UserGlasses order and start unticked; comCopyGlasses_Click relies on row i
    // being item i.
    for (const CGlassInfo& glass : TheCopyToolState().UserGlasses.Items()) {
        auto* item = new QListWidgetItem(QString::number(glass.lID) + QLatin1Char(' ') + Q(glass.szName) +
                                         QLatin1Char(' ') + Q(glass.szMaker));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        list->addItem(item);
    }
}

void frmTrellin::ChooseOldDatabase() {
    short filterIndex = 1;
    QString folder, title;
    // Nothing changes when the dialog returns no file.
    if (!m_commonDialog.FileRead(QStringLiteral("Orvane (Calyx.mdb)|Calyx.mdb"), filterIndex, QStringLiteral("MDB"),
                                 QStringLiteral("Finding path to OLD Orvane database [earlier release]"), folder, title))
        return;
    // A chosen file not named Calyx.mdb, in any case, is ignored without a message.
    if (title.trimmed().compare(QLatin1String(kOldDbFileName), Qt::CaseInsensitive) != 0) return;
    // Only the folder is kept; FileInFolder looks for the file in it each time it is opened.
    SetOldDbFolder(folder.toStdString());
    ShowDbPaths();
    RefreshUserGlassList();
}

void frmTrellin::comViewGlasses_Click() {
    ssTab->setCurrentIndex(0);
    RefreshUserGlassList();
    // Enabled even after a failed listing; the list is then empty and a copy adds no glass.
    comCopyGlasses->setEnabled(true);
}

void frmTrellin::comCopyGlasses_Click() {
    // One tick per list row, in row order, matching the UserGlasses items.
    std::vector<bool> ticked(static_cast<std::size_t>(lstUserGlasses->count()));
    for (int i = 0; i < lstUserGlasses->count(); ++i)
        ticked[static_cast<std::size_t>(i)] = lstUserGlasses->item(i)->checkState() == Qt::Checked;
    const CopyOutcome outcome = CopySelectedGlasses(ticked);
    if (outcome.result == CopyResult::NotOpened) {
        // Nothing was changed, so the list still holds: leave it and its ticks as they are.
        MsgBox(Q(DatabaseErrorMessage("The glasses cannot be copied.", outcome.failure)), mb::OKOnly + mb::Exclamation);
        return;
    }
    if (outcome.result == CopyResult::RolledBack) MsgBox(Q(CopyFailureMessage(outcome.failure)), mb::OKOnly);
    // After a commit or a rollback the list is rebuilt: copied glasses are now in the current file
    // and drop out, and every tick is cleared.
    RefreshUserGlassList();
}

void frmTrellin::comPathOld_Click() { ChooseOldDatabase(); }

}  // namespace orv
