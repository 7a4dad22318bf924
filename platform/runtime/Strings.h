#pragma once
// Text helpers with the run-time semantics the program relies on. Texts are UTF-8.
//
//   Trim/LTrim/RTrim  remove blanks (spaces only; tabs stay).
//   UCase/LCase       change the case of ASCII letters and of the Western European letters
//                     (Latin-1: "ä" <-> "Ä"); every other character stays.
//   Split             the parts between delimiters: as many parts as delimiters plus one; an empty
//                     text gives no part, an empty delimiter the whole text as the one part.
#include <string>
#include <string_view>
#include <vector>

namespace orv {

std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

std::vector<std::string> Split(std::string_view text, std::string_view delimiter = " ");

}  // namespace orv
