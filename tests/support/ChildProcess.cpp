/*
 * Starts a program with its standard input and output on pipes, reads its output line by line
 * under a time limit, and ends and reaps it. The process id is the shared state: it stays above 0
 * until the child is reaped, and the ending calls do nothing once it is not. The FTP server
 * wrapper runs a Python script this way and learns its port from the first line printed.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>

namespace testsupport {

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int input[2], output[2];
    // The copies dup2 makes lose the close-on-exec flag, so the child keeps just descriptors 0 and
    // 1. A leftover write end of its own input would keep it from seeing end of file.
    if (::pipe2(input, O_CLOEXEC) != 0) return;
    if (::pipe2(output, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        // execv needs a null pointer at the end; when it fails, the child leaves with status 127.
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    // With the parent's copy of the output's write end closed, the child's exit can show as end of
    // file in ReadLine.
    in_ = input[1];
    out_ = output[0];
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && Finish(3000) == -1) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
}

// Bytes past the newline wait in pending_ for the next call: "a\nb" returns "a" and keeps "b". An
// empty line and a failure look the same to the caller.
std::string ChildProcess::ReadLine(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{out_, POLLIN, 0};
        // The time left is tested first because poll takes a negative timeout as no limit.
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        char buffer[512];
        ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return {};
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

int ChildProcess::Finish(int timeoutMs) {
    if (pid_ <= 0) return -1;
    if (in_ >= 0) ::close(in_);
    // Marked closed so that a second call does not close a descriptor number reused since.
    in_ = -1;
    ::kill(pid_, SIGTERM);
    return WaitExitFor(timeoutMs);
}

int ChildProcess::WaitExitFor(int timeoutMs) {
    if (pid_ <= 0) return -1;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            pid_ = -1;
            // An exit code of 3 gives 3; death by a signal, such as the SIGTERM from Finish, gives
            // 128.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        }
        ::usleep(5000);
    }
    return -1;
}

void ChildProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

bool ChildProcess::WaitExit() {
    if (pid_ <= 0) return true;
    int status = 0;
    const bool ok = ::waitpid(pid_, &status, 0) == pid_;
    pid_ = -1;
    return ok;
}

namespace {

std::vector<std::string> ServerArgs(const std::string& root, const std::string& log,
                                    const std::vector<std::string>& options) {
    std::vector<std::string> args{"/usr/bin/python3",
                                  KOVA_SOURCE_DIR "/tests/support/ftp_server.py",
                                  "--root", root, "--command-log", log};
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

}  // namespace

// For root "/tmp/x" the log is "/tmp/x.commands", beside the served folder.
PyFtpServer::PyFtpServer(const std::string& root, const std::vector<std::string>& options)
    : commandLog_(root + ".commands"),
      process_(ServerArgs(root, root + ".commands", options)) {
    std::string line = process_.ReadLine(10000);
    // "PORT 2121" gives 2121; with no such line within 10 s the port stays 0.
    if (line.rfind("PORT ", 0) == 0) port_ = std::stoi(line.substr(5));
}

PyFtpServer::~PyFtpServer() {
    // The server is stopped first, since it may still be writing the log.
    process_.Finish(3000);
    ::unlink(commandLog_.c_str());
}

std::vector<std::string> PyFtpServer::Commands() const {
    std::vector<std::string> lines;
    std::ifstream in(commandLog_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace testsupport
