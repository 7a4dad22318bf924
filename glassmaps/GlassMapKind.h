#pragma once
// The row of a glass map's kind: what one map's window differs in besides its drawing (its
// captions, settings key, hover and marker habits, the design places of two controls).
#include "views/registry/ViewPort.h"

namespace orv {

// What one map's window differs in, besides its drawing.
struct MapKind {
    const char* designCaption;  // replaced by the first redraw
    const char* tag;
    const char* positionKey;
    short formTag;
    int hoverMs;                // hover tip delay
    bool hoverArmedAtLoad;      // the hover timer fires once after the load
    bool popupOnLabel;          // a right press on the y-title picture opens the popup
    bool hourglassBeforePower;  // hourglass from the start of the second-glass choice
    bool markersOnEveryResize;  // re-place the crosses on every resize, not only a size change
    bool markersWaitForSelection;  // the crosses stay while the selection is changing
    double pctLabelLeft, pctLabelTop;  // design place of the y-title picture (twips)
    double hscrLeft;                   // design left of the horizontal pan bar (twips)
};

}  // namespace orv
