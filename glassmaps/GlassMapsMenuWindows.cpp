#include "glassmaps/GlassMapsMenuWindows.h"

#include "glassmaps/GraphNdDensity.h"
#include "glassmaps/GraphNdVd.h"
#include "glassmaps/GraphPFdVd.h"
#include "glassmaps/GraphPartialDispersion.h"
#include "views/plot/AxisLabels.h"

namespace orv {

namespace {

using E = ViewEvent;
using M = ViewMessage;

ViewItem Graph(int index) { return {ViewMenuKind::Graph, index}; }

// A map's markers follow the current and the second glass and the tags; it is redrawn for a new
// selection and a new point style and rescaled for new analysis wavelengths. The four partial
// dispersion maps redraw and rescale even while the main window loads; nd : Vd and nd : Density
// wait for the load.
ViewNotices MapNotices(bool redrawsWhileLoading) {
    return {{E::CurrentGlassMoved, M::UpdatePointer},
            {E::SecondGlassChanged, M::UpdatePointer},
            {E::TaggedGlassesChanged, M::SmTaggedGlasses, true},
            {E::WavelengthsChanged, M::ReScale, redrawsWhileLoading},
            {E::NewSelection, M::Update, redrawsWhileLoading},
            {E::PointStyleChanged, M::Update, redrawsWhileLoading}};
}

// The dump names the map's two quantities.
DumpHeader Quantities(std::string (*yLabel)(), std::string (*xLabel)()) {
    return DumpHeader::Lines([yLabel, xLabel] { return std::vector<std::string>{yLabel() + ": " + xLabel()}; });
}

std::string Abbe() { return AbbeLabel(false); }
std::string PCs() { return PartialDispersionLabel(5, false); }
std::string PdC() { return PartialDispersionLabel(6, false); }
std::string PFd() { return PartialDispersionLabel(7, false); }
std::string PgF() { return PartialDispersionLabel(8, false); }
std::string Density() { return "Material Density"; }

}  // namespace

MenuWindowTable GlassMapsMenuWindows() {
    return {
        SingleMenuWindow(Graph(graphitem::NdVd),
                         {.caption = "&nd : Vd", .shortcut = "Ctrl+N", .buttonText = "nV", .buttonTip = "Nd:Vd plot"},
                         "GraphNdVd", [] { return new GraphNdVd; }, MapNotices(false), Quantities(IndexLabel, Abbe)),
        SingleMenuWindow(Graph(graphitem::PCsVd),
                         {.caption = "&PCs : Vd", .buttonText = "PCs", .buttonTip = "PCs:Vd plot"}, "GraphPCsVd",
                         [] { return NewGraphPCsVd(); }, MapNotices(true), Quantities(PCs, Abbe)),
        SingleMenuWindow(Graph(graphitem::PdCVd),
                         {.caption = "&PdC : Vd", .buttonText = "PdC", .buttonTip = "PdC:Vd plot"}, "GraphPdCVd",
                         [] { return NewGraphPdCVd(); }, MapNotices(true), Quantities(PdC, Abbe)),
        SingleMenuWindow(Graph(graphitem::PFdVd),
                         {.caption = "&PFd : Vd", .buttonText = "PFd", .buttonTip = "PFd:Vd plot"}, "GraphPFdVd",
                         [] { return new GraphPFdVd; }, MapNotices(true), Quantities(PFd, Abbe)),
        SingleMenuWindow(Graph(graphitem::PgFVd),
                         {.caption = "&PgF : Vd", .buttonText = "PgF", .buttonTip = "PgF:Vd plot"}, "GraphPgFVd",
                         [] { return NewGraphPgFVd(); }, MapNotices(true), Quantities(PgF, Abbe)),
        SingleMenuWindow(Graph(graphitem::NdDensity),
                         {.caption = "&nd : Density", .buttonText = "n\xCF\x81", .buttonTip = "Nd:Density plot"},
                         "GraphNdDensity", [] { return new GraphNdDensity; }, MapNotices(false),
                         Quantities(IndexLabel, Density)),
    };
}

}  // namespace orv
