// Fixtures of the downloader tests: temporary folders, a local FTP server process, the
// callback's reports and the records the launcher fills.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "patch_downloader/FtpRecords.h"

namespace vandrel_test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void WriteFile(const std::string& path, const std::string& content);
std::string ReadFile(const std::string& path);
bool Exists(const std::string& path);
// Names in a folder, sorted.
std::vector<std::string> ListDir(const std::string& path);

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

struct Report {
    int code;
    int a;
    int b;
    std::string text;
};

// Records every callback report; the callback may run on any thread.
class CallbackLog {
public:
    static int Callback(int code, void* p1, void* p2);
    static void Clear();
    static std::vector<Report> Reports();
    // Status texts (code 2) with their numbers as "text/number".
    static std::vector<std::string> Statuses();
};

FtpFileEntry MakeEntry(const std::string& localName, const std::string& localDir,
                       const std::string& remoteName, const std::string& remoteDir,
                       const std::string& remoteTime = "");

struct Download {
    FtpParams params{};
    std::vector<FtpFileEntry> entries;
    Download(int port, const std::string& user = "patch", const std::string& password = "secret");
    FtpParams* get();
};

}  // namespace vandrel_test
