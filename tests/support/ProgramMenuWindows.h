#pragma once
// The program's menu windows for tests of the main window: one row of the program's tables
// offered with a test's own window (or a registry type's windows) in its place.
#include <functional>
#include <stdexcept>
#include <string>

#include "shell/mainwindow/MenuServices.h"
#include "shell/root/RegisterSubsystems.h"

namespace orv::test {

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

// The row of that registry view type from its subsystem's table, its windows made by make instead.
inline void OfferViewAs(int viewType, RegistryViewFactory make) {
    for (const MenuWindowTable& table : ProgramMenuWindows())
        for (MenuWindow row : table)
            if (row.viewType == viewType) {
                row.makeView = std::move(make);
                OfferWindows({row});
                return;
            }
    throw std::invalid_argument("no registry view type " + std::to_string(viewType));
}

}  // namespace orv::test
