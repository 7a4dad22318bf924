#pragma once
// What the sources of the glass map window share, and no one else uses: the colours of its
// drawing and the cache positions of the current and the second glass.
#include <cstdint>
#include <string>

#include <QString>

#include "platform/ui/ColourValue.h"

namespace orv::mapwindow {

constexpr ColourValue kBlue = 0xFF0000;     // RGB(0, 0, 255)
constexpr ColourValue kBlack = 0x000000;
constexpr ColourValue kMagenta = 0xFF00FF;  // RGB(255, 0, 255)

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// The cache position of the main window's current glass; 0 when there is none or it lies
// outside the selection.
int CurrentGlassPosition();
// The cache position of a glass by its identifier; 0 when it has none.
int PositionOfGlass(std::int32_t id);

}  // namespace orv::mapwindow
