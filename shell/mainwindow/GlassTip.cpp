/*
 * Builds the hover tip for a glass on a plot. GlassTipText reads the glass from the catalogue
 * cache. When the plot colour scheme colours by a parameter, it adds that quantity's value.
 * ComposeGlassTip writes the text, and the result is stored in the shell state's lastGlassTip so
 * the hover timers can extend it.
 */
#include "shell/mainwindow/GlassTip.h"

#include "catalogue/CatalogueState.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/NumberLocale.h"
#include "services/core/ShellState.h"
#include "views/plot/ParamCatalogue.h"
#include "views/style/PlotColours.h"
#include "views/plot/ParamFormats.h"

namespace orv {

namespace {

std::string Formatted(float value, short quantity) {
    // Each number uses its quantity's number format and the user's number locale, so the decimal
    // mark follows the user's setting.
    return Format(value, ParamNumberFormat(quantity), UserNumberLocale());
}

}  // namespace

std::string& LastGlassTip() { return TheShellState().lastGlassTip; }

std::string ComposeGlassTip(const GlassRecord& glass, float x, float y, short xQuantity, short yQuantity,
                            const std::optional<TipColourValue>& colour) {
    std::string tip = glass.Source + ": " + glass.GlassName + "  [" + Formatted(y, yQuantity) + ": " +
                      Formatted(x, xQuantity) + "]";
    // With a colour given, its formatted value appears when defined, and the literal [Undefined]
    // otherwise. With no colour, nothing follows the closing bracket.
    if (colour) tip += colour->defined ? " [" + Formatted(colour->value, colour->quantity) + "]" : " [Undefined]";
    return tip;
}

void GlassTipText(std::int32_t cachePos, float x, float y, short xQuantity, short yQuantity, std::string& tip,
                  std::string& name) {
    const GlassRecord glass = TheCatalogueState().glassCache.Record(cachePos);
    std::optional<TipColourValue> colour;
    const PlotColourScheme scheme = GetPlotColourScheme();
    if (scheme.Kind == scheme::ByParameter) {
        short defined = 0;
        // ParamValue sets defined to nonzero when the glass has a value for the quantity. The
        // value is kept either way, and the flag decides what the tip shows.
        const float value = ParamValue(scheme.Range, glass, defined);
        colour = TipColourValue{scheme.Range.Quantity, value, defined != 0};
    }
    tip = ComposeGlassTip(glass, x, y, xQuantity, yQuantity, colour);
    // The tip is stored before returning so the hover timers can append their notes to it.
    LastGlassTip() = tip;
    name = glass.GlassName;
}

}  // namespace orv
