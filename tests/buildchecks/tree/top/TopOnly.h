/*
 * Inline TopOnly returns 3, so callers need no symbol from top.
 */
#pragma once
inline int TopOnly() { return 3; }
