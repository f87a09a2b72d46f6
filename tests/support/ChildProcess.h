// A child process with its standard input and output on pipes (servers and helper programs
// of the tests and benchmarks), and the local FTP server the downloader is tried against.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// A child process with its standard input and output on pipes; ended in the destructor.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ~ChildProcess();
    // The next line of its output, waiting at most timeoutMs; empty on failure.
    std::string ReadLine(int timeoutMs);
    bool running() const { return pid_ > 0; }
    // Closes its input and waits for the exit; the exit status, or -1.
    int Finish(int timeoutMs);
    // Waits at most timeoutMs for it to end by itself (no signal); its exit status, or -1
    // when it still runs.
    int WaitExitFor(int timeoutMs);
    // Ends it the hard way (as a crash would) and reaps it.
    void Kill();
    // Waits for it to end by itself; FALSE when it cannot be waited for.
    bool WaitExit();
    int Pid() const { return pid_; }

private:
    int pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string pending_;
};

// pyftpdlib on 127.0.0.1 serving root to the account "patch" / "secret".
class PyFtpServer {
public:
    explicit PyFtpServer(const std::string& root, const std::vector<std::string>& options = {});
    ~PyFtpServer();
    int port() const { return port_; }
    const std::string& commandLog() const { return commandLog_; }
    std::vector<std::string> Commands() const;

private:
    std::string commandLog_;
    ChildProcess process_;
    int port_ = 0;
};

}  // namespace testsupport
