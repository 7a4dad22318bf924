/*
 * Tests for the error convention, in which a guarded body's failure is recorded as the one pending
 * error and later shown in a single critical message box. While an error is pending, every guarded
 * body is skipped and any later record is refused, so the first error wins. When the handler ends,
 * it shows the box, clears the record and puts the mouse pointer back to Default. GuardKind
 * decides whether a record is dropped, kept for the enclosing handler, or shown at once.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"
#include "services/ui/ErrorCodes.h"

using namespace orv;

// Each test starts and ends with a reset shell and the Default pointer, so a pending error or an
// hourglass cannot leak from one test into the next.
class ErrorConvention : public ::testing::Test {
protected:
    void SetUp() override {
        ResetShell();
        // With the trap on, thrown errors are recorded instead of propagating; the last test turns
        // it off to see them pass through.
        PendingError().ErrorTrap = true;
        SetMousePointer(pointer::Default);
    }
    void TearDown() override {
        ResetShell();
        SetMousePointer(pointer::Default);
    }
    // Shown() lists each box the handler raised, with its text, title and style.
    ScriptedBoxes boxes;
};

TEST_F(ErrorConvention, TheBoxShowsTheFirstErrorWithItsExactTextThenClears) {
    // A tab-CR-LF break proves that the box text takes its line separator from shell state; the
    // next test shows "\r\n" after a reset.
    TheShellState().lineBreak = "\t\r\n";
    SetMousePointer(pointer::Hourglass);
    bool ran = Guarded("cmbCurrGlass", [] {
        SetMousePointer(pointer::Hourglass);
        throw RuntimeError(3021, "No current record.");
    });
    EXPECT_FALSE(ran);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // The number sits in a sign slot: 3021 gives two blanks after "Error:", while -5 in the next
    // test gives one.
    EXPECT_EQ(boxes.Shown()[0].text.toStdString(),
              "Error:  3021 No current record.\t\r\n\t\r\nSuggest you reverse last action if possible");
    EXPECT_EQ(boxes.Shown()[0].title, "Orvane General Error Handler");
    EXPECT_EQ(boxes.Shown()[0].style, mb::OKOnly + mb::Critical);
    EXPECT_FALSE(IsErrorPending());
    EXPECT_TRUE(PendingError().ErrorProcedure.empty());
    EXPECT_EQ(PendingError().ErrorNumber, 0);
    EXPECT_EQ(MousePointer(), pointer::Default);
}

TEST_F(ErrorConvention, NegativeNumbersAndNothingPending) {
    RecordError("x", -5, "Bad");
    EXPECT_EQ(GeneralErrorText(), "Error: -5 Bad\r\n\r\nSuggest you reverse last action if possible");
    ClearPendingError();
    SetMousePointer(pointer::Hourglass);
    GeneralErrorHandler();  // nothing pending: no box, pointer untouched
    ClearPendingError();
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(MousePointer(), pointer::Hourglass);
}

TEST_F(ErrorConvention, APendingErrorBlocksEveryGuardedBodyAndTheFirstErrorWins) {
    RecordError("Data1", 11, "Division by zero");
    EXPECT_FALSE(RecordError("mnuWave", 6, "Overflow"));
    bool ran = false;
    EXPECT_FALSE(Guarded("mnuWnd", [&] { ran = true; }));
    EXPECT_FALSE(ran);
    // A blocked GuardedValue returns its fallback, here -1, without calling the body.
    EXPECT_EQ(GuardedValue("f", [] { return 7; }, -1), -1);
    EXPECT_EQ(PendingError().ErrorProcedure, "Data1");
    EXPECT_EQ(PendingError().ErrorNumber, 11);
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(ErrorConvention, KindsDecideWhatFollowsTheRecord) {
    // Drop: forgotten without a message.
    Guarded("MouseMove", [] { throw RuntimeError(6, "Overflow"); }, GuardKind::Drop);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_FALSE(IsErrorPending());

    // Keep inside a command: the command's own later failure records nothing new, and the kept
    // error is shown once when the command's handler ends.
    int afterKept = 0;
    Guarded("comMelt", [&] {
        const float v = GuardedValue("MeltIndex", []() -> float { throw RuntimeError(11, "Division by zero"); },
                                     0.0f, GuardKind::Keep);
        EXPECT_EQ(v, 0.0f);
        EXPECT_TRUE(IsErrorPending());
        Guarded("inner", [&] { ++afterKept; });  // blocked while pending
        // This failure comes while the kept error is still pending, so it records nothing, and the
        // box below shows error 11.
        throw std::runtime_error("second failure");
    });
    EXPECT_EQ(afterKept, 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].text.startsWith("Error:  11 Division by zero"));
    EXPECT_FALSE(IsErrorPending()) << "no pending error outlives its event";
}

TEST_F(ErrorConvention, NestedShowHandlerReportsOnceAndTheCallerGoesOn) {
    bool callerContinued = false;
    Guarded("mnuGraph", [&] {
        // A std::runtime_error that is not a RuntimeError is recorded as number 51.
        Guarded("SetPanScales", [] { throw std::runtime_error("bad scale"); });
        callerContinued = true;
    });
    EXPECT_TRUE(callerContinued);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_TRUE(boxes.Shown()[0].text.startsWith("Error:  51 bad scale"));
}

TEST_F(ErrorConvention, ExitPathRunsDespiteAPendingErrorAndTrapOffPassesErrorsOn) {
    RecordError("MeltIndex", 11, "Division by zero");
    bool historyWritten = false;
    // The exit path runs even with an error pending, and it shows that error's box and clears the
    // record.
    RunExitPath("mnuFile", [&] { historyWritten = true; });
    EXPECT_TRUE(historyWritten);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_FALSE(IsErrorPending());

    PendingError().ErrorTrap = false;
    EXPECT_THROW(Guarded("x", [] { throw RuntimeError(5, "Invalid procedure call or argument"); }), RuntimeError);
}
