#pragma once
// Panels aligned to an edge of their container: a top or bottom panel takes the container's full width at its own height, a left or right panel the
// height that the top and bottom panels leave at its own width, in the order they were aligned.
// A hidden panel takes no room. One widget may fill what is left (the frame's inner area).
#include <QLayout>
#include <vector>

namespace orv {

enum class Align { None, Top, Bottom, Left, Right, Fill };

class AlignedLayout : public QLayout {
public:
    explicit AlignedLayout(QWidget* parent = nullptr);
    ~AlignedLayout() override;

    void AddAligned(QWidget* widget, Align align);

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    struct Entry {
        QLayoutItem* item;
        Align align;
    };
    std::vector<Entry> m_entries;
};

// Aligns a child widget of container to one of its edges (creating the container's layout).
void AlignPanel(QWidget* container, QWidget* panel, Align align);

// Shows or hides an aligned panel and lays its container out at once, so that the room it frees
// or takes is seen by the very next statement.
void SetAlignedVisible(QWidget* panel, bool visible);

}  // namespace orv
