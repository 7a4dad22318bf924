#pragma once
// One common-dialog control behind a few calls: set the dialog up, show it, tell a cancel from a
// failure and hand the choice back. The instance remembers the last file chosen in it.
// Shared by both programs; the companion program uses the Companion variant.
#include <QString>
#include <cstdint>

#include "platform/draw/FontSpec.h"

namespace orv {

class CommonDialog;

class CCommonDialog {
public:
    // Companion: FileSave starts from the caller's file title, FileRead opens in the caller's
    // folder, and there is no font dialog.
    enum class Variant { Main, Companion };
    explicit CCommonDialog(Variant variant = Variant::Main) : m_variant(variant) {}

    void SetDialog(CommonDialog* CDlg) { m_dialog = CDlg; }

    // The save dialog: true with the chosen folder (ending in "/"), file name and filter index;
    // false on Cancel (silently) or failure (after the box "File save error: " & description).
    bool FileSave(const QString& szFilter, short& nFilterIndex, const QString& szDefaultExt,
                  const QString& szDialogTitle, QString& szFilePath, QString& szFileTitle);
    // The open dialog, in the same way; every failure returns false without a message.
    bool FileRead(const QString& szFilter, short& nFilterIndex, const QString& szDefaultExt,
                  const QString& szDialogTitle, QString& szFilePath, QString& szFileTitle);
    // The font dialog preset with the font's name and size; on OK the font gets the choice with
    // its size rounded half to even, and is transparent.
    bool GetFont(FontSpec& spec);
    // The colour dialog opened on lColour; true with the choice.
    bool GetColour(std::uint32_t& lColour, bool bFullDialog);
    // The full path less as many characters as the title has; "" when the title is longer.
    QString FolderOfPath(const QString& fullPath, const QString& fileTitle) const;

    QString LastSavePath() const { return m_lastSavePath; }
    QString LastOpenPath() const { return m_lastOpenPath; }

private:
    CommonDialog& Dialog() const;  // raises error 91 before SetDialog
    bool RunFileDialog(bool save, const QString& szFilter, short& nFilterIndex, const QString& szDefaultExt,
                       const QString& szDialogTitle, QString& szFilePath, QString& szFileTitle);

    Variant m_variant;
    CommonDialog* m_dialog = nullptr;
    QString m_lastSavePath, m_lastSaveTitle, m_lastOpenPath, m_lastOpenTitle;
};

}  // namespace orv
