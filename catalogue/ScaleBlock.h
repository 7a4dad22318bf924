#pragma once
// Scale records of the plots, reduced to the fields the catalogue core reads and writes.
// They belong to the plot framework, which completes them with its further fields (label format,
// relative-value variants); the catalogue core only copies a default block into a plot's scale.

namespace orv {

// One default scale block of a plot type.
struct ScaleSet {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
    float GridX = 0.0f;  // x grid step (major tick spacing)
    float GridY = 0.0f;  // y grid step
};

// A plot's scale rectangle.
struct ScaleRect {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

// A plot's tick steps.
struct TickSteps {
    float MajorX = 0.0f;
    float MinorX = 0.0f;
    float MajorY = 0.0f;
    float MinorY = 0.0f;
};

// Copies the block's four limits into scale; the major steps are the block's grid steps and each
// minor step a fifth of its major step.
void ApplyScaleBlock(const ScaleSet& block, ScaleRect& scale, TickSteps& ticks);

}  // namespace orv
