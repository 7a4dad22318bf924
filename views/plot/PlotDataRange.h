#pragma once
// The range of values of the glasses a plot shows inside its data: filled by the plot just before
// it opens the Scales dialog, which shows it as the range of the selected glasses. Not saved.
namespace orv {

struct PlotDataRange {
    float XMax = 0.0f;
    float XMin = 0.0f;
    float YMax = 0.0f;
    float YMin = 0.0f;

    // The start values of a fill: any glass inside the data replaces them.
    static PlotDataRange Start() { return {-1E30f, 1E30f, -1E30f, 1E30f}; }

    bool operator==(const PlotDataRange&) const = default;
};

}  // namespace orv
