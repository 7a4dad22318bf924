/*
 * Builds the Tables menu's window table. Each entry ties a Table menu item to a caption, button
 * text and tip, a factory lambda that creates the window, and the view events it listens to, each
 * mapped to the message it then receives. Seven entries are registry windows identified by their
 * class's kFormType. Four are single windows identified by a class-name string and given
 * DumpHeader::ShownGlass(). The one shared piece is the kFollowsCurrentGlass notice list, which
 * six registry tables reuse, so editing it changes all six.
 */
#include "tables/TablesMenuWindows.h"

#include "tables/PerGlassTables.h"
#include "tables/TableAllData.h"
#include "tables/TableCalculator.h"
#include "tables/TableDispCon.h"
#include "tables/TableIndexDataSel.h"
#include "tables/TableMelt.h"

namespace orv {

namespace {

using E = ViewEvent;
using M = ViewMessage;

// Shortens each entry's item: Table(tableitem::MeltPredictor) gives {ViewMenuKind::Table, 26}. The
// tableitem numbers skip values (4, 6, 8, 10, 14 and so on), so they are menu places, not
// positions in the returned list.
ViewItem Table(int index) { return {ViewMenuKind::Table, index}; }

// A per-glass table follows the current glass.
const ViewNotices kFollowsCurrentGlass{{E::CurrentGlassReloaded, M::SmRefresh}};

}  // namespace

// Returns eleven entries in a fixed order: the seven registry tables, then the selection table,
// index data for the selection, the calculator and the melt predictor. No window is created here;
// a window exists only once its factory lambda is called, and each call makes a new one with new.
MenuWindowTable TablesMenuWindows() {
    // The notices follow what each window shows. TableIndexData also refreshes on
    // WavelengthsChanged, since its values sit at the analysis wavelengths. The calculator and
    // melt predictor get Update, not SmRefresh, for a reloaded glass. The selection table answers
    // NewSelection with two messages and sets a third field to true on its HideGrid and ShowGrid
    // pair.
    return {
        RegistryMenuWindow(TableRefInd::kFormType, Table(tableitem::RefractiveIndices),
                           {.caption = "&Refractive Indices [set wavelengths]",
                            .buttonText = "n",
                            .buttonTip = "Refractive index table "},
                           [] { return new TableRefInd; }, kFollowsCurrentGlass),
        // Its values are taken at the analysis wavelengths.
        RegistryMenuWindow(TableIndexData::kFormType, Table(tableitem::IndicesWaveband),
                           {.caption = "Indices [current waveband]",
                            .buttonText = "nVP",
                            .buttonTip = "Index, V & P values [current waveband]"},
                           [] { return new TableIndexData; },
                           {{E::CurrentGlassReloaded, M::SmRefresh}, {E::WavelengthsChanged, M::SmRefresh}}),
        RegistryMenuWindow(
            TableDispCon::kFormType, Table(tableitem::DispersionConstants),
            {.caption = "&Dispersion Constants", .buttonText = "DC", .buttonTip = "Dispersion constants table"},
            [] { return new TableDispCon; }, kFollowsCurrentGlass),
        RegistryMenuWindow(TablePartDisp::kFormType, Table(tableitem::PartialDispersion),
                           {.caption = "Relative &Partial Dispersion",
                            .buttonText = "P",
                            .buttonTip = "Relative partial dispersion table"},
                           [] { return new TablePartDisp; }, kFollowsCurrentGlass),
        RegistryMenuWindow(
            TableIntTrans::kFormType, Table(tableitem::Transmittance),
            {.caption = "&Transmittance", .buttonText = "Ti", .buttonTip = "Internal transmittance table"},
            [] { return new TableIntTrans; }, kFollowsCurrentGlass),
        RegistryMenuWindow(TableTemp::kFormType, Table(tableitem::TemperatureCoefficients),
                           {.caption = "Temperature &Coefficients of Ref.Index",
                            .buttonText = "dn/dT",
                            .buttonTip = "Refractive index temp. Coeffs table"},
                           [] { return new TableTemp; }, kFollowsCurrentGlass),
        RegistryMenuWindow(TableOther::kFormType, Table(tableitem::OtherProperties),
                           {.caption = "&Other Properties",
                            .buttonText = "CMT",
                            .buttonTip = "Chemical/Mechanical/Thermal properties table"},
                           [] { return new TableOther; }, kFollowsCurrentGlass),
        // The selection table shows the current glass's row, is refilled for a new selection and
        // hides its grid while one is installed.
        SingleMenuWindow(
            Table(tableitem::Selection),
            {.caption = "Current &Selection of Glasses", .buttonText = "Sel", .buttonTip = "Current glasses table"},
            "TableAllData", [] { return new TableAllData; },
            {{E::CurrentGlassMoved, M::ShowCurrentGlass},
             {E::NewSelection, M::Update},
             {E::NewSelection, M::ShowCurrentGlass},
             {E::SelectionChanging, M::HideGrid, true},
             {E::SelectionSettled, M::ShowGrid, true}},
            DumpHeader::ShownGlass()),
        SingleMenuWindow(Table(tableitem::IndexDataSelection),
                         {.caption = "&Index data - current selection/waveband",
                          .buttonText = "Cat",
                          .buttonTip = "Index data for selected glasses [mini catalog] at current waveband"},
                         "TableIndexDataSel", [] { return new TableIndexDataSel; },
                         {{E::WavelengthsChanged, M::Update}, {E::NewSelection, M::Update}}, DumpHeader::ShownGlass()),
        SingleMenuWindow(
            Table(tableitem::Calculator),
            {.caption = "C&alculator ...", .buttonText = "Calc", .buttonTip = "Index/transmission calculator"},
            "TableCalculator", [] { return new TableCalculator; }, {{E::CurrentGlassReloaded, M::Update}},
            DumpHeader::ShownGlass()),
        SingleMenuWindow(Table(tableitem::MeltPredictor),
                         {.caption = "&Melt Predictor ...", .buttonText = "Melt", .buttonTip = "melt data calculator"},
                         "TableMelt", [] { return new TableMelt; }, {{E::CurrentGlassReloaded, M::Update}},
                         DumpHeader::ShownGlass()),
    };
}

}  // namespace orv
