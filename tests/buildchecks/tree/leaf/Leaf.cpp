/*
 * Sums Hidden and Base, each returning 1, so Leaf returns 2.
 */
#include "hidden/Hidden.h"
#include "base/Base.h"
int Leaf() { return Hidden() + Base(); }
