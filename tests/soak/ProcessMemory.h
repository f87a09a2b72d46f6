// Memory of a running process, read from /proc.
#pragma once

#include <string>

namespace soak {

struct Memory {
    long hwmKb = -1;  // peak resident set (VmHWM); -1: the process is gone
    long rssKb = -1;  // resident set now (VmRSS)
};

Memory ReadMemory(int pid);
// The first child of `parent` running `program` (its file name), or -1.
int ChildRunning(int parent, const std::string& program);

}  // namespace soak
