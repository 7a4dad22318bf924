#pragma once
// How a glass is read from a row of GlassData: the columns a glass record is filled from, how
// each value converts, and which columns must hold a readable value. The catalogue's row reader
// converts through these functions, and the companion tool checks every row it copies with
// GlassRowCheck, so that a row the tool writes is one OrvaneTD can read.
//
// A value is faulty when it is Null, a text that is no number in a number column, or a number
// beyond its field (outside single precision, not finite, beyond 32 bits). A fault in a required
// column makes the glass unreadable; in any other column the field takes its marker for a missing
// value, as a Null there does.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class FieldValue;
class Recordset;

enum class ValueFault : std::uint8_t { None, Null, NotANumber, OutOfRange };

// How a column's value converts into its field.
enum class ValueRule : std::uint8_t {
    Int32,          // a whole number of 32 bits (a fraction rounds, halves to even)
    Single,         // a number within single precision
    Double,         // a finite number
    Text,           // any value, as text
    LeadingNumber,  // the number a text begins with, as a single (the chemical classes)
    LeadingWhole,   // the number a text begins with, rounded to 32 bits (the kind code S1)
    YesNo,          // a number; non-zero is yes
};

struct GlassColumnRule {
    std::string_view column;
    ValueRule rule;
    bool required;  // the field has no value for "missing": a glass without it cannot be read
};

// The columns a glass record is read from, in reading order.
std::span<const GlassColumnRule> GlassRowRules();

// The run-time error of a fault: 94 (Null), 13 (not a number), 6 (out of range); 0 for none.
int FaultErrorNumber(ValueFault fault);
// "has no value", "is not a number", "is out of range".
std::string_view FaultText(ValueFault fault);

// The conversions. Each gives the fault, and writes the value only when there is none. A Null
// gives ValueFault::Null; what a Null means (marker or unreadable glass) is the caller's rule.
ValueFault ReadInt32(const FieldValue& value, std::int32_t& out);
ValueFault ReadSingle(const FieldValue& value, float& out);
ValueFault ReadDouble(const FieldValue& value, double& out);
ValueFault ReadLeadingNumber(const FieldValue& value, float& out);
ValueFault ReadLeadingWhole(const FieldValue& value, std::int32_t& out);
ValueFault ReadYesNo(const FieldValue& value, bool& out);
// The fault the rule's conversion finds in the value (Text: only Null).
ValueFault CheckValue(ValueRule rule, const FieldValue& value);

// One faulty field of a row.
struct ColumnFault {
    std::string_view column;  // as GlassRowRules() names it
    ValueFault fault = ValueFault::None;
    bool required = false;
};

// Checks rows of a record set over GlassData by the rules; the column positions are looked up
// once. A column the record set lacks counts as Null in every row.
class GlassRowCheck {
public:
    explicit GlassRowCheck(const Recordset& recordset);

    // The rules' columns that the record set lacks.
    const std::vector<GlassColumnRule>& MissingColumns() const { return m_missing; }

    // Appends the faults of the record set's current row (its edit buffer while adding or
    // editing) to `faults`: every faulty value, and a Null only where the column is required.
    // True when the glass cannot be read (a required column is faulty).
    bool Check(const Recordset& recordset, std::vector<ColumnFault>& faults) const;

    // A faulty field of one row of the record set.
    struct RowFault {
        long position;  // of the row, 0 .. RecordCount() - 1
        ColumnFault fault;
    };
    // The faults of every row, in row order (and in reading order within a row). The rows are
    // read column by column, as the record set holds them.
    std::vector<RowFault> CheckAllRows(const Recordset& recordset) const;

private:
    struct Checked {
        int rule;     // index into GlassRowRules()
        int ordinal;  // -1 for a missing (required) column
    };
    std::vector<Checked> m_checked;  // the columns that can be faulty
    std::vector<GlassColumnRule> m_missing;
};

// "17 N-BK7 SCHOTT": the identifier, name and maker of the record set's current row as they
// stand, each left out when it cannot be read; for naming a glass in a message.
std::string GlassLabelOfRow(const Recordset& recordset);

}  // namespace orv
