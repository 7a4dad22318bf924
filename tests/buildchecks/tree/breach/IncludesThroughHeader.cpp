/*
 * Reaches Qt Widgets only through Helper.h's include; Indirect itself returns 1.
 */
#include "breach/Helper.h"

int Indirect() { return 1; }
