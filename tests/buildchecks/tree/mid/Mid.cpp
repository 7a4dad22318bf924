/*
 * Doubles Mid, which is Base plus one, so MidTwice returns 4.
 */
#include "mid/Mid.h"
int MidTwice() { return 2 * Mid(); }
