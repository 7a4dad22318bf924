#pragma once
// The quick finder: three short conditions on glass properties, glass-type, ECO and mouldability
// filters, and the matching of every glass of the in-memory selection against them. Matching
// reads memory only (the glass cache and values computed from it), so the dialog reruns it on
// every keystroke. The state lives for the run and is never saved.
//
// Comparisons are plain text comparisons, code unit by code unit, of the typed text against the
// glass's value text: "=" is a prefix test at the precision typed, ">=" and "<=" compare at the
// typed length and ">" and "<" the whole value text (so ">" 500 misses a hardness of 1200 and
// "<" 500 matches the missing-value marker -1).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orv {

struct GlassRecord;
class TransmissionCurve;
struct SplineState;

inline constexpr int kFinderRows = 3;
inline constexpr int kFinderProperties = 13;

// Property codes 1 to 13 of a finder row.
namespace finder {
inline constexpr int GlassName = 1, Maker = 2, Nd = 3, IndexAtMid = 4, Vd = 5, AbbeAtAnalysis = 6, PdC = 7,
                     PartialAtAnalysis = 8, Density = 9, Knoop = 10, Tg = 11, WaveMin = 12, ColourCode = 13;
// Comparison codes 0 to 5.
inline constexpr int Equal = 0, Greater = 1, GreaterOrEqual = 2, Less = 3, LessOrEqual = 4, Between = 5;
// Glass-type flags; index 1 is never offered.
inline constexpr int TypeRecommended = 0, TypeAvailable = 2, TypeObsolete = 3, TypeUserDefined = 4;
}  // namespace finder

struct FinderRow {
    std::string text;    // trimmed and upper-cased
    std::int32_t property = 0;
    std::int32_t comparison = finder::Equal;
    std::string normalisedText;
    std::vector<std::string> alternatives;
    std::int16_t lastAlternative = 0;
};

// What the Find a Glass dialog's Display does: true after a pick with nGlassID the picked glass
// and nFindGlassType the find type handed back; false on Cancel with the arguments untouched.
using FinderDisplay = std::function<bool(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType)>;

struct FinderState {
    std::array<FinderRow, kFinderRows> rows;
    std::array<bool, 5> glassTypes{};
    std::array<bool, 2> eco{};
    std::array<bool, 2> mould{};
    // The find types of FindGlassForLock (0) and FindGlassForLockTrans (1), kept between calls,
    // and that of the Search menu's "Find a Glass", kept from one find to the next.
    std::array<std::int32_t, 2> lockFindTypes{};
    std::int32_t searchFindType = 0;
    // What the dialog leaves for the Search menu's command (see the dialog).
    std::string finderText;
    bool finderOldStyleNames = false;
    bool finderSecondGlass = false;
    // A dialog in place of the Find a Glass dialog (tests put their own); the finder's entry points
    // open it when it is set (ShowQuickFinder, selection/SelectionMenuWindows.h).
    FinderDisplay display;
};

FinderState& TheFinderState();
void ResetFinder();

// State access by row or flag index.
const std::string& FinderRowText(int row);
void SetFinderRowText(int row, const std::string& text);
std::int32_t FinderRowProperty(int row);
void SetFinderRowProperty(int row, std::int32_t property);
std::int32_t FinderRowComparison(int row);
void SetFinderRowComparison(int row, std::int32_t comparison);
bool FinderGlassType(int index);
void SetFinderGlassType(int index, bool set);
bool FinderEco(int index);
void SetFinderEco(int index, bool set);
bool FinderMould(int index);
void SetFinderMould(int index, bool set);
// Ticks both ECO entries ("ECO", "Non ECO"), and both mould entries.
void ResetFinderEcoFilter();
void ResetFinderMouldFilter();

// Every row whose property is 0 gets property 1 (Glass Name).
void DefaultFinderRowProperties();
// With no glass-type flag set, sets "Recommended".
void EnsureFinderTypeSelected();

// The list name, column head, prompt and tool tip of a property; "" for an unknown code.
std::string FinderPropertyName(int property);
std::string FinderPropertyShortName(int property);
std::string FinderPropertyPrompt(int property);
std::string FinderPropertyToolTip(int property);
std::string FinderComparisonSign(int comparison);

// The entries of a row's drop-down lists: texts, codes (item data) and the entry to select.
struct FinderListEntries {
    std::vector<std::string> texts;
    std::vector<std::int32_t> codes;
    int selected = 0;
};
// Properties 1 to 13, without 4, 6 and 8 when the Mid analysis wavelength is the d line; the
// row's property is selected, or the first entry when it is left out (the row keeps it).
FinderListEntries FinderPropertyEntries(int row);
FinderListEntries FinderComparisonEntries(int row);

// Normalises the separators of text (";" becomes ":", blanks around ":" go) into the row's
// normalised text and splits it at ":" into the trimmed alternatives.
void ParseFinderText(const std::string& text, FinderRow& row);

// One line of the matching list and the glass it stands for.
struct FinderMatch {
    std::string line;
    std::int32_t glassId = 0;
    // The line's columns, trimmed, the status last: what the dialog shows in its columns.
    std::vector<std::string> cells;
};

struct FinderResult {
    // True when all three rows are empty: the list is cleared and the header label keeps its text.
    bool noCondition = false;
    std::vector<FinderMatch> matches;  // in ascending order of their text
    std::string header;                // the column header ("" when nothing matched)
    // The heading of each of the lines' cells ("Status/Type" last) and whether it holds numbers.
    std::vector<std::string> headings;
    std::vector<bool> numeric;
    std::string countText;             // "matching glasses:", "no glasses matching", ...
};

// Matches every glass of the glass cache against the rows and the filters.
FinderResult MatchGlasses(bool oldStyleNames);

// The columns of a glass's line (each followed by two blanks) and the header of the columns.
std::string FinderLineText(const GlassRecord& glass, bool oldStyleNames);
std::string FinderHeaderText();

// The text compared for a property, and the text of its column (without the two blanks).
std::string FinderValueText(const GlassRecord& glass, int property, bool oldStyleNames);
std::string FinderColumnText(const GlassRecord& glass, int property, bool oldStyleNames);

// A locked view picks its glass through the dialog: true when a glass of the current selection
// was picked and read into glass (FindGlassForLockTrans also reads its transmission curve). Cancel,
// or a pick that the selection does not hold, returns false and leaves the arguments alone.
bool FindGlassForLock(GlassRecord& glass);
bool FindGlassForLockTrans(GlassRecord& glass, TransmissionCurve& curve, SplineState& spline);

}  // namespace orv
