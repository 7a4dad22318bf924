#pragma once
// Internal to the catalogue core: the positions of the GlassData columns a GlassRecord is read
// from, looked up once per record set, and the reading of one row by them. Shared by the row
// reader and the selection cache so that both follow the same column rules.
#include <array>
#include "catalogue/GlassRecord.h"

namespace orv {

class Recordset;

struct GlassColumns {
    // Ordinals in the record set's column list; -1 for a column it lacks (read as Null).
    int GlassID, GlassName, GlassCode, SchottName, nd, Vd, nF_nC, Source, ne, Ve, nFd_nCd, PolyType;
    std::array<int, 12> C;  // C1 .. C12
    int Status, PCs, PdC, PgF, CC, density, IndexWvMin, IndexWvMax;
    std::array<int, 12> T;  // T250 .. T1530
    int EMod, Knoop, Tg, Price;
    std::array<int, 5> Chemical;  // CR, FR, SR, AR, PR
    int S1;
    std::array<int, 6> TT;  // TT1 .. TT6
    int StatusECO, StatusMold, StatusMelt;

    explicit GlassColumns(const Recordset& recordset);
};

// Reads the catalogue columns of the record set's current row into the glass by the rules of
// catalogue/schema/GlassRowRules.h, each field written right after its column is read; PFd becomes 0. A
// column the record set lacks reads as Null. An optional column that is Null or cannot be read
// gives the field's marker (C6 .. C12: 0); a required one raises 94, 13 or 6 with a description
// naming the glass and the column, the fields from there on keeping their old values. CachePos,
// GlassID's index entry and the derived values are left to the caller.
void ReadGlassColumns(const Recordset& recordset, const GlassColumns& columns, GlassRecord& glass);

}  // namespace orv
