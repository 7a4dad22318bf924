#include "catalogue/ScaleBlock.h"

namespace orv {

void ApplyScaleBlock(const ScaleSet& block, ScaleRect& scale, TickSteps& ticks) {
    scale.Left = block.Left;
    scale.Right = block.Right;
    scale.Top = block.Top;
    scale.Bottom = block.Bottom;
    ticks.MajorX = block.GridX;
    ticks.MinorX = block.GridX / 5.0f;
    ticks.MajorY = block.GridY;
    ticks.MinorY = block.GridY / 5.0f;
}

}  // namespace orv
