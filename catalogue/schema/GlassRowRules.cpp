/*
 * Converts and checks GlassData values by a fixed table of column rules. Each conversion reads the
 * value as a double through NumberOf or LeadingNumberOf, then narrows it to a single or a 32-bit
 * integer, and returns a ValueFault instead of writing a value when a step fails. CheckValue runs
 * a rule's conversion only to get its fault. GlassRowCheck looks up the column positions once when
 * it is built and keeps only the columns that can be faulty. Check then tests the current row, and
 * CheckAllRows tests every row column by column and sorts the faults into row order.
 */
#include "catalogue/schema/GlassRowRules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/NumberParse.h"
#include "platform/runtime/RuntimeError.h"

namespace orv {

namespace {

using R = ValueRule;

// The order here is reading order, not stored order, so an index into this table is not a
// ColumnPosition. Only the listed columns are read; absorption columns left out, such as T260, are
// never checked.
constexpr GlassColumnRule kRules[] = {
    {col::GlassID, R::Int32, true},
    {col::GlassName, R::Text, true},
    {col::GlassCode, R::Int32, false},
    {col::SchottName, R::Text, false},
    {col::nd, R::Single, true},
    {col::Vd, R::Single, true},
    {col::nF_nC, R::Single, false},
    {col::Source, R::Text, true},
    {col::ne, R::Single, false},
    {col::Ve, R::Single, false},
    {col::nFd_nCd, R::Single, false},
    {col::PolyType, R::Text, true},
    {"C1", R::Double, true},
    {"C2", R::Double, true},
    {"C3", R::Double, true},
    {"C4", R::Double, true},
    {"C5", R::Double, true},
    // C6 .. C12 read as 0 when missing (the selection cache's rule for C6, taken everywhere, so
    // that a glass the cache holds can also become the current glass).
    {"C6", R::Double, false},
    {"C7", R::Double, false},
    {"C8", R::Double, false},
    {"C9", R::Double, false},
    {"C10", R::Double, false},
    {"C11", R::Double, false},
    {"C12", R::Double, false},
    {col::Status, R::Text, false},
    {col::PCs, R::Double, false},
    {col::PdC, R::Double, false},
    {col::PgF, R::Double, false},
    {col::CC, R::Text, false},
    {col::density, R::Single, false},
    {col::IndexWvMin, R::Single, true},
    {col::IndexWvMax, R::Single, true},
    {"T250", R::Single, false},
    {"T280", R::Single, false},
    {"T300", R::Single, false},
    {"T350", R::Single, false},
    {"T400", R::Single, false},
    {"T500", R::Single, false},
    {"T600", R::Single, false},
    {"T700", R::Single, false},
    {"T800", R::Single, false},
    {"T900", R::Single, false},
    {"T1060", R::Single, false},
    {"T1530", R::Single, false},
    {col::EMod, R::Single, false},
    {col::Knoop, R::Single, false},
    {col::Tg, R::Single, false},
    {col::Price, R::Single, false},
    {"CR", R::LeadingNumber, false},
    {"FR", R::LeadingNumber, false},
    {"SR", R::LeadingNumber, false},
    {"AR", R::LeadingNumber, false},
    {"PR", R::LeadingNumber, false},
    {col::S1, R::LeadingWhole, false},
    {"TT1", R::Text, false},
    {"TT2", R::Text, false},
    {"TT3", R::Text, false},
    {"TT4", R::Text, false},
    {"TT5", R::Text, false},
    {"TT6", R::Text, false},
    {col::StatusECO, R::YesNo, false},
    {col::StatusMold, R::YesNo, false},
    {col::StatusMelt, R::YesNo, false},
};

// The number of a value as CDbl reads a text; a text that is no number, or one beyond the
// doubles, gives its fault. Texts in number columns are rare, so the error path may throw.
ValueFault NumberOf(const FieldValue& value, double& out) {
    // Integers widen to double. Texts are parsed, and a RuntimeError whose number is Overflow
    // becomes OutOfRange while any other error becomes NotANumber, so "abc" gives NotANumber.
    switch (value.GetKind()) {
        case FieldValue::Kind::Null: return ValueFault::Null;
        case FieldValue::Kind::Integer: out = static_cast<double>(value.RawInteger()); break;
        case FieldValue::Kind::Double: out = value.RawDouble(); break;
        case FieldValue::Kind::Text:
            try {
                out = CDbl(value.TextView());
            } catch (const RuntimeError& e) {
                return e.Number() == err::Overflow ? ValueFault::OutOfRange : ValueFault::NotANumber;
            }
            break;
    }
    // Catches stored doubles that are infinite or NaN, which no earlier step refuses.
    return std::isfinite(out) ? ValueFault::None : ValueFault::OutOfRange;
}

// A double as a single: beyond the largest single (values that round to it still count) is out
// of range, as CSng has it.
ValueFault ToSingle(double v, float& out) {
    if (!std::isfinite(v)) return ValueFault::OutOfRange;
    // Only values above FLT_MAX reach this branch; smaller magnitudes convert directly below.
    if (std::fabs(v) > static_cast<double>(FLT_MAX)) {
        // The limit is FLT_MAX plus half the gap to the next lower float (the gap is 2^104, so the
        // limit is FLT_MAX + 2^103). A value under it would round to FLT_MAX, so it is clamped
        // rather than refused; a value at or above it would round to infinity.
        const double limit = static_cast<double>(FLT_MAX) +
                             0.5 * (static_cast<double>(FLT_MAX) - static_cast<double>(std::nextafter(FLT_MAX, 0.0f)));
        if (std::fabs(v) >= limit) return ValueFault::OutOfRange;
        // Set explicitly, because converting a double outside the float range to float is
        // undefined.
        out = v < 0 ? -FLT_MAX : FLT_MAX;
        return ValueFault::None;
    }
    out = static_cast<float>(v);
    return ValueFault::None;
}

ValueFault ToInt32(double v, std::int32_t& out) {
    // 2.5 gives 2, 3.5 gives 4 and -0.5 gives -0.
    const double r = std::nearbyint(v);  // halves to even in the default rounding mode
    // Written as a negated range test so that a NaN fails it as well. For example, 2147483647.4
    // rounds into range, while 2147483647.5 rounds to 2147483648 and is OutOfRange.
    if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
        return ValueFault::OutOfRange;
    out = static_cast<std::int32_t>(r);
    return ValueFault::None;
}

// The number a column's text begins with ("3.2", "4a" gives 4, "b" gives 0); a number as it is.
ValueFault LeadingNumberOf(const FieldValue& value, double& out) {
    if (value.IsNull()) return ValueFault::Null;
    // A text goes through Val, which yields 0 for "b", so these rules can only give Null or
    // OutOfRange, never NotANumber.
    out = value.IsNumeric() ? value.ToDouble() : Val(value.TextView());
    return std::isfinite(out) ? ValueFault::None : ValueFault::OutOfRange;
}

// A single shared Null stands in for a missing column, so that callers can bind it to the same
// const reference they use for a record set field.
const FieldValue& NullValue() {
    static const FieldValue null;
    return null;
}

}  // namespace

std::span<const GlassColumnRule> GlassRowRules() { return kRules; }

int FaultErrorNumber(ValueFault fault) {
    switch (fault) {
        case ValueFault::None: return 0;
        case ValueFault::Null: return 94;
        case ValueFault::NotANumber: return err::TypeMismatch;
        case ValueFault::OutOfRange: return err::Overflow;
    }
    return 0;
}

std::string_view FaultText(ValueFault fault) {
    switch (fault) {
        case ValueFault::None: return "";
        case ValueFault::Null: return "has no value";
        case ValueFault::NotANumber: return "is not a number";
        case ValueFault::OutOfRange: return "is out of range";
    }
    return "";
}

ValueFault ReadInt32(const FieldValue& value, std::int32_t& out) {
    // Integers are range-checked exactly without a round trip through double; 2^31 is OutOfRange
    // here.
    if (value.GetKind() == FieldValue::Kind::Integer) {
        const std::int64_t v = value.RawInteger();
        if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
            return ValueFault::OutOfRange;
        out = static_cast<std::int32_t>(v);
        return ValueFault::None;
    }
    double v = 0.0;
    const ValueFault fault = NumberOf(value, v);
    return fault != ValueFault::None ? fault : ToInt32(v, out);
}

ValueFault ReadSingle(const FieldValue& value, float& out) {
    double v = 0.0;
    const ValueFault fault = NumberOf(value, v);
    return fault != ValueFault::None ? fault : ToSingle(v, out);
}

ValueFault ReadDouble(const FieldValue& value, double& out) { return NumberOf(value, out); }

ValueFault ReadLeadingNumber(const FieldValue& value, float& out) {
    double v = 0.0;
    const ValueFault fault = LeadingNumberOf(value, v);
    return fault != ValueFault::None ? fault : ToSingle(v, out);
}

ValueFault ReadLeadingWhole(const FieldValue& value, std::int32_t& out) {
    double v = 0.0;
    const ValueFault fault = LeadingNumberOf(value, v);
    return fault != ValueFault::None ? fault : ToInt32(v, out);
}

ValueFault ReadYesNo(const FieldValue& value, bool& out) {
    double v = 0.0;
    const ValueFault fault = NumberOf(value, v);
    // Any non-zero number is yes, including -1 and 0.5; the value is not rounded first.
    if (fault == ValueFault::None) out = v != 0.0;
    return fault;
}

ValueFault CheckValue(ValueRule rule, const FieldValue& value) {
    double d;
    float f;
    std::int32_t i;
    bool b;
    switch (rule) {
        case R::Int32: return ReadInt32(value, i);
        case R::Single: return ReadSingle(value, f);
        case R::Double: return ReadDouble(value, d);
        // A text rule faults only on Null; a value of any other kind passes.
        case R::Text: return value.IsNull() ? ValueFault::Null : ValueFault::None;
        case R::LeadingNumber: return ReadLeadingNumber(value, f);
        case R::LeadingWhole: return ReadLeadingWhole(value, i);
        case R::YesNo: return ReadYesNo(value, b);
    }
    return ValueFault::None;
}

GlassRowCheck::GlassRowCheck(const Recordset& recordset) {
    // The rule is kept by its index, so m_checked refers back into kRules instead of copying it.
    for (std::size_t k = 0; k < std::size(kRules); ++k) {
        const GlassColumnRule& rule = kRules[k];
        const int ordinal = recordset.FieldOrdinal(rule.column);
        // A missing required column is recorded both here and in m_checked with ordinal -1, so
        // every row then reports it as Null.
        if (ordinal < 0) m_missing.push_back(rule);
        // An optional text reads whatever it holds, and an optional column that is missing is
        // Null in every row: neither can be faulty, so neither is read.
        if (!rule.required && (rule.rule == R::Text || ordinal < 0)) continue;
        m_checked.push_back({static_cast<int>(k), ordinal});
    }
}

bool GlassRowCheck::Check(const Recordset& recordset, std::vector<ColumnFault>& faults) const {
    bool unreadable = false;
    for (const auto& [k, ordinal] : m_checked) {
        const GlassColumnRule& rule = kRules[k];
        // The ordinal is negative only for missing required columns, because missing optional ones
        // were never added to m_checked.
        const FieldValue& value = ordinal < 0 ? NullValue() : recordset.Field(ordinal);
        // A Null in an optional column is not reported, because readers give the field its marker
        // value.
        if (value.IsNull() && !rule.required) continue;
        const ValueFault fault = CheckValue(rule.rule, value);
        if (fault == ValueFault::None) continue;
        faults.push_back({rule.column, fault, rule.required});
        // Faults in optional columns are listed but do not make the glass unreadable.
        unreadable = unreadable || rule.required;
    }
    return unreadable;
}

std::vector<GlassRowCheck::RowFault> GlassRowCheck::CheckAllRows(const Recordset& recordset) const {
    std::vector<RowFault> faults;
    const auto rows = static_cast<std::size_t>(recordset.RecordCount());
    // A whole column is read in one pass, into values reused from column to column.
    std::vector<FieldValue> column;
    for (const auto& [k, ordinal] : m_checked) {
        const GlassColumnRule& rule = kRules[k];
        // Here column[position] relies on ReadColumn having filled at least RecordCount() values.
        // A missing column skips the read and reads as Null in every row.
        if (ordinal >= 0) recordset.ReadColumn(ordinal, column);
        for (std::size_t position = 0; position < rows; ++position) {
            const FieldValue& value = ordinal < 0 ? NullValue() : column[position];
            if (value.IsNull() && !rule.required) continue;
            const ValueFault fault = CheckValue(rule.rule, value);
            if (fault != ValueFault::None)
                faults.push_back({static_cast<long>(position), {rule.column, fault, rule.required}});
        }
    }
    // The loops run column by column, so faults arrive grouped by rule. Sorting stably on position
    // alone keeps reading order within a row. For example, faults nd@2, Vd@0 and Vd@2 sort to
    // Vd@0, nd@2, Vd@2.
    std::stable_sort(faults.begin(), faults.end(),
                     [](const RowFault& a, const RowFault& b) { return a.position < b.position; });
    return faults;
}

std::string GlassLabelOfRow(const Recordset& recordset) {
    std::string label;
    // Skips a column that is missing or Null. GlassID is printed through ReadInt32 so that a
    // stored 17.0 shows as "17", and it falls back to ToText when it cannot be read that way. A
    // space is added only between parts that are present.
    auto add = [&](std::string_view column, bool asNumber) {
        const int ordinal = recordset.FieldOrdinal(column);
        if (ordinal < 0) return;
        const FieldValue& value = recordset.Field(ordinal);
        if (value.IsNull()) return;
        std::string text;
        std::int32_t id = 0;
        if (asNumber && ReadInt32(value, id) == ValueFault::None)
            text = std::to_string(id);
        else
            text = value.ToText();
        if (!label.empty()) label += ' ';
        label += text;
    };
    add(col::GlassID, true);
    add(col::GlassName, false);
    add(col::Source, false);
    return label;
}

}  // namespace orv
