#include "catalogue/GlassRowReader.h"
#include <limits>
#include <string_view>
#include "catalogue/CatalogueState.h"
#include "catalogue/DerivedValues.h"
#include "catalogue/GlassRowColumns.h"
#include "catalogue/Reporting.h"
#include "catalogue/Transmission.h"
#include "data/CatalogueSchema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

[[noreturn]] void RaiseNull() { throw DbError(dberr::InvalidUseOfNull, "Invalid use of Null"); }

std::int32_t ToInt32(const FieldValue& value) {
    const std::int64_t v = value.ToInteger();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        RuntimeError::Raise(err::Overflow);
    return static_cast<std::int32_t>(v);
}

float ToSingle(const FieldValue& value) { return CSng(value.ToDouble()); }

std::string RequiredText(const FieldValue& value) {
    if (value.IsNull()) RaiseNull();
    return value.ToText();
}

std::string OptionalText(const FieldValue& value) { return value.IsNull() ? std::string() : value.ToText(); }

// The number a column's text begins with ("3.2", "4a" gives 4, "b" gives 0).
double LeadingNumberOf(const FieldValue& value) {
    if (value.IsNumeric()) return value.ToDouble();
    return Val(value.TextView());
}

std::int16_t YesNoFlag(const FieldValue& value) {
    if (value.IsNull()) return FlagFalse;
    return value.ToYesNo() ? FlagTrue : FlagFalse;
}

int OrdinalOf(const Recordset& recordset, std::string_view name) { return recordset.FieldOrdinal(name); }

}  // namespace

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
    for (int k = 1; k <= 12; ++k) C[k - 1] = OrdinalOf(rs, CoefficientColumn(k));
    for (int i = 1; i <= 12; ++i) T[i - 1] = OrdinalOf(rs, AbsorptionColumnName(i));
    static constexpr std::string_view ChemicalNames[5] = {"CR", "FR", "SR", "AR", "PR"};
    for (std::size_t k = 0; k < 5; ++k) Chemical[k] = OrdinalOf(rs, ChemicalNames[k]);
    for (int k = 1; k <= 6; ++k) TT[k - 1] = OrdinalOf(rs, TempCoefficientColumn(k));
}

void ReadGlassColumns(const Recordset& rs, const GlassColumns& col, GlassRecord& g,
                      OptionalCoefficientsFrom optional) {
    auto field = [&rs](int ordinal) -> const FieldValue& { return rs.Field(ordinal); };
    g.GlassID = ToInt32(field(col.GlassID));
    g.GlassName = RequiredText(field(col.GlassName));
    g.GlassCode = ToInt32(field(col.GlassCode));
    g.SchottName = OptionalText(field(col.SchottName));
    g.nd = ToSingle(field(col.nd));
    g.Vd = ToSingle(field(col.Vd));
    g.nF_nC = ToSingle(field(col.nF_nC));
    g.Source = RequiredText(field(col.Source));
    g.ne = ToSingle(field(col.ne));
    g.Ve = ToSingle(field(col.Ve));
    g.nFd_nCd = ToSingle(field(col.nFd_nCd));
    g.PolyType = RequiredText(field(col.PolyType));

    const int firstOptional = optional == OptionalCoefficientsFrom::C6 ? 6 : 7;
    for (int k = 1; k <= 12; ++k) {
        const FieldValue& value = field(col.C[static_cast<std::size_t>(k - 1)]);
        g.C[static_cast<std::size_t>(k - 1)] = k >= firstOptional ? NullAsZero(value) : value.ToDouble();
    }

    g.Status = OptionalText(field(col.Status));
    g.PCs = field(col.PCs).ToDouble();
    g.PdC = field(col.PdC).ToDouble();
    g.PFd = 0.0;
    g.PgF = field(col.PgF).ToDouble();
    g.CC = Trim(OptionalText(field(col.CC)));
    g.density = ToSingle(field(col.density));
    g.IndexWvMin = ToSingle(field(col.IndexWvMin));
    g.IndexWvMax = ToSingle(field(col.IndexWvMax));

    for (int i = 1; i <= 12; ++i) {
        const FieldValue& value = field(col.T[static_cast<std::size_t>(i - 1)]);
        g.T[i] = value.IsNull() ? missing::Absorption : ToSingle(value);
    }

    auto mechanical = [&field](int ordinal) {
        const FieldValue& value = field(ordinal);
        return value.IsNull() ? missing::Mechanical : ToSingle(value);
    };
    g.EMod = mechanical(col.EMod);
    g.Knoop = mechanical(col.Knoop);
    g.Tg = mechanical(col.Tg);
    g.Price = mechanical(col.Price);

    float* const chemical[5] = {&g.CR, &g.FR, &g.SR, &g.AR, &g.PR};
    for (std::size_t k = 0; k < 5; ++k) {
        const FieldValue& value = field(col.Chemical[k]);
        *chemical[k] = value.IsNull() ? missing::ChemicalClass : CSng(LeadingNumberOf(value));
    }
    {
        const FieldValue& value = field(col.S1);
        g.S1 = value.IsNull() ? missing::KindCode : CLng(LeadingNumberOf(value));
    }

    for (int k = 1; k <= 6; ++k) g.TT[static_cast<std::size_t>(k)] = OptionalText(field(col.TT[static_cast<std::size_t>(k - 1)]));
    g.StatusECO = YesNoFlag(field(col.StatusECO));
    g.StatusMold = YesNoFlag(field(col.StatusMold));
    g.StatusMelt = YesNoFlag(field(col.StatusMelt));
}

void ReadFormulaColumns(const Recordset& rs, const GlassColumns& col, GlassRecord& g,
                        OptionalCoefficientsFrom optional) {
    auto field = [&rs](int ordinal) -> const FieldValue& { return rs.Field(ordinal); };
    g.GlassID = ToInt32(field(col.GlassID));
    g.GlassName = RequiredText(field(col.GlassName));
    g.Source = RequiredText(field(col.Source));
    g.PolyType = RequiredText(field(col.PolyType));
    const int firstOptional = optional == OptionalCoefficientsFrom::C6 ? 6 : 7;
    for (int k = 1; k <= 12; ++k) {
        const FieldValue& value = field(col.C[static_cast<std::size_t>(k - 1)]);
        g.C[static_cast<std::size_t>(k - 1)] = k >= firstOptional ? NullAsZero(value) : value.ToDouble();
    }
    g.CC = Trim(OptionalText(field(col.CC)));
    g.IndexWvMin = ToSingle(field(col.IndexWvMin));
    g.IndexWvMax = ToSingle(field(col.IndexWvMax));
}

double NullAsZero(const FieldValue& value) { return value.IsNull() ? 0.0 : value.ToDouble(); }

void ReadGlassRecord(const Recordset& recordset, GlassRecord& glass, bool isReference) {
    ReportOncePerGlass scope;
    const GlassColumns columns(recordset);
    ReadGlassColumns(recordset, columns, glass, OptionalCoefficientsFrom::C7);
    glass.CachePos = 0;
    ComputeFixedLineValues(glass);
    ComputeDispersionProperties(glass, isReference);
}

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
    return find::And(find::TextEqualsNoCase(col::GlassName, name), find::TextEqualsNoCase(col::Source, source));
}

[[noreturn]] void RaiseNotInCatalogue(const std::string& name, const std::string& source) {
    throw DbError(GlassNotInCatalogue, "The catalogue holds no glass " + name + " of maker " + source);
}

}  // namespace

void LoadGlassByName(const std::string& name, const std::string& source, GlassRecord& glass) {
    Recordset table = CatalogueDatabase().OpenRecordset(schema::GlassData, RecordsetType::Table);
    Recordset copy = table.Clone();
    if (!copy.FindFirst(NameAndMaker(name, source))) RaiseNotInCatalogue(name, source);
    ReadGlassRecord(copy, glass, false);
}

void LoadReferenceGlasses(const Recordset& recordset) {
    Recordset copy = recordset.Clone();
    auto& refs = Catalogue().referenceGlasses;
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

RowFormula ReadRowFormula(const Recordset& recordset) {
    RowFormula row;
    row.PolyType = RequiredText(recordset.Field(col::PolyType));
    for (int k = 1; k <= 10; ++k) {
        const FieldValue& value = recordset.Field(CoefficientColumn(k));
        if (!value.IsNull()) row.C[static_cast<std::size_t>(k - 1)] = value.ToDouble();
    }
    return row;
}

}  // namespace orv
