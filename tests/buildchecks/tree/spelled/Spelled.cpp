// Reaches top and base, which it does not declare, by other spellings; its own header beside it.
#include <top/Top.h>
#include "./top/TopOnly.h"
#include "../base/Base.h"
#include "Sibling.h"
int Spelled() { return Top() + TopOnly() + Base() + Sibling(); }
