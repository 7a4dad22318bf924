#pragma once
// The criteria record of a search: what the selector window's pages hold, as the window reads them
// into a record, as criteria files and the search log store them, and as the statement builder
// reads them. The builder never looks at the window, so a search replayed from a record builds the
// same statement as the window did.
#include <array>
#include <span>
#include <string>
#include <variant>

namespace orv {

// One value of a criteria array: empty, a text, a Boolean, a number or Null. The window writes
// texts and Booleans; numbers and Null can come from files.
class CriterionValue {
public:
    CriterionValue() = default;  // empty
    static CriterionValue Text(std::string text) { return CriterionValue(Storage(std::move(text))); }
    static CriterionValue Flag(bool value) { return CriterionValue(Storage(value)); }
    static CriterionValue Number(double value) { return CriterionValue(Storage(value)); }
    static CriterionValue Null() {
        // Set in place: moving a variant that holds the empty tag makes g++ 12 under the
        // sanitizers warn falsely that the variant's other members may be read uninitialised.
        CriterionValue value;
        value.m_value.emplace<NullTag>();
        return value;
    }

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool IsNull() const { return std::holds_alternative<NullTag>(m_value); }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }
    bool IsFlag() const { return std::holds_alternative<bool>(m_value); }
    bool IsNumber() const { return std::holds_alternative<double>(m_value); }

    // The held value; only valid for the matching kind.
    const std::string& AsText() const { return std::get<std::string>(m_value); }
    bool AsFlag() const { return std::get<bool>(m_value); }
    double AsNumber() const { return std::get<double>(m_value); }

    bool operator==(const CriterionValue&) const = default;

private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    using Storage = std::variant<std::monostate, NullTag, bool, double, std::string>;
    explicit CriterionValue(Storage value) : m_value(std::move(value)) {}

    Storage m_value;
};

// The criteria record. A new record holds empty values and empty texts; it is copied by value.
struct SearchCriteria {
    std::string Name;   // the search's title in the search log
    std::string Sql;    // the whole statement of the search
    std::string Where;  // its WHERE text, without " WHERE "
    std::array<CriterionValue, 7> Chemical;
    std::array<CriterionValue, 24> General1;
    std::array<CriterionValue, 25> General2;
    std::array<CriterionValue, 12> Mechanical;
    std::array<CriterionValue, 16> Status;
    std::array<CriterionValue, 9> Other;
    std::array<CriterionValue, 12> PartialDispersion;
    std::array<CriterionValue, 3> SortKeys;
    std::array<CriterionValue, 16> Thermal;
    std::array<CriterionValue, 17> Transmission;

    bool operator==(const SearchCriteria&) const = default;
};

// Where each control's value sits in the record's arrays.
namespace criteria {
// General1 and General2: the seven boxes (name, code, Schott name, nd from/to, Vd from/to), then
// the eleven maker boxes ("All" first); General2 also holds the isolation option "yes".
inline constexpr int GenName = 0, GenCode = 1, GenSchottName = 2, GenNdFrom = 3, GenNdTo = 4, GenVdFrom = 5,
                     GenVdTo = 6, GenMakerAll = 7, GenMakerCount = 11, GenIsolate = 18, GenIsolateNo = 19;
// Chemical: CR, FR, SR, AR, PR limits, then the null options.
inline constexpr int ChemBoxes = 5, ChemIncludeNulls = 5, ChemExcludeNulls = 6;
// Mechanical: from/to of density, Young's modulus, Poisson's ratio, torsion, Knoop; null options.
inline constexpr int MechBoxes = 10, MechIncludeNulls = 10, MechExcludeNulls = 11;
// Status: the availability items R, A, O; ECO and non-ECO; mouldable and non-mouldable.
inline constexpr int StatusTypes = 0, StatusEco = 5, StatusNonEco = 6, StatusMould = 9, StatusNonMould = 10;
// Other: price from, price to, bubble limit; the four hidden availability boxes; null options.
inline constexpr int OtherPriceFrom = 0, OtherPriceTo = 1, OtherBubble = 2, OtherAvail = 3, OtherIncludeNulls = 7,
                     OtherExcludeNulls = 8;
// Thermal: from/to of seven properties, then the null options.
inline constexpr int ThermBoxes = 14, ThermIncludeNulls = 14, ThermExcludeNulls = 15;
// Transmission: twelve transmittance limits, the thickness, four colour-code limits.
inline constexpr int TransBoxes = 12, TransThickness = 12, TransColourCode = 13;
}  // namespace criteria

// A value read as the control that shows it would show it.
// The text of a text box: a text as it is, a number in the user's number style, a Boolean as
// "True" or "False", empty and Null as "".
std::string BoxText(const CriterionValue& value);
// A check box, option button or list item: a Boolean as it is, a number other than 0, a text
// that reads as True; empty, Null and any other text are unticked.
bool Ticked(const CriterionValue& value);
// The Boolean when the value holds one, else True (status values that are no Boolean count as
// ticked).
bool FlagOrTrue(const CriterionValue& value);
// For each general page: the "All" element True, then False when any maker element holds True
// (empty values and texts count as not True).
void SetAllMakerFlags(SearchCriteria& criteria);
// A null-option pair: "Include nulls" is in force only when its option is set and the other is
// not; a pair with neither set shows "Exclude nulls".
bool IncludeNulls(const CriterionValue& includeOption, const CriterionValue& excludeOption);

}  // namespace orv
