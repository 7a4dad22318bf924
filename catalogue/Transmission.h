#pragma once
// Transmission data of a glass: the absorption curve read from a catalogue row, internal
// transmittance by linear interpolation of the transmittance between its points, and the
// short-wave limit taken from the colour code.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "catalogue/GlassRecord.h"

namespace orv {

class Recordset;

// One point of a curve: wavelength in nm and absorption coefficient per mm.
struct TransmissionPoint {
    float Wavelength = 0.0f;
    float Coefficient = 0.0f;
    bool operator==(const TransmissionPoint&) const = default;
};

// Points addressed from 1, in the order of the catalogue's absorption columns (rising
// wavelength); never sorted. A curve always holds at least one point: the empty curve is the one
// point (0, 0), and it is the only curve with a wavelength of 0.
class TransmissionCurve {
public:
    TransmissionCurve();  // the empty curve
    // The given points; no points give the empty curve.
    explicit TransmissionCurve(std::vector<TransmissionPoint> points);

    int Count() const { return static_cast<int>(m_points.size()); }
    // Point 1 .. Count(); any other position raises run-time error 9.
    const TransmissionPoint& operator[](int pos) const;
    const std::vector<TransmissionPoint>& Points() const { return m_points; }

    bool operator==(const TransmissionCurve&) const = default;

private:
    std::vector<TransmissionPoint> m_points;
};

// One absorption column of a catalogue row: its name ("T" and the wavelength in nm) and its value,
// empty where the column is Null.
struct AbsorptionColumn {
    std::string Name;
    std::optional<double> Value;
};

// The curve of a row's absorption columns given in column order. Values above 1 and Null columns
// are skipped; of the zeros, only those after the last non-zero coefficient (at the long-wave end)
// stay. A row with no usable value gives the empty curve.
TransmissionCurve FilteredTransmissionCurve(std::span<const AbsorptionColumn> columns);

// The same with only Null columns skipped: every value taken as it stands, no zero dropped.
TransmissionCurve RawTransmissionCurve(std::span<const AbsorptionColumn> columns);

// The curve of the record set's current row, from the run of columns "T250" to "T2500" in the
// record set's column order, filtered or raw as above. A record set lacking either column raises
// 3265.
void ReadTransmissionCurve(const Recordset& recordset, TransmissionCurve& curve);
void ReadRawTransmissionCurve(const Recordset& recordset, TransmissionCurve& curve);

// The filtered curve of the glass of that name and maker (compared without regard to case) in the
// whole table of the catalogue database; the empty curve when there is no such glass.
void LoadTransmissionCurveByName(const std::string& name, const std::string& source, TransmissionCurve& curve);

// Reads the current row of the selection (TheCatalogueState().data1) into the current glass's curve and
// sets up its spline.
void LoadCurrentTransmission();

// Sets the current row's short-wave limit from its CC column (see CurrentRowUvLimitOf).
void UpdateCurrentRowUvLimit();

// The names of the twelve absorption columns a GlassRecord keeps as T[1] .. T[12]:
// "T250", "T280", ... "T1530"; a position outside 1..12 gives the empty text.
std::string_view AbsorptionColumnName(int pos);

// Internal transmittance in percent at wavelength nm of a thickness mm: the transmittances
// exp(-mm·k) of the two points that bracket the wavelength are interpolated linearly. Outside the
// curve the first or last pair's line is continued, so the result may leave 0..100. A curve with
// fewer than two usable points reports "bad xval input to linear interpolator" and gives 0.
float InternalTransmittance(float nm, float mm, const TransmissionCurve& curve);

// Wavelength of the first and the last point of the current glass's curve; 0 for the empty curve.
float FirstTransmissionWavelength();
float LastTransmissionWavelength();

// Short-wave limit in nm from a colour code: the code's last two characters read as a number,
// times 10 ("33/30" gives 300, "33/5" gives 0). The code is taken as it stands.
float ColourCodeUvLimit(std::string_view code);

// Short-wave limit of a glass; trims the glass's CC in place. No colour code gives 280 nm.
float UvLimit(GlassRecord& glass);

// Short-wave limit of the main window's current row from its CC column, trimmed as UvLimit trims
// (the row's text is not changed); a Null or blank code gives 280 nm.
float CurrentRowUvLimitOf(const std::optional<std::string>& colourCode);

// The glass finder's limit: the colour code's limit when the code has exactly five characters and
// that limit is at least 100 nm; otherwise the wavelength of the first absorption value the glass
// has (T[1] .. T[12]); 0 when it has none.
float FinderUvLimit(const GlassRecord& glass);

// Trims the second glass's CC in place and stores its limit.
void UpdateOtherGlassUvLimit();
float GetOtherGlassUvLimit();
float GetCurrentRowUvLimit();

}  // namespace orv
