#include "catalogue/CatalogueState.h"

namespace orv {

namespace {
CatalogueState& Instance() {
    static CatalogueState state;
    return state;
}
}  // namespace

CatalogueState& Catalogue() { return Instance(); }

void ResetCatalogue() { Instance() = CatalogueState{}; }

}  // namespace orv
