#pragma once
// The main window's current-glass bar (pnlMainBar) at the top: the name and code of the current
// glass with its status line under them, its maker and old name, its catalogue values, the
// doublet panel (the second glass and the doublet power) and the tag panel, and the logo button.
// Its labels follow the bound fields of the window's data control.
#include <QString>
#include <QStringList>

#include "platform/draw/ColourValue.h"
#include "platform/ui/Controls.h"
#include "services/core/ControlArray.h"

class QIcon;
class QToolButton;

namespace orv {

class DataControl;
class TextBox;

// The current-glass bar's controls: its own, reached from outside only by tests (TestAccess).
struct GlassBarParts {
    Panel3D* pnlMainBar = nullptr;
    Panel3D* pnlNameCode = nullptr;  // " " name, CR LF, " " code of the current glass
    Label* lblName = nullptr;        // hidden, bound to GlassName
    Label* lblCode = nullptr;        // hidden, bound to GlassCode
    Label* lblSupplier = nullptr;    // hidden, bound to Source
    Label* lblStatus = nullptr;      // status text of the current glass
    Panel3D* pnlSupplier = nullptr;  // the maker as shown
    Panel3D* pnlOldName = nullptr;   // bound to SchottName
    ControlArray<Panel3D> pnl1;      // 0 .. 5: "nd: ", "ne: ", "Vd: ", "Ve: ", "nF-nC:", "nF'-nC':"
    Label* lblNd = nullptr;          // the bound value labels inside pnl1(0) .. pnl1(5)
    Label* lblNe = nullptr;
    Label* lblVd = nullptr;
    Label* lblVe = nullptr;
    Label* lblNfNc = nullptr;
    Label* lblNf_Nc_ = nullptr;
    ControlArray<Panel3D> pnldubGlassA;  // 0: the second glass, 1: "Doublet Power:"
    Label* lblDubGlassA = nullptr;
    TextBox* txtDubGlassA = nullptr;
    Panel3D* pnlTagGlass = nullptr;
    ControlArray<CheckBox3D> chkTagGlass;  // 0 .. 2
    ControlArray<Label> lblTagGlass;       // 0 .. 2: " 1" blue, " 2" green, " 3" magenta
    QToolButton* comLogo = nullptr;
};

class GlassBar : public Panel3D, protected GlassBarParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = GlassBarParts;

public:
    GlassBar(QWidget* parent, double width);

    // Binds the hidden name, code and maker labels, the old name and the six values to Data1.
    void BindFields(DataControl& data);
    // The name and code, and the maker as shown, of the glass the bound labels hold now.
    void ShowBoundGlass();
    void SetStatusLine(const QString& text);

    // The doublet panel: the second glass ("name: code") and the doublet power as typed there.
    void ShowDoubletPanel(const QString& secondGlass, const QString& power);
    // Hides the panel and empties the power's box.
    void HideDoubletPanel();
    bool DoubletPanelShown() const;
    QString DoubletPowerText() const;
    // Puts a power into the box, selected, as after a refused entry.
    void ShowDoubletPower(const QString& power);
    // Whether the user edited the box's text since a text was put in or taken; taking it ends
    // the edit.
    bool DoubletPowerEdited() const;
    void DoubletPowerTaken();
    void SelectDoubletPower();

    // The tag panel's slots: the box's caption and tick, and the slot's colour label.
    void SetTagCaption(int slot, const QString& caption);
    void SetTagTicked(int slot, bool ticked);
    bool TagTicked(int slot) const;
    void ShowTagColour(int slot);

    // Places the logo right of the tag panel in a frame of the given width (twips); does nothing
    // when neither the place nor the doublet panel's visibility changed since the last call.
    void PlaceLogoButton(double frameWidth);
    // The next PlaceLogoButton places the logo again.
    void ForgetLogoPlace() { m_logoMemoLeft = -1; }
    QIcon LogoIcon() const;

    // The longest texts the fit makes room for: names (of the catalogue), makers as shown and old
    // names; then, after the fit, the status strip as wide as the name panel.
    void SetLongestTexts(const QStringList& names, const QStringList& makers, const QStringList& oldNames);
    void AfterFit();
    // The right edge (window pixels) every control of the bar needs.
    int ReachableRight() const;
    void ApplyStyle(ColourValue back, ColourValue accent);

signals:
    void LogoClicked();
    void DoubletPowerFocused();
    void DoubletPowerKeyDown(int keyCode, int shift);
    void DoubletPowerLeft();
    void TagBoxClicked(int slot);
    void TagColourClicked(int slot);

private:
    void BuildNameAndValues();
    void BuildDoubletPanel();
    void BuildTagPanel();

    double m_logoMemoLeft = 0;
    bool m_logoMemoVisible = false;
};

}  // namespace orv
