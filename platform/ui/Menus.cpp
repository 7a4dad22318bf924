/*
 * Maps caller-chosen indices to QActions appended to one menu and re-emits each action's trigger
 * as Click with its index; the accessors do nothing, or answer false or an empty caption, for an
 * unknown index.
 */
#include "platform/ui/Menus.h"

#include <QAction>
#include <QMenu>

namespace orv {

// Parented to the menu when no parent is given, so Qt deletes the array along with it.
MenuArray::MenuArray(QMenu* menu, QObject* parent) : QObject(parent ? parent : menu), m_menu(menu) {}

QAction* MenuArray::Add(int index, const QString& caption, const QKeySequence& shortcut) {
    QAction* action = m_menu->addAction(caption);
    if (caption == QLatin1String("-")) action->setSeparator(true);
    action->setShortcut(shortcut);
    // Application-wide, so the shortcut works from any active window of the program.
    action->setShortcutContext(Qt::ApplicationShortcut);
    // A repeated index replaces only the map entry; the earlier action stays in the menu and still
    // emits Click with that index.
    m_items[index] = action;
    connect(action, &QAction::triggered, this, [this, action, index](bool) {
        // Qt flips a checkable item's tick when it is chosen; the tick belongs to code only.
        if (action->isCheckable()) {
            // Signals are blocked for the flip back, so toggled does not report it.
            const bool blocked = action->blockSignals(true);
            action->setChecked(!action->isChecked());
            action->blockSignals(blocked);
        }
        emit Click(index);
    });
    return action;
}

QAction* MenuArray::Item(int index) const {
    auto it = m_items.find(index);
    return it == m_items.end() ? nullptr : it->second;
}

bool MenuArray::Checked(int index) const {
    QAction* a = Item(index);
    return a && a->isChecked();
}

void MenuArray::SetChecked(int index, bool checked) {
    if (QAction* a = Item(index)) {
        // Ticking makes the item checkable; unticking leaves that as it is.
        if (checked) a->setCheckable(true);
        a->setChecked(checked);
    }
}

bool MenuArray::Enabled(int index) const {
    QAction* a = Item(index);
    return a && a->isEnabled();
}

void MenuArray::SetEnabled(int index, bool enabled) {
    if (QAction* a = Item(index)) a->setEnabled(enabled);
}

bool MenuArray::Visible(int index) const {
    QAction* a = Item(index);
    return a && a->isVisible();
}

void MenuArray::SetVisible(int index, bool visible) {
    if (QAction* a = Item(index)) a->setVisible(visible);
}

QString MenuArray::Caption(int index) const {
    QAction* a = Item(index);
    return a ? a->text() : QString();
}

void MenuArray::SetCaption(int index, const QString& caption) {
    if (QAction* a = Item(index)) a->setText(caption);
}

void MenuArray::Trigger(int index) {
    if (QAction* a = Item(index); a && a->isEnabled()) a->trigger();
}

QString EscapeAmpersands(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return t;
}

}  // namespace orv
