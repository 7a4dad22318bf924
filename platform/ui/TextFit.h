#pragma once
// Texts that fit their controls. The windows are placed in twips as designed; FitTexts takes that
// design as the starting point and, measuring with the controls' real fonts, widens every label,
// panel, button, check box, combo box, list and tab page whose text (or the longest text it is
// told it can hold; a list's every line) does not fit, and every text box too narrow for the
// longest text it is told it can hold; it moves the controls to its right along so that nothing
// overlaps, grows the containers around them and, for a fixed-size form, the form. Word-wrapped
// labels grow in height instead. Running it again starts from the design places, so it can follow
// a new font or new longest texts.
#include <QSize>
#include <QStringList>

class QWidget;

namespace orv {

// The texts a control may have to show besides its present one (the longest glass name of the
// catalogue, the widest number ...). Measured by FitTexts. A text box is measured by these texts
// only, never by what is typed into it.
void SetLongestTexts(QWidget* control, const QStringList& texts);

// The width a control needs for text in its font: the text with the control's own frame,
// margins, indicator or arrow; 0 for a control without text.
int NeededTextWidth(const QWidget* control, const QString& text);
// The text a control shows now (labels and panels with line breaks give their widest line).
QString ShownText(const QWidget* control);
// Whether the control's present text fits it (word-wrapped labels: in width and height).
bool TextFits(const QWidget* control);
// The width FitTexts gives a control that holds no others: its designed width (its width when the
// text fit first measured it), or the width its texts (the one it shows, the longest it is told)
// need where that is more. For a control whose text changes while it is shown (a number), so
// that its window can make room for it.
int FittedWidth(QWidget* control);

// Scales the fonts of root and every control below it by TheUiState().fontScale, once.
void ApplyFontScale(QWidget* root);

// Fits the texts of root's controls as described above; returns the size root's children need
// (their right and bottom edges with the design's margins), for minimum sizes.
QSize FitTexts(QWidget* root);

}  // namespace orv
