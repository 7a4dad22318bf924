#pragma once
// The plot colour-scheme dialog joins the program: the Graphs menu's "Plot colour options" and
// the colour-code button open it over the main window.

namespace orv {

void RegisterPlotColours();

}  // namespace orv
