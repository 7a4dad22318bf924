/*
 * Implements the common dialogs with Qt's file, colour and print dialogs and the project's
 * FontDialog. Each Show action first offers the request to the dialog hook in TheUiState. When a
 * hook is set, its return value stands for the user's answer, and it may fill the properties
 * itself. Otherwise a modal dialog is built from the properties and run with exec, and on
 * acceptance its choice is copied back. Finish then raises err::Cancel for a refusal when
 * cancelError is set.
 */
#include "platform/ui/CommonDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/FontDialog.h"
#include "platform/draw/ColourValue.h"
#include "platform/ui/UiState.h"

namespace orv {

QStringList NameFiltersOf(const QString& filter) {
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Parts are read as description and pattern pairs, and an unpaired last part is dropped.
    // Example: "Text|*.txt;*.log|All|*.*" gives "Text (*.txt *.log)" and "All (*.*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString tail = QStringLiteral("(") + patterns + QStringLiteral(")");
        // A description that already ends in its patterns is used as it stands.
        out << (description.endsWith(tail, Qt::CaseInsensitive) ? description : description + QLatin1Char(' ') + tail);
    }
    return out;
}

namespace {

// Returns true when a hook answered, in which case accepted holds its verdict and no real dialog
// is shown.
bool RunHook(CommonDialogKind kind, CommonDialog& dialog, bool& accepted) {
    if (!TheUiState().dialogHook) return false;
    accepted = TheUiState().dialogHook(kind, dialog);
    return true;
}

bool RunFileDialog(CommonDialog& d, bool save) {
    QFileDialog dialog(d.parent, d.dialogTitle);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog with FileMustExist insists on an existing file.
    dialog.setFileMode(save || !(d.flags & cdl::FileMustExist) ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt confirms overwrites by default, so that check is switched off unless OverwritePrompt is
    // set.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(d.flags & cdl::OverwritePrompt));
    const QStringList filters = NameFiltersOf(d.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1 and is clamped: with two filters, 0 picks the first and 5
        // picks the second.
        const int index = std::clamp(d.filterIndex, 1, static_cast<int>(filters.size())) - 1;
        dialog.selectNameFilter(filters[index]);
    }
    if (!d.defaultExt.isEmpty()) dialog.setDefaultSuffix(d.defaultExt);
    const QFileInfo current(d.fileName);
    // initDir wins; otherwise an absolute fileName supplies the folder, and its name part is
    // preselected in either case.
    if (!d.initDir.isEmpty())
        dialog.setDirectory(d.initDir);
    else if (!d.fileName.isEmpty() && current.isAbsolute())
        dialog.setDirectory(current.absolutePath());
    if (!d.fileName.isEmpty()) dialog.selectFile(current.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    d.fileName = dialog.selectedFiles().constFirst();
    // Stored back counting from 1; a selected filter that is not found in the list gives 0.
    if (!filters.isEmpty()) d.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

}  // namespace

void CommonDialog::Finish(bool accepted) {
    if (!accepted) {
        if (cancelError) RuntimeError::Raise(err::Cancel);
        return;
    }
}

void CommonDialog::ShowOpen() {
    bool accepted = false;
    if (!RunHook(CommonDialogKind::Open, *this, accepted)) accepted = RunFileDialog(*this, false);
    // fileTitle is the name without its folder, and it is set only on acceptance, including a
    // hook's.
    if (accepted) fileTitle = QFileInfo(fileName).fileName();
    Finish(accepted);
}

void CommonDialog::ShowSave() {
    bool accepted = false;
    if (!RunHook(CommonDialogKind::Save, *this, accepted)) accepted = RunFileDialog(*this, true);
    if (accepted) fileTitle = QFileInfo(fileName).fileName();
    Finish(accepted);
}

void CommonDialog::ShowColor() {
    bool accepted = false;
    if (!RunHook(CommonDialogKind::Colour, *this, accepted)) {
        QColorDialog dialog(parent);
        if (!dialogTitle.isEmpty()) dialog.setWindowTitle(dialogTitle);
        // Without RgbInit, the dialog opens on its own colour rather than on color.
        if (flags & cdl::RgbInit) dialog.setCurrentColor(ToQColor(color));
        accepted = dialog.exec() == QDialog::Accepted;
        if (accepted) color = FromQColor(dialog.selectedColor());
    }
    Finish(accepted);
}

void CommonDialog::ShowFont() {
    bool accepted = false;
    if (!RunHook(CommonDialogKind::Font, *this, accepted)) {
        FontDialog dialog(parent, (flags & cdl::Effects) != 0);
        if (!dialogTitle.isEmpty()) dialog.setWindowTitle(dialogTitle);
        // The current properties seed the dialog, and they change only when the user accepts.
        FontChoice choice{fontName, fontSize, fontBold, fontItalic, fontUnderline, fontStrikethru, color};
        dialog.SetChoice(choice);
        accepted = dialog.exec() == QDialog::Accepted;
        if (accepted) {
            choice = dialog.Choice();
            fontName = choice.name;
            fontSize = choice.size;
            fontBold = choice.bold;
            fontItalic = choice.italic;
            fontUnderline = choice.underline;
            fontStrikethru = choice.strikethru;
            color = choice.color;
        }
    }
    Finish(accepted);
}

void CommonDialog::ShowPrinter(QPrinter& printer) {
    bool accepted = false;
    if (!RunHook(CommonDialogKind::PrinterSetup, *this, accepted)) {
        // The dialog edits the given printer directly and changes no property of this object.
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (!dialogTitle.isEmpty()) dialog.setWindowTitle(dialogTitle);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    Finish(accepted);
}

}  // namespace orv
