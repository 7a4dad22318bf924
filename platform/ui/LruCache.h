#pragma once
// A cache of at most a given number of values by key: a value looked up or added becomes the most
// recently used, and adding to a full cache drops the least recently used first.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace orv {

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : m_capacity(capacity < 1 ? 1 : capacity) {}
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    std::size_t Size() const { return m_index.size(); }
    std::size_t Capacity() const { return m_capacity; }
    // A smaller capacity drops the least recently used values beyond it at once.
    void SetCapacity(std::size_t capacity) {
        m_capacity = capacity < 1 ? 1 : capacity;
        while (m_index.size() > m_capacity) DropOldest();
    }
    void Clear() {
        m_index.clear();
        m_items.clear();
    }

    // The value held for the key, now the most recently used; nullptr when none is held. The
    // pointer stays valid until the value is dropped.
    Value* Find(const Key& key) {
        auto it = m_index.find(KeyRef{&key});
        if (it == m_index.end()) return nullptr;
        m_items.splice(m_items.begin(), m_items, it->second);
        return &it->second->second;
    }

    // Holds the value for the key (replacing one held) as the most recently used.
    Value& Insert(const Key& key, Value value) {
        if (Value* held = Find(key)) {
            *held = std::move(value);
            return *held;
        }
        if (m_index.size() >= m_capacity) DropOldest();
        m_items.emplace_front(key, std::move(value));
        m_index.emplace(KeyRef{&m_items.front().first}, m_items.begin());
        return m_items.front().second;
    }

private:
    using Items = std::list<std::pair<Key, Value>>;

    // The index refers to the keys held in the list, so each key is held once.
    struct KeyRef {
        const Key* key;
    };
    struct RefHash {
        std::size_t operator()(KeyRef k) const { return Hash{}(*k.key); }
    };
    struct RefEqual {
        bool operator()(KeyRef a, KeyRef b) const { return *a.key == *b.key; }
    };

    void DropOldest() {
        m_index.erase(KeyRef{&m_items.back().first});
        m_items.pop_back();
    }

    std::size_t m_capacity;
    Items m_items;  // most recently used first
    std::unordered_map<KeyRef, typename Items::iterator, RefHash, RefEqual> m_index;
};

}  // namespace orv
