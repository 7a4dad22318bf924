#pragma once
// The placement of the child windows in [Positions] of the settings file, one key per window: the
// views' placement routines serve the shell's child windows as well.
#include "views/ViewPositions.h"
