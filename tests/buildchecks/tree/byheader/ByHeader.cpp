// Uses only an inline function of top's header: no symbol of top.
#include "top/TopOnly.h"
int ByHeader() { return TopOnly(); }
