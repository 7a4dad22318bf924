#pragma once
// What the catalogue core needs of a glass combo box of the main window: an unsorted list of
// items, each a text with a 32-bit item datum. The main window's combo boxes implement it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

// The items of a refill gathered before the combo box gets them all at once: the texts laid one
// after another in one buffer, each item's text ending at its end offset.
class GlassComboItems {
public:
    void Reserve(std::size_t items, std::size_t textBytes) {
        m_ends.reserve(items);
        m_data.reserve(items);
        m_texts.reserve(textBytes);
    }
    void Add(std::string_view text, std::int32_t itemData) {
        m_texts.append(text);
        m_ends.push_back(static_cast<std::uint32_t>(m_texts.size()));
        m_data.push_back(itemData);
    }
    std::size_t Count() const { return m_ends.size(); }
    std::string_view Text(std::size_t k) const {
        const std::size_t from = k == 0 ? 0 : m_ends[k - 1];
        return std::string_view(m_texts).substr(from, m_ends[k] - from);
    }
    std::int32_t ItemData(std::size_t k) const { return m_data[k]; }
    // The whole lists, for a combo box that takes them in one step.
    std::string_view Texts() const { return m_texts; }
    const std::vector<std::uint32_t>& Ends() const { return m_ends; }
    const std::vector<std::int32_t>& Data() const { return m_data; }

private:
    std::string m_texts;
    std::vector<std::uint32_t> m_ends;
    std::vector<std::int32_t> m_data;
};

class GlassComboList {
public:
    virtual ~GlassComboList() = default;
    // Removes every item.
    virtual void Clear() = 0;
    // Appends an item at the end of the list with its item data.
    virtual void AddItem(const std::string& text, std::int32_t itemData) = 0;
    // Appends the items in their order; a list that can take them in one step does so.
    virtual void AddItems(const GlassComboItems& items) {
        for (std::size_t k = 0; k < items.Count(); ++k) AddItem(std::string(items.Text(k)), items.ItemData(k));
    }
};

}  // namespace orv
