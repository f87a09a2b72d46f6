/*
 * Gives the tests real files, a real FTP server in a child process and a record of what the
 * downloader reports. A test fills a server folder, starts PyFtpServer on it and reads back the
 * port the script prints, then builds a Download for that port and runs it with
 * CallbackLog::Callback. ChildProcess carries the server's pipes and its shutdown. The reports
 * live in one process-wide list behind a mutex, so they outlast a test until Clear() is called.
 */
#include "FtpTestSupport.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace vandrel_test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp() writes the chosen name over the X's, so this must be a writable array. On failure
    // path_ stays empty, which the destructor checks before it deletes anything.
    char pattern[] = "/tmp/vandrel-test-XXXXXX";
    if (char* made = ::mkdtemp(pattern)) path_ = made;
}

TempDir::~TempDir() {
    // With an error_code remove_all() reports failure instead of throwing, which would end the
    // program inside a destructor.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
}

void WriteFile(const std::string& path, const std::string& content) {
    // Creates missing parents, so a test can write "sub/b.bin" without making "sub" first.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that can't be opened gives an empty string, the same as an empty file.
    text << in.rdbuf();
    return text.str();
}

bool Exists(const std::string& path) { return fs::exists(path); }

std::vector<std::string> ListDir(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path)) names.push_back(e.path().filename());
    // directory_iterator promises no order; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// argv[0] must be a path to the program, since execv() does not search PATH. If a pipe or the fork
// fails, pid_ stays or becomes -1 and running() is false. A failed exec shows up later as exit
// status 127.
ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int input[2], output[2];
    // Close-on-exec keeps these descriptors out of other children. A copy of the write end held
    // elsewhere would stop this child from seeing its input end. dup2() clears the flag on the
    // copies at 0 and 1, so those two survive the exec.
    if (::pipe2(input, O_CLOEXEC) != 0) return;
    if (::pipe2(output, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(input[0], 0);
        ::dup2(output[1], 1);
        std::vector<char*> args;
        // The pointers borrow from argv, which lives until exec replaces the process image.
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    in_ = input[1];
    out_ = output[0];
}

ChildProcess::~ChildProcess() {
    // Finish() leaves pid_ set when it times out, so the process can still be killed and reaped
    // here. After an earlier successful Finish() pid_ is -1 and this is skipped.
    if (pid_ > 0 && Finish(3000) == -1) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
}

// Bytes past the newline stay in pending_ for the next call: after reading "PORT 2121\nab" it
// returns "PORT 2121" and keeps "ab". Buffered lines are returned without looking at the clock. A
// blank line gives the same empty string as a timeout or the end of the output.
std::string ChildProcess::ReadLine(int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        // Recomputed each round, so output that trickles in without a newline can't stretch the
        // wait past the deadline.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd p{out_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        char buffer[512];
        ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return {};
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

// Also sends SIGTERM, so a child that ignores the end of its input is still asked to stop. It then
// polls every 5 ms. exit(3) gives 3 and death by a signal gives 128; a timeout gives -1 and keeps
// pid_ for another try.
int ChildProcess::Finish(int timeoutMs) {
    if (pid_ <= 0) return -1;
    if (in_ >= 0) ::close(in_);
    in_ = -1;
    ::kill(pid_, SIGTERM);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // The process is reaped and its id may be reused, so it must not be signalled or
            // waited for again.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        }
        ::usleep(5000);
    }
    return -1;
}

namespace {

std::vector<std::string> ServerArgs(const std::string& root, const std::string& log,
                                    const std::vector<std::string>& options) {
    std::vector<std::string> args{"/usr/bin/python3",
                                  KOVA_SOURCE_DIR "/tests/patch_downloader/ftp_server.py",
                                  "--root", root, "--command-log", log};
    args.insert(args.end(), options.begin(), options.end());
    return args;
}

}  // namespace

// The log sits beside root, not in it: "/tmp/x" gives "/tmp/x.commands", so it never appears among
// the served files. The script's first line must be like "PORT 2121", which makes port_ 2121; with
// anything else, or nothing in 10 seconds, port_ stays 0.
PyFtpServer::PyFtpServer(const std::string& root, const std::vector<std::string>& options)
    : commandLog_(root + ".commands"),
      process_(ServerArgs(root, root + ".commands", options)) {
    std::string line = process_.ReadLine(10000);
    if (line.rfind("PORT ", 0) == 0) port_ = std::stoi(line.substr(5));
}

PyFtpServer::~PyFtpServer() {
    // The server is stopped before its log is unlinked. If it does not stop in time, the
    // destructor of process_ tries again and then kills it.
    process_.Finish(3000);
    ::unlink(commandLog_.c_str());
}

std::vector<std::string> PyFtpServer::Commands() const {
    std::vector<std::string> lines;
    std::ifstream in(commandLog_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

namespace {

// Function-local statics are built on first use, so the lock and the list exist whenever a
// callback arrives.
std::mutex& ReportLock() {
    static std::mutex lock;
    return lock;
}

std::vector<Report>& AllReports() {
    static std::vector<Report> reports;
    return reports;
}

}  // namespace

int CallbackLog::Callback(int code, void* p1, void* p2) {
    // The meaning of p2 depends on the code: an int for 0 and 1, a C string for 2, and unread
    // otherwise. p1 may be null and then counts as 0.
    Report r{code, p1 ? *static_cast<int*>(p1) : 0, 0, {}};
    if (code == 0 || code == 1) r.b = *static_cast<int*>(p2);
    if (code == 2) r.text = static_cast<const char*>(p2);
    std::lock_guard<std::mutex> hold(ReportLock());
    AllReports().push_back(r);
    return 0;
}

void CallbackLog::Clear() {
    std::lock_guard<std::mutex> hold(ReportLock());
    AllReports().clear();
}

std::vector<Report> CallbackLog::Reports() {
    std::lock_guard<std::mutex> hold(ReportLock());
    // Copied while the lock is held, so the caller can walk the result while other threads still
    // report.
    return AllReports();
}

std::vector<std::string> CallbackLog::Statuses() {
    std::vector<std::string> out;
    // Reports with the text "." are left out. A text "Login" with number 5 becomes "Login/5".
    for (const Report& r : Reports())
        if (r.code == 2 && r.text != ".") out.push_back(r.text + "/" + std::to_string(r.a));
    return out;
}

FtpFileEntry MakeEntry(const std::string& localName, const std::string& localDir,
                       const std::string& remoteName, const std::string& remoteDir,
                       const std::string& remoteTime) {
    // Zeroing the record and copying at most size - 1 bytes keeps a NUL at the end of each field,
    // even when strncpy() cuts a long string.
    FtpFileEntry e{};
    std::strncpy(e.localName, localName.c_str(), sizeof e.localName - 1);
    std::strncpy(e.localDir, localDir.c_str(), sizeof e.localDir - 1);
    std::strncpy(e.remoteName, remoteName.c_str(), sizeof e.remoteName - 1);
    std::strncpy(e.remoteDir, remoteDir.c_str(), sizeof e.remoteDir - 1);
    std::strncpy(e.remoteTime, remoteTime.c_str(), sizeof e.remoteTime - 1);
    // No file has this size, so a test can tell whether the download stored one.
    e.size = -7;
    return e;
}

Download::Download(int port, const std::string& user, const std::string& password) {
    std::strncpy(params.host, "127.0.0.1", sizeof params.host - 1);
    params.port = port;
    std::strncpy(params.user, user.c_str(), sizeof params.user - 1);
    std::strncpy(params.password, password.c_str(), sizeof params.password - 1);
}

// Refreshes the pointer and count on each call, because tests assign entries after construction
// and that can move the vector's storage. The result points into this object and is stale once
// entries is reassigned or resized.
FtpParams* Download::get() {
    params.entryCount = static_cast<int>(entries.size());
    params.entries = entries.empty() ? nullptr : entries.data();
    return &params;
}

}  // namespace vandrel_test
