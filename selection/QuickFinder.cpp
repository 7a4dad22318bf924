/*
 * Implements the quick glass finder. A process-wide FinderState holds the finder rows (property,
 * comparison, typed text) and the type, ECO and mould tick boxes, which the accessors here read
 * and write. MatchGlasses trims and upper-cases each row's text and parses it into alternatives.
 * It then scans every glass in the catalogue cache and keeps only glasses that clear the tick-box
 * gates and every row with text. Each match gets a display line and cells laid out by LineColumns,
 * and the matches are sorted by line. FindGlassForLock and FindGlassForLockTrans instead let the
 * display callback pick one glass and read it from a clone of the selection's record set.
 */
#include "selection/QuickFinder.h"

#include <algorithm>
#include <string_view>

#include "catalogue/CatalogueState.h"
#include "catalogue/Dispersion.h"
#include "catalogue/GlassRowReader.h"
#include "catalogue/Reporting.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"
#include "views/plot/AxisLabels.h"
#include "selection/FinderNumbers.h"
#include "views/style/GlassStatus.h"

namespace orv {

namespace {

struct PropertyTexts {
    const char* name;  // "" for the labels that follow the analysis wavelengths
    const char* head;
    const char* prompt;
    const char* toolTip;
};

// Indexed directly by property code; entry 0 is a blank, so codes 1 to kFinderProperties need no
// offset, e.g. code 3 is Ref Index Nd.
const std::array<PropertyTexts, kFinderProperties + 1> kProperties{{
    {"", "", "", ""},
    {"Glass Name", "Glass", "Enter name of glass", "Finding name of glass that you want"},
    {"Maker", "Maker", "Enter name of glass maker", "Finding name of manufacturer that you want"},
    {"Ref Index Nd", "Nd", "Enter refractive index", "Finding refractive index value, e.g. 1.56"},
    {"", "N ", "Enter refractive index", "Finding refractive index value, e.g. 1.56"},
    {"V-Value Vd", "Vd", "Enter v-value", "Finding v-value, e.g. 43.5"},
    {"", "V", "Enter v-value", "Finding v-value, e.g. 43.5"},
    {"Rel.Part.Disp PdC", "PdC", "Enter PdC [rel disp]", "Finding relative partial dispersion PdC, e.g. 0.256"},
    {"", "P", "Enter P [rel disp]", "Finding relative partial dispersion P, e.g. 0.256"},
    {"Density", "Density", "Enter density of glass", "Finding density of glass that you want, e.g. 4.5"},
    {"Knoop Hardness", "Knoop Hardness", "Enter Knoop Hardness", "Finding Knoop Hardness, e.g. 410"},
    {"Trans. Temp", "Trans. Temp", "Enter Trans Temp Tg", "Finding Transformation Temperature [C], e.g. 451"},
    {"Wave. Min", "minWav", "Enter Waveband minimum", ""},
    {"Colour Code", "Colour Code", "Enter Colour Code CC", "Finding Colour Code, e.g. 37/33"},
}};

// The display signs of comparison codes 0 to 5, looked up by code; codes outside that range show
// as empty.
const std::array<const char*, 6> kComparisonSigns{"=", ">", ">=", "<", "<=", "><"};

// Code 0 and codes past the table give empty texts in the lookups below.
bool KnownProperty(int property) { return property >= 1 && property <= kFinderProperties; }

// The partner of a property in the pairs 3/4, 5/6 and 7/8; 0 for the others.
int PartnerOf(int property) {
    // By the table, each pair is a d-line value and its analysis-wavelength twin, for index, Abbe
    // number and partial dispersion. LineColumns uses this to add at most one of a pair as a
    // filler column.
    switch (property) {
        case 3: return 4;
        case 4: return 3;
        case 5: return 6;
        case 6: return 5;
        case 7: return 8;
        case 8: return 7;
        default: return 0;
    }
}

// at() throws std::out_of_range for a row number outside the finder rows.
FinderRow& Row(int row) { return TheFinderState().rows.at(static_cast<std::size_t>(row)); }

// The values at the analysis wavelengths. The cache's P1 is (n Mid - n Long)/(n Short - n Long)
// in double precision, computed from the same indices as RelativePartialDispersion, so it is
// taken as it stands; it holds 0 (and V 0) where the denominator is 0, for which the evaluator
// gives 1. The cache keeps the index and the Abbe number as singles only, so those two are
// computed afresh.
double IndexAtMid(const GlassRecord& glass) { return RefractiveIndex(TheCatalogueState().analysis.Mid, glass); }

double PartialAtAnalysis(const GlassRecord& glass) {
    // The cached value is used only for a glass that is held in the cache and does not carry the
    // 0/0 marker; that marker case is recomputed, so the evaluator yields 1.
    if (glass.CachePos > 0 && !(glass.P1 == 0.0 && glass.VAnalysis == 0.0f)) return glass.P1;
    const AnalysisWavelengths& a = TheCatalogueState().analysis;
    return RelativePartialDispersion(glass, a.Mid, a.Long, a.Short, a.Long);
}

std::string TypeLetterOf(const GlassRecord& glass) { return UCase(glass.Status); }

bool PassesGates(const GlassRecord& glass, const FinderState& s) {
    // User-defined glasses pass on the user-defined tick alone. Any other glass needs a one-letter
    // status R, A or O, in either case, with that type ticked; any other status fails.
    if (glass.S1 == UserGlassKind) {
        if (!s.glassTypes[finder::TypeUserDefined]) return false;
    } else {
        const std::string& st = glass.Status;
        if (st.size() != 1) return false;
        const char c = st[0];
        if ((c == 'R' || c == 'r') ? !s.glassTypes[finder::TypeRecommended]
            : (c == 'A' || c == 'a') ? !s.glassTypes[finder::TypeAvailable]
            : (c == 'O' || c == 'o') ? !s.glassTypes[finder::TypeObsolete]
                                     : true)
            return false;
    }
    // Index 0 of eco and mould stands for a set flag and index 1 for any other value, so ticking
    // both lets every glass through.
    if (!s.eco[glass.StatusECO == FlagTrue ? 0 : 1]) return false;
    if (!s.mould[glass.StatusMold == FlagTrue ? 0 : 1]) return false;
    return true;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }

// One row's test: T the row's text, V the full value text, C its first length-of-T characters.
bool CompareFinderRow(const FinderRow& row, std::string_view T, std::string_view V, int property) {
    const std::string_view C = V.substr(0, T.size());
    // Name and maker compare by prefix: with T "AB" and value "AB12", C is "AB". Numbers compare
    // as whole text for >, < and Between.
    const std::string_view S = (property == finder::GlassName || property == finder::Maker) ? C : V;
    switch (row.comparison) {
        case finder::Equal:
            // With one alternative the prefix must equal the whole row text; with several, any
            // nonempty alternative that begins S matches, e.g. "AB:CD" matches "CD12".
            if (row.lastAlternative == 0) return C == T;
            for (const std::string& a : row.alternatives)
                if (!a.empty() && StartsWith(S, a)) return true;
            return false;
        case finder::Greater: return S > T;  // string_view: ordinal, code unit by code unit
        // These two test only the first T.size() characters for every property, e.g. T "1.5"
        // against "1.5168" gives C "1.5", so >= holds.
        case finder::GreaterOrEqual: return C >= T;
        case finder::Less: return S < T;
        case finder::LessOrEqual: return C <= T;
        case finder::Between:
            // Needs exactly two alternatives and is strict at both ends in text order, e.g.
            // "1.5:1.6" takes "1.5168", which sorts after "1.5" and before "1.6".
            return row.lastAlternative == 1 && S > std::string_view(row.alternatives[0]) &&
                   S < std::string_view(row.alternatives[1]);
        default: return false;
    }
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Rebuilt by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on replace() by a short
    // literal. The texts are a finder row's few characters.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text = text.substr(0, at).append(to).append(text, at + from.size());
}

// Each ReplaceAll pass resumes at the replacement, so a longer run shrinks one step per pass, e.g.
// "A  :" with two blanks becomes "A :" after one pass and "A:" after the next.
void ReplaceUntilGone(std::string& text, std::string_view from, std::string_view to) {
    while (text.find(from) != std::string::npos) ReplaceAll(text, from, to);
}

// The record set row of a glass of the selection, found by its place in the identifier map.
bool PositionOnGlass(Recordset& recordset, std::int32_t glassId) {
    const GlassIdMap& index = TheCatalogueState().glassIdIndex;
    if (glassId < 1 || glassId > index.Upper()) return false;
    // The map holds a 1-based record number for each glass identifier; it is made 0-based for the
    // record set.
    const long row = static_cast<long>(index[glassId]) - 1;
    const int id = recordset.FieldOrdinal(col::GlassID);
    if (id < 0 || row < 0 || row >= recordset.RecordCount()) return false;
    // The row must hold the same identifier; otherwise false is returned and the position is left
    // as it was.
    if (!(recordset.ValueAt(row, id) == FieldValue(static_cast<long long>(glassId)))) return false;
    recordset.SetAbsolutePosition(row);
    return true;
}

// Opens the dialog with the lock find type of the slot and positions a clone of the selection on
// the picked glass; false on Cancel or when the selection does not hold the glass.
bool PickForLock(int slot, Recordset& clone) {
    FinderState& s = TheFinderState();
    // Without a display callback the pick fails at once.
    if (!s.display) return false;
    std::string szGlass;
    std::int32_t nGlassID = 0;
    // Slot 0 serves FindGlassForLock and slot 1 serves FindGlassForLockTrans, each with its own
    // find type.
    if (!s.display(szGlass, nGlassID, s.lockFindTypes[static_cast<std::size_t>(slot)])) return false;
    clone = SelectionControl().GetRecordset().Clone();
    return PositionOnGlass(clone, nGlassID);
}

}  // namespace

FinderState& TheFinderState() {
    // Built on first use and shared by every function here; ResetFinder overwrites it with a
    // default-constructed state.
    static FinderState state;
    return state;
}

void ResetFinder() { TheFinderState() = FinderState{}; }

const std::string& FinderRowText(int row) { return Row(row).text; }
void SetFinderRowText(int row, const std::string& text) { Row(row).text = text; }
std::int32_t FinderRowProperty(int row) { return Row(row).property; }
void SetFinderRowProperty(int row, std::int32_t property) { Row(row).property = property; }
std::int32_t FinderRowComparison(int row) { return Row(row).comparison; }
void SetFinderRowComparison(int row, std::int32_t comparison) { Row(row).comparison = comparison; }
bool FinderGlassType(int index) { return TheFinderState().glassTypes.at(static_cast<std::size_t>(index)); }
void SetFinderGlassType(int index, bool set) { TheFinderState().glassTypes.at(static_cast<std::size_t>(index)) = set; }
bool FinderEco(int index) { return TheFinderState().eco.at(static_cast<std::size_t>(index)); }
void SetFinderEco(int index, bool set) { TheFinderState().eco.at(static_cast<std::size_t>(index)) = set; }
bool FinderMould(int index) { return TheFinderState().mould.at(static_cast<std::size_t>(index)); }
void SetFinderMould(int index, bool set) { TheFinderState().mould.at(static_cast<std::size_t>(index)) = set; }

// Both entries true means PassesGates filters out neither kind.
void ResetFinderEcoFilter() { TheFinderState().eco = {true, true}; }
void ResetFinderMouldFilter() { TheFinderState().mould = {true, true}; }

void DefaultFinderRowProperties() {
    for (FinderRow& row : TheFinderState().rows)
        if (row.property == 0) row.property = finder::GlassName;
}

void EnsureFinderTypeSelected() {
    auto& types = TheFinderState().glassTypes;
    // With no type ticked, PassesGates would reject every glass, so Recommended is ticked in that
    // case.
    if (std::none_of(types.begin(), types.end(), [](bool t) { return t; })) types[finder::TypeRecommended] = true;
}

std::string FinderPropertyName(int property) {
    if (!KnownProperty(property)) return {};
    // The three analysis-wavelength properties take their labels from the current axis labels; the
    // rest come from the table.
    switch (property) {
        case finder::IndexAtMid: return "Ref Index " + IndexLabel();
        case finder::AbbeAtAnalysis: return "V-Value " + AbbeLabel(false);
        case finder::PartialAtAnalysis: return "Rel.Part.Disp " + PartialDispersionLabel(6, false);
        default: return kProperties[static_cast<std::size_t>(property)].name;
    }
}

std::string FinderPropertyShortName(int property) {
    return KnownProperty(property) ? kProperties[static_cast<std::size_t>(property)].head : "";
}
std::string FinderPropertyPrompt(int property) {
    return KnownProperty(property) ? kProperties[static_cast<std::size_t>(property)].prompt : "";
}
std::string FinderPropertyToolTip(int property) {
    return KnownProperty(property) ? kProperties[static_cast<std::size_t>(property)].toolTip : "";
}
std::string FinderComparisonSign(int comparison) {
    return comparison >= 0 && comparison < 6 ? kComparisonSigns[static_cast<std::size_t>(comparison)] : "";
}

FinderListEntries FinderPropertyEntries(int row) {
    FinderListEntries e;
    // When the mid wavelength's index label is nd, the analysis-wavelength variants would
    // duplicate the d-line entries, so they are left out. selected is a list position, not a code,
    // and stays at its default when the row's property is one that was left out.
    const bool midIsD = IndexLabel() == "nd";
    const std::int32_t property = Row(row).property;
    for (int code = 1; code <= kFinderProperties; ++code) {
        if (midIsD && (code == finder::IndexAtMid || code == finder::AbbeAtAnalysis ||
                       code == finder::PartialAtAnalysis))
            continue;
        if (code == property) e.selected = static_cast<int>(e.codes.size());
        e.texts.push_back(FinderPropertyName(code));
        e.codes.push_back(code);
    }
    return e;
}

FinderListEntries FinderComparisonEntries(int row) {
    FinderListEntries e;
    for (int code = 0; code < 6; ++code) {
        e.texts.push_back(FinderComparisonSign(code));
        e.codes.push_back(code);
    }
    const std::int32_t comparison = Row(row).comparison;
    // A stored comparison outside 0 to 5 shows as the first entry.
    e.selected = comparison >= 0 && comparison < 6 ? comparison : 0;
    return e;
}

void ParseFinderText(const std::string& text, FinderRow& row) {
    // Semicolons become colons and blanks around colons are removed, then the text splits on
    // colons into trimmed alternatives, e.g. "AB ; CD" gives "AB:CD", alternatives AB and CD, and
    // lastAlternative 1. Empty text leaves no alternatives and lastAlternative 0.
    row.alternatives.clear();
    row.lastAlternative = 0;
    std::string t = text;
    ReplaceAll(t, ";", ":");
    ReplaceUntilGone(t, " :", ":");
    ReplaceUntilGone(t, ": ", ":");
    row.normalisedText = t;
    if (t.empty()) return;
    for (const std::string& piece : Split(t, ":")) row.alternatives.push_back(Trim(piece));
    row.lastAlternative = static_cast<std::int16_t>(row.alternatives.size() - 1);
}

namespace {

// Builds the text that rows are tested against. Names are upper-cased to meet the upper-cased row
// text. Numbers use general format with the user's decimal separator, precision 7 for single
// fields and 15 for double; PdC and density add nothing when they hold no value.
void AppendValueText(std::string& out, const GlassRecord& glass, int property, bool oldStyleNames) {
    const std::string& sep = UserNumberLocale().decimal;
    constexpr int single = 7;
    constexpr int dbl = 15;
    switch (property) {
        case finder::GlassName: out += UCase(oldStyleNames ? glass.SchottName : glass.GlassName); break;
        case finder::Maker: out += UCase(glass.Source); break;
        case finder::Nd: AppendGeneralText(out, glass.nd, single, sep); break;
        case finder::IndexAtMid: AppendGeneralText(out, IndexAtMid(glass), dbl, sep); break;
        case finder::Vd: AppendGeneralText(out, glass.Vd, single, sep); break;
        case finder::AbbeAtAnalysis: AppendGeneralText(out, AbbeNumberAtAnalysis(glass), dbl, sep); break;
        case finder::PdC:
            if (HasValue(glass.PdC)) AppendGeneralText(out, glass.PdC, dbl, sep);
            break;
        case finder::PartialAtAnalysis: AppendGeneralText(out, PartialAtAnalysis(glass), dbl, sep); break;
        case finder::Density:
            if (HasValue(glass.density)) AppendGeneralText(out, glass.density, single, sep);
            break;
        case finder::Knoop: AppendGeneralText(out, glass.Knoop, single, sep); break;
        case finder::Tg: AppendGeneralText(out, glass.Tg, single, sep); break;
        case finder::WaveMin: AppendGeneralText(out, FinderUvLimit(glass), single, sep); break;
        case finder::ColourCode: out += glass.CC; break;
        default: break;
    }
}

// Builds the display text: trimmed names, and numbers with fixed decimals (4 for indices and
// partial dispersions, 2 for Abbe numbers, density, Knoop and Tg, 0 for the wavelength minimum).
// In old-style mode, a glass without an old name shows its current name lower-cased in brackets,
// e.g. [ab12].
void AppendColumnText(std::string& out, const GlassRecord& glass, int property, bool oldStyleNames) {
    const std::string& sep = UserNumberLocale().decimal;
    constexpr int single = 7;
    constexpr int dbl = 15;
    switch (property) {
        case finder::GlassName:
            if (!oldStyleNames) {
                out += Trim(glass.GlassName);
            } else if (std::string old = Trim(glass.SchottName); !old.empty()) {
                out += old;
            } else {
                out += "[" + Trim(LCase(glass.GlassName)) + "]";
            }
            break;
        case finder::Maker: out += Trim(glass.Source); break;
        case finder::Nd: AppendFixedText(out, glass.nd, single, 4, sep); break;
        case finder::IndexAtMid: AppendFixedText(out, IndexAtMid(glass), dbl, 4, sep); break;
        case finder::Vd: AppendFixedText(out, glass.Vd, single, 2, sep); break;
        case finder::AbbeAtAnalysis: AppendFixedText(out, AbbeNumberAtAnalysis(glass), dbl, 2, sep); break;
        case finder::PdC:
            if (HasValue(glass.PdC)) AppendFixedText(out, glass.PdC, dbl, 4, sep);
            break;
        case finder::PartialAtAnalysis: AppendFixedText(out, PartialAtAnalysis(glass), dbl, 4, sep); break;
        case finder::Density:
            if (HasValue(glass.density)) AppendFixedText(out, glass.density, single, 2, sep);
            break;
        case finder::Knoop: AppendFixedText(out, glass.Knoop, single, 2, sep); break;
        case finder::Tg: AppendFixedText(out, glass.Tg, single, 2, sep); break;
        case finder::WaveMin: AppendFixedText(out, FinderUvLimit(glass), single, 0, sep); break;
        case finder::ColourCode: out += glass.CC; break;
        default: break;
    }
}

}  // namespace

std::string FinderValueText(const GlassRecord& glass, int property, bool oldStyleNames) {
    std::string text;
    AppendValueText(text, glass, property, oldStyleNames);
    return text;
}

std::string FinderColumnText(const GlassRecord& glass, int property, bool oldStyleNames) {
    std::string text;
    AppendColumnText(text, glass, property, oldStyleNames);
    return text;
}

namespace {

// The properties of a line's columns in order, with the blanks after each head.
struct Column {
    int property;
    int headBlanks;
};

// Columns of rows with text come first, in row order and once per property, each followed by 2
// blanks; then unused codes fill up to five columns with 3 blanks, skipping partners of used
// codes. A single Density row gives Density, Glass Name, Maker, Ref Index Nd, V-Value Vd; code 4
// is passed over because 3 was just added.
std::vector<Column> LineColumns() {
    std::vector<Column> columns;
    std::array<bool, kFinderProperties + 1> used{};
    auto use = [&](int property, int blanks) {
        used[static_cast<std::size_t>(property)] = true;
        columns.push_back({property, blanks});
    };
    for (const FinderRow& row : TheFinderState().rows)
        if (!row.text.empty() && KnownProperty(row.property) && !used[static_cast<std::size_t>(row.property)])
            use(row.property, 2);
    for (int code = 1; code <= kFinderProperties && columns.size() < 5; ++code) {
        if (used[static_cast<std::size_t>(code)]) continue;
        const int partner = PartnerOf(code);
        if (partner != 0 && used[static_cast<std::size_t>(partner)]) continue;
        use(code, 3);
    }
    return columns;
}

std::string LineOf(const GlassRecord& glass, const std::vector<Column>& columns, bool oldStyleNames) {
    std::string line;
    line.reserve(64);
    for (const Column& c : columns) {
        AppendColumnText(line, glass, c.property, oldStyleNames);
        // Every cell, the last included, is followed by two blanks.
        line += "  ";
    }
    return line;
}

}  // namespace

std::string FinderLineText(const GlassRecord& glass, bool oldStyleNames) {
    return LineOf(glass, LineColumns(), oldStyleNames);
}

std::string FinderHeaderText() {
    std::string header;
    for (const Column& c : LineColumns()) {
        header += FinderPropertyShortName(c.property);
        // Heads are padded by a fixed count, not to the width of the cells below them.
        header.append(static_cast<std::size_t>(c.headBlanks), ' ');
    }
    return header + "Status/Type";
}

FinderResult MatchGlasses(bool oldStyleNames) {
    FinderState& s = TheFinderState();
    FinderResult result;
    std::array<std::string, kFinderRows> typed;
    bool anyText = false;
    for (std::size_t r = 0; r < typed.size(); ++r) {
        typed[r] = UCase(Trim(s.rows[r].text));
        anyText = anyText || !typed[r].empty();
    }
    // Without any text no row is parsed and no glass is scanned; noCondition tells the caller.
    if (!anyText) {
        result.noCondition = true;
        result.countText = "matching glasses:";
        return result;
    }
    // Parsing the trimmed, upper-cased text makes the alternatives upper-case, like the name and
    // maker value texts.
    for (std::size_t r = 0; r < typed.size(); ++r) ParseFinderText(typed[r], s.rows[r]);

    ReportOncePerGlass scope;
    const std::vector<Column> columns = LineColumns();
    // A value text is built once per glass however many rows use its property.
    std::array<std::string, kFinderRows> values;
    // valueOf[r] points to the first earlier row with text on the same property, e.g. rows 0 and 2
    // both on Vd with text give valueOf[2] = 0. Row 0 is tested earlier in the same glass's loop,
    // so values[0] already holds this glass's text.
    std::array<std::size_t, kFinderRows> valueOf{};
    for (std::size_t r = 0; r < typed.size(); ++r) {
        valueOf[r] = r;
        for (std::size_t j = 0; j < r; ++j)
            if (!typed[j].empty() && s.rows[j].property == s.rows[r].property) {
                valueOf[r] = j;
                break;
            }
    }
    const GlassCache& cache = TheCatalogueState().glassCache;
    // Cache positions run from 1 to Count().
    for (int pos = 1; pos <= cache.Count(); ++pos) {
        // Read whole for the pass only: the cache keeps its glasses in their rows.
        const GlassRecord glass = cache.Record(pos);
        if (!PassesGates(glass, s)) continue;
        bool matches = true;
        // All rows must match; the first failing row ends the test for this glass.
        for (std::size_t r = 0; r < typed.size() && matches; ++r) {
            if (typed[r].empty()) continue;
            const int property = s.rows[r].property;
            if (valueOf[r] == r) {
                values[r].clear();
                AppendValueText(values[r], glass, property, oldStyleNames);
            }
            matches = CompareFinderRow(s.rows[r], typed[r], values[valueOf[r]], property);
        }
        if (!matches) continue;
        FinderMatch match;
        match.glassId = glass.GlassID;
        match.cells.reserve(columns.size() + 1);
        // cells gets each column's trimmed text, while line keeps the untrimmed text with
        // two-blank separators; the status text is the last cell and ends the line.
        for (const Column& c : columns) {
            const std::size_t start = match.line.size();
            AppendColumnText(match.line, glass, c.property, oldStyleNames);
            match.cells.push_back(Trim(match.line.substr(start)));
            match.line += "  ";
        }
        match.cells.push_back(GlassStatusText(TypeLetterOf(glass), static_cast<short>(glass.S1), glass.StatusMelt));
        match.line += match.cells.back();
        result.matches.push_back(std::move(match));
    }
    // The sort key is the whole line, compared ordinally, so matches are ordered by the first
    // column's text; equal lines keep cache order.
    std::stable_sort(result.matches.begin(), result.matches.end(),
                     [](const FinderMatch& a, const FinderMatch& b) { return a.line < b.line; });
    const std::size_t n = result.matches.size();
    if (n > 0) {
        result.header = FinderHeaderText();
        // headings and numeric get one entry per column plus one for Status/Type; numeric is false
        // for name, maker, colour code and status.
        for (const Column& c : columns) {
            result.headings.push_back(FinderPropertyShortName(c.property));
            result.numeric.push_back(c.property != finder::GlassName && c.property != finder::Maker &&
                                     c.property != finder::ColourCode);
        }
        result.headings.push_back("Status/Type");
        result.numeric.push_back(false);
        // For example, three matches give "3 glasses matching".
        result.countText = n == 1 ? "1 glass matching" : std::to_string(n) + " glasses matching";
    } else {
        result.countText = "no glasses matching";
    }
    return result;
}

bool FindGlassForLock(GlassRecord& glass) {
    Recordset clone;
    // glass is written only after a glass has been picked and the clone positioned on it.
    if (!PickForLock(0, clone)) return false;
    ReadGlassRecord(clone, glass, false);
    return true;
}

bool FindGlassForLockTrans(GlassRecord& glass, TransmissionCurve& curve, SplineState&) {
    Recordset clone;
    if (!PickForLock(1, clone)) return false;
    // Reading into a copy leaves glass unchanged until both reads have returned.
    GlassRecord read = glass;
    ReadGlassRecord(clone, read, false);
    ReadTransmissionCurve(clone, curve);
    glass = std::move(read);
    return true;
}

}  // namespace orv
