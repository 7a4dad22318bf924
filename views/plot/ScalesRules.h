#pragma once
// The rules of the Scales dialog without its window: the working values it opens on, the checks a
// typed edge or grid step must pass, what OK stores into the plot-scale table, and the texts of
// its boxes and of its range note.
//
// A value counts as an edit only when it changes the working value. OK stores the working values
// only after an edit, so an OK in the e-line system without one leaves the standard user set alone.
#include <optional>
#include <string>
#include <string_view>

#include "views/plot/PlotDataRange.h"

namespace orv {

struct ScalesWork {
    float Left = 0.0f;
    float Right = 0.0f;
    float GridX = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
    float GridY = 0.0f;
    bool UserDefault = false;  // OK is to store the working values as the user's default
};

class ScalesEditor {
public:
    // Opens on the stored set of the plot type (LoadStoredScale).
    explicit ScalesEditor(int plotType);

    int PlotType() const { return m_plotType; }
    const ScalesWork& Work() const { return m_work; }
    // Whether any value has changed since the dialog opened.
    bool Edited() const { return m_edited; }

    // The stored set: the user set while its flag is set, else the factory set (both of the custom
    // waveband when the plot's quantities are not at the standard lines); the e-line set for plot
    // types 1 to 9 in the e-line system. The user-default flag comes from the table.
    void LoadStoredScale();
    // Defaults: the factory set, flag cleared.
    void LoadFactoryScale();

    // A typed x value: index 0 left, 1 right, 2 grid step. An edge must lie within the table's
    // bounds, differ from the other edge and keep the axis direction; a grid step must lie strictly
    // between 0 and the span. True when the value was taken.
    bool AcceptXValue(int index, float value);
    // The same for y: index 0 top, 1 bottom, 2 grid step.
    bool AcceptYValue(int index, float value);

    // OK: the table's user-default flag (UserDefaultCustom in a custom waveband) takes the working
    // flag; after an edit with the flag set, the six values go into set 2 (set 4).
    void StoreUserScale() const;

private:
    bool Take(float& field, float value);

    int m_plotType;
    ScalesWork m_work;
    bool m_edited = false;
};

// Plot types 1 to 10 (the glass maps) show the range note.
bool ScalesShowRange(int plotType);

// The text of an edge box ("0.0##") or a grid-step box ("0.0###") in the user's number style.
std::string ScaleEdgeText(float value);
std::string ScaleGridText(float value);

// A box's text as a 32-bit float in the user's number style; nothing for a text that is no number,
// lies beyond the float range or is not finite.
std::optional<float> ParseScaleEntry(std::string_view text);

// "Range of values for selected glasses" with a y line and an x line; empty when the range was
// never filled (all zero) or no glass qualified (still at its start values).
std::string RangeNoteText(const PlotDataRange& range, std::string_view xName, std::string_view yName);

}  // namespace orv
