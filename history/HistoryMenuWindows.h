#pragma once
// The history window, a single-instance window of the View menu.
#include "views/registry/MenuWindows.h"

namespace orv {

// Its place: the index of its item in the View menu.
namespace viewitem {
constexpr int HistoryLog = 10;
}  // namespace viewitem

MenuWindowTable HistoryMenuWindows();

}  // namespace orv
