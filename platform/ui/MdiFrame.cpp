/*
 * Builds the frame as a client widget whose AlignedLayout holds the edge panels and a QMdiArea,
 * and ties its show, resize and close events to the shared load cycle. Arrange moves the shown,
 * non-minimised subwindows, and AttachWindowList rebuilds a menu's tail from the subwindow list
 * each time the menu opens.
 */
#include "platform/ui/MdiFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <algorithm>

namespace orv {

MdiFrame::MdiFrame(QWidget* parent) : QMainWindow(parent) {
    m_client = new QWidget(this);
    m_area = new QMdiArea(m_client);
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new AlignedLayout(m_client);
    layout->AddAligned(m_area, Align::Fill);
    setCentralWidget(m_client);
}

MdiFrame::~MdiFrame() = default;

void MdiFrame::AlignPanel(QWidget* panel, Align align) {
    // The cast relies on the constructor having installed an AlignedLayout on m_client.
    static_cast<AlignedLayout*>(m_client->layout())->AddAligned(panel, align);
}

double MdiFrame::ScaleWidth() const { return PixelsToTwipsX(m_area->viewport()->width()); }
double MdiFrame::ScaleHeight() const { return PixelsToTwipsY(m_area->viewport()->height()); }

WindowState MdiFrame::State() const {
    if (isMinimized()) return WindowState::Minimized;
    if (isMaximized()) return WindowState::Maximized;
    return WindowState::Normal;
}

QList<Form*> MdiFrame::Children() const {
    QList<Form*> forms;
    for (QMdiSubWindow* sub : m_area->subWindowList())
        if (auto* f = qobject_cast<Form*>(sub->widget())) forms.append(f);
    return forms;
}

namespace {

// The windows an arrangement moves: those shown and not minimised, in the given order.
QList<QMdiSubWindow*> ArrangedWindows(const QMdiArea& area, QMdiArea::WindowOrder order) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : area.subWindowList(order))
        if (sub->isVisible() && !sub->isMinimized()) windows.append(sub);
    return windows;
}

// Cascade: each window one step (its title bar and frame) down and right of the one behind it,
// the front window last, each keeping its own size as far as the area allows. A window that would
// start too far in to keep its least size starts the cascade again at the top left.
void Cascade(const QList<QMdiSubWindow*>& windows, const QRect& area) {
    // First pass: the step is the largest title bar plus frame width among the windows, so every
    // window of the cascade moves by the same amount.
    int step = 0;
    for (QMdiSubWindow* sub : windows) {
        sub->showNormal();
        const QStyle* style = sub->style();
        step = std::max(step, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub) +
                                  style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, sub));
    }
    int n = 0;
    for (QMdiSubWindow* sub : windows) {
        const QSize least = sub->minimumSize().expandedTo(sub->minimumSizeHint());
        QPoint at(n * step, n * step);
        // Example: with a step of 30, an area 600 high and a least height of 200, the window at n
        // = 14 would start at 420 and reach 620, so it starts again at the top left.
        if (n > 0 && (at.x() + least.width() > area.width() || at.y() + least.height() > area.height())) {
            n = 0;
            at = QPoint(0, 0);
        }
        const QSize room(area.width() - at.x(), area.height() - at.y());
        // Each window keeps its size, cut to the room left right of and below its start, but never
        // below its least size.
        sub->setGeometry(QRect(area.topLeft() + at, sub->size().boundedTo(room).expandedTo(least)));
        // Stacking order runs from back to front, so raising each window in turn leaves the front
        // window on top.
        sub->raise();
        ++n;
    }
}

}  // namespace

void MdiFrame::Arrange(int arrangement) {
    if (arrangement == 0) {
        Cascade(ArrangedWindows(*m_area, QMdiArea::StackingOrder), m_area->viewport()->rect());
        return;
    }
    if (arrangement != 1 && arrangement != 2) return;
    const QList<QMdiSubWindow*> windows = ArrangedWindows(*m_area, QMdiArea::CreationOrder);
    if (windows.isEmpty()) return;
    const QRect area = m_area->viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        windows[i]->showNormal();
        if (arrangement == 1) {
            // Bounds from i * height / n share the remainder: an area 100 high with three windows
            // gives rows at 0, 33 and 66, of heights 33, 33 and 34.
            const int top = area.height() * i / n, bottom = area.height() * (i + 1) / n;
            windows[i]->setGeometry(0, top, area.width(), bottom - top);
        } else {
            const int left = area.width() * i / n, right = area.width() * (i + 1) / n;
            windows[i]->setGeometry(left, 0, right - left, area.height());
        }
    }
}

void MdiFrame::AttachWindowList(QMenu* menu) {
    QPointer<QMenu> guard(menu);
    // The actions added by the last showing, shared by every run of the handler so they can be
    // removed and deleted before the list is rebuilt.
    auto listed = std::make_shared<QList<QAction*>>();
    connect(menu, &QMenu::aboutToShow, this, [this, guard, listed] {
        if (!guard) return;
        for (QAction* a : *listed) {
            guard->removeAction(a);
            a->deleteLater();
        }
        listed->clear();
        const QList<QMdiSubWindow*> subs = m_area->subWindowList();
        // With no subwindows the menu keeps only its own items, with no separator.
        if (subs.isEmpty()) return;
        listed->append(guard->addSeparator());
        int number = 1;
        for (QMdiSubWindow* sub : subs) {
            QString caption = sub->windowTitle();
            caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
            // "&%1" makes each entry's number its accelerator: entry 3 is chosen with the 3 key.
            QAction* a = guard->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
            a->setCheckable(true);
            a->setChecked(sub == m_area->activeSubWindow());
            // A closed subwindow leaves this guard null, so choosing its stale entry does nothing.
            QPointer<QMdiSubWindow> target(sub);
            connect(a, &QAction::triggered, this, [this, target] {
                if (target) m_area->setActiveSubWindow(target);
            });
            listed->append(a);
        }
    });
}

void MdiFrame::EnsureLoaded() {
    RunLoad({}, [this] { emit Loaded(); });
}

void MdiFrame::closeEvent(QCloseEvent* event) {
    auto mayClose = [this] {
        // Runs only after the frame's OnQueryUnload has passed, so each form queries and unloads
        // itself before the frame's OnUnload.
        m_area->closeAllSubWindows();
        for (QMdiSubWindow* sub : m_area->subWindowList())
            if (sub->isVisible()) return false;  // a child refused to close
        return true;
    };
    RunClose(event, mayClose, [this] { emit Unloaded(); });
}

void MdiFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Activated at once so that the panels and the area have their new geometry before OnResize
    // and Resized read it, for example through ScaleWidth.
    if (m_client->layout()) m_client->layout()->activate();
    OnResize();
    emit Resized();
}

void MdiFrame::showEvent(QShowEvent* event) {
    EnsureLoaded();
    QMainWindow::showEvent(event);
}

}  // namespace orv
