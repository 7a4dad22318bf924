#pragma once
// The widths and laid-out forms of single lines of text, shared by every canvas: a plot prints the
// same glass names on every redraw, and the maps print the same names as each other. A line is
// held by its font (a key naming the font and the resolution it is measured or drawn at) and its
// text; at most a bounded number of widths and of laid-out lines are held, the least recently
// used going first, so the memory does not grow with the number of plots or of names.
//
// A font's key is a long text; it is made a small number once (FontId), and the lines are held by
// that number, so a lookup hashes and compares only the line.
#include <cstddef>
#include <cstdint>

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStaticText>
#include <QString>

#include "platform/draw/LruCache.h"

namespace orv {

class TextCache {
public:
    // How many widths and laid-out lines are held at most.
    TextCache(std::size_t widths, std::size_t laidOut) : m_widths(widths), m_laidOut(laidOut) {}

    // The number standing for a font key: the same for equal keys, another for every other key,
    // never 0. The numbers stay valid for the life of the cache (Clear keeps them); one is kept
    // per font and resolution met, a few in a session.
    std::uint32_t FontId(const QString& fontKey);

    // The width of a line in the font, measured by `metrics` (of that font) when not held.
    double Width(std::uint32_t fontId, const QString& line, const QFontMetricsF& metrics);
    // The line laid out as plain text in the font when not held. The reference holds until the
    // next call.
    const QStaticText& LaidOut(std::uint32_t fontId, const QString& line, const QFont& font);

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
        std::uint32_t font;
        QString line;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept { return qHash(k.line, k.font); }
    };

private:
    QHash<QString, std::uint32_t> m_fontIds;
    LruCache<Key, double, KeyHash> m_widths;
    LruCache<Key, QStaticText, KeyHash> m_laidOut;
};

// The one cache of the process's canvases (GUI thread only).
TextCache& SharedTextCache();

}  // namespace orv
