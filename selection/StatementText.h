#pragma once
// The pieces every clause builder writes into the selection statement: numbers in one fixed form,
// quoted texts, and the values read from the criteria's number boxes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "services/search/SearchCriteria.h"

namespace orv {

// A number as the statement carries it, the same in every locale: a leading blank for a value of
// 0 or more (a minus sign otherwise), "." as decimal point, no zero before the point of a value
// between -1 and 1, trailing zeros dropped. Singles take at most 7 significant digits, doubles 15.
// 2.5f -> " 2.5", 0.25f -> " .25", -0.001682 -> "-.001682".
std::string SqlNumber(float value);
std::string SqlNumber(double value);
std::string SqlNumber(std::int32_t value);

// The text between single quotes, each single quote in it doubled.
std::string SqlQuoted(std::string_view text);

// Appends a clause behind the joiner, or makes it the whole text when the text is still empty; an
// empty clause adds nothing.
void AppendJoined(std::string& text, std::string_view clause, std::string_view joiner = " AND ");

// The prefix that lets Null pass a bound or keeps it out: "((GlassData.<column> is NULL) OR " or
// "((GlassData.<column> is NOT NULL) AND ". The bound that follows closes it with "))".
std::string NullPrefix(std::string_view column, bool includeNulls);

// A bound with null handling: the prefix, the comparison's opening text, the box's number and
// "))". Only a box whose value is above 0 counts; otherwise "".
std::string NullableBound(std::string_view prefix, std::string_view opening, const CriterionValue& box);

// The value of a number box as a single, read in the user's number style without digit grouping.
// A box that is blank after trimming, or whose text is no number, gives nothing.
std::optional<float> BoxNumber(const CriterionValue& value);

// A glass code typed as a number: 6 or 7 characters that convert as a typed number does, a
// fraction rounded to the nearest whole number. Nothing for any other text.
std::optional<std::int32_t> GlassCodeNumber(std::string_view text);
bool IsGlassCodeNumber(std::string_view text);

}  // namespace orv
