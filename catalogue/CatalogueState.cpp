/*
 * Keeps the one catalogue state in a function-local static created on first use. ResetCatalogue
 * assigns a fresh default state over it, and the two accessors raise error 91 when the shell has
 * not installed their object.
 */
#include "catalogue/CatalogueState.h"
#include "platform/db/DbError.h"

namespace orv {

namespace {
CatalogueState& Instance() {
    static CatalogueState state;
    return state;
}
}  // namespace

CatalogueState& TheCatalogueState() { return Instance(); }

void ResetCatalogue() { Instance() = CatalogueState{}; }

bool DoubletIsSet() {
    const CatalogueState& c = Instance();
    // A doublet needs both a non-zero power and a partner with a non-negative GlassID.
    return c.doubletPower != 0.0f && c.otherGlass.GlassID >= 0;
}

namespace {
[[noreturn]] void RaiseObjectNotSet() {
    throw DbError(dberr::ObjectNotSet, RuntimeError::StandardDescription(err::ObjectNotSet));
}
}  // namespace

const Database& CatalogueDatabase() {
    const Database* db = Instance().catalogueDb;
    if (db == nullptr) RaiseObjectNotSet();
    return *db;
}

DataControl& SelectionControl() {
    DataControl* data1 = Instance().data1;
    if (data1 == nullptr) RaiseObjectNotSet();
    return *data1;
}

}  // namespace orv
