#pragma once
// The indexes of the items of the main window's View, Tables and Graphs menus, named: the places
// of the menu windows (views/registry/MenuWindows.h). A ribbon button of the toolbar carries the
// index of the menu item it stands for. The gaps between indexes are the design's (separators
// and retired items).
namespace orv {

namespace viewitem {
constexpr int Toolbar = 0, Sidebar = 1, ToolTips = 4, GlassTips = 6, HistoryLog = 10;
}  // namespace viewitem
namespace tableitem {
constexpr int RefractiveIndices = 0, IndicesWaveband = 1, DispersionConstants = 2, PartialDispersion = 4,
              Transmittance = 6, TemperatureCoefficients = 8, OtherProperties = 10, Selection = 14,
              IndexDataSelection = 16, Calculator = 18, ObsoleteGlasses = 22, MeltPredictor = 26, GlassComparisons = 30;
}  // namespace tableitem
namespace graphitem {
constexpr int RefractiveIndex = 0, FirstDerivative = 2, SecondDerivative = 4, InternalTransmittance = 6,
              TotalTransmission = 8, NdVd = 12, InverseNdVd = 13, PCsVd = 14, PdCVd = 16, PFdVd = 17, PgFVd = 18,
              NdDensity = 19, CustomPlot = 20, DoubletGraph = 22;
}  // namespace graphitem

}  // namespace orv
