/*
 * Keeps one installed DataSheets pointer, not owned, and hands it out; asking before one is
 * installed throws std::logic_error.
 */
#include "datasheets/DataSheets.h"

#include <stdexcept>

namespace orv {

namespace {
DataSheets* installed = nullptr;
}  // namespace

DataSheets::~DataSheets() = default;

DataSheets& GlassDataSheets() {
    if (!installed) throw std::logic_error("no data sheets are installed");
    return *installed;
}

void SetDataSheets(DataSheets* sheets) { installed = sheets; }

}  // namespace orv
