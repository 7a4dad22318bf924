// Reaches the other library of its folder by a bare name.
#include "PairWindow.h"
int PairCore() { return PairWindow(); }
