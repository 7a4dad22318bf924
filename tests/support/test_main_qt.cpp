// Test main for widget suites: an offscreen QApplication, so no display is needed.
#include <cstdlib>
#include <gtest/gtest.h>
#include "tests/support/TestEnvironment.h"
#include <QApplication>

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    orv::testing_support::IsolateUserFiles();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    orv::testing_support::RemoveIsolationFolder();
    return result;
}
