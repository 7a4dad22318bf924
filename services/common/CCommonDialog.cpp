/*
 * Wraps one common-dialog control. Each call presets the control's properties and shows the dialog
 * with cancelError on, so that Cancel arrives as a RuntimeError. The choice is copied back only
 * when the dialog succeeds. File dialogs remember the last path and title for saving and for
 * opening separately, and the next dialog of that kind starts from the remembered path. SetDialog
 * must come before any dialog call.
 */
#include "services/common/CCommonDialog.h"

#include <cmath>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/MessageBox.h"

namespace orv {

namespace {
constexpr int kFileFlags = cdl::OverwritePrompt + cdl::HideReadOnly + cdl::PathMustExist + cdl::FileMustExist;  // 6150
constexpr int kFontFlags = cdl::ScreenFonts + cdl::PrinterFonts + cdl::ShowHelp + cdl::Effects;               // 263
}  // namespace

CommonDialog& CCommonDialog::Dialog() const {
    // A call before SetDialog raises an object-not-set runtime error rather than dereferencing a
    // null pointer.
    if (!m_dialog) RuntimeError::Raise(err::ObjectNotSet);
    return *m_dialog;
}

QString CCommonDialog::FolderOfPath(const QString& fullPath, const QString& fileTitle) const {
    // Example: path "C:/data/glass.txt" with title "glass.txt" gives "C:/data/".
    if (fileTitle.size() > fullPath.size()) return {};
    return fullPath.left(fullPath.size() - fileTitle.size());
}

bool CCommonDialog::RunFileDialog(bool save, const QString& szFilter, short& nFilterIndex,
                                  const QString& szDefaultExt, const QString& szDialogTitle, QString& szFilePath,
                                  QString& szFileTitle) {
    CommonDialog& d = Dialog();
    const bool companion = m_variant == Variant::Companion;
    if (save)
        d.fileName = companion ? szFileTitle : m_lastSavePath;
    else
        d.fileName = m_lastOpenPath;
    d.filter = szFilter;
    d.filterIndex = nFilterIndex;
    d.defaultExt = szDefaultExt;
    d.dialogTitle = szDialogTitle;
    // Only a companion open starts in the caller's folder; the main variant relies on the
    // remembered open path.
    if (!save && companion) d.initDir = szFilePath;
    // With cancelError on, Cancel is raised as err::Cancel, which the catch below tells apart from
    // a real failure.
    d.cancelError = true;
    d.flags = kFileFlags;
    d.fileTitle.clear();  // a result is never left over from an earlier show
    try {
        if (save)
            d.ShowSave();
        else
            d.ShowOpen();
    } catch (const RuntimeError& e) {
        // Only a save failure other than Cancel shows a message; an open failure or any Cancel
        // returns false without one.
        if (save && e.Number() != err::Cancel)
            MsgBox(QStringLiteral("File save error: ") + QString::fromStdString(e.Description()));
        return false;
    }
    // The choice is stored before it is handed back, so the next dialog of the same kind opens on
    // this file.
    QString& path = save ? m_lastSavePath : m_lastOpenPath;
    QString& title = save ? m_lastSaveTitle : m_lastOpenTitle;
    path = d.fileName;
    title = d.fileTitle;
    szFileTitle = title;
    szFilePath = FolderOfPath(path, title);
    // The user may have switched filters in the dialog, so the index used is passed back.
    nFilterIndex = static_cast<short>(d.filterIndex);
    return true;
}

bool CCommonDialog::FileSave(const QString& szFilter, short& nFilterIndex, const QString& szDefaultExt,
                             const QString& szDialogTitle, QString& szFilePath, QString& szFileTitle) {
    return RunFileDialog(true, szFilter, nFilterIndex, szDefaultExt, szDialogTitle, szFilePath, szFileTitle);
}

bool CCommonDialog::FileRead(const QString& szFilter, short& nFilterIndex, const QString& szDefaultExt,
                             const QString& szDialogTitle, QString& szFilePath, QString& szFileTitle) {
    return RunFileDialog(false, szFilter, nFilterIndex, szDefaultExt, szDialogTitle, szFilePath, szFileTitle);
}

bool CCommonDialog::GetFont(FontSpec& spec) {
    CommonDialog& d = Dialog();
    d.dialogTitle = QStringLiteral("Select font for glass plots");
    d.cancelError = true;
    d.flags = kFontFlags;
    d.fontName = QString::fromStdString(spec.Name);
    d.fontSize = spec.Size;
    try {
        d.ShowFont();
    } catch (const RuntimeError&) {
        return false;
    }
    spec.Name = d.fontName.toStdString();
    spec.Size = static_cast<short>(std::nearbyint(d.fontSize));  // halves to the even neighbour
    spec.Bold = d.fontBold;
    spec.Italic = d.fontItalic;
    spec.Strikethrough = d.fontStrikethru;
    spec.Underline = d.fontUnderline;
    spec.Colour = d.color;
    // The chosen font is made transparent whatever the dialog returned.
    spec.Transparent = true;
    return true;
}

bool CCommonDialog::GetColour(std::uint32_t& lColour, bool bFullDialog) {
    CommonDialog& d = Dialog();
    d.flags = bFullDialog ? cdl::RgbInit : cdl::RgbInit + cdl::FullOpen;
    d.cancelError = true;
    // The dialog opens on the caller's colour; lColour changes only when the user confirms.
    d.color = lColour;
    try {
        d.ShowColor();
    } catch (const RuntimeError&) {
        return false;
    }
    lColour = d.color;
    return true;
}

}  // namespace orv
