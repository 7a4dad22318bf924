#pragma once
// Text helpers with the run-time semantics the program relies on. Texts are UTF-8.
//
//   Trim/LTrim/RTrim  remove blanks (spaces only; tabs stay).
//   UCase/LCase       change the case of every letter by the Unicode tables ("ä" <-> "Ä",
//                     "λ" <-> "Λ"); other characters, and bytes that are no UTF-8, stay.
//   EqualsNoCase      compare texts without regard to case, Unicode-aware: two texts are equal
//   CompareNoCase     when their characters are equal after upper- then lower-casing each
//   HashNoCase        ("Glasä" = "GLASÄ", "σ" = "ς" = "Σ"); the order is that of the code points
//                     so mapped, and the hash agrees with the equality.
//   Split             the parts between delimiters: as many parts as delimiters plus one; an empty
//                     text gives no part, an empty delimiter the whole text as the one part.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

std::string UCase(std::string_view text);
std::string LCase(std::string_view text);
char32_t UpperChar(char32_t c);
char32_t LowerChar(char32_t c);
char32_t FoldChar(char32_t c);

bool EqualsNoCase(std::string_view a, std::string_view b);
int CompareNoCase(std::string_view a, std::string_view b);
std::size_t HashNoCase(std::string_view text) noexcept;

std::vector<std::string> Split(std::string_view text, std::string_view delimiter = " ");

}  // namespace orv
