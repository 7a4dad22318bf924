#pragma once
// A cache of at most a given number of values by key: a value looked up or added becomes the most
// recently used, and adding to a full cache drops the least recently used first.
//
// The values sit in blocks that never move, linked by index in their order of use; a flat table
// of (hash, index) pairs finds them by linear probing. A lookup hashes the key once, compares the
// stored hashes first and the keys only on a hash match, and follows no pointer from node to node,
// so a pass over many keys (a plot printing every glass name) stays within a few cache lines per
// key.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : m_capacity(capacity < 1 ? 1 : capacity) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    std::size_t Size() const { return m_size; }
    std::size_t Capacity() const { return m_capacity; }
    // A smaller capacity drops the least recently used values beyond it at once.
    void SetCapacity(std::size_t capacity) {
        m_capacity = capacity < 1 ? 1 : capacity;
        while (m_size > m_capacity) {
            const std::uint32_t oldest = m_tail;
            Unindex(oldest);
            Unlink(oldest);
            NodeAt(oldest).item.reset();
            m_free.push_back(oldest);
            --m_size;
        }
    }
    // Drops every value and gives back the room they took.
    void Clear() {
        m_blocks.clear();
        m_free.clear();
        m_table.clear();
        m_nodes = 0;
        m_size = 0;
        m_head = m_tail = kNone;
    }

    // The value held for the key, now the most recently used; nullptr when none is held. The
    // pointer stays valid until the value is dropped.
    Value* Find(const Key& key) {
        const std::size_t hash = Hash{}(key);
        const std::uint32_t node = Lookup(key, hash);
        if (node == kNone) return nullptr;
        MoveToFront(node);
        return &NodeAt(node).item->second;
    }

    // Holds the value for the key (replacing one held) as the most recently used.
    Value& Insert(const Key& key, Value value) {
        const std::size_t hash = Hash{}(key);
        if (const std::uint32_t held = Lookup(key, hash); held != kNone) {
            MoveToFront(held);
            Value& v = NodeAt(held).item->second;
            v = std::move(value);
            return v;
        }
        std::uint32_t node;
        if (m_size >= m_capacity) {
            // The least recently used value's room takes the new one.
            node = m_tail;
            Unindex(node);
            Unlink(node);
            --m_size;
        } else if (!m_free.empty()) {
            node = m_free.back();
            m_free.pop_back();
        } else {
            node = NewNode();
        }
        Node& n = NodeAt(node);
        n.item.emplace(key, std::move(value));
        n.hash = hash;
        ++m_size;
        Index(node, hash);
        LinkFront(node);
        return n.item->second;
    }

private:
    static constexpr std::uint32_t kNone = 0xffffffffu;
    static constexpr std::size_t kBlockBits = 10;  // 1,024 values a block
    static constexpr std::size_t kBlockSize = std::size_t(1) << kBlockBits;

    struct Node {
        std::optional<std::pair<Key, Value>> item;
        std::size_t hash = 0;
        std::uint32_t prev = kNone, next = kNone;  // towards the most / least recently used
    };
    // A slot of the table: the node's index + 1 (0 for an empty slot) and the low bits of its hash.
    struct Slot {
        std::uint32_t node = 0;
        std::uint32_t hash = 0;
    };

    Node& NodeAt(std::uint32_t i) { return m_blocks[i >> kBlockBits][i & (kBlockSize - 1)]; }

    std::uint32_t NewNode() {
        if ((m_nodes & (kBlockSize - 1)) == 0) m_blocks.emplace_back(new Node[kBlockSize]);
        return static_cast<std::uint32_t>(m_nodes++);
    }

    std::uint32_t Lookup(const Key& key, std::size_t hash) {
        if (m_table.empty()) return kNone;
        const std::size_t mask = m_table.size() - 1;
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& s = m_table[i];
            if (s.node == 0) return kNone;
            if (s.hash == tag && NodeAt(s.node - 1).item->first == key) return s.node - 1;
        }
    }

    // Enters a node not yet linked in the order of use (a rehash enters the linked ones).
    void Index(std::uint32_t node, std::size_t hash) {
        // At most half full, so a probe meets an empty slot soon.
        if (m_size * 2 > m_table.size()) Rehash(m_table.empty() ? 16 : m_table.size() * 2);
        Place(node, hash);
    }

    void Place(std::uint32_t node, std::size_t hash) {
        const std::size_t mask = m_table.size() - 1;
        std::size_t i = hash & mask;
        while (m_table[i].node != 0) i = (i + 1) & mask;
        m_table[i] = Slot{node + 1, static_cast<std::uint32_t>(hash)};
    }

    void Rehash(std::size_t size) {
        while (size < 2 * m_size) size *= 2;
        m_table.assign(size, Slot{});
        for (std::uint32_t node = m_head; node != kNone; node = NodeAt(node).next) Place(node, NodeAt(node).hash);
    }

    // Takes the node out of the table, moving back the slots after it that probed past it.
    void Unindex(std::uint32_t node) {
        const std::size_t mask = m_table.size() - 1;
        std::size_t i = NodeAt(node).hash & mask;
        while (m_table[i].node != node + 1) i = (i + 1) & mask;
        for (std::size_t j = (i + 1) & mask; m_table[j].node != 0; j = (j + 1) & mask) {
            const std::size_t home = NodeAt(m_table[j].node - 1).hash & mask;
            // The slot at j may fill the gap at i when its home is not within (i, j].
            const bool between = i <= j ? (home > i && home <= j) : (home > i || home <= j);
            if (!between) {
                m_table[i] = m_table[j];
                i = j;
            }
        }
        m_table[i] = Slot{};
    }

    void Unlink(std::uint32_t node) {
        Node& n = NodeAt(node);
        if (n.prev != kNone) NodeAt(n.prev).next = n.next;
        else m_head = n.next;
        if (n.next != kNone) NodeAt(n.next).prev = n.prev;
        else m_tail = n.prev;
        n.prev = n.next = kNone;
    }

    void LinkFront(std::uint32_t node) {
        Node& n = NodeAt(node);
        n.prev = kNone;
        n.next = m_head;
        if (m_head != kNone) NodeAt(m_head).prev = node;
        m_head = node;
        if (m_tail == kNone) m_tail = node;
    }

    void MoveToFront(std::uint32_t node) {
        if (node == m_head) return;
        Unlink(node);
        LinkFront(node);
    }

    std::size_t m_capacity;
    std::size_t m_size = 0;
    std::size_t m_nodes = 0;  // nodes ever made (in m_blocks)
    std::vector<std::unique_ptr<Node[]>> m_blocks;
    std::vector<std::uint32_t> m_free;  // nodes let go by a smaller capacity
    std::vector<Slot> m_table;          // a power of two in size
    std::uint32_t m_head = kNone, m_tail = kNone;  // most and least recently used
};

}  // namespace orv
