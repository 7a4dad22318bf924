#include "tables/TableDispCon.h"

#include <QMouseEvent>
#include <algorithm>
#include <functional>

#include "platform/ui/Controls.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "tables/DispersionConstants.h"
#include "tables/TablesState.h"
#include "views/HouseStyle.h"
#include "views/WindowStyle.h"

namespace orv {

namespace {

constexpr double kMinSize = 2000;
constexpr double kPanelHeight = 435;

void Guard(const char* procedure, const std::function<void()>& body) {
    const ShellLink& link = Tables().shell;
    if (link.guarded)
        link.guarded(procedure, body);
    else
        body();
}

}  // namespace

TableDispCon::TableDispCon(QWidget* parent) : RegistryViewForm("TableDispCon", parent) {
    SetCaption(QStringLiteral("Dispersion Constants"));
    SetClientSize(5865, 2610);
    setMouseTracking(true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    ssDispCon = new SpreadGrid(this);
    ssDispCon->SetMaxCols(2);
    ssDispCon->SetMaxRows(0);
    ssDispCon->SetDisplayColHeaders(false);
    ssDispCon->SetDisplayRowHeaders(false);
    ssDispCon->SetColWidth(1, 6);
    ssDispCon->setMouseTracking(true);

    pnlPoly = new Panel3D(this);
    pnlPoly->SetCaption(QStringLiteral("Glass"));
    pnlPoly->setMouseTracking(true);

    connect(ssDispCon, &SpreadGrid::MouseDown, this, [this](int button, int, double, double) { ShowTablePopup(button); });
    connect(ssDispCon, &SpreadGrid::Click, this, [] {
        const ShellLink& link = Tables().shell;
        if (link.clearCurrentGlassCaption) link.clearCurrentGlassCaption();
    });
    connect(ssDispCon, &SpreadGrid::MouseMove, this, [] {
        const ShellLink& link = Tables().shell;
        if (link.clearCurrentGlassCaption) link.clearCurrentGlassCaption();
    });
    connect(pnlPoly, &Panel3D::MouseDown, this, [this](int button, int, double, double) { ShowTablePopup(button); });
    connect(pnlPoly, &Panel3D::MouseMove, this, [] {
        const ShellLink& link = Tables().shell;
        if (link.clearCurrentGlassCaption) link.clearCurrentGlassCaption();
    });
    connect(this, &Form::Resized, this, [this] { OnResized(); });
    OnResized();
}

TableDispCon::~TableDispCon() = default;

void TableDispCon::OnViewLoad() {
    SetMousePointer(pointer::Hourglass);
    const ShellLink& link = Tables().shell;
    if (link.setProgramIcon) link.setProgramIcon(this);
    ApplyStyleToTableForm(*this, *ssDispCon);
    pnlPoly->SetBackColor(StyleAccentColour());
    Refill();
    OnResized();
    // The what's-new note about locking and copying tables, a moment after the window shows.
    if (link.showNewMsg) link.showNewMsg(1, true, 250.0f);
    SetMousePointer(pointer::Default);
}

void TableDispCon::Refill() {
    Guard("Update", [this] {
        if (TablesErrorPending()) return;
        const GlassRecord& glass = ShownGlass();
        const ShellLink& link = Tables().shell;
        const std::string maker = link.supplierDisplayName ? link.supplierDisplayName(glass.Source) : glass.Source;
        SetViewCaption(QString::fromStdString(DispersionConstantsCaption(glass, IsLocked(), maker)));

        const DispersionConstants table = DispersionConstantsOf(glass);
        if (table.known)
            pnlPoly->SetCaption(QString::fromStdString(table.panelCaption));
        else if (link.message)
            link.message("not yet implemented", false);

        const int rows = static_cast<int>(table.rows.size());
        ssDispCon->SetReDraw(false);
        ssDispCon->SetMaxRows(rows);
        if (rows > 0) {
            const GridBlock block{1, 1, ssDispCon->MaxCols(), rows};
            ssDispCon->SetClip(block, QString::fromStdString(table.blockText));
            ssDispCon->SetLock(block, true);
        }
        ssDispCon->SetColWidth(2, ssDispCon->MaxTextColWidth(2) * 1.1);
        ssDispCon->SetReDraw(true);
    });
}

void TableDispCon::OnResized() {
    if (State() == WindowState::Minimized) return;
    if (IsLoaded() && (Width() < kMinSize || Height() < kMinSize)) {
        // The new size raises Resized again, which places the grid.
        Move(Left(), Top(), std::max(Width(), kMinSize), std::max(Height(), kMinSize));
        return;
    }
    const int panelHeight = TwipsToPixelsY(kPanelHeight);
    pnlPoly->setGeometry(0, std::max(0, height() - panelHeight), width(), panelHeight);
    ssDispCon->setGeometry(0, 0, width(), std::max(0, height() - panelHeight));
}

void TableDispCon::ShowTablePopup(int button) {
    if (button != 2) return;
    const ShellLink& link = Tables().shell;
    if (link.showTablePopup) link.showTablePopup(this, ssDispCon);
}

void TableDispCon::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) ShowTablePopup(2);
    RegistryViewForm::mousePressEvent(event);
}

void TableDispCon::mouseMoveEvent(QMouseEvent* event) {
    const ShellLink& link = Tables().shell;
    if (link.clearCurrentGlassCaption) link.clearCurrentGlassCaption();
    RegistryViewForm::mouseMoveEvent(event);
}

}  // namespace orv
