#include "customplot/CustomPlotMenuWindows.h"

#include "customplot/CustomPlotWindow.h"

namespace orv {

MenuWindowTable CustomPlotMenuWindows() {
    using E = ViewEvent;
    using M = ViewMessage;
    // Like a glass map: markers on the current and second glass and the tags, redrawn for a new
    // selection and a new point style, rescaled for new analysis wavelengths.
    return {SingleMenuWindow({ViewMenuKind::Graph, graphitem::CustomPlot},
                             {.caption = "&Custom plot",
                              .start = MenuItemStart::ShownByLoad,
                              .buttonText = "Cu",
                              .buttonTip = "Custom plot",
                              .buttonShown = false},
                             "GraphCustom", []() -> Form* { return new CustomPlotWindow; },
                             {{E::CurrentGlassMoved, M::UpdatePointer},
                              {E::SecondGlassChanged, M::UpdatePointer},
                              {E::TaggedGlassesChanged, M::SmTaggedGlasses, true},
                              {E::WavelengthsChanged, M::ReScale},
                              {E::NewSelection, M::Update},
                              {E::PointStyleChanged, M::Update}},
                             DumpHeader::Lines([] { return std::vector<std::string>{"Current Glass Selection"}; }))};
}

}  // namespace orv
