#pragma once
// How the spreadsheet grid draws its cells: as the style draws an item view's cell, with the text
// kept from one paint to the next. The style lays a cell's text out three times on every paint (to
// size it, to elide it and to draw it); here a text is laid out once for its column width and
// alignment and its glyph runs are drawn again, so that a repaint of unchanged cells (an exposed
// window, a refill that keeps most texts) shapes no text, and a new text is shaped once. Where the
// style puts the line in the cell is found by drawing one cell both ways and comparing, once per
// cell and line height. Cells the simple path does not cover (a text that needs eliding or
// wrapping, icons, check boxes, the focus frame, an open editor, right-to-left text, a placement
// that does not match) go through the style as before.
#include <QHash>
#include <QStyledItemDelegate>
#include <QGlyphRun>
#include <QList>
#include <memory>
#include <optional>

namespace orv {

class SpreadGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Texts kept at most; beyond it they are dropped and laid out again as cells are drawn.
    static constexpr qsizetype kMaxLayouts = 512;
    // The layouts made so far (a repaint of the same texts makes none).
    int LayoutsMade() const { return m_layoutsMade; }
    // The cells drawn from kept glyph runs rather than by the style.
    int CellsFromLayouts() const { return m_cellsFromLayouts; }

private:
    struct Key {
        QString text;
        int width = 0;
        int align = 0;
        bool operator==(const Key& o) const { return width == o.width && align == o.align && text == o.text; }
    };
    friend size_t qHash(const Key& k, size_t seed) noexcept { return qHashMulti(seed, k.text, k.width, k.align); }
    struct Line {
        bool fits = false;  // false: the text does not fit on one line unelided
        QList<QGlyphRun> glyphs;  // placed from the line's top left
        qreal height = 0;
        qreal ascent = 0;
    };
    const Line& LineFor(const QString& text, const QFont& font, int width, Qt::Alignment align) const;
    // Where the style puts a line of this height and ascent in a cell of this height: found once by
    // drawing the cell both ways and comparing; nullopt when no placement draws it alike.
    std::optional<qreal> LineTop(const QStyleOptionViewItem& opt, const QStyle& style, const QRect& textRect,
                                 const Line& line, qreal pixelRatio) const;
    void DrawCell(QPainter& painter, const QStyleOptionViewItem& opt, const QStyle& style, const Line& line,
                  QPointF textAt) const;

    mutable QHash<Key, Line> m_lines;
    struct TopKey {
        int cellHeight = 0;
        qreal lineHeight = 0;
        qreal ascent = 0;
        int valign = 0;
        qreal pixelRatio = 1;
        bool operator==(const TopKey& o) const {
            return cellHeight == o.cellHeight && lineHeight == o.lineHeight && ascent == o.ascent &&
                   valign == o.valign && pixelRatio == o.pixelRatio;
        }
    };
    friend size_t qHash(const TopKey& k, size_t seed) noexcept {
        return qHashMulti(seed, k.cellHeight, k.lineHeight, k.ascent, k.valign, k.pixelRatio);
    }
    mutable QHash<TopKey, std::optional<qreal>> m_tops;
    mutable QFont m_font;
    mutable int m_layoutsMade = 0;
    mutable int m_cellsFromLayouts = 0;
};

}  // namespace orv
