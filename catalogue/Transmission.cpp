#include "catalogue/Transmission.h"
#include <cmath>
#include <cstdio>
#include "catalogue/CatalogueState.h"
#include "catalogue/Reporting.h"
#include "catalogue/TransmissionSpline.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "catalogue/schema/GlassRowRules.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/CheckedMath.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

constexpr float NoColourCodeLimit = 280.0f;

// The wavelength a column name carries after its first character ("T1060" gives 1060).
float ColumnWavelength(const std::string& name) {
    return static_cast<float>(Val(std::string_view(name).substr(name.empty() ? 0 : 1)));
}

// Tells curves apart for the once-per-glass rule of the interpolator's message.
std::string CurveKey(const TransmissionCurve& curve) {
    std::string key = "curve";
    char buffer[48];
    for (const TransmissionPoint& p : curve.Points()) {
        std::snprintf(buffer, sizeof buffer, ";%.9g,%.9g", p.Wavelength, p.Coefficient);
        key += buffer;
    }
    return key;
}

}  // namespace

TransmissionCurve::TransmissionCurve() : m_points{TransmissionPoint{}} {}

TransmissionCurve::TransmissionCurve(std::vector<TransmissionPoint> points) : m_points(std::move(points)) {
    if (m_points.empty()) m_points.push_back(TransmissionPoint{});
}

const TransmissionPoint& TransmissionCurve::operator[](int pos) const {
    if (pos < 1 || pos > Count()) RuntimeError::Raise(err::SubscriptOutOfRange);
    return m_points[static_cast<std::size_t>(pos - 1)];
}

TransmissionCurve FilteredTransmissionCurve(std::span<const AbsorptionColumn> columns) {
    std::vector<TransmissionPoint> points;
    points.reserve(columns.size());
    for (const AbsorptionColumn& column : columns) {
        if (!column.Value || !(*column.Value <= 1.0)) continue;
        points.push_back({ColumnWavelength(column.Name), static_cast<float>(*column.Value)});
    }
    // Walking down from the longest wavelength, zeros stay until the first non-zero coefficient;
    // every zero at a shorter wavelength than that goes.
    std::vector<bool> keep(points.size(), false);
    bool nonZeroSeen = false;
    for (std::size_t j = points.size(); j-- > 0;) {
        if (points[j].Coefficient != 0.0f) {
            keep[j] = true;
            nonZeroSeen = true;
        } else {
            keep[j] = !nonZeroSeen;
        }
    }
    std::vector<TransmissionPoint> retained;
    retained.reserve(points.size());
    for (std::size_t j = 0; j < points.size(); ++j)
        if (keep[j]) retained.push_back(points[j]);
    return TransmissionCurve(std::move(retained));
}

TransmissionCurve RawTransmissionCurve(std::span<const AbsorptionColumn> columns) {
    std::vector<TransmissionPoint> points;
    points.reserve(columns.size());
    for (const AbsorptionColumn& column : columns) {
        if (!column.Value) continue;
        points.push_back({ColumnWavelength(column.Name), static_cast<float>(*column.Value)});
    }
    return TransmissionCurve(std::move(points));
}

std::string_view AbsorptionColumnName(int pos) {
    static constexpr std::string_view Names[12] = {"T250", "T280", "T300", "T350", "T400",  "T500",
                                                   "T600", "T700", "T800", "T900", "T1060", "T1530"};
    if (pos < 1 || pos > 12) return {};
    return Names[pos - 1];
}

namespace {

std::vector<AbsorptionColumn> AbsorptionColumnsOf(const Recordset& recordset) {
    // The run from its first to its last column present: a catalogue that lacks the end columns
    // of the run has the rest. A value that cannot be read counts as missing, as a Null does.
    const std::span<const int> waves = AbsorptionWavelengths();
    // The column's name by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "T" + std::string&&.
    auto ordinalOf = [&recordset](int wave) {
        return recordset.FieldOrdinal(std::string("T").append(std::to_string(wave)));
    };
    int first = -1, last = -1;
    for (auto it = waves.begin(); it != waves.end() && first < 0; ++it) first = ordinalOf(*it);
    for (auto it = waves.rbegin(); it != waves.rend() && last < 0; ++it) last = ordinalOf(*it);
    std::vector<AbsorptionColumn> columns;
    if (first < 0 || last < first) return columns;
    columns.reserve(static_cast<std::size_t>(last - first + 1));
    for (int ordinal = first; ordinal <= last; ++ordinal) {
        AbsorptionColumn column{recordset.FieldName(ordinal), std::nullopt};
        double value = 0.0;
        if (ReadDouble(recordset.Field(ordinal), value) == ValueFault::None) column.Value = value;
        columns.push_back(std::move(column));
    }
    return columns;
}

}  // namespace

void ReadTransmissionCurve(const Recordset& recordset, TransmissionCurve& curve) {
    curve = FilteredTransmissionCurve(AbsorptionColumnsOf(recordset));
}

void ReadRawTransmissionCurve(const Recordset& recordset, TransmissionCurve& curve) {
    curve = RawTransmissionCurve(AbsorptionColumnsOf(recordset));
}

void LoadTransmissionCurveByName(const std::string& name, const std::string& source, TransmissionCurve& curve) {
    Recordset table = CatalogueDatabase().OpenRecordset(schema::GlassData, RecordsetType::Dynaset);
    const RowPredicate glass = find::And(find::TextEqualsNoCase(col::GlassName, name), find::TextEqualsNoCase(col::Source, source));
    if (!table.FindFirst(glass)) {
        curve = TransmissionCurve();
        return;
    }
    ReadTransmissionCurve(table, curve);
}

void LoadCurrentTransmission() {
    CatalogueState& state = TheCatalogueState();
    TransmissionCurve curve;
    ReadTransmissionCurve(SelectionControl().GetRecordset(), curve);
    state.currentTransmission = std::move(curve);
    SplineSetup(state.currentTransmission);
}

void UpdateCurrentRowUvLimit() {
    // A catalogue without the column has no colour code for any glass.
    const Recordset& rs = SelectionControl().GetRecordset();
    const int ordinal = rs.FieldOrdinal(col::CC);
    std::optional<std::string> cc;
    if (ordinal >= 0 && !rs.Field(ordinal).IsNull()) cc = rs.Field(ordinal).ToText();
    TheCatalogueState().currentRowUvLimit = CurrentRowUvLimitOf(cc);
}

float InternalTransmittance(float nm, float mm, const TransmissionCurve& curve) {
    const int n = curve.Count();
    int lo = 1;
    while (lo <= n && curve[lo].Wavelength == 0.0f) ++lo;
    int hi = n;
    while (hi >= 1 && curve[hi].Wavelength == 0.0f) --hi;
    double width = 0.0;
    if (lo <= hi) {
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            if (curve[mid].Wavelength > nm) {
                hi = mid;
            } else {
                lo = mid;
            }
        }
        width = static_cast<double>(curve[hi].Wavelength) - curve[lo].Wavelength;
    }
    // A curve with no usable point has no bracket at all, which is the same bad input.
    if (width == 0.0) {
        ReportEvaluationMessage(CurveKey(curve), "bad xval input to linear interpolator");
        return 0.0f;
    }
    const double tLo = CheckedExp(-static_cast<double>(mm) * curve[lo].Coefficient);
    const double tHi = CheckedExp(-static_cast<double>(mm) * curve[hi].Coefficient);
    const double t = tLo + (static_cast<double>(nm) - curve[lo].Wavelength) * (tHi - tLo) / width;
    return static_cast<float>(t) * 100.0f;
}

float FirstTransmissionWavelength() {
    const TransmissionCurve& curve = TheCatalogueState().currentTransmission;
    return curve[1].Wavelength;
}

float LastTransmissionWavelength() {
    const TransmissionCurve& curve = TheCatalogueState().currentTransmission;
    return curve[curve.Count()].Wavelength;
}

float ColourCodeUvLimit(std::string_view code) {
    const std::string_view lastTwo = code.size() > 2 ? code.substr(code.size() - 2) : code;
    // Two digits, as almost every code ends, are the number they write.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (lastTwo.size() == 2 && digit(lastTwo[0]) && digit(lastTwo[1]))
        return static_cast<float>(((lastTwo[0] - '0') * 10 + (lastTwo[1] - '0')) * 10);
    return static_cast<float>(Val(lastTwo) * 10.0);
}

float UvLimit(GlassRecord& glass) {
    // Trimmed in place only when there is a blank to trim: this runs for every glass at every
    // recompute.
    if (!glass.CC.empty() && (glass.CC.front() == ' ' || glass.CC.back() == ' ')) glass.CC = Trim(glass.CC);
    if (glass.CC.empty()) return NoColourCodeLimit;
    return ColourCodeUvLimit(glass.CC);
}

float CurrentRowUvLimitOf(const std::optional<std::string>& colourCode) {
    // Trimmed as the row reader trims the record's code, so that the row and its record agree.
    const std::string code = colourCode ? Trim(*colourCode) : std::string();
    if (code.empty()) return NoColourCodeLimit;
    return ColourCodeUvLimit(code);
}

float FinderUvLimit(const GlassRecord& glass) {
    const float candidate = glass.CC.size() == 5 ? ColourCodeUvLimit(glass.CC) : 0.0f;
    if (candidate >= 100.0f) return candidate;
    for (int i = 1; i <= 12; ++i) {
        if (glass.T[i] >= 0.0f) return static_cast<float>(Val(AbsorptionColumnName(i).substr(1)));
    }
    return 0.0f;
}

void UpdateOtherGlassUvLimit() {
    CatalogueState& state = TheCatalogueState();
    state.otherGlassUvLimit = UvLimit(state.otherGlass);
}

float GetOtherGlassUvLimit() { return TheCatalogueState().otherGlassUvLimit; }

float GetCurrentRowUvLimit() { return TheCatalogueState().currentRowUvLimit; }

}  // namespace orv
