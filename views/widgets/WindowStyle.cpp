/*
 * Applies the house colours and faces to single controls and to whole windows. Each control styler
 * sets a background colour and then, through SetFace, the font's bold flag and optionally the
 * house family. The plot and graph window stylers share StylePlotParts, which passes over every
 * null part. The plot styler then adds the label picture and the graph styler adds a last panel.
 * The table styler works on the window and its spreadsheet alone.
 */
#include "views/widgets/WindowStyle.h"

#include <QFont>
#include <QFrame>
#include <QPalette>

#include "platform/ui/Controls.h"
#include "platform/ui/PictureBox.h"
#include "platform/ui/SpreadGrid.h"
#include "views/style/HouseStyle.h"

namespace orv {

namespace {

// Starts from the widget's current font, so its size and other attributes survive; only the bold
// flag and, when asked, the family change.
void SetFace(QWidget& w, bool bold, bool houseFace) {
    QFont f = w.font();
    f.setBold(bold);
    if (houseFace) f.setFamily(QString::fromLatin1(kHouseFace));
    w.setFont(f);
}

// Steps 1 to 5 of the plot styler; controls a window lacks are passed over.
void StylePlotParts(const StyledPlotParts& p) {
    const ColourValue accent = StyleAccentColour();
    if (p.window) StyleBackground(*p.window, accent);
    if (p.frame) {
        StyleBackground(*p.frame, accent);
        p.frame->setFrameShape(QFrame::NoFrame);
    }
    if (p.plot) p.plot->SetBackColor(StyleBackColour());
    // Both axis-title labels get the accent colour and bold, but they keep their current family
    // because houseFace is false.
    for (Label* label : {p.labelA, p.labelB}) {
        if (!label) continue;
        label->SetBackColor(accent);
        SetFace(*label, true, false);
    }
    // Each non-null panel of the four gets the accent colour, bold and the house face.
    for (Panel3D* panel : p.panels)
        if (panel) StylePanel(*panel, accent, true, true);
}

}  // namespace

void StylePanel(Panel3D& panel, ColourValue colour, bool bold, bool houseFace) {
    panel.SetBackColor(colour);
    SetFace(panel, bold, houseFace);
}

void StyleLabel(Label& label, ColourValue colour, bool bold, const QString& caption) {
    label.SetBackColor(colour);
    SetFace(label, bold, true);
    label.SetCaption(caption);
}

void StyleCheckBox(CheckBox3D& box, ColourValue colour) {
    box.SetBackColor(colour);
    // Keeps the box's existing bold state and changes only the family.
    SetFace(box, box.font().bold(), true);
}

void StyleBackground(QWidget& widget, ColourValue colour) {
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, ToQColor(colour));
    widget.setPalette(p);
    // Without auto-fill, the palette's Window colour would not be painted behind a child widget.
    widget.setAutoFillBackground(true);
}

void ApplyStyleToPlotForm(const StyledPlotParts& parts, PictureBox& labelPicture) {
    StylePlotParts(parts);
    labelPicture.SetBackColor(StyleAccentColour());
}

void ApplyStyleToGraphForm(const StyledPlotParts& parts, Panel3D* lastPanel, bool houseFace) {
    StylePlotParts(parts);
    if (lastPanel) StylePanel(*lastPanel, StyleAccentColour(), false, houseFace);
}

void ApplyStyleToTableForm(QWidget& window, SpreadGrid& sheet) {
    StyleBackground(window, StyleAccentColour());
    sheet.SetBackColor(0xFFFFFF);
    sheet.SetGrayAreaBackColor(StyleAccentColour());
    sheet.SetBorderStyle(0);
}

}  // namespace orv
