/*
 * Lays out panels docked to edges. AlignPanel registers a child with an edge through AddAligned.
 * setGeometry then places each visible entry in insertion order, each one cutting its strip off a
 * shrinking free rectangle, and only after that does a Fill widget take what remains. The layout
 * owns its QLayoutItem wrappers and deletes them in its destructor, while takeAt hands an item
 * back to the caller.
 */
#include "platform/ui/AlignedLayout.h"

#include <QWidget>

namespace orv {

AlignedLayout::AlignedLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

AlignedLayout::~AlignedLayout() {
    for (Entry& e : m_entries) delete e.item;
}

void AlignedLayout::AddAligned(QWidget* widget, Align align) {
    addChildWidget(widget);
    m_entries.push_back({new QWidgetItem(widget), align});
    invalidate();
}

void AlignedLayout::addItem(QLayoutItem* item) { m_entries.push_back({item, Align::None}); }

QLayoutItem* AlignedLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? m_entries[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* AlignedLayout::takeAt(int index) {
    if (index < 0 || index >= count()) return nullptr;
    QLayoutItem* item = m_entries[static_cast<std::size_t>(index)].item;
    m_entries.erase(m_entries.begin() + index);
    return item;
}

int AlignedLayout::count() const { return static_cast<int>(m_entries.size()); }

void AlignedLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    // Example: in a 100x80 rect, a top panel 20 high goes to (0,0,100,20) and free starts at y 20.
    // A left panel 30 wide then gets (0,20,30,60), leaving (30,20,70,60) for Fill.
    QRect free = rect;
    for (const Entry& e : m_entries) {
        QWidget* w = e.item->widget();
        if (!w || w->isHidden()) continue;
        switch (e.align) {
            case Align::Top:
                w->setGeometry(free.left(), free.top(), free.width(), w->height());
                free.setTop(free.top() + w->height());
                break;
            case Align::Bottom:
                // QRect's bottom is inclusive, hence the +1: with bottom 79 and height 10, the
                // panel starts at y 70 and free then ends at 69.
                w->setGeometry(free.left(), free.bottom() + 1 - w->height(), free.width(), w->height());
                free.setBottom(free.bottom() - w->height());
                break;
            case Align::Left:
                // Once the top and bottom panels use up the height, free's height can go negative,
                // so it is clamped to 0.
                w->setGeometry(free.left(), free.top(), w->width(), std::max(0, free.height()));
                free.setLeft(free.left() + w->width());
                break;
            case Align::Right:
                w->setGeometry(free.right() + 1 - w->width(), free.top(), w->width(), std::max(0, free.height()));
                free.setRight(free.right() - w->width());
                break;
            default: break;
        }
    }
    // Fill widgets are placed after every edge panel, whatever their position in the list.
    // normalized and intersected keep an inverted free rectangle inside the container.
    for (const Entry& e : m_entries)
        if (e.align == Align::Fill && e.item->widget())
            e.item->widget()->setGeometry(free.normalized().intersected(rect));
}

QSize AlignedLayout::sizeHint() const { return {0, 0}; }
QSize AlignedLayout::minimumSize() const { return {0, 0}; }

void AlignPanel(QWidget* container, QWidget* panel, Align align) {
    auto* layout = dynamic_cast<AlignedLayout*>(container->layout());
    // Any existing AlignedLayout is reused, so later panels stack inside the room earlier ones
    // left.
    if (!layout) layout = new AlignedLayout(container);
    layout->AddAligned(panel, align);
}

void SetAlignedVisible(QWidget* panel, bool visible) {
    panel->setVisible(visible);
    if (QWidget* container = panel->parentWidget(); container && container->layout()) {
        // invalidate then an immediate setGeometry, instead of waiting for Qt's deferred relayout.
        container->layout()->invalidate();
        container->layout()->setGeometry(container->rect());
    }
}

}  // namespace orv
