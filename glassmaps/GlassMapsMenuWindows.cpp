#include "glassmaps/GlassMapsMenuWindows.h"

#include "glassmaps/GraphNdDensity.h"
#include "glassmaps/GraphNdVd.h"
#include "glassmaps/GraphPFdVd.h"
#include "glassmaps/GraphPartialDispersion.h"

namespace orv {

MenuWindowTable GlassMapsMenuWindows() {
    return {
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::NdVd},
                         {.caption = "&nd : Vd", .shortcut = "Ctrl+N", .buttonText = "nV", .buttonTip = "Nd:Vd plot"},
                         "GraphNdVd", [] { return new GraphNdVd; }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::PCsVd},
                         {.caption = "&PCs : Vd", .buttonText = "PCs", .buttonTip = "PCs:Vd plot"}, "GraphPCsVd",
                         [] { return NewGraphPCsVd(); }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::PdCVd},
                         {.caption = "&PdC : Vd", .buttonText = "PdC", .buttonTip = "PdC:Vd plot"}, "GraphPdCVd",
                         [] { return NewGraphPdCVd(); }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::PFdVd},
                         {.caption = "&PFd : Vd", .buttonText = "PFd", .buttonTip = "PFd:Vd plot"}, "GraphPFdVd",
                         [] { return new GraphPFdVd; }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::PgFVd},
                         {.caption = "&PgF : Vd", .buttonText = "PgF", .buttonTip = "PgF:Vd plot"}, "GraphPgFVd",
                         [] { return NewGraphPgFVd(); }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::NdDensity},
                         {.caption = "&nd : Density", .buttonText = "n\xCF\x81", .buttonTip = "Nd:Density plot"},
                         "GraphNdDensity", [] { return new GraphNdDensity; }),
    };
}

}  // namespace orv
