#pragma once
// Shut-down asked for from outside the program takes the road of closing the main window, as
// the close box does: the main window's and every child window's placement are saved, then the
// exit routine writes the history file. Two sources are watched:
//  - SIGTERM: its handler only writes a byte to a pipe (async-signal-safe); a socket notifier
//    reads the pipe inside the event loop and asks for the close there;
//  - the end of the desktop session: the toolkit's commit-data request.
#include <QObject>

class QSocketNotifier;

namespace orv {

class ShutdownRequests : public QObject {
public:
    // Starts watching; one instance at a time. A SIGTERM from here on is no longer fatal.
    ShutdownRequests();
    // SIGTERM's previous handling comes back.
    ~ShutdownRequests() override;

    ShutdownRequests(const ShutdownRequests&) = delete;
    ShutdownRequests& operator=(const ShutdownRequests&) = delete;

private:
    void OnSignalPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier* m_notifier = nullptr;
};

// Closes the main window once it is shown (at once when it is). A request that comes earlier in
// start-up is kept and tried again every 100 ms of the event loop; one that comes while the
// program is ending does nothing.
void RequestShutdown();

}  // namespace orv
