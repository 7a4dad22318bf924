#pragma once
// The what's-new notes: note 0 introduces the find and compare tools, shown shortly after the main
// window has loaded; note 1 explains cloning and locking, shown shortly after a per-glass graph or
// table window has loaded. Each note asks whether to show it again; No silences it for the user
// for good (per-user store, section "CNM_NewUserMsg").
//
// A note is shown from the tick of a timer lent by the main window (tmrNewMsg), not inside the
// load that asks for it, and not while a modal box is open: then it waits for the next tick. One
// note is pending at a time: a second request before the tick replaces the first, so two windows
// opened together give one box.
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <string>

class QTimer;

namespace orv {

// One note: its settings key, its message-box title and its text.
struct WhatsNewNote {
    const char* key;
    std::string title;
    std::string text;
};

// Note 0 or 1; nullptr for any other number.
const WhatsNewNote* WhatsNewNoteItem(int nMsgItem);

// The question that ends every note's box, after two line breaks.
inline constexpr const char* kSeeAgainQuestion = "Do you want to see this message again?";

class CNewMsg {
public:
    CNewMsg();
    ~CNewMsg();
    CNewMsg(const CNewMsg&) = delete;
    CNewMsg& operator=(const CNewMsg&) = delete;

    // The timer this instance uses from now on; its tick shows the pending note.
    void UseThisTimer(QTimer* tmrToUse);
    // Makes note nMsgItem the pending one and shows it: after the delay when bWithDelay is true
    // (a delay of 0 keeps the timer's interval), at once otherwise. A number that names no note
    // does nothing.
    void Display(int nMsgItem, bool bWithDelay, float sWaitInMillSec);
    // The lent timer's tick: the timer stops and its interval becomes 100 ms; the note is shown,
    // or, while a modal box is open, the timer starts again and the note waits.
    void mtmrTouse_Timer();

private:
    // Shows the pending note unless the user silenced it; No silences it. Failures of the store
    // or the box are ignored.
    void ShowNote() const;

    std::string m_noteKey;
    std::string m_noteTitle;
    std::string m_noteText;
    QPointer<QTimer> mtmrTouse;
    QObject m_tickContext;  // the context of the tick's connection: it ends with the instance
    QMetaObject::Connection m_tick;
};

// The one process-wide instance, created on first use.
CNewMsg& NewMsg();

}  // namespace orv
