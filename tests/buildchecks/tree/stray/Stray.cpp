/*
 * Returns Top's result, reaching it through the top/Top.h include path.
 */
#include "top/Top.h"
int Stray() { return Top(); }
