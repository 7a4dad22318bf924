#pragma once
// The three tag slots: glasses the user keeps beside the current glass, each held as a full
// GlassRecord with its own absorption curve (TheCatalogueState().taggedGlasses and taggedTransmission),
// the hand-over buffer through which other windows pass a glass to a slot, and the text form in
// which a slot is kept in the per-user settings.
//
// A slot is free while its GlassName is empty; freeing a slot empties only the name, the rest of
// the record and the curve stay.
#include <cstdint>
#include <string>

#include "catalogue/GlassRecord.h"

namespace orv {

class TransmissionCurve;

inline constexpr int kTagSlotCount = 3;

// The tag buffer: a copy of the glass goes in, a copy comes out.
void PutTagBuffer(const GlassRecord& glass);
void GetTagBuffer(GlassRecord& glass);

// The stored text of a slot: the name, a "|" and the maker; the empty text when the name, trimmed,
// is empty. A "|" or a "\" inside the name or the maker is written with a "\" before it, so that
// the separator stays the only bare "|"; a name without either character is stored as it stands.
std::string TaggedGlassSettingValue(const std::string& name, const std::string& maker);

// The name and maker of a stored text; false when the text, trimmed, is empty or does not hold
// exactly one bare "|". Neither part is trimmed; a "\" before "|" or "\" is taken away, any other
// "\" is kept.
bool SplitTaggedGlassSetting(const std::string& value, std::string& name, std::string& maker);

// Finds the glass of that name and maker (compared without regard to case) in the current
// selection (on a clone of TheCatalogueState().data1's record set): its GlassID and its absorption curve,
// filtered as ReadTransmissionCurve filters it. No such glass: id 0, the curve untouched, false.
bool FindTaggedGlass(const std::string& name, const std::string& maker, std::int32_t& id,
                     TransmissionCurve& curve);

// Fills a slot with the glass of that name and maker from the selection cache, with its values
// at the analysis wavelengths and its filtered curve; true when it did. A blank name, a slot outside
// 0 to 2 or a glass outside the selection leave the slot as it was and give false.
bool LoadTaggedGlass(int slot, const std::string& name, const std::string& maker);

// Fills a slot with a copy of the glass and derives its values at the analysis wavelengths. Its
// curve is the filtered curve of the glass of that name and maker in the whole catalogue when the
// glass comes from another window (fromOutside), else a copy of the current glass's curve (the
// glass given is then the current glass). A slot outside 0 to 2 raises run-time error 9.
void PutTaggedGlass(int slot, const GlassRecord& glass, bool fromOutside);

// Frees a slot: its GlassName becomes empty. A slot outside 0 to 2 raises run-time error 9.
void FreeTaggedGlass(int slot);

bool IsTagSlotFree(int slot);

}  // namespace orv
