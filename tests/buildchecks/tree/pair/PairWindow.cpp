/*
 * Defines PairWindow returning 9; PairCore includes its header by bare name.
 */
#include "pair/PairWindow.h"
int PairWindow() { return 9; }
