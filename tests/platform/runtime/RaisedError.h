#pragma once
// Test helper: the number of the RuntimeError a call raises, 0 when it raises none.
#include <functional>
#include "platform/runtime/RuntimeError.h"

inline int RaisedError(const std::function<void()>& call) {
    try {
        call();
    } catch (const orv::RuntimeError& e) {
        return e.Number();
    }
    return 0;
}
