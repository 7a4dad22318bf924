/*
 * Turns a SIGTERM or the desktop session's commit-data request into a close of the main window.
 * The signal handler writes one byte to a non-blocking pipe. The notifier on the pipe's read end
 * drains it inside the event loop and calls RequestShutdown, which closes the shown window or
 * retries on a timer.
 */
#include "shell/mainwindow/ShutdownRequests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>

#include "shell/mainwindow/ExitRoutine.h"
#include "shell/mainwindow/Orvane.h"

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

namespace orv {

namespace {

constexpr int kRetryInterval = 100;  // ms

// The pipe's write end, for the signal handler; -1 while nobody watches.
volatile std::sig_atomic_t g_signalPipe = -1;
struct sigaction g_previousTerm {};

// Saves and restores errno, since the write may change it under the interrupted code.
extern "C" void OnTerminateSignal(int) {
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a request: the byte may be dropped.
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe, &byte, 1);
    errno = savedErrno;
}

}  // namespace

void RequestShutdown() {
    if (ProgramEnding()) return;
    Orvane* window = MainWindow();
    if (window && window->IsLoaded() && window->isVisible()) {
        window->close();
        return;
    }
    // Not loaded or not visible yet: try again after kRetryInterval.
    QTimer::singleShot(kRetryInterval, qApp, &RequestShutdown);
}

ShutdownRequests::ShutdownRequests() {
    // If the pipe cannot be made, SIGTERM keeps its old handling and m_pipe[0] stays -1, which the
    // destructor checks.
    if (::pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownRequests::OnSignalPipe);
        // Set before the handler is installed, so the handler never writes to -1.
        g_signalPipe = m_pipe[1];
        struct sigaction action {};
        action.sa_handler = OnTerminateSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, &g_previousTerm);
    }
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [](QSessionManager&) { RequestShutdown(); });
#endif
}

ShutdownRequests::~ShutdownRequests() {
    if (m_pipe[0] < 0) return;
    ::sigaction(SIGTERM, &g_previousTerm, nullptr);
    g_signalPipe = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void ShutdownRequests::OnSignalPipe() {
    char buffer[64];
    // The non-blocking read stops once the pipe is empty, so several signals give one request.
    while (::read(m_pipe[0], buffer, sizeof buffer) > 0) {
    }
    RequestShutdown();
}

}  // namespace orv
