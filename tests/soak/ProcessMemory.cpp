/*
 * Reads the proc filesystem afresh on each call and keeps no state. The soak table finds a
 * client's pid with ChildRunning, then passes it to ReadMemory at each game's end. A process that
 * has gone shows up as -1, not as an error.
 */
#include "ProcessMemory.h"

#include <dirent.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace soak {

Memory ReadMemory(int pid) {
    Memory m;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);) {
        // The 6 skips the label; atol passes the blanks after it and stops before the unit.
        if (line.rfind("VmHWM:", 0) == 0) m.hwmKb = std::atol(line.c_str() + 6);
        if (line.rfind("VmRSS:", 0) == 0) m.rssKb = std::atol(line.c_str() + 6);
    }
    return m;
}

int ChildRunning(int parent, const std::string& program) {
    DIR* proc = ::opendir("/proc");
    if (!proc) return -1;
    int found = -1;
    while (dirent* e = ::readdir(proc)) {
        const int pid = std::atoi(e->d_name);
        // atoi gives 0 for names that are no pid, such as "self".
        if (pid <= 0) continue;
        // /proc/PID/stat: "pid (comm) state ppid ..."; comm is cut to 15 bytes.
        std::ifstream in(std::string("/proc/") + e->d_name + "/stat");
        std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The name may itself hold parentheses, so the last ')' ends it.
        const size_t open = stat.find('('), close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 2));
        char state = 0;
        int ppid = 0;
        rest >> state >> ppid;
        if (ppid == parent && stat.substr(open + 1, close - open - 1) == program.substr(0, 15)) {
            found = pid;
            break;
        }
    }
    ::closedir(proc);
    return found;
}

}  // namespace soak
