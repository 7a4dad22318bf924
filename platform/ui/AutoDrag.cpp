/*
 * Runs a mouse-driven drag without Qt's drag-and-drop machinery. A single event filter, created on
 * first use and owned by qApp, watches every widget put into drag mode. A left press on such a
 * widget makes it the source; each move finds the drop target under the pointer and sends Enter,
 * Over or Leave, and the release sends the drop. Targets are DropTarget subclasses or widgets
 * registered with SetDropHandler, and a subclass is asked first. Both hashes forget a widget when
 * it is destroyed.
 */
#include "platform/ui/AutoDrag.h"

#include <QApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace orv {

namespace {

struct Handlers {
    DragOverHandler over;
    DragDropHandler drop;
};

class AutoDragFilter : public QObject {
public:
    // Maps each widget ever passed to SetAutoDrag to whether drag mode is on. Turning the mode off
    // keeps the filter installed but makes it ignore the widget.
    QHash<QWidget*, bool> sources;
    QHash<QWidget*, Handlers> handlers;

    static AutoDragFilter& Instance() {
        static AutoDragFilter* filter = new AutoDragFilter(qApp);
        return *filter;
    }

    void Watch(QWidget* w) {
        connect(w, &QObject::destroyed, this, [this, w] {
            sources.remove(w);
            handlers.remove(w);
        });
    }

    bool eventFilter(QObject* obj, QEvent* event) override {
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !sources.value(w)) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                auto* me = static_cast<QMouseEvent*>(event);
                if (me->button() != Qt::LeftButton) return false;
                m_source = w;
                m_target = nullptr;
                Over(me->globalPosition().toPoint());
                // Consuming the event keeps the press, and the moves and release that follow, from
                // ever reaching the source.
                return true;
            }
            case QEvent::MouseMove: {
                if (m_source != w) return false;
                Over(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
                return true;
            }
            case QEvent::MouseButtonRelease: {
                auto* me = static_cast<QMouseEvent*>(event);
                if (m_source != w || me->button() != Qt::LeftButton) return false;
                const QPoint global = me->globalPosition().toPoint();
                QWidget* target = TargetAt(global);
                // State is cleared before Drop runs, so a handler that starts another drag or
                // destroys widgets finds no stale source. The local QPointer becomes null if the
                // source is gone. The target gets no Leave notice before its drop.
                QPointer<QWidget> source = m_source;
                m_source = nullptr;
                m_target = nullptr;
                if (target && source) Drop(target, source, target->mapFromGlobal(global));
                return true;
            }
            default: return false;
        }
    }

private:
    using QObject::QObject;

    bool IsTarget(QWidget* w) const { return handlers.contains(w) || dynamic_cast<DropTarget*>(w); }

    // The drop target under a screen point: the control there, or the nearest of its containers
    // that takes drops.
    QWidget* TargetAt(QPoint global) const {
        // When widgetAt gives null, the top-level windows are tried from last to first, each by
        // its own child lookup. The walk up through the parents then stops at the first widget
        // that takes drops, which may be the source itself.
        QWidget* w = QApplication::widgetAt(global);
        if (!w) {
            const auto tops = QApplication::topLevelWidgets();
            for (auto it = tops.crbegin(); it != tops.crend() && !w; ++it) {
                QWidget* top = *it;
                if (!top->isVisible() || !top->geometry().contains(global)) continue;
                QWidget* child = top->childAt(top->mapFromGlobal(global));
                w = child ? child : top;
            }
        }
        while (w && !IsTarget(w)) w = w->parentWidget();
        return w;
    }

    void Notify(QWidget* target, QWidget* source, QPoint pos, int state) {
        if (auto* t = dynamic_cast<DropTarget*>(target)) {
            t->DragOverAt(source, pos, state);
            return;
        }
        const Handlers h = handlers.value(target);
        if (h.over) h.over(source, pos, state);
    }

    void Drop(QWidget* target, QWidget* source, QPoint pos) {
        if (auto* t = dynamic_cast<DropTarget*>(target)) {
            t->DragDropAt(source, pos);
            return;
        }
        const Handlers h = handlers.value(target);
        if (h.drop) h.drop(source, pos);
    }

    void Over(QPoint global) {
        QWidget* target = TargetAt(global);
        // On a change of target, Leave goes to the old target and Enter to the new one, each with
        // the point mapped into its own pixels. m_target is a QPointer, so a destroyed target gets
        // no Leave.
        if (target != m_target) {
            if (m_target) Notify(m_target, m_source, m_target->mapFromGlobal(global), dragstate::Leave);
            m_target = target;
            if (target && m_source) Notify(target, m_source, target->mapFromGlobal(global), dragstate::Enter);
        } else if (target && m_source) {
            Notify(target, m_source, target->mapFromGlobal(global), dragstate::Over);
        }
    }

    QPointer<QWidget> m_source;
    QPointer<QWidget> m_target;
};

}  // namespace

void SetAutoDrag(QWidget* source, bool on) {
    auto& f = AutoDragFilter::Instance();
    if (on && !f.sources.contains(source)) {
        source->installEventFilter(&f);
        f.Watch(source);
    }
    f.sources.insert(source, on);
}

bool IsAutoDrag(const QWidget* source) {
    // The hash is keyed on non-const pointers, and a widget never registered reads as false.
    return AutoDragFilter::Instance().sources.value(const_cast<QWidget*>(source));
}

void SetDropHandler(QWidget* target, DragOverHandler over, DragDropHandler drop) {
    auto& f = AutoDragFilter::Instance();
    if (!f.handlers.contains(target)) f.Watch(target);
    // A second call replaces both handlers of that target.
    f.handlers.insert(target, Handlers{std::move(over), std::move(drop)});
}

}  // namespace orv
