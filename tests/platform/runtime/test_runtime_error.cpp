/*
 * Checks that RuntimeError::Raise throws a RuntimeError carrying the error's number and its
 * standard description, which what() also returns. Also checks that the checked math helpers raise
 * numbered errors where plain arithmetic would give an infinity or NaN.
 */
#include <gtest/gtest.h>
#include "platform/runtime/RuntimeError.h"

using orv::RuntimeError;

TEST(RuntimeError, RaiseCarriesNumberAndStandardDescription) {
    try {
        // Raise must not return; the FAIL after it catches a Raise that does.
        RuntimeError::Raise(orv::err::DivisionByZero);
        FAIL() << "Raise returned";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.Number(), 11);
        EXPECT_EQ(e.Description(), "Division by zero");
        EXPECT_STREQ(e.what(), "Division by zero");
    }
}

#include <cmath>
#include "platform/runtime/CheckedMath.h"

TEST(CheckedMath, RaisesTheNumberedErrors) {
    EXPECT_DOUBLE_EQ(orv::CheckedDivide(1.0, 4.0), 0.25);
    EXPECT_DOUBLE_EQ(orv::CheckedSqrt(9.0), 3.0);
    EXPECT_DOUBLE_EQ(orv::CheckedExp(0.0), 1.0);
    // An exp that underflows gives 0 rather than an error.
    EXPECT_EQ(orv::CheckedExp(-1000.0), 0.0);
    struct Case { int expected; double (*call)(); };
    // Division by either signed zero, 0/0 included, raises 11. A finite quotient too large for a
    // double raises 6, as do exp(710) and a NaN given to CheckedFinite. The root of a value just
    // below zero and the log of zero raise 5.
    const Case cases[] = {
        {11, [] { return orv::CheckedDivide(1.0, 0.0); }},
        {11, [] { return orv::CheckedDivide(-2.0, -0.0); }},
        {11, [] { return orv::CheckedDivide(0.0, 0.0); }},
        {6, [] { return orv::CheckedDivide(1e308, 1e-10); }},
        {6, [] { return orv::CheckedExp(710.0); }},
        {6, [] { return orv::CheckedFinite(std::nan("")); }},
        {5, [] { return orv::CheckedSqrt(-1e-12); }},
        {5, [] { return orv::CheckedLog(0.0); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << "no error for expected " << c.expected;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), c.expected);
        }
    }
}
