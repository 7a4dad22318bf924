#pragma once
// Shared set-up of the melt tests: a fresh catalogue with its line tables and the reference
// glasses K7 and F2, and the shell port's errors and messages taken by a double: a pending-error
// record and a list of the messages shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/CatalogueState.h"
#include "tables/MeltModel.h"
#include "tables/TablesState.h"
#include "tests/catalogue/CatalogueFixture.h"
#include "tests/support/ShellPortDouble.h"

namespace orv::test {

struct ShownMessage {
    std::string text;
    bool warning = false;
};

class MeltTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCatalogue();
        BuildLineTables();
        TheCatalogueState().referenceGlasses[0] = K7();
        TheCatalogueState().referenceGlasses[1] = F2();
        ResetTables();
        port.errorPending = [this] { return !pendingText.empty(); };
        port.recordError = [this](std::string_view procedure, int number, std::string_view description) {
            if (!pendingText.empty()) return;
            pendingProcedure = procedure;
            pendingNumber = number;
            pendingText = description;
        };
        port.message = [this](const std::string& text, bool warning) { shown.push_back({text, warning}); };
    }
    void TearDown() override {
        ResetTables();
        ResetCatalogue();
    }

    void ClearPending() {
        pendingText.clear();
        pendingProcedure.clear();
        pendingNumber = 0;
    }

    ShellPortDouble port;
    std::string pendingProcedure;
    std::string pendingText;
    int pendingNumber = 0;
    std::vector<ShownMessage> shown;
};

// A melt given by two indices at two wavelengths.
inline MeltData TwoIndexMelt(float wave1, float index1, float wave2, float index2) {
    MeltData melt;
    melt.Wave[1] = wave1;
    melt.Wave[2] = wave2;
    melt.Index[1] = index1;
    melt.Index[2] = index2;
    return melt;
}

}  // namespace orv::test
