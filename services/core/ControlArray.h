#pragma once
// Controls of a window addressed by index, as the control arrays of the window's design: asking
// for an index that does not exist raises run-time error 340.
#include <map>

#include "platform/runtime/RuntimeError.h"

namespace orv {

template <class T>
class ControlArray {
public:
    T* operator()(int index) const {
        auto it = m_items.find(index);
        if (it == m_items.end()) RuntimeError::Raise(err::ControlElementMissing);
        return it->second;
    }
    bool Exists(int index) const { return m_items.count(index) != 0; }
    void Set(int index, T* control) { m_items[index] = control; }
    const std::map<int, T*>& Items() const { return m_items; }

private:
    std::map<int, T*> m_items;
};

}  // namespace orv
