/*
 * Implements the frame shared by the per-glass table windows. The constructor applies the
 * TableSpec (caption, client size, grid size) and routes grid events to the table popup and to
 * blanking the current-glass panel. OnViewLoad then runs LoadSteps, FitTitle and LayoutControls in
 * that order, so the title is measured after Refill has set the caption, and the grid is placed at
 * the final size. Setup and Refill each run inside Guarded, which records a failure under its
 * procedure name, and each does nothing while a tables error is pending.
 */
#include "tables/PerGlassTable.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <functional>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRecord.h"
#include "platform/draw/MousePointer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "services/ui/ErrorCodes.h"
#include "tables/PerGlassContent.h"
#include "services/core/ShellPort.h"
#include "tables/TablesState.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

// The outer width in pixels at which a sub-window's title bar shows the title whole: the title in
// the bar's font (made bold, the wider) and what the bar keeps beside its label (icon, buttons).
int TitleBarWidthFor(const QMdiSubWindow& sub, const QString& title) {
    // The option is filled from the sub-window itself so that the style places the label as the
    // real bar would. The result is the title's width in the bold font, plus the bar's width
    // outside the label, plus 2 pixels. Example: a 300-pixel window with a 220-pixel label and a
    // 180-pixel title needs 180 + 80 + 2 = 262.
    QStyleOptionTitleBar opt;
    opt.initFrom(&sub);
    opt.titleBarFlags = sub.windowFlags();
    opt.titleBarState = sub.windowState();
    opt.subControls = QStyle::SC_All;
    opt.text = title;
    opt.icon = sub.windowIcon();
    opt.rect = QRect(0, 0, sub.width(), sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &opt, &sub));
    const QRect label = sub.style()->subControlRect(QStyle::CC_TitleBar, &opt, QStyle::SC_TitleBarLabel, &sub);
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + (sub.width() - label.width()) + 2;
}

// The longest names with their makers among the selection's glasses, at most a few.
std::vector<std::pair<std::string, std::string>> LongestNames() {
    // The first pass finds the greatest combined length of name and maker, counted in characters
    // and not in pixels. Positions run from 1 to Count inclusive, and an empty cache yields no
    // names.
    const GlassCache& cache = TheCatalogueState().glassCache;
    std::size_t longest = 0;
    for (int pos = 1; pos <= cache.Count(); ++pos)
        longest = std::max(longest, cache.NameAt(pos).size() + cache.MakerAt(pos).size());
    std::vector<std::pair<std::string, std::string>> names;
    // At most 16 candidates are taken, in cache order, so FitTitle measures a bounded number of
    // titles.
    constexpr std::size_t kMost = 16;
    for (int pos = 1; pos <= cache.Count() && names.size() < kMost; ++pos)
        if (cache.NameAt(pos).size() + cache.MakerAt(pos).size() == longest)
            names.emplace_back(std::string(cache.NameAt(pos)), std::string(cache.MakerAt(pos)));
    return names;
}

}  // namespace

GridRedrawOff::GridRedrawOff(SpreadGrid& grid) : m_grid(grid) { m_grid.SetReDraw(false); }
GridRedrawOff::~GridRedrawOff() { m_grid.SetReDraw(true); }

PerGlassTable::PerGlassTable(const TableSpec& spec, QWidget* parent)
    : RegistryViewForm(spec.positionKey, parent), m_spec(spec) {
    SetCaption(QString::fromUtf8(spec.designCaption));
    SetClientSize(spec.clientWidth, spec.clientHeight);
    setMouseTracking(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    ss = new SpreadGrid(this);
    ss->SetMaxCols(spec.cols);
    ss->SetMaxRows(spec.rows);
    ss->setMouseTracking(true);
    // Every button press reaches ShowTablePopup, which acts only on button 2.
    connect(ss, &SpreadGrid::MouseDown, this, [this](int button, int, double, double) { ShowTablePopup(button); });
    if (spec.clearOnGridMove)
        connect(ss, &SpreadGrid::MouseMove, this, [] { ClearCurrentGlassPanel(); });
    else
        connect(ss, &SpreadGrid::Click, this, [] { ClearCurrentGlassPanel(); });
    connect(this, &Form::Resized, this, [this] { OnResized(); });
}

void PerGlassTable::OnViewLoad() {
    // LoadSteps must come before FitTitle, because the caption that FitTitle measures is set by
    // Refill.
    SetMousePointer(pointer::Hourglass);
    ShellPort& shell = TheShellPort();
    shell.SetProgramIcon(this);
    LoadSteps();
    FitTitle();
    LayoutControls();
    SetMousePointer(pointer::Default);
    // The what's-new note about locking and copying tables, a moment after the window shows.
    shell.ShowNewMsg(1, true, 250.0f);
}

void PerGlassTable::LoadSteps() {
    ApplyStyleToTableForm(*this, *ss);
    Guarded(m_spec.setupProcedure, [this] {
        if (!TablesErrorPending()) Setup();
    });
    Refill();
}

void PerGlassTable::Refill() {
    Guarded("Update", [this] {
        // While an error is pending, the caption and the values are left as they are.
        if (TablesErrorPending()) return;
        SetTableCaption();
        try {
            UpdateValues();
        } catch (...) {
            // The value cells are blanked, and the error is then rethrown so that Guarded still
            // records the failure.
            BlankValues();
            throw;
        }
    });
}

void PerGlassTable::SetTableCaption() {
    const GlassRecord& glass = ShownGlass();
    ShellPort& shell = TheShellPort();
    const std::string maker = shell.SupplierDisplayName(glass.Source);
    SetViewCaption(QString::fromStdString(PerGlassCaption(glass, IsLocked(), maker, m_spec.captionSuffix)));
}

void PerGlassTable::FitTitle() {
    QMdiSubWindow* sub = SubWindow();
    // Only a window at its default place and in the Normal state is widened. A restored position,
    // or a maximised or minimised window, keeps its size.
    if (!sub || PlaceRestored() || State() != WindowState::Normal) return;
    ShellPort& shell = TheShellPort();
    int need = TitleBarWidthFor(*sub, Caption());
    for (const auto& [name, maker] : LongestNames()) {
        // A record that holds only the name is enough for the caption. The maker is passed
        // separately, and locked is true so that the "*" is counted.
        GlassRecord glass;
        glass.GlassName = name;
        const QString title = QString::fromStdString(
            PerGlassCaption(glass, true, shell.SupplierDisplayName(maker), m_spec.captionSuffix));
        need = std::max(need, TitleBarWidthFor(*sub, title));
    }
    // The width is capped at the container's width, converted from twips to pixels. The window
    // only ever widens: Move takes the width in twips and keeps the position and height.
    need = std::min(need, TwipsToPixelsX(ContainerWidth(this)));
    if (need > sub->width()) Move(Left(), Top(), PixelsToTwipsX(need), Height());
}

// The qualified name calls the free function, not this member.
void PerGlassTable::Guarded(const char* procedure, const std::function<void()>& body) { orv::Guarded(procedure, body); }

void PerGlassTable::FillBlock(const GridBlock& block, const std::string& text, bool lock) {
    ss->SetClip(block, QString::fromStdString(text));
    if (lock) ss->SetLock(block, true);
}

void PerGlassTable::DoubleHeadingRow() { ss->SetRowHeight(0, 2.0 * ss->RowHeight(1)); }

void PerGlassTable::ReportUnknownFormula(const std::string& text) {
    const GlassRecord& glass = ShownGlass();
    // Only the last reported glass is remembered, and a known formula forgets it. An unknown glass
    // is therefore reported again whenever it is shown after any other glass.
    if (HasKnownFormula(glass)) {
        m_reportedGlass.clear();
        return;
    }
    // The 0x1F separator keeps the fields from running together, so a name "AB" with maker "C" and
    // a name "A" with maker "BC" give different keys.
    std::string key = std::to_string(glass.GlassID) + '\x1f' + glass.GlassName + '\x1f' + glass.Source;
    if (key == m_reportedGlass) return;
    m_reportedGlass = std::move(key);
    MsgBox(QString::fromStdString(text.empty() ? glass.GlassName + " " + glass.Source + "Not yet implemented" : text));
}

void PerGlassTable::LayoutControls() { ss->setGeometry(0, 0, width(), height()); }

void PerGlassTable::OnResized() {
    if (State() == WindowState::Minimized) return;
    // The IsLoaded check keeps sizes set before the load, such as the constructor's SetClientSize,
    // from being enforced. Only the dimension that is below its minimum grows.
    if (IsLoaded() && (Width() < m_spec.minWidth || Height() < m_spec.minHeight)) {
        // The new size raises Resized again, which places the grid.
        Move(Left(), Top(), std::max(Width(), m_spec.minWidth), std::max(Height(), m_spec.minHeight));
        return;
    }
    LayoutControls();
}

void PerGlassTable::ShowTablePopup(int button) {
    if (button != 2) return;
    TheShellPort().ShowTablePopup(this, ss);
}

void PerGlassTable::ClearCurrentGlassPanel() {
    TheShellPort().SetCurrentGlassCaption("");
}

void PerGlassTable::mousePressEvent(QMouseEvent* event) {
    // A right-button press on the frame outside the grid also opens the popup, and the base
    // handler still runs.
    if (event->button() == Qt::RightButton) ShowTablePopup(2);
    RegistryViewForm::mousePressEvent(event);
}

void PerGlassTable::mouseMoveEvent(QMouseEvent* event) {
    ClearCurrentGlassPanel();
    RegistryViewForm::mouseMoveEvent(event);
}

}  // namespace orv
