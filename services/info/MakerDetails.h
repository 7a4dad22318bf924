#pragma once
// The maker's details and the fixed texts of the splash window, the About box and the contact box.
#include <string>

namespace orv {

inline constexpr const char* kMakerName = "Braxel";

// The splash window's platform line.
inline constexpr const char* kPlatformLine = "Linux";

// The maker's web address when the settings file names none.
inline constexpr const char* kDefaultMakerWebAddress = "https://braxel.example.com/";

// The copyright warning of the splash window and the About box.
std::string CopyrightWarning();

// The maker's postal address, one line per part, CR LF between them.
std::string MakerPostalAddress();
std::string MakerTelephone();

// The maker's web address: [Maker] WebSite of the settings file when it holds one, else
// kDefaultMakerWebAddress. It is an outside input: the contact box opens it only when it is an
// http or https address.
std::string MakerWebAddress();

// The contact box's question: the maker's contact details, a blank line, then
// "Do you want to visit the Braxel website NOW?". CR LF between lines.
std::string ContactQuestion();

}  // namespace orv
