#pragma once
// The program's one reset: every program-wide state of OrvaneTD back to where a fresh process
// starts it, before main() registers the subsystems' windows. Tests and benchmarks that start the
// program more than once in one process call it between the starts; the program never does.

namespace orv {

void ResetProgramState();

}  // namespace orv
