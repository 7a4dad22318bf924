#pragma once
// Test helper: a process number no process has, for temporary files of a writer that has ended.
#include <sys/types.h>

#include <fstream>

// The kernel hands out numbers below pid_max only.
inline pid_t NumberOfNoProcess() {
    std::ifstream in("/proc/sys/kernel/pid_max");
    long pidMax = 0;
    return in >> pidMax && pidMax > 1 ? static_cast<pid_t>(pidMax) : static_cast<pid_t>(4194304);
}
