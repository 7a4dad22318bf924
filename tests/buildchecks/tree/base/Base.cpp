/*
 * Defines Base, returning 1; Hidden, Leaf, Mid, Top and Spelled call it.
 */
#include "base/Base.h"
int Base() { return 1; }
