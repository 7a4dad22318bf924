#include "tables/TablesMenuWindows.h"

#include "tables/PerGlassTables.h"
#include "tables/TableAllData.h"
#include "tables/TableCalculator.h"
#include "tables/TableDispCon.h"
#include "tables/TableIndexDataSel.h"
#include "tables/TableMelt.h"

namespace orv {

MenuWindowTable TablesMenuWindows() {
    return {
        RegistryMenuWindow(TableRefInd::kFormType, [] { return new TableRefInd; }),
        RegistryMenuWindow(TableIndexData::kFormType, [] { return new TableIndexData; }),
        RegistryMenuWindow(TableDispCon::kFormType, [] { return new TableDispCon; }),
        RegistryMenuWindow(TablePartDisp::kFormType, [] { return new TablePartDisp; }),
        RegistryMenuWindow(TableIntTrans::kFormType, [] { return new TableIntTrans; }),
        RegistryMenuWindow(TableTemp::kFormType, [] { return new TableTemp; }),
        RegistryMenuWindow(TableOther::kFormType, [] { return new TableOther; }),
        SingleMenuWindow({ViewMenuKind::Table, tableitem::Selection}, "TableAllData", [] { return new TableAllData; }),
        SingleMenuWindow({ViewMenuKind::Table, tableitem::IndexDataSelection}, "TableIndexDataSel",
                         [] { return new TableIndexDataSel; }),
        SingleMenuWindow({ViewMenuKind::Table, tableitem::Calculator}, "TableCalculator",
                         [] { return new TableCalculator; }),
        SingleMenuWindow({ViewMenuKind::Table, tableitem::MeltPredictor}, "TableMelt", [] { return new TableMelt; }),
    };
}

}  // namespace orv
