/*
 * Reads GlassData rows into GlassRecord values by the rules of GlassRowRules. GlassColumns looks
 * each column's ordinal up once per record set, and ReadGlassColumns then reads the current row
 * field by field. A required column that cannot be read throws DbError, while an optional one
 * gives its marker. ReadGlassRecord adds the fixed-line and dispersion values after the read.
 * LoadGlassByName and LoadReferenceGlasses find a row by name and maker on a clone before reading
 * it, and ReadRowFormula reads only the formula code and C1 .. C10.
 */
#include "catalogue/GlassRowReader.h"
#include <string_view>
#include "catalogue/CatalogueState.h"
#include "catalogue/DerivedValues.h"
#include "catalogue/GlassRowColumns.h"
#include "catalogue/Reporting.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "catalogue/schema/GlassRowRules.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

// A function-local static lives for the whole program, so FieldAt can hand out a reference to it
// for every missing column.
const FieldValue& NullField() {
    static const FieldValue null;
    return null;
}

// A column the record set lacks reads as Null in every row.
const FieldValue& FieldAt(const Recordset& rs, int ordinal) { return ordinal < 0 ? NullField() : rs.Field(ordinal); }

// A required column whose value cannot be read stops the read with the fault's error, naming
// the glass and the column.
[[noreturn]] void RaiseUnreadable(const Recordset& rs, std::string_view column, ValueFault fault) {
    // The description starts with the error's usual text, chosen by fault; every fault other than
    // Null and NotANumber is reported as Overflow. For a Null nd it reads "Invalid use of Null:
    // the glass <label> cannot be read, its nd " followed by FaultText's words.
    std::string description;
    switch (fault) {
        case ValueFault::Null: description = "Invalid use of Null"; break;
        case ValueFault::NotANumber: description = "Type mismatch"; break;
        default: description = "Overflow"; break;
    }
    description += ": the glass " + GlassLabelOfRow(rs) + " cannot be read, its " + std::string(column) + " " +
                   std::string(FaultText(fault));
    throw DbError(FaultErrorNumber(fault), description);
}

// Each Required reader throws before returning, so the caller's assignment never runs and the
// field keeps its old value.
std::int32_t RequiredInt32(const Recordset& rs, int ordinal, std::string_view column) {
    std::int32_t v = 0;
    if (const ValueFault fault = ReadInt32(FieldAt(rs, ordinal), v); fault != ValueFault::None)
        RaiseUnreadable(rs, column, fault);
    return v;
}

float RequiredSingle(const Recordset& rs, int ordinal, std::string_view column) {
    float v = 0.0f;
    if (const ValueFault fault = ReadSingle(FieldAt(rs, ordinal), v); fault != ValueFault::None)
        RaiseUnreadable(rs, column, fault);
    return v;
}

double RequiredDouble(const Recordset& rs, int ordinal, std::string_view column) {
    double v = 0.0;
    if (const ValueFault fault = ReadDouble(FieldAt(rs, ordinal), v); fault != ValueFault::None)
        RaiseUnreadable(rs, column, fault);
    return v;
}

// Only Null is refused here; a number stored in a text column is turned into text by ToText
// instead of raising.
std::string RequiredText(const Recordset& rs, int ordinal, std::string_view column) {
    const FieldValue& value = FieldAt(rs, ordinal);
    if (value.IsNull()) RaiseUnreadable(rs, column, ValueFault::Null);
    return value.ToText();
}

// Optional columns: a Null, or a value that cannot be read, gives the field's marker.
std::string OptionalText(const FieldValue& value) { return value.IsNull() ? std::string() : value.ToText(); }

// On any fault the partly read v is discarded and the marker returned; for example, an unreadable
// ne gives missing::Value, -1.
float SingleOr(const FieldValue& value, float missingValue) {
    float v = 0.0f;
    return ReadSingle(value, v) == ValueFault::None ? v : missingValue;
}

double DoubleOr(const FieldValue& value, double missingValue) {
    double v = 0.0;
    return ReadDouble(value, v) == ValueFault::None ? v : missingValue;
}

std::int32_t Int32Or(const FieldValue& value, std::int32_t missingValue) {
    std::int32_t v = 0;
    return ReadInt32(value, v) == ValueFault::None ? v : missingValue;
}

// A fault and a readable "no" both give FlagFalse; only a readable "yes" gives FlagTrue (-1).
std::int16_t YesNoFlag(const FieldValue& value) {
    bool yes = false;
    return ReadYesNo(value, yes) == ValueFault::None && yes ? FlagTrue : FlagFalse;
}

int OrdinalOf(const Recordset& recordset, std::string_view name) { return recordset.FieldOrdinal(name); }

}  // namespace

// Every member is the record set's ordinal for that name; FieldAt reads a negative ordinal as
// Null.
GlassColumns::GlassColumns(const Recordset& rs)
    : GlassID(OrdinalOf(rs, col::GlassID)),
      GlassName(OrdinalOf(rs, col::GlassName)),
      GlassCode(OrdinalOf(rs, col::GlassCode)),
      SchottName(OrdinalOf(rs, col::SchottName)),
      nd(OrdinalOf(rs, col::nd)),
      Vd(OrdinalOf(rs, col::Vd)),
      nF_nC(OrdinalOf(rs, col::nF_nC)),
      Source(OrdinalOf(rs, col::Source)),
      ne(OrdinalOf(rs, col::ne)),
      Ve(OrdinalOf(rs, col::Ve)),
      nFd_nCd(OrdinalOf(rs, col::nFd_nCd)),
      PolyType(OrdinalOf(rs, col::PolyType)),
      Status(OrdinalOf(rs, col::Status)),
      PCs(OrdinalOf(rs, col::PCs)),
      PdC(OrdinalOf(rs, col::PdC)),
      PgF(OrdinalOf(rs, col::PgF)),
      CC(OrdinalOf(rs, col::CC)),
      density(OrdinalOf(rs, col::density)),
      IndexWvMin(OrdinalOf(rs, col::IndexWvMin)),
      IndexWvMax(OrdinalOf(rs, col::IndexWvMax)),
      EMod(OrdinalOf(rs, col::EMod)),
      Knoop(OrdinalOf(rs, col::Knoop)),
      Tg(OrdinalOf(rs, col::Tg)),
      Price(OrdinalOf(rs, col::Price)),
      S1(OrdinalOf(rs, col::S1)),
      StatusECO(OrdinalOf(rs, col::StatusECO)),
      StatusMold(OrdinalOf(rs, col::StatusMold)),
      StatusMelt(OrdinalOf(rs, col::StatusMelt)) {
    // Column names are numbered from 1 while the arrays are 0-based: C1 goes to C[0], T250 to
    // T[0].
    for (int k = 1; k <= 12; ++k) C[k - 1] = OrdinalOf(rs, CoefficientColumn(k));
    for (int i = 1; i <= 12; ++i) T[i - 1] = OrdinalOf(rs, AbsorptionColumnName(i));
    static constexpr std::string_view ChemicalNames[5] = {"CR", "FR", "SR", "AR", "PR"};
    for (std::size_t k = 0; k < 5; ++k) Chemical[k] = OrdinalOf(rs, ChemicalNames[k]);
    for (int k = 1; k <= 6; ++k) TT[k - 1] = OrdinalOf(rs, TempCoefficientColumn(k));
}

namespace {

// These are used only as column names in the error text, since only C1 .. C5 can raise.
constexpr std::string_view kRequiredCoefficients[5] = {"C1", "C2", "C3", "C4", "C5"};

// C1 .. C5 are required; C6 .. C12 read as 0 when missing or unreadable.
void ReadCoefficients(const Recordset& rs, const GlassColumns& col, GlassRecord& g) {
    // Coefficients are read in order, so a fault in C3 leaves C3 .. C12 as they were.
    for (std::size_t k = 0; k < 12; ++k)
        g.C[k] = k < 5 ? RequiredDouble(rs, col.C[k], kRequiredCoefficients[k]) : DoubleOr(FieldAt(rs, col.C[k]), 0.0);
}

}  // namespace

// Fields are written in this order one at a time, so a throw leaves the earlier fields new and the
// later ones old; callers must not assume a half-read record is consistent.
void ReadGlassColumns(const Recordset& rs, const GlassColumns& col, GlassRecord& g) {
    auto field = [&rs](int ordinal) -> const FieldValue& { return FieldAt(rs, ordinal); };
    g.GlassID = RequiredInt32(rs, col.GlassID, col::GlassID);
    g.GlassName = RequiredText(rs, col.GlassName, col::GlassName);
    g.GlassCode = Int32Or(field(col.GlassCode), missing::Code);
    g.SchottName = OptionalText(field(col.SchottName));
    g.nd = RequiredSingle(rs, col.nd, col::nd);
    g.Vd = RequiredSingle(rs, col.Vd, col::Vd);
    g.nF_nC = SingleOr(field(col.nF_nC), missing::Value);
    g.Source = RequiredText(rs, col.Source, col::Source);
    g.ne = SingleOr(field(col.ne), missing::Value);
    g.Ve = SingleOr(field(col.Ve), missing::Value);
    g.nFd_nCd = SingleOr(field(col.nFd_nCd), missing::Value);
    g.PolyType = RequiredText(rs, col.PolyType, col::PolyType);
    ReadCoefficients(rs, col, g);

    g.Status = OptionalText(field(col.Status));
    g.PCs = DoubleOr(field(col.PCs), missing::Value);
    g.PdC = DoubleOr(field(col.PdC), missing::Value);
    // PFd has no column and is set to 0 here; ComputeDispersionProperties derives it later in
    // ReadGlassRecord.
    g.PFd = 0.0;
    g.PgF = DoubleOr(field(col.PgF), missing::Value);
    // Trimmed so the colour code matches what GlassCacheRows keeps for a cached glass.
    g.CC = Trim(OptionalText(field(col.CC)));
    g.density = SingleOr(field(col.density), missing::Value);
    g.IndexWvMin = RequiredSingle(rs, col.IndexWvMin, col::IndexWvMin);
    g.IndexWvMax = RequiredSingle(rs, col.IndexWvMax, col::IndexWvMax);

    // T is one-based (T[1] .. T[12]), while the ordinals array is 0-based.
    for (int i = 1; i <= 12; ++i) g.T[i] = SingleOr(field(col.T[static_cast<std::size_t>(i - 1)]), missing::Absorption);

    g.EMod = SingleOr(field(col.EMod), missing::Mechanical);
    g.Knoop = SingleOr(field(col.Knoop), missing::Mechanical);
    g.Tg = SingleOr(field(col.Tg), missing::Mechanical);
    g.Price = SingleOr(field(col.Price), missing::Mechanical);

    // The chemical classes take only a leading number, and an unreadable one gets
    // missing::ChemicalClass (-2), below any real class.
    float* const chemical[5] = {&g.CR, &g.FR, &g.SR, &g.AR, &g.PR};
    for (std::size_t k = 0; k < 5; ++k) {
        float v = 0.0f;
        *chemical[k] = ReadLeadingNumber(field(col.Chemical[k]), v) == ValueFault::None ? v : missing::ChemicalClass;
    }
    {
        std::int32_t v = 0;
        g.S1 = ReadLeadingWhole(field(col.S1), v) == ValueFault::None ? v : missing::KindCode;
    }

    // TT[0] is skipped on purpose: TT1 .. TT6 fill TT[1] .. TT[6].
    for (int k = 1; k <= 6; ++k) g.TT[static_cast<std::size_t>(k)] = OptionalText(field(col.TT[static_cast<std::size_t>(k - 1)]));
    g.StatusECO = YesNoFlag(field(col.StatusECO));
    g.StatusMold = YesNoFlag(field(col.StatusMold));
    g.StatusMelt = YesNoFlag(field(col.StatusMelt));
}

double NullAsZero(const FieldValue& value) { return value.IsNull() ? 0.0 : value.ToDouble(); }

// The columns are looked up again on every call, which suits reading a single row. The
// ReportOncePerGlass scope is opened first so that it spans the read and both computations.
void ReadGlassRecord(const Recordset& recordset, GlassRecord& glass, bool isReference) {
    ReportOncePerGlass scope;
    const GlassColumns columns(recordset);
    ReadGlassColumns(recordset, columns, glass);
    // 0 marks a glass read alone rather than taken from the cache.
    glass.CachePos = 0;
    ComputeFixedLineValues(glass);
    ComputeDispersionProperties(glass, isReference);
}

// Only identity, catalogue optical values, formula and index range are reset; derived, absorption,
// mechanical, chemical and flag fields keep their values. A GlassID of -1 marks that the record
// holds no glass.
void ClearGlassRecord(GlassRecord& g) {
    g.GlassID = -1;
    g.CachePos = -1;
    g.GlassName.clear();
    g.SchottName.clear();
    g.Source.clear();
    g.PolyType.clear();
    g.Status.clear();
    g.CC.clear();
    g.GlassCode = 0;
    g.nd = g.Vd = g.nF_nC = g.ne = g.Ve = g.nFd_nCd = 0.0f;
    g.PCs = g.PdC = g.PgF = 0.0;
    g.C.fill(0.0);
    g.IndexWvMin = g.IndexWvMax = 0.0f;
}

namespace {

// The glass of that name and maker, typed: never a criteria text.
RowPredicate NameAndMaker(const std::string& name, const std::string& source) {
    // Both name and maker must match, ignoring case; the values are compared as typed, never built
    // into a criteria text.
    return find::And(find::TextEqualsNoCase(col::GlassName, name), find::TextEqualsNoCase(col::Source, source));
}

[[noreturn]] void RaiseNotInCatalogue(const std::string& name, const std::string& source) {
    throw DbError(GlassNotInCatalogue, "The catalogue holds no glass " + name + " of maker " + source);
}

}  // namespace

void LoadGlassByName(const std::string& name, const std::string& source, GlassRecord& glass) {
    // The search and the read run on a clone of the opened table.
    Recordset table = CatalogueDatabase().OpenRecordset(schema::GlassData, RecordsetType::Dynaset);
    Recordset copy = table.Clone();
    if (!copy.FindFirst(NameAndMaker(name, source))) RaiseNotInCatalogue(name, source);
    ReadGlassRecord(copy, glass, false);
}

// K7 goes to refs[0] and F2 to refs[1], both read as reference glasses. If F2 is missing, the
// throw comes after K7 has already been replaced.
void LoadReferenceGlasses(const Recordset& recordset) {
    Recordset copy = recordset.Clone();
    auto& refs = TheCatalogueState().referenceGlasses;
    const char* const names[2] = {"K7", "F2"};
    for (std::size_t k = 0; k < 2; ++k) {
        if (!copy.FindFirst(NameAndMaker(names[k], "SCHOTT"))) {
            throw DbError(GlassNotInCatalogue,
                          std::string("The catalogue holds no glass ") + names[k] +
                              " of maker SCHOTT: the normal lines of the partial dispersions are drawn "
                              "through K7 and F2 of SCHOTT");
        }
        ReadGlassRecord(copy, refs[k], true);
    }
}

// The formula code is required, but an unreadable C1 .. C5 stays at RowFormula's initial value,
// and an unreadable C6 .. C10 becomes 0. Ordinals are looked up on each call.
RowFormula ReadRowFormula(const Recordset& recordset) {
    RowFormula row;
    row.PolyType = RequiredText(recordset, recordset.FieldOrdinal(col::PolyType), col::PolyType);
    for (int k = 1; k <= 10; ++k) {
        // C1 .. C5 stay unset when they cannot be read (a formula that needs one raises 94);
        // C6 .. C10 read as 0, as a glass's record has them.
        double v = 0.0;
        if (ReadDouble(FieldAt(recordset, recordset.FieldOrdinal(CoefficientColumn(k))), v) == ValueFault::None)
            row.C[static_cast<std::size_t>(k - 1)] = v;
        else if (k >= 6)
            row.C[static_cast<std::size_t>(k - 1)] = 0.0;
    }
    return row;
}

}  // namespace orv
