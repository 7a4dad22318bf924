/*
 * Draws a cell from cached glyph runs when it holds a single unwrapped, unelided line of
 * left-to-right text, and hands every other cell to the style. paint screens the cell, LineFor
 * lays out the text once per text, width and alignment, LineTop finds the vertical offset the
 * style would use, and DrawCell paints the background and the runs. Both caches belong to one
 * font: a new font empties them. A cell with no LineTop match, or whose text does not fit, falls
 * back to the style's own drawing.
 */
#include "platform/ui/SpreadGridDelegate.h"

#include <cmath>
#include <QApplication>
#include <QImage>
#include <functional>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextLine>
#include <memory>

namespace orv {

namespace {

// Only explicit line and paragraph breaks count. An empty text passes, so paint rejects empty text
// separately.
bool OneLine(const QString& text) {
    for (const QChar ch : text)
        if (ch == u'\n' || ch == u'\r' || ch == QChar::LineSeparator || ch == QChar::ParagraphSeparator) return false;
    return true;
}

}  // namespace

const SpreadGridDelegate::Line& SpreadGridDelegate::LineFor(const QString& text, const QFont& font, int width,
                                                            Qt::Alignment align) const {
    // Glyphs and line metrics depend on the font, so a font change empties the placement cache as
    // well as the layouts.
    if (!(font == m_font)) {
        m_lines.clear();
        m_tops.clear();
        m_font = font;
    }
    Key key{text, width, static_cast<int>(align)};
    if (const auto it = m_lines.constFind(key); it != m_lines.cend()) return *it;
    // The bound is kept by emptying the whole cache rather than evicting single entries. Callers
    // use the returned reference before the next call, which may clear or insert.
    if (m_lines.size() >= kMaxLayouts) m_lines.clear();
    // One unwrapped line across the text's width, as the style lays it out to draw it.
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(align);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    // A second valid line means text was left over. A natural width above the width means the
    // style would elide. The second createLine must come before endLayout.
    const bool fits = line.isValid() && line.naturalTextWidth() <= width && !layout->createLine().isValid();
    layout->endLayout();
    ++m_layoutsMade;
    Line made;
    // A text that does not fit is still cached, with fits false, so later paints skip the layout
    // and go straight to the style.
    if (fits) {
        made.height = line.height();
        made.ascent = line.ascent();
        made.fits = true;
        made.glyphs = layout->glyphRuns();
    }
    return *m_lines.insert(std::move(key), std::move(made));
}

void SpreadGridDelegate::DrawCell(QPainter& painter, const QStyleOptionViewItem& opt, const QStyle& style, const Line& line,
                                  QPointF textAt) const {
    // The cell's background (and selection), then the text in the style's colours.
    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, &painter, opt.widget);
    // This mirrors the style's choice: Disabled for a disabled cell, Inactive for an enabled cell
    // in an inactive window, Normal otherwise.
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter.save();
    // Clipping keeps glyphs that reach past the cell's edges out of its neighbours.
    painter.setClipRect(opt.rect);
    painter.setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                 : QPalette::Text));
    for (const QGlyphRun& run : line.glyphs) painter.drawGlyphRun(textAt, run);
    painter.restore();
}

std::optional<qreal> SpreadGridDelegate::LineTop(const QStyleOptionViewItem& opt, const QStyle& style,
                                                 const QRect& textRect, const Line& line, qreal pixelRatio) const {
    const int valign = static_cast<int>(opt.displayAlignment & Qt::AlignVertical_Mask);
    // The key leaves out the text and the width, so one search serves every cell with the same
    // height, line metrics, vertical alignment and pixel ratio.
    const TopKey key{textRect.height(), line.height, line.ascent, valign, pixelRatio};
    if (const auto it = m_tops.constFind(key); it != m_tops.cend()) return *it;
    // The cell at the origin drawn by the style, and by the layout at each candidate placement.
    QStyleOptionViewItem at = opt;
    // The cell is drawn at the origin, so the images are cell-sized and the offset found is
    // relative to the room's top, valid in any cell.
    at.rect.moveTopLeft(QPoint(0, 0));
    const QRect room = textRect.translated(-opt.rect.topLeft());
    const auto picture = [&](const std::function<void(QPainter&)>& draw) {
        QImage image((QSizeF(at.rect.size()) * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(pixelRatio);
        // Both images start from the same white, so any difference between them comes only from
        // the drawing.
        image.fill(Qt::white);
        QPainter p(&image);
        draw(p);
        return image;
    };
    const QImage reference = picture([&](QPainter& p) { style.drawControl(QStyle::CE_ItemViewItem, &at, &p, opt.widget); });
    // A text that leaves no mark (spaces) would match any placement: it tells nothing, and the
    // cell is drawn by the style.
    if (reference == picture([&](QPainter& p) { style.drawPrimitive(QStyle::PE_PanelItemViewItem, &at, &p, opt.widget); }))
        return std::nullopt;
    std::optional<qreal> found;
    const qreal spare = room.height() - line.height;
    for (int half = -2; half <= 2 * static_cast<int>(std::ceil(spare)) + 2 && !found; ++half) {
        const qreal top = room.top() + half / 2.0;
        if (picture([&](QPainter& p) { DrawCell(p, at, style, line, QPointF(room.left(), top)); }) == reference)
            found = half / 2.0;
    }
    // A failed search is cached too, so such cells go to the style without rendering images again.
    m_tops.insert(key, found);
    return found;
}

void SpreadGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The fast path excludes focus frames, open editors, icons, check boxes, wrapping and
    // multi-line text. It also needs a paint device, for the pixel ratio.
    const bool simple = !opt.text.isEmpty() &&
                        !(opt.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator |
                                          QStyleOptionViewItem::HasDecoration)) &&
                        !(opt.state & (QStyle::State_HasFocus | QStyle::State_Editing)) &&
                        opt.direction == Qt::LeftToRight && OneLine(opt.text) && painter->device();
    if (simple) {
        // The text's room: the cell less the focus frame's margin and one pixel on either side.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        const Qt::Alignment align = QStyle::visualAlignment(opt.direction, opt.displayAlignment);
        const Line& line = LineFor(opt.text, opt.font, textRect.width(), align);
        if (line.fits) {
            // The pixel ratio is the device's, so the comparison images are rasterised at the
            // resolution the cell is drawn at.
            if (const auto top = LineTop(opt, *style, textRect, line, painter->device()->devicePixelRatio())) {
                DrawCell(*painter, opt, *style, line, QPointF(textRect.left(), textRect.top() + *top));
                ++m_cellsFromLayouts;
                return;
            }
        }
    }
    // This fallback draws every cell the fast path rejects, every text that does not fit, and
    // every cell with no matching placement.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

}  // namespace orv
