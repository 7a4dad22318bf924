// Test main for suites that need no window.
#include <cstdlib>
#include <gtest/gtest.h>
#include "tests/support/TestEnvironment.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    orv::testing_support::IsolateUserFiles();
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    orv::testing_support::RemoveIsolationFolder();
    return result;
}
