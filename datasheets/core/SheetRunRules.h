#pragma once
// The rules of the data-sheet run that need no printer: the page style of a maker, the question
// before a long run and the progress line of the abort box.
#include <string_view>

#include <QString>

namespace orv {

// Page styles, written to the house style (SheetStyle) before each page.
namespace sheetstyle {
inline constexpr short Quillmarsh = 0;
inline constexpr short Ohara = 1;
inline constexpr short Schott = 2;
inline constexpr short Generic = 3;
}  // namespace sheetstyle

// The style of a maker as stored: upper-cased, then trimmed of blanks at both ends, then
// "QUILLMARSH", "OHARA" or "SCHOTT"; anything else (an empty maker too) is the generic style.
short SheetStyleForMaker(std::string_view source);

// More pages than this ask first.
inline constexpr int kSheetPagesWithoutQuestion = 5;

// "Total Pages to be printed:  6", two CR LF, "Are you sure that you want to print them all?".
QString SheetRunQuestion(int pages);

// " 3 of 12: SCHOTT N-BK7".
QString SheetRunProgress(int page, int pages, const QString& source, const QString& glassName);

}  // namespace orv
