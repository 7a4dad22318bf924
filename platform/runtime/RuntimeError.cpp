/*
 * Maps built-in error numbers to their standard English descriptions, and throws a RuntimeError
 * that carries both.
 */
#include "platform/runtime/RuntimeError.h"

namespace orv {

std::string RuntimeError::StandardDescription(int number) {
    switch (number) {
        case err::InvalidCall: return "Invalid procedure call or argument";
        case err::Overflow: return "Overflow";
        case err::SubscriptOutOfRange: return "Subscript out of range";
        case err::DivisionByZero: return "Division by zero";
        case err::OutOfMemory: return "Out of memory";
        case err::TypeMismatch: return "Type mismatch";
        case err::InternalError: return "Internal error";
        case err::PathFileAccess: return "Path/File access error";
        case err::ObjectNotSet: return "Object variable or With block variable not set";
        case err::ControlElementMissing: return "Control array element does not exist";
        case err::NoSuchMember: return "Object doesn't support this property or method";
        case err::Cancel: return "Cancel was selected.";
        // Any number without a case here, such as 1000, gets the generic description.
        default: return "Application-defined or object-defined error";
    }
}

void RuntimeError::Raise(int number) {
    // The description comes from the number, so a raised error's Number and Description always
    // match.
    throw RuntimeError(number, StandardDescription(number));
}

}  // namespace orv
