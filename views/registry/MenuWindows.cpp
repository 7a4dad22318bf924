/*
 * Keeps the offered menu-window rows in the views state's list and answers lookups on them by
 * place, form name or registry view type. Before OfferMenuWindows adds or replaces a row, it
 * checks the row against every row already held, so each place holds one window and each window
 * one place. The lookups return pointers into that vector, which a later offer's push_back may
 * reallocate; OfferedWindows returns a copy instead.
 */
#include "views/registry/MenuWindows.h"

#include <algorithm>
#include <stdexcept>

#include "catalogue/CatalogueState.h"
#include "views/registry/ViewsState.h"

namespace orv {

namespace {

std::string PlaceText(ViewItem place) {
    static const char* const kMenus[] = {"Graphs", "Tables", "View", "Search", "PlotColours"};
    // kMenus follows the order of ViewMenuKind (Graph, Table, View, Search, PlotColours), so the
    // enum's value indexes it: {View, 4} gives "View item 4".
    return std::string(kMenus[static_cast<int>(place.menu)]) + " item " + std::to_string(place.index);
}

std::string RowText(const MenuWindow& row) {
    // A registry row is named by its view type, any other row by its form name.
    const std::string what = row.viewType != 0 ? "view type " + std::to_string(row.viewType) : row.formName;
    return what + " at " + PlaceText(row.place);
}

// The same window at another place.
bool SameWindow(const MenuWindow& a, const MenuWindow& b) {
    // Registry rows match on the view type alone; two rows without a view type match only on the
    // same non-empty form name, so two nameless rows never count as one window.
    if (a.viewType != 0 || b.viewType != 0) return a.viewType == b.viewType;
    return !a.formName.empty() && a.formName == b.formName;
}

}  // namespace

bool RuleHolds(MenuRule rule) {
    switch (rule) {
        case MenuRule::Always: return true;
        case MenuRule::WhileDoublet: return DoubletIsSet();
    }
    // Reached only for a value outside the enum's cases.
    return true;
}

void OfferMenuWindows(const MenuWindowTable& table) {
    std::vector<OfferedRow>& offered = TheViewsState().windows;
    for (const MenuWindow& row : table) {
        for (const OfferedRow& o : offered)
            if ((o.row.place == row.place) != SameWindow(o.row, row))
                throw std::logic_error("The menu window " + RowText(row) + " cannot be offered: " + RowText(o.row) +
                                       " is offered already");
        // The same window offered again (a test's own window in its place) replaces its row.
        auto same = std::find_if(offered.begin(), offered.end(), [&row](const OfferedRow& o) { return o.row.place == row.place; });
        // The check above has passed, so a row at this place is the same window; replacing it
        // keeps its position in the offer order.
        if (same != offered.end())
            same->row = row;
        else
            offered.push_back({row, nullptr});
    }
}

const MenuWindow* OfferedWindow(ViewItem place) {
    for (const OfferedRow& o : TheViewsState().windows)
        if (o.row.place == place) return &o.row;
    return nullptr;
}

const MenuWindow* OfferedWindow(std::string_view formName) {
    // An empty name would match every row without a form name, registry rows among them, so it
    // finds none.
    if (formName.empty()) return nullptr;
    for (const OfferedRow& o : TheViewsState().windows)
        if (o.row.formName == formName) return &o.row;
    return nullptr;
}

const MenuWindow* OfferedRegistryView(int viewType) {
    // 0 marks rows that are no registry view, so it finds none.
    if (viewType == 0) return nullptr;
    for (const OfferedRow& o : TheViewsState().windows)
        if (o.row.viewType == viewType) return &o.row;
    return nullptr;
}

MenuWindowTable OfferedWindows() {
    MenuWindowTable rows;
    rows.reserve(TheViewsState().windows.size());
    for (const OfferedRow& o : TheViewsState().windows) rows.push_back(o.row);
    return rows;
}

}  // namespace orv
