#include "shell/mainwindow/TableWindows.h"

#include "shell/mainwindow/MenuServices.h"
#include "tables/TableAllData.h"
#include "tables/TableCalculator.h"
#include "tables/TableDispCon.h"
#include "tables/TableIndexDataSel.h"
#include "tables/TableMelt.h"
#include "tables/PerGlassTables.h"
#include "views/registry/ViewRegistry.h"

namespace orv {

void RegisterTableWindows() {
    RegisterSingleWindow("TableCalculator", [] { return new TableCalculator; });
    RegisterSingleWindow("TableMelt", [] { return new TableMelt; });
    ProvideRegistryView(TableDispCon::kFormType, [] { return new TableDispCon; });
    // The per-glass tables on the shared frame.
    ProvideRegistryView(TableRefInd::kFormType, [] { return new TableRefInd; });
    ProvideRegistryView(TableIndexData::kFormType, [] { return new TableIndexData; });
    ProvideRegistryView(TablePartDisp::kFormType, [] { return new TablePartDisp; });
    ProvideRegistryView(TableIntTrans::kFormType, [] { return new TableIntTrans; });
    ProvideRegistryView(TableTemp::kFormType, [] { return new TableTemp; });
    ProvideRegistryView(TableOther::kFormType, [] { return new TableOther; });

    // The selection tables.
    RegisterSingleWindow("TableAllData", [] { return new TableAllData; });
    RegisterSingleWindow("TableIndexDataSel", [] { return new TableIndexDataSel; });
}

}  // namespace orv
