#pragma once
// Colours as the program stores them: 0x00BBGGRR values (red in the low byte), plus the system
// colours 0x80000000 + n that drawing calls accept unchanged.
#include <cstdint>
#include <QColor>

namespace orv {

using ColourValue = std::uint32_t;

// RGB(r, g, b): the 0x00BBGGRR value of three 0..255 parts.
constexpr ColourValue Rgb(int r, int g, int b) {
    return static_cast<ColourValue>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

inline constexpr ColourValue SystemColourBase = 0x80000000u;

namespace syscolour {
inline constexpr ColourValue ScrollBar = SystemColourBase + 0;
inline constexpr ColourValue Window = SystemColourBase + 5;
inline constexpr ColourValue WindowText = SystemColourBase + 8;
inline constexpr ColourValue ButtonFace = SystemColourBase + 15;
inline constexpr ColourValue ButtonText = SystemColourBase + 18;
}  // namespace syscolour

// The colour a value stands for. System colours (0x80000000 + n, n = 0..24) take the classic
// desktop palette; other high bytes are ignored.
QColor ToQColor(ColourValue value);

// The 0x00BBGGRR value of a colour (alpha dropped).
ColourValue FromQColor(const QColor& colour);

}  // namespace orv
