#include "shell/mainwindow/GlassMapWindows.h"

#include "glassmaps/GraphNdDensity.h"
#include "glassmaps/GraphNdVd.h"
#include "glassmaps/GraphPFdVd.h"
#include "glassmaps/GraphPartialDispersion.h"
#include "shell/mainwindow/MenuServices.h"

namespace orv {

void RegisterGlassMapWindows() {
    RegisterSingleWindow("GraphNdVd", [] { return new GraphNdVd; });
    RegisterSingleWindow("GraphPCsVd", [] { return NewGraphPCsVd(); });
    RegisterSingleWindow("GraphPdCVd", [] { return NewGraphPdCVd(); });
    RegisterSingleWindow("GraphPgFVd", [] { return NewGraphPgFVd(); });
    RegisterSingleWindow("GraphPFdVd", [] { return new GraphPFdVd; });
    RegisterSingleWindow("GraphNdDensity", [] { return new GraphNdDensity; });
}

}  // namespace orv
