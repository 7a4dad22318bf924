#pragma once
// The dispersion-formula window "Dispersion Constants" (view type 8): the coefficients of the
// shown glass's formula, one grid row each, and a panel under the grid naming the formula and its
// valid wavelength range. A per-glass table on the shared frame: it follows the current glass
// unless locked.
#include "tables/PerGlassTable.h"

namespace orv {

class Panel3D;

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct TableDispConParts {
    SpreadGrid* ssDispCon = nullptr;
    Panel3D* pnlPoly = nullptr;
};

class TableDispCon : public PerGlassTable, protected TableDispConParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = TableDispConParts;

public:
    static constexpr int kFormType = 8;

    explicit TableDispCon(QWidget* parent = nullptr);
    ~TableDispCon() override;

protected:
    void LoadSteps() override;
    // Update: rows and panel for ShownGlass (no headings routine: the rows carry their names).
    void UpdateValues() override;
    void BlankValues() override;
    void LayoutControls() override;
};

}  // namespace orv
