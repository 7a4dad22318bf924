#pragma once
// Writing a cell's runs and settings in one statement, as the style pages list them:
//   SetRuns(cell, {Run("n"), Sub("d")});   Layout(cell, sheetalign::Left, 1);
#include <initializer_list>

#include <QString>
#include <QStringList>

#include "datasheets/core/SheetTable.h"

namespace orv {

struct SheetRun {
    QString text;
    short script = sheetscript::Normal;
    bool symbol = false;
    short sizeDrop = 0;
};

inline SheetRun Run(const QString& text, short sizeDrop = 0) { return {text, sheetscript::Normal, false, sizeDrop}; }
inline SheetRun Sub(const QString& text, short sizeDrop = 0) { return {text, sheetscript::Subscript, false, sizeDrop}; }
inline SheetRun Sup(const QString& text, short sizeDrop = 0) { return {text, sheetscript::Superscript, false, sizeDrop}; }
// A run in the Symbol face: the Latin key of a Greek letter ("l" prints lambda).
inline SheetRun Sym(const QString& text) { return {text, sheetscript::Normal, true, 0}; }

// Writes runs 1.. of the cell in order; the cell's VShift stays as it is. Runs after the given
// ones are left as they were.
void SetRuns(SheetCell& cell, std::initializer_list<SheetRun> runs);

// Alignment, indent and, where given, the vertical shift and boldness of a cell.
void Layout(SheetCell& cell, short align, short indent);
void Layout(SheetCell& cell, short align, short indent, float vShift, bool bold = false);

// A cell whose text is one plain run, with its alignment and indent.
void SetText(SheetCell& cell, const QString& text, short align, short indent);

class FieldValue;

// The parts of a temperature-coefficient text (TT1 .. TT6) between ";": none when the field is
// Null or blank, else those of the text trimmed of blanks at both ends, each unchanged.
QStringList TempCoefficientParts(const FieldValue& value);

// A UTF-8 text of the catalogue or of a number pattern as a QString.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace orv
