#include "platform/ui/TextCache.h"

namespace orv {

double TextCache::Width(const QString& fontKey, const QString& line, const QFontMetricsF& metrics) {
    const Key key{fontKey, line};
    if (const double* held = m_widths.Find(key)) return *held;
    return m_widths.Insert(key, metrics.horizontalAdvance(line));
}

const QStaticText& TextCache::LaidOut(const QString& fontKey, const QString& line, const QFont& font) {
    const Key key{fontKey, line};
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
