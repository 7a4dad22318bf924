/*
 * Holds addresses of the glass record, its transmission curve and the record set row, so all three
 * must outlive the SheetGlass, plus its own copy of the row's formula. Field reads go to the
 * record set, line tables come from the catalogue state, and indices go through SheetIndexAt once
 * BeginPage has run. CurrentSheetGlass builds one from the main window's state.
 */
#include "datasheets/styles/SheetGlass.h"

#include <cmath>
#include <utility>

#include "catalogue/CatalogueState.h"
#include "catalogue/GlassRowReader.h"
#include "datasheets/core/SheetSections.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"

namespace orv {

// The finiteness check also rejects an overflowing quotient, e.g. 1e300 / 1e-300 gives infinity
// and returns nothing.
std::optional<double> SheetRatio(std::optional<double> a, std::optional<double> b) {
    if (!a || !b || *b == 0.0) return std::nullopt;
    const double q = *a / *b;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

std::optional<double> SheetDifference(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return std::nullopt;
    return *a - *b;
}

SheetGlass::SheetGlass(const GlassRecord& glass, const TransmissionCurve& curve, const Recordset& row,
                       RowFormula formula)
    : m_glass(&glass), m_curve(&curve), m_row(&row), m_formula(std::move(formula)) {}

const NamedLineIndex& SheetGlass::Named() const { return TheCatalogueState().namedLines; }
const LineTable& SheetGlass::Lines() const { return TheCatalogueState().lineTable; }

const FieldValue& SheetGlass::Field(std::string_view name) const { return m_row->Field(name); }

// Position is the named field's ordinal plus offset: a field at ordinal 5 with offset 2 reads the
// field at ordinal 7.
const FieldValue& SheetGlass::FieldAfter(std::string_view name, int offset) const {
    const int first = m_row->FieldOrdinal(name);
    if (first < 0) return m_row->Field(name);  // raises the record set's error for a missing field
    return m_row->Field(first + offset);
}

std::optional<std::string> SheetGlass::ColourCode() const {
    const FieldValue& cc = Field("CC");
    if (cc.IsNull()) return std::nullopt;
    return cc.ToText();
}

// A Null colour code passes nothing on to CurrentRowUvLimitOf.
float SheetGlass::UvLimit() const { return CurrentRowUvLimitOf(ColourCode()); }

void SheetGlass::BeginPage() const { BeginSheetPage(m_formula); }

// pos indexes the catalogue's line table directly, with no range check here.
std::optional<double> SheetGlass::Index(int pos) const { return SheetIndexAt(Lines()[pos]); }

SheetGlass CurrentSheetGlass() {
    CatalogueState& state = TheCatalogueState();
    const Recordset& row = SelectionControl().GetRecordset();
    // A currentRow callback, when set, takes precedence over reading the formula from the record
    // set.
    RowFormula formula = state.currentRow ? state.currentRow() : ReadRowFormula(row);
    return SheetGlass(state.currentGlass, state.currentTransmission, row, std::move(formula));
}

}  // namespace orv
