#pragma once
// What the catalogue core needs of a glass combo box of the main window: an unsorted list of
// items, each a text with a 32-bit item datum. The main window's combo boxes implement it.
#include <cstdint>
#include <string>

namespace orv {

class GlassComboList {
public:
    virtual ~GlassComboList() = default;
    // Removes every item.
    virtual void Clear() = 0;
    // Appends an item at the end of the list with its item data.
    virtual void AddItem(const std::string& text, std::int32_t itemData) = 0;
};

}  // namespace orv
