/*
 * Keeps one pending-error record in the shell state and runs event bodies through Guarded. Guarded
 * catches whatever escapes a body, records it through RecordError and then shows, drops or keeps
 * it by kind. A nesting depth, also in the shell state, lets only the outermost guard show an
 * error that a Keep-kind guard left pending. Showing an error and clearing one both reset the
 * mouse pointer.
 */
#include "services/ui/ErrorCodes.h"

#include <QString>
#include <exception>
#include <new>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/MessageBox.h"
#include "platform/draw/MousePointer.h"

namespace orv {

namespace {

// Numbers given to failures that carry none of their own.

void ClearRecord() {
    // Emptying ErrorText is what ends the pending state, since IsErrorPending tests only that
    // field.
    PendingErrorRecord& pe = PendingError();
    pe.ErrorText.clear();
    pe.ErrorProcedure.clear();
    pe.ErrorNumber = 0;
    if (MousePointer() != pointer::Default) SetMousePointer(pointer::Default);
}

// When an error is already pending, RecordError refuses and the new one is neither shown nor
// dropped, so the earlier error stays for the outer code to handle.
void Handle(std::string_view label, int number, std::string_view description, GuardKind kind) {
    // An empty description would not mark the error as pending.
    if (!RecordError(label, number, description.empty() ? std::string_view("Unknown error") : description)) return;
    switch (kind) {
        case GuardKind::Show: GeneralErrorHandler(); break;
        case GuardKind::Drop: ClearPendingError(); break;
        case GuardKind::Keep: break;
    }
}

// Counts nested guards while their bodies run; the scope below closes before the depth test, so
// the outermost guard sees 0 there.
struct DepthScope {
    DepthScope() { ++TheShellState().guardDepth; }
    ~DepthScope() { --TheShellState().guardDepth; }
};

}  // namespace

PendingErrorRecord& PendingError() { return TheShellState().pendingError; }

bool IsErrorPending() { return !PendingError().ErrorText.empty(); }

std::string GeneralErrorText() {
    const PendingErrorRecord& pe = PendingError();
    const std::string& lb = TheShellState().lineBreak;
    return "Error: " + Str(pe.ErrorNumber) + " " + pe.ErrorText + lb + lb + "Suggest you reverse last action if possible";
}

void GeneralErrorHandler() {
    if (!IsErrorPending()) return;
    MsgBox(QString::fromStdString(GeneralErrorText()), mb::OKOnly + mb::Critical, QString::fromUtf8(kGeneralErrorTitle));
    ClearRecord();
}

void ClearPendingError() {
    if (!IsErrorPending()) return;
    ClearRecord();
}

bool RecordError(std::string_view label, int number, std::string_view description) {
    PendingErrorRecord& pe = PendingError();
    if (IsErrorPending()) return false;
    pe.ErrorProcedure = label;
    pe.ErrorNumber = number;
    pe.ErrorText = description;
    return true;
}

bool Guarded(std::string_view label, const std::function<void()>& body, GuardKind kind) {
    PendingErrorRecord& pe = PendingError();
    if (!pe.ErrorTrap) {
        body();
        return true;
    }
    if (IsErrorPending()) return false;
    bool completed = false;
    {
        DepthScope depth;
        try {
            body();
            completed = true;
        } catch (const RuntimeError& e) {
            Handle(label, e.Number(), e.Description(), kind);
        } catch (const std::bad_alloc&) {
            Handle(label, err::OutOfMemory, RuntimeError::StandardDescription(err::OutOfMemory), kind);
        } catch (const std::exception& e) {
            Handle(label, err::InternalError, e.what(), kind);
        } catch (...) {
            Handle(label, err::InternalError, RuntimeError::StandardDescription(err::InternalError), kind);
        }
    }
    // Example: a Keep guard inside a Show guard records an error at depth 2; its own test sees
    // depth 1 and stays silent, and the outer guard, back at 0, shows it.
    if (TheShellState().guardDepth == 0) GeneralErrorHandler();  // an error a kept-kind routine left
    return completed;
}

// Shown first because a pending error would otherwise make Guarded skip the body entirely.
void RunExitPath(std::string_view label, const std::function<void()>& body) {
    GeneralErrorHandler();
    Guarded(label, body, GuardKind::Show);
}

}  // namespace orv
