#pragma once
// The pending-error convention: one shared record, the error box that shows and clears it, and the
// guard that every event handler runs its body through.
//
// A guarded body does not run while an error is pending (and trapping is on). A RuntimeError or
// other exception escaping it is recorded when no error is pending yet (the first error wins) and
// then, by the guard's kind, shown in the error box, dropped, or kept. When the outermost guard of
// an event ends with an error still pending (one that a kept-kind routine recorded), the box shows
// it then, so no pending error outlives its event.
#include <functional>
#include <string>
#include <string_view>

#include "services/core/ShellState.h"

namespace orv {

PendingErrorRecord& PendingError();
bool IsErrorPending();

// The error box's text for the pending error: "Error: ", the number with its sign place, a blank,
// the description, two line breaks and the advice line.
std::string GeneralErrorText();
inline constexpr const char* kGeneralErrorTitle = "Orvane General Error Handler";

// Shows the pending error (critical icon, OK) and clears it, then resets the mouse pointer.
// Does nothing when no error is pending.
void GeneralErrorHandler();
// Clears the pending error without a message and resets the mouse pointer. Does nothing when none.
void ClearPendingError();

enum class GuardKind {
    Show,  // event handlers, commands, notifications: the error box
    Drop,  // the plots' mouse-move handlers: forgotten without a message
    Keep,  // routines whose caller deals with the error later
};

// Records an error under label unless one is already pending; true when it was recorded.
bool RecordError(std::string_view label, int number, std::string_view description);

// Runs body under the convention; true when the body ran to its end. With trapping off the body
// runs unguarded and its errors go to the caller.
bool Guarded(std::string_view label, const std::function<void()>& body, GuardKind kind = GuardKind::Show);

// The same for a body with a result: defaultValue when the body did not run or failed.
template <typename T, typename F>
T GuardedValue(std::string_view label, F&& body, T defaultValue, GuardKind kind = GuardKind::Show) {
    T result = defaultValue;
    Guarded(label, [&] { result = body(); }, kind);
    return result;
}

// The exit path, which a pending error never blocks: a pending error is shown first, then the body
// runs guarded.
void RunExitPath(std::string_view label, const std::function<void()>& body);

}  // namespace orv
