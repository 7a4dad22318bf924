/*
 * Copies a scale block's edges into a view and derives its grid steps, each minor a fifth of its
 * major: a GridX of 10 gives a MinorX of 2.
 */
#include "catalogue/ScaleBlock.h"

namespace orv {

GridSteps GridStepsOf(float majorX, float majorY) { return {majorX, majorX / 5.0f, majorY, majorY / 5.0f}; }

GridSteps GridStepsOf(const ScaleSet& block) { return GridStepsOf(block.GridX, block.GridY); }

void ApplyScaleBlock(const ScaleSet& block, ScaleSet& view, GridSteps& steps) {
    view.Left = block.Left;
    view.Right = block.Right;
    view.Top = block.Top;
    view.Bottom = block.Bottom;
    steps = GridStepsOf(block);
}

}  // namespace orv
