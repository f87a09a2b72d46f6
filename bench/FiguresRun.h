// The whole client as a person runs it, for the figures benchmarks: the table server and
// lobby stand-ins as child processes, kova started by a lobby, and what /proc says of a
// process (CPU time, peak resident set).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace figures {

// User plus system CPU seconds of a process so far; negative when it is gone.
double CpuSeconds(int pid);
// Its peak resident set (VmHWM) in KiB; negative when it is gone.
long PeakRssKiB(int pid);
// The first child of a process (the kova a lobby started); 0 when it has none.
int FirstChild(int pid);
// TRUE when the window back-end has a display to open on ($DISPLAY set, SDL built in).
bool HasDisplay();

// kova-table-server on a free loopback port, its traffic logged.
class Table {
public:
    explicit Table(const std::string& folder, std::vector<std::string> options);
    bool Started() const { return !port_.empty(); }
    const std::string& Port() const { return port_; }
    const std::string& LogPath() const { return log_; }

private:
    std::string log_;
    std::unique_ptr<testsupport::ChildProcess> process_;
    std::string port_;
};

// One player's kova started by a lobby of its own (its own window-socket folder and working
// folder, the hall's files linked in), joined to a table. Ends both in the destructor.
class Client {
public:
    struct Options {
        std::string uid = "bench";
        bool owner = true;                  // opens the table (ServerSession, owner's text)
        std::vector<std::string> kovaArgs;  // e.g. --headless --real-time
    };
    // `port`: the table's loopback port.
    Client(const std::string& folder, const std::string& port, const Options& options);
    ~Client();
    // Lines kova and its lobby print (kova's transcript when asked for with --transcript -),
    // up to the one equal to `line`; FALSE when it does not come within timeoutMs.
    bool WaitFor(const std::string& line, int timeoutMs);
    // The kova's process id, waiting up to timeoutMs for the lobby to start it; 0 without.
    int KovaPid(int timeoutMs = 10000);

private:
    std::unique_ptr<testsupport::ChildProcess> lobby_;
    int kova_ = 0;
};

// The default resource set's game folder when it is built (the figures need the real art).
bool DefaultSetBuilt();
// A working folder for one more kova beside the others: the hall's files linked in.
std::string LinkedGameFolder(const std::string& folder);

}  // namespace figures
