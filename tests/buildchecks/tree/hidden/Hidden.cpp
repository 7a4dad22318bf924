/*
 * Defines Hidden by forwarding to Base, so Hidden returns 1.
 */
#include "hidden/Hidden.h"
#include "base/Base.h"
int Hidden() { return Base(); }
