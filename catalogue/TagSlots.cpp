/*
 * Keeps three tagged glasses and one hand-over buffer in the shared catalogue state. Each slot
 * holds a record and its own transmission curve. Settings text joins name and maker with an
 * escaped separator, and SplitTaggedGlassSetting reverses that. LoadTaggedGlass finds the glass's
 * id in the current selection and then copies the record from the selection cache. PutTaggedGlass
 * copies a record it is given. Both derive the record's dispersion values after the copy.
 */
#include "catalogue/TagSlots.h"

#include "catalogue/CatalogueState.h"
#include "catalogue/DerivedValues.h"
#include "catalogue/SelectionCache.h"
#include "catalogue/Transmission.h"
#include "catalogue/schema/CatalogueSchema.h"
#include "platform/db/DataControl.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"

namespace orv {

namespace {

constexpr char kSeparator = '|';
constexpr char kEscape = '\\';

// Turns a slot number into an index, raising SubscriptOutOfRange for anything outside 0 to
// kTagSlotCount-1.
std::size_t Slot(int slot) {
    if (slot < 0 || slot >= kTagSlotCount) RuntimeError::Raise(err::SubscriptOutOfRange);
    return static_cast<std::size_t>(slot);
}

// "A|B" becomes "A\|B" and "A\B" becomes "A\\B".
void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        if (c == kSeparator || c == kEscape) out += kEscape;
        out += c;
    }
}

}  // namespace

// There is one buffer for all callers, so a second Put before the Get replaces the first glass.
void PutTagBuffer(const GlassRecord& glass) { TheCatalogueState().tagBuffer = glass; }

void GetTagBuffer(GlassRecord& glass) { glass = TheCatalogueState().tagBuffer; }

std::string TaggedGlassSettingValue(const std::string& name, const std::string& maker) {
    // The trim only tests for blankness; the name is written untrimmed.
    if (Trim(name).empty()) return {};
    std::string value;
    value.reserve(name.size() + maker.size() + 1);
    AppendEscaped(value, name);
    value += kSeparator;
    AppendEscaped(value, maker);
    return value;
}

bool SplitTaggedGlassSetting(const std::string& value, std::string& name, std::string& maker) {
    if (Trim(value).empty()) return false;
    std::string parts[2];
    int part = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        // A "\" is consumed only before "|" or "\": "N\|1|M" gives name "N|1" and maker "M", while
        // a lone or trailing "\" is kept as text.
        if (c == kEscape && i + 1 < value.size() && (value[i + 1] == kSeparator || value[i + 1] == kEscape)) {
            parts[part] += value[++i];
        } else if (c == kSeparator) {
            // Returning at a second bare "|" keeps part within the two-element parts array.
            if (++part > 1) return false;
        } else {
            parts[part] += c;
        }
    }
    // On every false return, name and maker are left as they were.
    if (part != 1) return false;
    name = std::move(parts[0]);
    maker = std::move(parts[1]);
    return true;
}

bool FindTaggedGlass(const std::string& name, const std::string& maker, std::int32_t& id,
                     TransmissionCurve& curve) {
    // The search runs on a clone of the selection's record set, so it is FindFirst on the clone
    // that moves to the found row.
    Recordset clone = SelectionControl().GetRecordset().Clone();
    const RowPredicate glass =
        find::And(find::TextEqualsNoCase(col::GlassName, UCase(name)), find::TextEqualsNoCase(col::Source, UCase(maker)));
    if (!clone.FindFirst(glass)) {
        id = 0;
        return false;
    }
    id = static_cast<std::int32_t>(clone.Field(col::GlassID).ToInteger());
    // Filtered as a slot tagged during the run is, so a restored slot draws alike.
    ReadTransmissionCurve(clone, curve);
    return true;
}

bool LoadTaggedGlass(int slot, const std::string& name, const std::string& maker) {
    // The range is checked here so that a bad slot gives false instead of the error Slot raises.
    if (Trim(name).empty() || slot < 0 || slot >= kTagSlotCount) return false;
    CatalogueState& state = TheCatalogueState();
    const std::size_t s = Slot(slot);
    std::int32_t id = 0;
    // On failure FindTaggedGlass leaves the curve untouched, so the slot's curve and record both
    // stay as they were.
    if (!FindTaggedGlass(name, maker, id, state.taggedTransmission[s])) return false;
    GlassRecord& tagged = state.taggedGlasses[s];
    // The record comes from the selection cache by id, not from the clone's row.
    tagged = state.glassCache.Record(GlassIdIndex(id));
    ComputeDispersionProperties(tagged, false);
    return true;
}

void PutTaggedGlass(int slot, const GlassRecord& glass, bool fromOutside) {
    CatalogueState& state = TheCatalogueState();
    const std::size_t s = Slot(slot);
    GlassRecord& tagged = state.taggedGlasses[s];
    tagged = glass;
    ComputeDispersionProperties(tagged, false);
    // The lookup uses the name and maker of the copy just stored in the slot.
    if (fromOutside)
        LoadTransmissionCurveByName(tagged.GlassName, tagged.Source, state.taggedTransmission[s]);
    else
        state.taggedTransmission[s] = state.currentTransmission;
}

void FreeTaggedGlass(int slot) { TheCatalogueState().taggedGlasses[Slot(slot)].GlassName.clear(); }

// A slot filled from a glass whose GlassName is empty also reads as free.
bool IsTagSlotFree(int slot) { return TheCatalogueState().taggedGlasses[Slot(slot)].GlassName.empty(); }

}  // namespace orv
