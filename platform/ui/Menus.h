#pragma once
// Menu items held in arrays and addressed by their index: each item has a
// caption with "&" accelerators ("-" makes a separator), an optional shortcut, a tick, enabled and
// visible states, and a click that reports its index. Choosing an item does not change its tick:
// only code does.
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <map>

class QAction;
class QMenu;

namespace orv {

class MenuArray : public QObject {
    Q_OBJECT
public:
    explicit MenuArray(QMenu* menu, QObject* parent = nullptr);

    QMenu* Menu() const { return m_menu; }
    // Appends item index to the menu.
    QAction* Add(int index, const QString& caption, const QKeySequence& shortcut = {});
    QAction* Item(int index) const;  // nullptr when the index does not exist
    bool Exists(int index) const { return Item(index) != nullptr; }

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    bool Enabled(int index) const;
    void SetEnabled(int index, bool enabled);
    bool Visible(int index) const;
    void SetVisible(int index, bool visible);
    QString Caption(int index) const;
    void SetCaption(int index, const QString& caption);

    // Runs the item's click as if it had been chosen (when it exists and is enabled).
    void Trigger(int index);

signals:
    void Click(int index);

private:
    QMenu* m_menu;
    std::map<int, QAction*> m_items;
};

// A caption with every "&" doubled, so that a name shown in a menu keeps its "&".
QString EscapeAmpersands(const QString& text);

}  // namespace orv
