#pragma once
// The program's menu windows for tests of the main window: every subsystem's table, as start-up
// offers them, and one row offered with a test's own window in its place.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "customplot/CustomPlotMenuWindows.h"
#include "doublet/DoubletMenuWindows.h"
#include "equivalents/EquivalentsMenuWindows.h"
#include "glassmaps/GlassMapsMenuWindows.h"
#include "history/HistoryMenuWindows.h"
#include "shell/mainwindow/MenuServices.h"
#include "tables/TablesMenuWindows.h"
#include "wavegraphs/WaveGraphsMenuWindows.h"

namespace orv::test {

inline std::vector<MenuWindowTable> ProgramMenuWindows() {
    return {TablesMenuWindows(),     EquivalentsMenuWindows(), GlassMapsMenuWindows(), WaveGraphsMenuWindows(),
            CustomPlotMenuWindows(), DoubletMenuWindows(),     HistoryMenuWindows()};
}

inline void OfferProgramWindows() {
    for (const MenuWindowTable& table : ProgramMenuWindows()) OfferWindows(table);
}

// The row of that form name from its subsystem's table, made by make instead; it keeps its place
// and rule.
inline void OfferWindowAs(const std::string& formName, std::function<Form*()> make) {
    for (const MenuWindowTable& table : ProgramMenuWindows())
        for (MenuWindow row : table)
            if (row.formName == formName) {
                row.make = std::move(make);
                OfferWindows({row});
                return;
            }
    throw std::invalid_argument("no menu window " + formName);
}

}  // namespace orv::test
