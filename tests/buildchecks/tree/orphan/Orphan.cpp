/*
 * Returns Unlisted's result, declared only through base's Unlisted.h, with no definition beside
 * it.
 */
#include "base/Unlisted.h"
int Orphan() { return Unlisted(); }
