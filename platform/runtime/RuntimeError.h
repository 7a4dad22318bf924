#pragma once
// Numbered run-time errors, raised where the program's logic relies on an error being reported
// (overflow, division by zero, type mismatch, a cancelled dialog...).
#include <stdexcept>
#include <string>

namespace orv {

namespace err {
inline constexpr int InvalidCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int OutOfMemory = 7;
inline constexpr int TypeMismatch = 13;
inline constexpr int InternalError = 51;
inline constexpr int PathFileAccess = 75;
inline constexpr int ObjectNotSet = 91;
inline constexpr int ControlElementMissing = 340;
inline constexpr int NoSuchMember = 438;
inline constexpr int Cancel = 32755;
}  // namespace err

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, std::string description)
        : std::runtime_error(description), m_number(number), m_description(std::move(description)) {}

    int Number() const noexcept { return m_number; }
    const std::string& Description() const noexcept { return m_description; }

    // The standard description of a built-in error number.
    static std::string StandardDescription(int number);
    // Raises the built-in error with its standard description.
    [[noreturn]] static void Raise(int number);

private:
    int m_number;
    std::string m_description;
};

}  // namespace orv
