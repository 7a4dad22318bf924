#pragma once
// The selection held in memory: the glass cache and its identifier map, their rebuild after a
// new selection, the recomputation of every held glass after the analysis wavelengths change, the
// counts of the current-glass bar, the two glass combo boxes, and the move of the selection to a
// given glass.
//
// The selection is the record set of the main window's data control, TheCatalogueState().data1; the
// catalogue database is TheCatalogueState().catalogueDb. Both are installed by the shell; an operation that
// needs one that is not installed raises run-time error 91.
#include <cstdint>
#include <string_view>
#include "catalogue/GlassCache.h"
#include "catalogue/GlassComboList.h"

namespace orv {

class Recordset;

// Rebuilds the cache and the identifier map from the rows of the record set (read through a clone,
// so its own cursor stays). Each cached glass gets its catalogue values and its values at the
// lines C, d and F; its values at the analysis wavelengths come from RecomputeAllGlasses, which
// must follow. An empty record set raises 3021; a Null in a required column or an identifier
// outside 1 .. GetHighestGlassId() raises its error and leaves the glasses read so far.
void LoadGlassCache(const Recordset& recordset);

// Derives the values at the analysis wavelengths of the reference glasses K7 and F2 first, then of
// cache positions 1 to GetSelectionCount(), the current glass and every tagged glass with a name.
// The second glass is not recomputed.
void RecomputeAllGlasses();

// The number of glasses in the current selection, and the number of rows of the selection's
// record set (stored as the selection's count, which it also returns).
std::int32_t GetSelectionCount();
std::int32_t SetSelectionCount();
std::int32_t GetCatalogueCount();
std::int32_t GetHighestGlassId();

// Cache position of the glass with that identifier, 0 when the selection does not hold it; error 9
// outside 1 .. GetHighestGlassId().
std::int32_t GlassIdIndex(int glassId);
// The same without the error: 0 also for an identifier outside 1 .. GetHighestGlassId().
std::int32_t CachePositionOfGlass(std::int32_t glassId);
// The cache position of the selection's current glass; 0 when there is none or the selection does
// not hold it.
std::int32_t CurrentGlassCachePosition();

// True when the selection's record set has no row (or there is none).
bool IsSelectionEmpty();

// True when the text holds one of the pattern characters "*", "?" or "#".
bool HasWildcard(std::string_view text);

void SetDoubletPairsValid(bool valid);
bool GetDoubletPairsValid();

// Moves the selection's record set to the glass whose GlassID is the whole number in idText
// (blanks around it allowed); the move makes that glass current through the data control's
// reposition handler. A text that is no whole number, or a glass outside the selection, shows
// "no match". A call made while another is running (from the reposition it causes) does nothing.
void GoToGlassId(std::string_view idText);

// Moves the selection's record set to the glass with that identifier through its cache position:
// straight to the row the cache read it from, with no search (a find only when that row no longer
// holds the glass). The move makes it the current glass through the reposition handler. False,
// with nothing moved, for an identifier outside 1 .. GetHighestGlassId() or a glass outside the
// selection.
bool GoToGlassInSelection(std::int32_t glassId);

// The row of a record set over the selection's rows (the selection's own or a clone of it) that
// the cache read the glass with that GlassID from, when that row still holds it; -1 otherwise.
long SelectionRowOfGlass(const Recordset& rows, std::int32_t glassId);

// Moves a record set over the selection's rows (the selection's own or a clone of it) to the glass
// with that GlassID: straight to the row the cache read it from when that row holds it, else by a
// find. False, with the record set where it was, when it holds no such glass.
bool MoveToGlass(Recordset& rows, std::int32_t glassId);

// Refills a combo box with the glasses of the record set, in its row order: the GlassName as the
// item's text, the GlassID as its item data. TheCatalogueState().comboRefilling is true meanwhile. An empty record set
// raises 3021 after the combo box is cleared.
void FillCurrentGlassCombo(GlassComboList& combo, const Recordset& recordset);

// The same for the main window's second-glass combo box. Without a record set, or when the combo
// box cannot be cleared, it ends without filling.
void FillOtherGlassCombo(GlassComboList& combo, const Recordset* recordset);

// The highest GlassID in table GlassData, kept as GetHighestGlassId(); it sizes the identifier
// map. An empty table leaves 0.
void FindHighestGlassId();

// The number of rows of the selection's record set; an empty set raises 3021.
std::int32_t SelectionCount();

}  // namespace orv
