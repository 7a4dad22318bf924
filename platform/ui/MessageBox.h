#pragma once
// Message boxes and the input box. A box's style is a sum of numbered choices (buttons, icon,
// default button: mb::OKOnly, mb::YesNo, mb::Critical ...) and its answer a number (mb::OK, mb::Yes ...).
//
// Every box goes through one hook when one is set (tests answer boxes that way and see what was
// shown); otherwise a real modal box is shown, above every window that stays on top (such as the
// splash screen while the program starts). An empty title means the application's title.
#include <QString>
#include <functional>
#include <vector>

namespace orv {

namespace mb {
// Buttons (add one icon and at most one default-button value).
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
// Icons.
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
// Default button.
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
// Answers.
inline constexpr int OK = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;

inline int Buttons(int style) { return style & 0x0F; }
inline int Icon(int style) { return style & 0x70; }
}  // namespace mb

enum class BoxKind { Message, Input };

// What a box shows. text is the prompt exactly as the caller composed it (CR LF and tabs kept);
// title is the title actually used.
struct BoxRequest {
    BoxKind kind = BoxKind::Message;
    QString text;
    QString title;
    int style = mb::OKOnly;
    QString defaultText;  // input box only
};

// How a box was answered: the button, and for the input box the text (OK) or nothing (Cancel).
struct BoxAnswer {
    int button = mb::OK;
    QString text;
};

using BoxHook = std::function<BoxAnswer(const BoxRequest&)>;

// Installs the hook (an empty one restores the real boxes); returns the previous one.
BoxHook SetBoxHook(BoxHook hook);

// Shows a message box and returns the button: mb::OK, mb::Cancel, mb::Yes or mb::No. A box closed
// with Esc or its close box gives mb::Cancel when it has a Cancel button or asks Yes or No (such a
// question was not answered: neither Yes nor No), else its last button.
int MsgBox(const QString& prompt, int style = mb::OKOnly, const QString& title = {});

// Shows the input box; the typed text on OK, "" on Cancel.
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {});

// The title of every box that names none; empty: the application name of QCoreApplication.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// For tests: installs itself as the box hook for its lifetime, answers the boxes in order from
// its queue and records every box shown. A box beyond the queue gets its default button (the
// first one unless the style names another) and, for an input box, its default text.
class ScriptedBoxes {
public:
    ScriptedBoxes();
    ~ScriptedBoxes();
    ScriptedBoxes(const ScriptedBoxes&) = delete;
    ScriptedBoxes& operator=(const ScriptedBoxes&) = delete;

    ScriptedBoxes& Answer(int button);                // next box: this button
    ScriptedBoxes& AnswerText(const QString& text);   // next input box: OK with this text
    const std::vector<BoxRequest>& Shown() const { return m_shown; }
    void Clear() { m_shown.clear(); }

private:
    BoxAnswer Handle(const BoxRequest& request);
    std::vector<BoxAnswer> m_queue;
    std::vector<BoxRequest> m_shown;
    BoxHook m_previous;
};

// The button a box answers with when nothing else decides: its default button.
int DefaultButtonOf(int style);

}  // namespace orv
