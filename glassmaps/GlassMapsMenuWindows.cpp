#include "glassmaps/GlassMapsMenuWindows.h"

#include "glassmaps/GraphNdDensity.h"
#include "glassmaps/GraphNdVd.h"
#include "glassmaps/GraphPFdVd.h"
#include "glassmaps/GraphPartialDispersion.h"

namespace orv {

MenuWindowTable GlassMapsMenuWindows() {
    return {
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::NdVd}, "GraphNdVd", [] { return new GraphNdVd; }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::PCsVd}, "GraphPCsVd", [] { return NewGraphPCsVd(); }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::PdCVd}, "GraphPdCVd", [] { return NewGraphPdCVd(); }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::PFdVd}, "GraphPFdVd", [] { return new GraphPFdVd; }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::PgFVd}, "GraphPgFVd", [] { return NewGraphPgFVd(); }),
        SingleMenuWindow({ViewMenuKind::Graph, graphitem::NdDensity}, "GraphNdDensity",
                         [] { return new GraphNdDensity; }),
    };
}

}  // namespace orv
