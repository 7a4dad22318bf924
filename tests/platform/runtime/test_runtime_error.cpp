#include <gtest/gtest.h>
#include "platform/runtime/RuntimeError.h"

using orv::RuntimeError;

TEST(RuntimeError, RaiseCarriesNumberAndStandardDescription) {
    try {
        RuntimeError::Raise(orv::err::DivisionByZero);
        FAIL() << "Raise returned";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 11);
        EXPECT_EQ(e.Description(), "Division by zero");
        EXPECT_STREQ(e.what(), "Division by zero");
    }
}
