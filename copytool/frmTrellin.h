#pragma once
// The companion tool's only window: lists the user-defined glasses of the older catalogue file
// that the current file lacks, and copies the ticked ones (or all of them) into the current file.
#include <QString>

#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "services/common/CCommonDialog.h"

class QListWidget;
class QPushButton;
class QTabWidget;

namespace orv {

class CheckBox3D;
class Label;

// The window's controls: its own, reached from outside only by tests (TestAccess).
struct frmTrellinParts {
    Label* lblTitle = nullptr;
    QTabWidget* ssTab = nullptr;
    Label* lblGlassNos = nullptr;
    QListWidget* lstUserGlasses = nullptr;
    CheckBox3D* chkCopyAllGlasses = nullptr;
    Label* lblWarning = nullptr;
    Label* lblPathOldDesc = nullptr;
    Label* lblPathOld = nullptr;
    QPushButton* comPathOld = nullptr;
    Label* lblPathNewDesc = nullptr;
    Label* lblPathNew = nullptr;
    Label* lblNotes = nullptr;
    QPushButton* comViewGlasses = nullptr;
    QPushButton* comCopyGlasses = nullptr;
    QPushButton* comEnd = nullptr;
    CommonDialog cmdSetup;
};

class frmTrellin : public Form, protected frmTrellinParts {
    Q_OBJECT
    friend struct TestAccess;
    using Parts = frmTrellinParts;

public:
    explicit frmTrellin(QWidget* parent = nullptr);
    ~frmTrellin() override;

protected:
    void OnLoad() override;

private:
    // The notes shown on the paths tab.
    static QString NotesText();
    // lblPathOld and lblPathNew show the two folders.
    void ShowDbPaths();
    // Lists the glasses afresh and fills the list; a file that cannot be read gives a message and
    // an empty list.
    void RefreshUserGlassList();
    // One entry per UserGlasses item, in order: identifier, name and maker, each with a tick box.
    void FillUserGlassList(QListWidget* list);
    // Lets the user pick the older file; a file named "Calyx.mdb" (in any case) sets its folder.
    void ChooseOldDatabase();

    void comViewGlasses_Click();
    void comCopyGlasses_Click();
    void comPathOld_Click();
    // Runs an event's body; an unexpected failure is shown and the window stays usable.
    template <typename Body>
    void Guarded(const char* procedure, Body body);
    void ShowDuplicates(const QString& message);

    CCommonDialog m_commonDialog{CCommonDialog::Variant::Companion};
    QString m_lastDuplicateMessage;  // the same duplicates are reported once per run
};

}  // namespace orv
