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
        RegistryMenuWindow(TableRefInd::kFormType,
                           {.caption = "&Refractive Indices [set wavelengths]",
                            .buttonText = "n",
                            .buttonTip = "Refractive index table "},
                           [] { return new TableRefInd; }),
        RegistryMenuWindow(TableIndexData::kFormType,
                           {.caption = "Indices [current waveband]",
                            .buttonText = "nVP",
                            .buttonTip = "Index, V & P values [current waveband]"},
                           [] { return new TableIndexData; }),
        RegistryMenuWindow(
            TableDispCon::kFormType,
            {.caption = "&Dispersion Constants", .buttonText = "DC", .buttonTip = "Dispersion constants table"},
            [] { return new TableDispCon; }),
        RegistryMenuWindow(TablePartDisp::kFormType,
                           {.caption = "Relative &Partial Dispersion",
                            .buttonText = "P",
                            .buttonTip = "Relative partial dispersion table"},
                           [] { return new TablePartDisp; }),
        RegistryMenuWindow(
            TableIntTrans::kFormType,
            {.caption = "&Transmittance", .buttonText = "Ti", .buttonTip = "Internal transmittance table"},
            [] { return new TableIntTrans; }),
        RegistryMenuWindow(TableTemp::kFormType,
                           {.caption = "Temperature &Coefficients of Ref.Index",
                            .buttonText = "dn/dT",
                            .buttonTip = "Refractive index temp. Coeffs table"},
                           [] { return new TableTemp; }),
        RegistryMenuWindow(TableOther::kFormType,
                           {.caption = "&Other Properties",
                            .buttonText = "CMT",
                            .buttonTip = "Chemical/Mechanical/Thermal properties table"},
                           [] { return new TableOther; }),
        SingleMenuWindow(
            {ViewMenuKind::Table, tableitem::Selection},
            {.caption = "Current &Selection of Glasses", .buttonText = "Sel", .buttonTip = "Current glasses table"},
            "TableAllData", [] { return new TableAllData; }),
        SingleMenuWindow({ViewMenuKind::Table, tableitem::IndexDataSelection},
                         {.caption = "&Index data - current selection/waveband",
                          .buttonText = "Cat",
                          .buttonTip = "Index data for selected glasses [mini catalog] at current waveband"},
                         "TableIndexDataSel", [] { return new TableIndexDataSel; }),
        SingleMenuWindow(
            {ViewMenuKind::Table, tableitem::Calculator},
            {.caption = "C&alculator ...", .buttonText = "Calc", .buttonTip = "Index/transmission calculator"},
            "TableCalculator", [] { return new TableCalculator; }),
        SingleMenuWindow({ViewMenuKind::Table, tableitem::MeltPredictor},
                         {.caption = "&Melt Predictor ...", .buttonText = "Melt", .buttonTip = "melt data calculator"},
                         "TableMelt", [] { return new TableMelt; }),
    };
}

}  // namespace orv
