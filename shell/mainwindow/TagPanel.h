#pragma once
// The tag panel of the main window: the three tag slots' settings in the per-user store (section
// "TaggedGlass", keys "0" to "2"), their restoring at start-up, the captions of the slots' check
// boxes, and the notice that tells the open views that the tagged glasses changed.
//
// The slots themselves are the catalogue core's (catalogue/TagSlots.h); the panel's handlers and
// ExtTagGlass, through which other windows tag a glass, are members of the main window.
#include <string>

namespace orv {

// The caption a slot's check box shows when it holds no glass: "Check to tag glass" for slot 0,
// the empty text for slots 1 and 2.
std::string TagSlotDesignCaption(int slot);
// The caption of a tagged slot: the name, two blanks and the maker.
std::string TagSlotCaption(const std::string& name, const std::string& maker);

// Stores a slot: the name and maker, or the empty text when the name, trimmed, is empty.
void SaveTaggedGlass(int slot, const std::string& name, const std::string& maker);
// Reads a slot's stored name and maker; false when the slot holds no readable value.
bool LoadTaggedGlassSetting(int slot, std::string& name, std::string& maker);

// Tags the glass of that name and maker in the current selection into the slot and shows it on
// the main window's panel (caption, box ticked). The caller has set the main window's
// TagClickSuppressed, so ticking the box tags nothing again. A blank name, a slot outside 0 to 2
// or a glass outside the selection change nothing, and the stored setting is never written.
void TagGlass(int slot, const std::string& name, const std::string& maker);

// Restores slots 0, 1 and 2 from the stored settings, in this order, at start-up (after the glass
// cache is built). Nothing is stored and no view is told; a stored value that cannot be read or
// names a glass the selection lacks leaves its slot free and stays stored.
void RestoreTaggedGlasses();

// Tells the open views that the tagged glasses changed: "40" to each glass map and the custom
// plot whose Graphs menu item is ticked, message 40 to the open wavelength graphs (view types 1
// to 5, in this order), then the history window's refresh.
void SendTaggedGlassesChanged();

}  // namespace orv
