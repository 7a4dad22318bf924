#pragma once
// The widths and laid-out forms of single lines of text, shared by every canvas: a plot prints the
// same glass names on every redraw, and the maps print the same names as each other. A line is
// held by its font (a key naming the font and the resolution it is measured or drawn at) and its
// text; at most a bounded number of widths and of laid-out lines are held, the least recently
// used going first, so the memory does not grow with the number of plots or of names.
#include <cstddef>

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>

#include "platform/ui/LruCache.h"

namespace orv {

class TextCache {
public:
    // How many widths and laid-out lines are held at most.
    TextCache(std::size_t widths, std::size_t laidOut) : m_widths(widths), m_laidOut(laidOut) {}

    // The width of a line in the font, measured by `metrics` (of that font) when not held.
    double Width(const QString& fontKey, const QString& line, const QFontMetricsF& metrics);
    // The line laid out as plain text in the font when not held. The reference holds until the
    // next call.
    const QStaticText& LaidOut(const QString& fontKey, const QString& line, const QFont& font);

    std::size_t WidthCount() const { return m_widths.Size(); }
    std::size_t LaidOutCount() const { return m_laidOut.Size(); }
    std::size_t WidthCapacity() const { return m_widths.Capacity(); }
    std::size_t LaidOutCapacity() const { return m_laidOut.Capacity(); }
    void SetCapacity(std::size_t widths, std::size_t laidOut) {
        m_widths.SetCapacity(widths);
        m_laidOut.SetCapacity(laidOut);
    }
    void Clear() {
        m_widths.Clear();
        m_laidOut.Clear();
    }

    struct Key {
        QString font;
        QString line;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept { return qHashMulti(0, k.font, k.line); }
    };

private:
    LruCache<Key, double, KeyHash> m_widths;
    LruCache<Key, QStaticText, KeyHash> m_laidOut;
};

// The one cache of the process's canvases (GUI thread only).
TextCache& SharedTextCache();

}  // namespace orv
