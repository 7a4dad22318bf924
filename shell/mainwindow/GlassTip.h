#pragma once
// The tip a glass map or the custom plot shows for the glass under the mouse: the maker, the
// glass's name and its two plotted values, the vertical one first, each in its quantity's number
// format; when points are coloured by a quantity, that quantity's value (or "[Undefined]")
// follows. The plots' hover timers compose it here, append their own notes and show it.
#include <cstdint>
#include <optional>
#include <string>

namespace orv {

struct GlassRecord;

// The tip text last built for a plot's hover tip. GlassTipText stores its tip here; the hover
// timers append their notes (" [Extrapolated]") and read it back for the plot's tool tip.
std::string& LastGlassTip();

// The tip for the glass at cache position cachePos plotted at (x, y) against the PlotParam
// quantities xQuantity and yQuantity, under the current plot colour scheme; name receives the
// glass's GlassName. The tip is also kept as LastGlassTip(). A position outside the cache raises
// run-time error 9.
void GlassTipText(std::int32_t cachePos, float x, float y, short xQuantity, short yQuantity, std::string& tip,
                  std::string& name);

// The value of the quantity that colours the points, for a scheme by a quantity.
struct TipColourValue {
    short quantity = 0;
    float value = 0.0f;
    bool defined = false;
};

// The tip's text: Source, ": ", GlassName, "  [", y, ": ", x, "]", then " [" value "]" or
// " [Undefined]" when a colouring value is given. Numbers in the user's number style.
std::string ComposeGlassTip(const GlassRecord& glass, float x, float y, short xQuantity, short yQuantity,
                            const std::optional<TipColourValue>& colour);

}  // namespace orv
