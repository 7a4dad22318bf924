#pragma once
// Texts that messages about one glass share, so that every window names a glass and states a
// cause in the same words.
#include <string>
#include <string_view>

namespace orv {

// "N-BK7 (SCHOTT)": the glass's name and its maker's display name (ShellPort).
std::string GlassWithMaker(std::string_view name, const std::string& source);
// "its indices at 486.1327nm and 656.2725nm are equal (1.5168000)": why a glass has no dispersion
// between two wavelengths, in the user's number style.
std::string EqualIndicesText(float wave1, float wave2, float index);

}  // namespace orv
