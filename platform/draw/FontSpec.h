#pragma once
// A font as the program keeps it: face, whole-point size, styles, colour and transparency.
#include <cstdint>
#include <string>

namespace orv {

struct FontSpec {
    std::string Name;         // face; empty: no font set
    short Size = 0;           // whole points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    std::uint32_t Colour = 0;  // 0x00BBGGRR
    bool Transparent = false;

    bool operator==(const FontSpec&) const = default;
};

}  // namespace orv
