#include "platform/draw/TextCache.h"

namespace orv {

std::uint32_t TextCache::FontId(const QString& fontKey) {
    const auto held = m_fontIds.constFind(fontKey);
    if (held != m_fontIds.constEnd()) return *held;
    const auto id = static_cast<std::uint32_t>(m_fontIds.size() + 1);
    m_fontIds.insert(fontKey, id);
    return id;
}

double TextCache::Width(std::uint32_t fontId, const QString& line, const QFontMetricsF& metrics) {
    const Key key{fontId, line};
    if (const double* held = m_widths.Find(key)) return *held;
    return m_widths.Insert(key, metrics.horizontalAdvance(line));
}

const QStaticText& TextCache::LaidOut(std::uint32_t fontId, const QString& line, const QFont& font) {
    const Key key{fontId, line};
    if (const QStaticText* held = m_laidOut.Find(key)) return *held;
    QStaticText text(line);
    text.setTextFormat(Qt::PlainText);
    text.setPerformanceHint(QStaticText::AggressiveCaching);
    text.prepare(QTransform(), font);
    return m_laidOut.Insert(key, std::move(text));
}

// Room for every name of a catalogue of tens of thousands of glasses, which every map prints in
// the same font (a laid-out line holds its glyphs: about half a kilobyte): a plot printing more
// lines than this lays some of them out again on each redraw.
TextCache& SharedTextCache() {
    static TextCache cache(65536, 32768);
    return cache;
}

}  // namespace orv
