#pragma once
// The two one-time tips of the plot windows' keys. The tip on the glass plots' keys shows while
// "Options" "GPFirstLoadMsg1" is true (default "-1"); answering No stores "0". The doublet graph's
// tip on its curves key likewise, under "OVFirstLoadMsg".
namespace orv {

void ShowGlassPlotKeysTip();
void ShowThickCurvesTip();

}  // namespace orv
