#pragma once
// A plot's scale block and its grid steps: the one record of a view's edges and grid that every
// plot keeps (the plot-scale table, views/plot/PlotScales.h, holds the blocks of each plot type),
// and the one rule that makes a view's grid steps from its major steps. Single precision
// throughout, as the plots keep their scales.
#include <string>

namespace orv {

// One scale rectangle with its grid. Left > Right means x decreases to the right; Top is the
// larger y value on every plot. The Rel fields hold the relative (deviation) variant of a
// partial-dispersion quantity and are used only in the parameter catalogue.
struct ScaleSet {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
    std::string LabelFormat;
    float GridX = 0.0f;
    float GridY = 0.0f;
    float RelLeft = 0.0f, RelRight = 0.0f, RelGridX = 0.0f;
    float RelTop = 0.0f, RelBottom = 0.0f, RelGridY = 0.0f;

    bool operator==(const ScaleSet&) const = default;
};

// The grid steps of a view: a major step across and up, and a minor step of each.
struct GridSteps {
    float MajorX = 0.0f;
    float MinorX = 0.0f;
    float MajorY = 0.0f;
    float MinorY = 0.0f;
};

// The steps of the given majors, each minor a fifth of its major (divided in single precision).
GridSteps GridStepsOf(float majorX, float majorY);
// The steps of a block: its X and Y grid steps as the majors.
GridSteps GridStepsOf(const ScaleSet& block);

// Copies the block's four edges into the view (its other fields stay) and sets the steps from the
// block's grid steps.
void ApplyScaleBlock(const ScaleSet& block, ScaleSet& view, GridSteps& steps);

}  // namespace orv
