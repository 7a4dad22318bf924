/*
 * Helpers that write a cell's numbered text runs and its layout, and split temperature-coefficient
 * text.
 */
#include "datasheets/styles/SheetRuns.h"

#include "platform/db/FieldValue.h"
#include "platform/runtime/Strings.h"

namespace orv {

void SetRuns(SheetCell& cell, std::initializer_list<SheetRun> runs) {
    int k = 0;
    // Runs are numbered from 1 in list order. Each is passed the cell's VShift as it stands now,
    // so a later Layout change of VShift does not reach these calls.
    for (const SheetRun& run : runs) SetCellRun(cell, ++k, run.text, run.script, run.symbol, run.sizeDrop, cell.VShift);
}

void Layout(SheetCell& cell, short align, short indent) {
    cell.Align = align;
    cell.Indent = indent;
}

void Layout(SheetCell& cell, short align, short indent, float vShift, bool bold) {
    Layout(cell, align, indent);
    cell.VShift = vShift;
    cell.Bold = bold;
}

void SetText(SheetCell& cell, const QString& text, short align, short indent) {
    SetRuns(cell, {Run(text)});
    Layout(cell, align, indent);
}

QStringList TempCoefficientParts(const FieldValue& value) {
    // Null and blank text both give an empty list before any splitting.
    if (value.IsNull()) return {};
    const std::string text = Trim(value.ToText());
    if (text.empty()) return {};
    return SplitSemicolonList(QString::fromStdString(text));
}

}  // namespace orv
