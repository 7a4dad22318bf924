#include "shell/mainwindow/CNewMsg.h"

#include <QApplication>
#include <QObject>
#include <QString>
#include <QTimer>
#include <exception>

#include "platform/runtime/Conversions.h"
#include "platform/ui/MessageBox.h"
#include "shell/mainwindow/ExitRoutine.h"
#include "services/core/UserOptions.h"

namespace orv {

namespace {

constexpr int kIntervalAfterTick = 100;  // ms

const WhatsNewNote kNotes[2] = {
    {"NewMsgOVIntro", "New: Orvane - improved find and compare tools",
     "Orvane - improved find and compare tools\r\n\r\n"
     "Graphs & Tables showing data for single glasses can now be cloned and also locked to display a specific "
     "glass.\r\n"
     "This means that you can inspect in detail the full data for multiple glasses at the same time.\r\n\r\n"
     "The Find Glass dialog [CTRL-F] is much enhanced with list of last viewed glasses and a 'type ahead' list of "
     "\r\n"
     "glasses matching up to 3 properties, such as glass name,n,V or many other properties."},
    {"NewMsgOVCloneFix", "New: Clone and Lock Graphs/Tables",
     "Orvane - Clone and Lock\r\n\r\n"
     "Right click this graph/table to:\r\n"
     "\tClone [make a fresh copy]\r\n"
     "\tLock it to a specific glass\r\n\r\n"
     "These will enable much better comparisons between different classes"},
};

}  // namespace

const WhatsNewNote* WhatsNewNoteItem(int nMsgItem) {
    if (nMsgItem < 0 || nMsgItem > 1) return nullptr;
    return &kNotes[nMsgItem];
}

CNewMsg::CNewMsg() = default;
CNewMsg::~CNewMsg() = default;

void CNewMsg::UseThisTimer(QTimer* tmrToUse) {
    QObject::disconnect(m_tick);
    mtmrTouse = tmrToUse;
    // The connection lives no longer than m_tickContext, so it never reaches a destroyed instance.
    if (tmrToUse) m_tick = QObject::connect(tmrToUse, &QTimer::timeout, &m_tickContext, [this] { mtmrTouse_Timer(); });
}

void CNewMsg::Display(int nMsgItem, bool bWithDelay, float sWaitInMillSec) {
    const WhatsNewNote* note = WhatsNewNoteItem(nMsgItem);
    if (!note) return;
    m_noteKey = note->key;
    m_noteTitle = note->title;
    m_noteText = note->text;
    if (!bWithDelay) {
        ShowNote();
        return;
    }
    if (!mtmrTouse) return;
    if (sWaitInMillSec != 0.0f) {
        try {
            const std::int32_t ms = CLng(sWaitInMillSec);
            if (ms >= 0) mtmrTouse->setInterval(ms);
        } catch (const std::exception&) {
            // A delay that is no whole number of milliseconds keeps the timer's interval.
        }
    }
    mtmrTouse->start();
}

void CNewMsg::mtmrTouse_Timer() {
    if (mtmrTouse) {
        mtmrTouse->stop();
        mtmrTouse->setInterval(kIntervalAfterTick);
        // A note never stacks on a modal box that is open (the disclaimer at first start): it
        // waits for the next tick.
        if (QApplication::activeModalWidget()) {
            mtmrTouse->start();
            return;
        }
    }
    ShowNote();
}

void CNewMsg::ShowNote() const {
    if (m_noteKey.empty()) return;
    try {
        // An unreadable value counts as not silenced.
        if (ReadNoteSilenced(m_noteKey)) return;
    } catch (const std::exception&) {
    }
    int answer = mb::Yes;
    try {
        answer = MsgBox(QString::fromStdString(m_noteText + "\r\n\r\n" + kSeeAgainQuestion), mb::YesNo,
                        QString::fromStdString(m_noteTitle));
    } catch (const std::exception&) {
        return;
    }
    // A box cut short by the program's end was not answered.
    if (answer != mb::No || ProgramEnding()) return;
    try {
        SaveNoteSilenced(m_noteKey, true);
    } catch (const std::exception&) {
    }
}

CNewMsg& NewMsg() {
    static CNewMsg instance;
    return instance;
}

}  // namespace orv
