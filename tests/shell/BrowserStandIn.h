#pragma once
// Stands in for the desktop's browser while it lives: records every URL handed over, with the mouse
// pointer at that moment, and answers whether the browser started.
#include <QUrl>
#include <vector>

#include "platform/draw/MousePointer.h"
#include "services/info/WebLaunch.h"

namespace orv::shelltest {

class BrowserStandIn {
public:
    BrowserStandIn() {
        m_previous = SetUrlLauncher([this](const QUrl& url) {
            opened.push_back(url);
            pointerAtLaunch.push_back(MousePointer());
            return starts;
        });
    }
    ~BrowserStandIn() { SetUrlLauncher(m_previous); }
    BrowserStandIn(const BrowserStandIn&) = delete;
    BrowserStandIn& operator=(const BrowserStandIn&) = delete;

    bool starts = true;  // what the launch reports
    std::vector<QUrl> opened;
    std::vector<int> pointerAtLaunch;

private:
    UrlLauncher m_previous;
};

}  // namespace orv::shelltest
