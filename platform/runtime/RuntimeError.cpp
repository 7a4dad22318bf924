#include "platform/runtime/RuntimeError.h"

namespace orv {

std::string RuntimeError::StandardDescription(int number) {
    switch (number) {
        case err::InvalidCall: return "Invalid procedure call or argument";
        case err::Overflow: return "Overflow";
        case err::SubscriptOutOfRange: return "Subscript out of range";
        case err::DivisionByZero: return "Division by zero";
        case err::TypeMismatch: return "Type mismatch";
        case err::Cancel: return "Cancel was selected.";
        default: return "Application-defined or object-defined error";
    }
}

void RuntimeError::Raise(int number) {
    throw RuntimeError(number, StandardDescription(number));
}

}  // namespace orv
