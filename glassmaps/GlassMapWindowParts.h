#pragma once
// What the sources of the glass map window share, and no one else uses: the colours of its
// drawing.
#include <cstdint>
#include <string>

#include <QString>

#include "platform/draw/ColourValue.h"

namespace orv::mapwindow {

constexpr ColourValue kBlue = 0xFF0000;     // RGB(0, 0, 255)
constexpr ColourValue kBlack = 0x000000;

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace orv::mapwindow
