/*
 * Supplies the dispersion-constants window on the shared per-glass frame. DispConSpec gives the
 * frame its form type, position key, captions, sizes and a two-column grid with no rows, and the
 * constructor adds a caption panel below the grid. The frame then drives LoadSteps, UpdateValues,
 * BlankValues and LayoutControls. UpdateValues asks DispersionConstantsOf for the shown glass's
 * rows and panel caption and writes the rows in one block.
 */
#include "tables/TableDispCon.h"

#include <algorithm>

#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpreadGrid.h"
#include "tables/DispersionConstants.h"
#include "views/style/HouseStyle.h"
#include "views/widgets/WindowStyle.h"

namespace orv {

namespace {

constexpr double kPanelHeight = 435;

TableSpec DispConSpec() {
    TableSpec s;
    s.formType = TableDispCon::kFormType;
    s.positionKey = "TableDispCon";
    s.designCaption = "Dispersion Constants";
    s.captionSuffix = " - Dispersion Constants";
    s.minWidth = 2000;
    s.minHeight = 2000;
    s.clientWidth = 5865;
    s.clientHeight = 2610;
    s.cols = 2;
    // No rows at design time: UpdateValues sets the count for each glass.
    s.rows = 0;
    return s;
}

}  // namespace

TableDispCon::TableDispCon(QWidget* parent) : PerGlassTable(DispConSpec(), parent) {
    ssDispCon = Grid();
    ssDispCon->SetDisplayColHeaders(false);
    ssDispCon->SetDisplayRowHeaders(false);
    // Column 1 keeps a fixed width, while column 2 is re-sized from its text on every update.
    ssDispCon->SetColWidth(1, 6);
    // Both grid events blank the current-glass panel here.
    connect(ssDispCon, &SpreadGrid::MouseMove, this, [] { ClearCurrentGlassPanel(); });

    pnlPoly = new Panel3D(this);
    pnlPoly->SetCaption(QStringLiteral("Glass"));
    pnlPoly->setMouseTracking(true);
    connect(pnlPoly, &Panel3D::MouseDown, this, [this](int button, int, double, double) { ShowTablePopup(button); });
    connect(pnlPoly, &Panel3D::MouseMove, this, [] { ClearCurrentGlassPanel(); });
}

TableDispCon::~TableDispCon() = default;

void TableDispCon::LoadSteps() {
    ApplyStyleToTableForm(*this, *ssDispCon);
    pnlPoly->SetBackColor(StyleAccentColour());
    Refill();
}

void TableDispCon::UpdateValues() {
    const DispersionConstants table = DispersionConstantsOf(ShownGlass());
    // For an unknown formula the panel keeps its previous caption.
    if (table.known) pnlPoly->SetCaption(QString::fromStdString(table.panelCaption));
    ReportUnknownFormula("not yet implemented");

    const int rows = static_cast<int>(table.rows.size());
    GridRedrawOff redraw(*ssDispCon);
    ssDispCon->SetMaxRows(rows);
    // Filled only when there are rows; an empty table leaves the grid with zero rows.
    if (rows > 0) FillBlock({1, 1, ssDispCon->MaxCols(), rows}, table.blockText, true);
    // Widens column 2 to 110% of its longest text, e.g. a width of 20 becomes 22.
    ssDispCon->SetColWidth(2, ssDispCon->MaxTextColWidth(2) * 1.1);
}

void TableDispCon::BlankValues() {
    GridRedrawOff redraw(*ssDispCon);
    ssDispCon->SetMaxRows(0);
}

void TableDispCon::LayoutControls() {
    const int panelHeight = TwipsToPixelsY(kPanelHeight);
    // The panel sits along the bottom and the grid takes the rest; the max(0) clamp keeps both
    // heights non-negative when the window is shorter than the panel.
    pnlPoly->setGeometry(0, std::max(0, height() - panelHeight), width(), panelHeight);
    ssDispCon->setGeometry(0, 0, width(), std::max(0, height() - panelHeight));
}

}  // namespace orv
