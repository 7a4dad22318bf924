/*
 * Top sums Mid, Base and TopOnly, that is 2 + 1 + 3, giving 6.
 */
#include "top/Top.h"
#include "base/Base.h"
#include "mid/Mid.h"
#include "top/TopOnly.h"
int Top() { return Mid() + Base() + TopOnly(); }
