#pragma once
// The dispersion-formula window "Dispersion Constants" (view type 8): the coefficients of the
// shown glass's formula, one grid row each, and a panel under the grid naming the formula and its
// valid wavelength range. A cloneable registry view: it follows the current glass unless locked.
#include "views/RegistryViewForm.h"

namespace orv {

class Panel3D;
class SpreadGrid;

class TableDispCon : public RegistryViewForm {
    Q_OBJECT
public:
    static constexpr int kFormType = 8;

    explicit TableDispCon(QWidget* parent = nullptr);
    ~TableDispCon() override;

    int FormType() const override { return kFormType; }

    SpreadGrid* ssDispCon = nullptr;
    Panel3D* pnlPoly = nullptr;

protected:
    void OnViewLoad() override;
    // Update: caption, rows and panel for ShownGlass.
    void Refill() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void OnResized();
    void ShowTablePopup(int button);
};

}  // namespace orv
