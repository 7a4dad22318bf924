#pragma once
// The application-wide mouse pointer, set to an absolute value (not a stack): the hourglass while
// a command works, the default again when it ends.

namespace orv {

namespace pointer {
inline constexpr int Default = 0;
inline constexpr int Hourglass = 11;
}  // namespace pointer

void SetMousePointer(int pointer);
int MousePointer();

}  // namespace orv
