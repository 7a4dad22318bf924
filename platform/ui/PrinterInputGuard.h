#pragma once
// Input during a long print. A print that lets the event loop work between its pages (so that its
// abort box answers) must not let the user work in the other windows meanwhile: a click would run
// another command in the middle of the print. While the guard lives, the windows take no mouse,
// key or close input, except the print's abort box, the modal boxes opened after the guard began
// (a message the print shows, a file dialog), the windows those open, and popups (a combo box's
// list, a completer).
// Closing a window is refused; closing the program's main window (a QMainWindow) asks the print
// to stop instead.
#include <functional>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QWidget;

namespace orv {

class PrinterInputGuard : public QObject {
public:
    // abortBoxName: the object name of the abort box's window; mainWindowClosed: called when the
    // user closes the main window during the print.
    PrinterInputGuard(QString abortBoxName, std::function<void()> mainWindowClosed);
    ~PrinterInputGuard() override;
    PrinterInputGuard(const PrinterInputGuard&) = delete;
    PrinterInputGuard& operator=(const PrinterInputGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TakesInput(QWidget* window) const;

    QString m_abortBoxName;
    std::function<void()> m_mainWindowClosed;
    std::vector<QPointer<QWidget>> m_modalBefore;  // modal windows open before the print began
};

}  // namespace orv
