#pragma once
// The tools of the Search menu: the criteria selector and the quick finder, each with its item and
// toolbar button.
#include "views/registry/MenuWindows.h"

namespace orv {

// Their places: the indexes of their items in the Search menu.
namespace searchitem {
constexpr int SelectGlasses = 0, FindGlass = 2;
}  // namespace searchitem

MenuWindowTable SelectionMenuWindows();

// The quick finder's dialog: true after a pick, with nGlassID the picked glass and nFindGlassType
// the find type in use; false on Cancel with the arguments untouched. The dialog in
// TheFinderState().display when one is put there (tests put their own), else the Find a Glass dialog.
bool ShowQuickFinder(std::string& szGlass, std::int32_t& nGlassID, std::int32_t& nFindGlassType);

}  // namespace orv
