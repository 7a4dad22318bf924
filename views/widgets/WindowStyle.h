#pragma once
// The house style (HouseStyle.h) on windows: the control stylers and the stylers of the plot,
// graph and table windows. Every window applies its style once, in its load.
#include <array>

#include <QString>

#include "platform/draw/ColourValue.h"

class QFrame;
class QWidget;

namespace orv {

class CheckBox3D;
class Label;
class Panel3D;
class PictureBox;
class SpreadGrid;

// Background colour, bold, and with houseFace the house face "Verdana".
void StylePanel(Panel3D& panel, ColourValue colour, bool bold, bool houseFace);
// Background colour, bold, the house face and the caption.
void StyleLabel(Label& label, ColourValue colour, bool bold, const QString& caption);
// Background colour and the house face.
void StyleCheckBox(CheckBox3D& box, ColourValue colour);
// A widget's background colour.
void StyleBackground(QWidget& widget, ColourValue colour);

// The controls a plot or graph window hands to its styler.
struct StyledPlotParts {
    QWidget* window = nullptr;
    QFrame* frame = nullptr;
    PictureBox* plot = nullptr;
    Label* labelA = nullptr;
    Label* labelB = nullptr;
    std::array<Panel3D*, 4> panels{};
};

// A glass map, the custom plot or the doublet graph: window, frame (no border) and axis titles
// in the accent colour, the plot on the background colour, the four panels accent and bold, the
// label picture accent.
void ApplyStyleToPlotForm(const StyledPlotParts& parts, PictureBox& labelPicture);
// A wavelength graph: the same without the label picture, passing over controls it lacks, then
// the last panel in the accent colour, not bold, in the house face when asked.
void ApplyStyleToGraphForm(const StyledPlotParts& parts, Panel3D* lastPanel, bool houseFace);
// A property table: the window accent, its spreadsheet white with an accent grey area and no
// border.
void ApplyStyleToTableForm(QWidget& window, SpreadGrid& sheet);

}  // namespace orv
