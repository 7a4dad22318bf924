#pragma once
// A fixed-size array addressed by positions 1 to N, as the catalogue's tables are numbered.
// A position outside 1..N raises run-time error 9, like any out-of-range subscript.
#include <array>
#include <cstddef>
#include "platform/runtime/RuntimeError.h"

namespace orv {

template <class T, std::size_t N>
class OneBased {
public:
    static constexpr int Lower() { return 1; }
    static constexpr int Upper() { return static_cast<int>(N); }

    T& operator[](int pos) {
        Check(pos);
        return m_items[static_cast<std::size_t>(pos - 1)];
    }
    const T& operator[](int pos) const {
        Check(pos);
        return m_items[static_cast<std::size_t>(pos - 1)];
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    bool operator==(const OneBased&) const = default;

private:
    static void Check(int pos) {
        if (pos < 1 || pos > static_cast<int>(N)) RuntimeError::Raise(err::SubscriptOutOfRange);
    }
    std::array<T, N> m_items{};
};

}  // namespace orv
