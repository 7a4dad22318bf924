#include "glassmaps/GlassMapsMenuWindows.h"

#include "glassmaps/GraphNdDensity.h"
#include "glassmaps/GraphNdVd.h"
#include "glassmaps/GraphPFdVd.h"
#include "glassmaps/GraphPartialDispersion.h"

namespace orv {

MenuWindowTable GlassMapsMenuWindows() {
    return {
        SingleMenuWindow("GraphNdVd", [] { return new GraphNdVd; }),
        SingleMenuWindow("GraphPCsVd", [] { return NewGraphPCsVd(); }),
        SingleMenuWindow("GraphPdCVd", [] { return NewGraphPdCVd(); }),
        SingleMenuWindow("GraphPFdVd", [] { return new GraphPFdVd; }),
        SingleMenuWindow("GraphPgFVd", [] { return NewGraphPgFVd(); }),
        SingleMenuWindow("GraphNdDensity", [] { return new GraphNdDensity; }),
    };
}

}  // namespace orv
