/*
 * Inline Sibling returns 8; Spelled includes it from its own folder.
 */
#pragma once
inline int Sibling() { return 8; }
