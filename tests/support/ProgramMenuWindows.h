#pragma once
// The program's menu windows for tests of the main window: one row of the program's tables
// offered with a test's own window (or a registry type's windows) in its place.
#include <functional>
#include <stdexcept>
#include <string>

#include "shell/mainwindow/MenuServices.h"
#include "shell/root/RegisterSubsystems.h"

namespace orv::test {

// The first row of the program's tables that `is` picks, changed by `change` and offered: it keeps
// its place and rule.
template <class Is, class Change>
void OfferProgramRow(Is is, Change change, const std::string& what) {
    for (const MenuWindowTable& table : ProgramMenuWindows())
        for (MenuWindow row : table)
            if (is(row)) {
                change(row);
                OfferWindows({row});
                return;
            }
    throw std::invalid_argument("no menu window " + what);
}

// The row of that form name, made by make instead.
inline void OfferWindowAs(const std::string& formName, std::function<Form*()> make) {
    OfferProgramRow([&](const MenuWindow& row) { return row.formName == formName; },
                    [&](MenuWindow& row) { row.make = std::move(make); }, formName);
}

// The row of that registry view type, its windows made by make instead.
inline void OfferViewAs(int viewType, RegistryViewFactory make) {
    OfferProgramRow([&](const MenuWindow& row) { return row.viewType == viewType; },
                    [&](MenuWindow& row) { row.makeView = std::move(make); }, "of view type " + std::to_string(viewType));
}

}  // namespace orv::test
