#pragma once
// Reading one catalogue row of table GlassData into a GlassRecord, clearing a record, and the
// records read by name: any glass, and the reference glasses K7 and F2 of maker SCHOTT.
//
// Columns convert by the rules of catalogue/schema/GlassRowRules.h. Missing values, and values of optional
// columns that cannot be read, become the record's marker numbers. A required column that is
// Null, no number or out of range raises 94, 13 or 6 at that column, naming the glass and the
// column: the record then holds the columns read before it and its old values from there on.
// Start-up leaves such glasses out of the catalogue's queries (CatalogueScreening.h).
#include <string>
#include "catalogue/Dispersion.h"
#include "catalogue/GlassRecord.h"

namespace orv {

class FieldValue;
class Recordset;

// Reads the current row of the record set (which does not move) into the glass, then derives its
// P(F,d) at the lines C, d, F and its values at the analysis wavelengths with the deviations from
// the normal lines (0 for a reference glass). CachePos becomes 0.
void ReadGlassRecord(const Recordset& recordset, GlassRecord& glass, bool isReference);

// Empties the identity, catalogue optical values and formula of the glass (GlassID and CachePos
// -1, texts empty, numbers 0); its other fields keep their values.
void ClearGlassRecord(GlassRecord& glass);

// Reads the glass of that name and maker (compared without regard to case) from the whole table
// of the catalogue database. No such glass raises 3021 and leaves the record as it was.
void LoadGlassByName(const std::string& name, const std::string& source, GlassRecord& glass);

// Reads K7 and F2 of maker SCHOTT from the record set (through a clone) into the reference
// glasses. A catalogue lacking either raises 3021 with a description that names the glass.
void LoadReferenceGlasses(const Recordset& recordset);

// The number of a column, 0 when it is Null.
double NullAsZero(const FieldValue& value);

// The formula fields of the record set's current row, for the index of a row read in place.
RowFormula ReadRowFormula(const Recordset& recordset);

// The number of the error raised for a missing reference glass or glass name (no current record).
inline constexpr int GlassNotInCatalogue = 3021;

}  // namespace orv
