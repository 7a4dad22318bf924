#pragma once
// The rules of the custom plot's Scales dialog without its window: the two axes' scales it opens
// on (from each quantity's record of the parameter catalogue, for the waveband the quantity is
// taken in), the checks a typed edge or grid spacing must pass, Defaults, and what OK stores.
#include <string>

#include "views/plot/ParamCatalogue.h"

namespace orv {

// One axis being edited: its two edges (left and right, or top and bottom), its grid spacing and
// whether it is a user scale.
struct CustomAxisScale {
    float first = 0.0f;
    float second = 0.0f;
    float grid = 0.0f;
    bool user = false;
};

class CustomScalesEditor {
public:
    // Opens on the scale in force for each axis.
    CustomScalesEditor(short xQuantity, bool xRelative, short yQuantity, bool yRelative);

    const CustomAxisScale& X() const { return m_x; }
    const CustomAxisScale& Y() const { return m_y; }

    // A typed value: index 0 the first edge (left, top), 1 the second (right, bottom), 2 the grid
    // spacing. An edge lies within the quantity's allowed range (ends included), differs from the
    // other edge and keeps the axis's direction; a spacing lies strictly between 0 and the span.
    // True when taken (the axis then is a user scale); a refusal changes nothing.
    bool AcceptX(int index, float value);
    bool AcceptY(int index, float value);

    // Both axes back to their factory scales, as factory scales.
    void Defaults();

    // OK: each axis's record takes its user flag, and a user axis's values go into the user set of
    // its waveband; horizontal words for X, vertical words for Y. When both axes show the same
    // quantity the flag is set when either axis is a user scale, so a confirmed horizontal user
    // scale is not lost to a vertical factory one.
    void Store() const;

    // The frame captions: the quantity's axis title (with "Relative " for a relative partial
    // dispersion). A transmittance, whose column and thickness the dialog is not given, is named
    // by its short name ("Int. Trans", "Tot. Trans").
    std::string XCaption() const;
    std::string YCaption() const;

private:
    void Load(bool factory);

    short m_xQuantity, m_yQuantity;
    bool m_xRelative, m_yRelative;
    CustomAxisScale m_x, m_y;
};

}  // namespace orv
