#pragma once
// What a style page reads of the glass it prints: the catalogue record (the current glass), its
// transmission curve, the main window's current row (fields by name and by position) and the
// row's dispersion formula, evaluated at the standard lines.
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/Dispersion.h"
#include "catalogue/GlassRecord.h"
#include "catalogue/SpectralLines.h"
#include "catalogue/Transmission.h"

namespace orv {

class FieldValue;
class Recordset;

// The quotient a / b, or nothing when a value is missing, b is 0 or the quotient is not finite.
std::optional<double> SheetRatio(std::optional<double> a, std::optional<double> b);
// a - b, or nothing when either is missing.
std::optional<double> SheetDifference(std::optional<double> a, std::optional<double> b);

class SheetGlass {
public:
    // Over a record, its curve and a record set positioned on the glass's row, with the row's
    // formula and the catalogue's line tables (TheCatalogueState().lineTable, namedLines).
    SheetGlass(const GlassRecord& glass, const TransmissionCurve& curve, const Recordset& row,
               RowFormula formula);

    const GlassRecord& Glass() const { return *m_glass; }
    const TransmissionCurve& Transmission() const { return *m_curve; }
    const NamedLineIndex& Named() const;
    const LineTable& Lines() const;

    // A field of the current row by name.
    const FieldValue& Field(std::string_view name) const;
    // The field `offset` places after the named one in the row's column order.
    const FieldValue& FieldAfter(std::string_view name, int offset) const;
    // The row's colour code (nothing when Null) and the short-wave limit it gives.
    std::optional<std::string> ColourCode() const;
    float UvLimit() const;

    // Starts the page of this glass for the shared sections (BeginSheetPage with the row's
    // formula): from here on Index and the shared values are this glass's, with one warning.
    void BeginPage() const;
    // n of the row's formula at line position pos of the line table; nothing for a formula code
    // the program does not know (SheetIndexAt). Needs BeginPage.
    std::optional<double> Index(int pos) const;

private:
    const GlassRecord* m_glass;
    const TransmissionCurve* m_curve;
    const Recordset* m_row;
    RowFormula m_formula;
};

// The main window's current glass: TheCatalogueState().currentGlass, its curve, the current row of the
// selection's data control and that row's formula (TheCatalogueState().currentRow when set).
SheetGlass CurrentSheetGlass();

}  // namespace orv
