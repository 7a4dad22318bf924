/*
 * Inline Mid adds one to Base, so any caller must link Base.
 */
#pragma once
#include "base/Base.h"
inline int Mid() { return Base() + 1; }
