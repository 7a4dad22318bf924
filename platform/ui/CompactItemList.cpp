/*
 * Serves a flat list model whose item texts all live in one shared UTF-16 buffer. Each Item holds
 * an offset and length into that buffer, plus an optional 32-bit value offered under Qt::UserRole.
 * Replacing or removing a text only adds its length to m_unused, and SetText compacts the buffer
 * once that dead part grows large, rewriting every other item's offset. AppendUtf8 adds many items
 * at once from one UTF-8 string cut by cumulative end offsets, validating the whole input before
 * it touches the model.
 */
#include "platform/ui/CompactItemList.h"

#include <algorithm>
#include <stdexcept>

namespace orv {

CompactItemList::CompactItemList(QObject* parent) : QAbstractListModel(parent) {}

int CompactItemList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_items.size());
}

QString CompactItemList::TextOf(const Item& item) const {
    // QChar is a single 16-bit unit like char16_t, so the slice is read in place and copied once
    // into the QString.
    return QString(reinterpret_cast<const QChar*>(m_text.data() + item.offset), static_cast<qsizetype>(item.length));
}

void CompactItemList::SetText(Item& item, const QString& text) {
    m_unused += item.length;
    // Texts replaced or removed are dropped once they are most of the buffer.
    if (m_unused > 4096 && m_unused * 2 > m_text.size()) {
        std::vector<char16_t> kept;
        kept.reserve(m_text.size() - m_unused + static_cast<std::size_t>(text.size()));
        for (Item& other : m_items) {
            // The edited item is skipped because its new text is appended at the end just below.
            if (&other == &item) continue;
            const std::size_t from = kept.size();
            kept.insert(kept.end(), m_text.begin() + other.offset, m_text.begin() + other.offset + other.length);
            other.offset = static_cast<std::uint32_t>(from);
        }
        m_text = std::move(kept);
        m_unused = 0;
    }
    item.offset = static_cast<std::uint32_t>(m_text.size());
    item.length = static_cast<std::uint32_t>(text.size());
    const auto* chars = reinterpret_cast<const char16_t*>(text.utf16());
    m_text.insert(m_text.end(), chars, chars + text.size());
}

QVariant CompactItemList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Item& item = m_items[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: return TextOf(item);
        case Qt::UserRole: return item.hasData ? QVariant::fromValue<qint32>(item.data) : QVariant();
        default: return {};
    }
}

bool CompactItemList::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= rowCount()) return false;
    Item& item = m_items[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole: SetText(item, value.toString()); break;
        case Qt::UserRole:
            // An invalid QVariant clears the value; any other value is converted to qint32.
            item.hasData = value.isValid();
            item.data = value.value<qint32>();
            break;
        default: return false;  // no icons, fonts or colours: a plain list
    }
    emit dataChanged(index, index, {role});
    return true;
}

Qt::ItemFlags CompactItemList::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // ItemIsEditable is absent, so views do not edit in place, although setData still works from
    // code.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

bool CompactItemList::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > rowCount() || count < 1) return false;
    beginInsertRows(parent, row, row + count - 1);
    m_items.insert(m_items.begin() + row, static_cast<std::size_t>(count), Item{});
    endInsertRows();
    return true;
}

bool CompactItemList::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount()) return false;
    beginRemoveRows(parent, row, row + count - 1);
    // Removed texts stay in the buffer and count as unused until a later compaction.
    for (int k = row; k < row + count; ++k) m_unused += m_items[static_cast<std::size_t>(k)].length;
    m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
    if (m_items.empty()) {
        // Swapping with empty vectors releases their capacity, which clear alone would keep.
        std::vector<char16_t>().swap(m_text);
        std::vector<Item>().swap(m_items);
        m_unused = 0;
    }
    endRemoveRows();
    return true;
}

void CompactItemList::CheckUtf8Items(std::string_view texts, std::span<const std::uint32_t> ends,
                                     std::span<const std::int32_t> itemData) {
    // ends holds cumulative byte offsets: texts "redgreen" with ends {3, 8} gives "red" and
    // "green", and equal neighbours give an empty item.
    if (ends.size() != itemData.size()) throw std::invalid_argument("every item needs its item data");
    if (!std::is_sorted(ends.begin(), ends.end()) || (!ends.empty() && ends.back() > texts.size()))
        throw std::invalid_argument("the item texts' ends are out of order or past the texts");
}

void CompactItemList::AppendUtf8(std::string_view texts, std::span<const std::uint32_t> ends,
                                  std::span<const std::int32_t> itemData) {
    CheckUtf8Items(texts, ends, itemData);  // before the insertion starts: a bad list changes nothing
    if (ends.empty()) return;
    const int first = rowCount();
    const std::size_t count = ends.size();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(count) - 1);
    m_items.reserve(m_items.size() + count);
    // A UTF-8 byte count is never below the UTF-16 unit count, so this one reserve also covers
    // non-ASCII text.
    m_text.reserve(m_text.size() + texts.size());  // an ASCII name takes one unit per byte
    std::size_t from = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view text = texts.substr(from, ends[k] - from);
        from = ends[k];
        Item item;
        item.offset = static_cast<std::uint32_t>(m_text.size());
        item.data = itemData[k];
        item.hasData = true;
        if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            m_text.insert(m_text.end(), text.begin(), text.end());  // ASCII: each byte is its UTF-16 unit
        } else {
            const QString wide = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
            const auto* units = reinterpret_cast<const char16_t*>(wide.utf16());
            m_text.insert(m_text.end(), units, units + wide.size());
        }
        // The length comes from the buffer's growth, so it counts UTF-16 units, not UTF-8 bytes.
        item.length = static_cast<std::uint32_t>(m_text.size() - item.offset);
        m_items.push_back(item);
    }
    endInsertRows();
}

}  // namespace orv
