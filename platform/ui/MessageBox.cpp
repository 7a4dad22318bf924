#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/UiState.h"

namespace orv {

namespace {

// Message texts are composed with CR LF; the box shows plain line breaks.
QString DisplayText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QString TitleOrDefault(const QString& title) { return title.isEmpty() ? ApplicationTitle() : title; }

// A box never opens under a window that stays above the others (the splash screen while the
// program starts, a tip): while such a window shows, the box stays on top as well, and being the
// newer of the two it comes above it.
void KeepAboveTopmostWindows(QDialog& box) {
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (w != &box && w->isVisible() && w->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
    }
}

std::vector<int> ButtonsOf(int style) {
    switch (mb::Buttons(style)) {
        case mb::OKCancel: return {mb::OK, mb::Cancel};
        case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
        case mb::YesNo: return {mb::Yes, mb::No};
        default: return {mb::OK};
    }
}

QMessageBox::StandardButton ToStandard(int button) {
    switch (button) {
        case mb::Cancel: return QMessageBox::Cancel;
        case mb::Yes: return QMessageBox::Yes;
        case mb::No: return QMessageBox::No;
        default: return QMessageBox::Ok;
    }
}

int ShowRealMessageBox(const BoxRequest& request) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setText(DisplayText(request.text));
    box.setTextFormat(Qt::PlainText);
    switch (mb::Icon(request.style)) {
        case mb::Critical: box.setIcon(QMessageBox::Critical); break;
        case mb::Question: box.setIcon(QMessageBox::Question); break;
        case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
        case mb::Information: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon);
    }
    const std::vector<int> buttons = ButtonsOf(request.style);
    for (int b : buttons) box.addButton(ToStandard(b));
    box.setDefaultButton(ToStandard(DefaultButtonOf(request.style)));
    // Left alone, the box would take Esc and its close box for a click on No. A Yes/No question
    // closed that way has no answer: an unseen button takes them instead.
    if (mb::Buttons(request.style) == mb::YesNo) {
        QPushButton* unanswered = box.addButton(QStringLiteral("unanswered"), QMessageBox::RejectRole);
        unanswered->hide();
        box.setEscapeButton(unanswered);
    }
    KeepAboveTopmostWindows(box);
    box.exec();
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Cancel: return mb::Cancel;
        case QMessageBox::Yes: return mb::Yes;
        case QMessageBox::No: return mb::No;
        case QMessageBox::Ok: return mb::OK;
        default:  // closed without a button: Cancel where there is one or for a Yes/No question,
                  // else the last button
            for (int b : buttons)
                if (b == mb::Cancel) return mb::Cancel;
            if (mb::Buttons(request.style) == mb::YesNo) return mb::Cancel;
            return buttons.back();
    }
}

}  // namespace

int DefaultButtonOf(int style) {
    const std::vector<int> buttons = ButtonsOf(style);
    std::size_t index = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
    return buttons[index < buttons.size() ? index : 0];
}

BoxHook SetBoxHook(BoxHook hook) {
    BoxHook previous = std::move(TheUiState().boxHook);
    TheUiState().boxHook = std::move(hook);
    return previous;
}

void SetApplicationTitle(const QString& title) { TheUiState().applicationTitle = title; }

QString ApplicationTitle() {
    const QString& t = TheUiState().applicationTitle;
    return t.isEmpty() ? QCoreApplication::applicationName() : t;
}

int MsgBox(const QString& prompt, int style, const QString& title) {
    BoxRequest request{BoxKind::Message, prompt, TitleOrDefault(title), style, {}};
    if (TheUiState().boxHook) return TheUiState().boxHook(request).button;
    return ShowRealMessageBox(request);
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    BoxRequest request{BoxKind::Input, prompt, TitleOrDefault(title), mb::OKCancel, defaultText};
    if (TheUiState().boxHook) {
        BoxAnswer answer = TheUiState().boxHook(request);
        return answer.button == mb::OK ? answer.text : QString();
    }
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(request.title);
    box.setLabelText(DisplayText(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextEchoMode(QLineEdit::Normal);
    box.setTextValue(defaultText);
    KeepAboveTopmostWindows(box);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

ScriptedBoxes::ScriptedBoxes() {
    m_previous = SetBoxHook([this](const BoxRequest& r) { return Handle(r); });
}

ScriptedBoxes::~ScriptedBoxes() { SetBoxHook(std::move(m_previous)); }

ScriptedBoxes& ScriptedBoxes::Answer(int button) {
    m_queue.push_back({button, {}});
    return *this;
}

ScriptedBoxes& ScriptedBoxes::AnswerText(const QString& text) {
    m_queue.push_back({mb::OK, text});
    return *this;
}

BoxAnswer ScriptedBoxes::Handle(const BoxRequest& request) {
    m_shown.push_back(request);
    if (!m_queue.empty()) {
        BoxAnswer a = m_queue.front();
        m_queue.erase(m_queue.begin());
        return a;
    }
    return {DefaultButtonOf(request.style), request.defaultText};
}

}  // namespace orv
