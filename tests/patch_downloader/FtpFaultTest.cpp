// Server faults, timeouts and aborts: each is a failure with its own result, never
// "all done", and the previous local file stays as it was.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "DownloadFixture.h"

using namespace vandrel_test;

namespace {

// Searches the status texts without ticks, so the argument has the form "102/0".
bool HasStatus(const std::string& status) {
    auto s = CallbackLog::Statuses();
    return std::find(s.begin(), s.end(), status) != s.end();
}

}  // namespace

TEST_F(DownloadFixture, TransferCutShortKeepsTheOldFile) {
    WriteFile(root / "big.bin", std::string(100000, 'n'));
    WriteFile(local / "big.bin", "old content");
    // The server stops the transfer halfway, after 50000 of the 100000 bytes.
    PyFtpServer server(root.Path(), {"--fault", "cut"});
    Download d(server.port());
    d.entries = {MakeEntry("big.bin", local.Path(), "big.bin", "")};
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpTransferFailed);
    EXPECT_EQ(ReadFile(local / "big.bin"), "old content");
    // Only the old file may remain: the partly filled temporary file has to be removed as well.
    EXPECT_EQ(ListDir(local.Path()), std::vector<std::string>{"big.bin"});
    EXPECT_TRUE(HasStatus("106/0"));
    std::string log = ReadLog();
    // The client notices the loss by comparing the bytes received with the expected size, and the
    // log gives both numbers.
    EXPECT_NE(log.find("Size mismatch big.bin: 50000 of 100000 bytes"), std::string::npos) << log;
    EXPECT_NE(log.find("Network error"), std::string::npos);
}

TEST_F(DownloadFixture, RefusedBinaryTypeFailsTheList) {
    WriteFile(root / "a.txt", "alpha");
    PyFtpServer server(root.Path(), {"--fault", "refuse-type"});
    Download d(server.port());
    d.entries = {MakeEntry("a.txt", local.Path(), "a.txt", "")};
    // A file fetched in text mode could be altered on the way, so a refused binary type ends the
    // list instead of going on without it.
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpTransferFailed);
    EXPECT_FALSE(Exists(local / "a.txt"));
    EXPECT_TRUE(HasStatus("106/0"));
}

TEST_F(DownloadFixture, KeptSessionClosedByTheServerFailsThenANewOneLogsIn) {
    WriteFile(root / "patch.cab", "cab");
    PyFtpServer server(root.Path(), {"--fault", "close-after-retr"});
    Download d(server.port());
    d.entries = {MakeEntry("patch.cab", local.Path(), "patch.cab", "")};
    // The file itself arrives whole, so this is a success, although the server then closes the
    // session that the client keeps for a patch list.
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    // The reused session is dead, and the call reports that instead of quietly logging in again.
    // The failure also drops the session, which is what lets the third call succeed.
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpTransferFailed);
    // Cleared so that the 102 found below can only come from the third download.
    CallbackLog::Clear();
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    EXPECT_TRUE(HasStatus("102/0"));  // a new login
}

TEST_F(DownloadFixture, ServerThatStopsAnsweringTimesOut) {
    // The stalls cover a data connection that stays silent in both modes and a size query that
    // gets no answer, since these waits happen in different places.
    struct Case {
        const char* fault;
        int passive;
    } cases[] = {{"stall-data", 1}, {"stall-data", 0}, {"stall-size", 0}};
    WriteFile(root / "a.txt", "alpha");
    SetTimeouts(1000);
    for (const Case& c : cases) {
        PyFtpServer server(root.Path(), {"--fault", c.fault});
        FtpSetParam(1, c.passive);
        Download d(server.port());
        d.entries = {MakeEntry("a.txt", local.Path(), "a.txt", "")};
        // The steady clock is not moved by changes to the system time, so the limit below measures
        // real waiting.
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpTransferFailed) << c.fault;
        // Ends by the one-second timeout, not by the server's own idle limit of minutes.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30)) << c.fault;
        EXPECT_FALSE(Exists(local / "a.txt"));
    }
}

namespace {

// Lets the test thread wait until the download has received its first bytes.
struct FirstBytes {
    // The lock guards seen, which the callback sets and the test thread waits for.
    static std::mutex lock;
    static std::condition_variable arrived;
    static bool seen;

    static int Callback(int code, void* p1, void* p2) {
        CallbackLog::Callback(code, p1, p2);
        // The reports of -1 and 0 come before any data, so only a positive count shows that the
        // transfer is under way.
        if (code == 0 && *static_cast<int*>(p2) > 0) {
            std::lock_guard<std::mutex> hold(lock);
            seen = true;
            arrived.notify_all();
        }
        return 0;
    }
    static bool Wait() {
        std::unique_lock<std::mutex> hold(lock);
        // Checking seen covers a signal sent before the wait began as well as a wakeup without
        // one. After ten seconds without data the wait gives up and returns false, so a failed
        // download cannot hang the test.
        return arrived.wait_for(hold, std::chrono::seconds(10), [] { return seen; });
    }
};
std::mutex FirstBytes::lock;
std::condition_variable FirstBytes::arrived;
bool FirstBytes::seen = false;

}  // namespace

TEST_F(DownloadFixture, AbortFromAnotherThreadThenTheNextDownloadStartsAfresh) {
    // Both kinds of abort interrupt the download, but only 1 also produces status 105.
    for (int hard : {1, 0}) {
        WriteFile(root / "big.bin", std::string(2000000, 'n'));
        WriteFile(root / "small.bin", "small");
        WriteFile(local / "big.bin", "old content");
        // The slow server keeps the large transfer running long enough for the abort to arrive in
        // the middle of it.
        PyFtpServer server(root.Path(), {"--throttle", "200000"});
        Download d(server.port());
        d.entries = {MakeEntry("big.bin", local.Path(), "big.bin", ""),
                     MakeEntry("small.bin", local.Path(), "small.bin", "")};
        // No worker is running yet, so the flag can be reset without the lock.
        FirstBytes::seen = false;
        CallbackLog::Clear();
        std::atomic<int> result{-1};
        std::thread worker([&] { result = FtpFileDownload(d.get(), FirstBytes::Callback); });
        bool started = FirstBytes::Wait();
        FtpFileAbort(hard);
        // The join comes before the ASSERT on started. A failed ASSERT leaves the function, and
        // destroying a thread that has not been joined ends the whole process.
        worker.join();
        ASSERT_TRUE(started);
        EXPECT_EQ(result.load(), kFtpInterrupted) << hard;
        EXPECT_EQ(HasStatus("105/0"), hard == 1);
        EXPECT_EQ(ReadFile(local / "big.bin"), "old content");
        EXPECT_FALSE(Exists(local / "small.bin"));
        EXPECT_EQ(ListDir(local.Path()), std::vector<std::string>{"big.bin"});

        // A stop must not carry over: a new list after the abort has to run to its end.
        Download next(server.port());
        next.entries = {MakeEntry("small.bin", local.Path(), "small.bin", "")};
        EXPECT_EQ(FtpFileDownload(next.get(), CallbackLog::Callback), kFtpAllDone) << hard;
        EXPECT_EQ(ReadFile(local / "small.bin"), "small");
        ::unlink((local / "small.bin").c_str());
    }
}

namespace {

// Asks for a stop while the first received block is being reported.
int AbortAtFirstBlock(int code, void* p1, void* p2) {
    CallbackLog::Callback(code, p1, p2);
    // The stop is requested from inside the callback, so FtpFileAbort must not wait for the
    // download to finish.
    if (code == 0 && *static_cast<int*>(p2) > 0) FtpFileAbort(1);
    return 0;
}

}  // namespace

TEST_F(DownloadFixture, AStopIsHonouredBeforeTheNextBlock) {
    // One million bytes take more than 120 blocks of 8192, so plenty of data is still due when the
    // stop comes.
    WriteFile(root / "big.bin", std::string(1000000, 'q'));
    WriteFile(local / "big.bin", "old content");
    PyFtpServer server(root.Path());
    Download d(server.port());
    d.entries = {MakeEntry("big.bin", local.Path(), "big.bin", "")};
    EXPECT_EQ(FtpFileDownload(d.get(), AbortAtFirstBlock), kFtpInterrupted);
    int blocks = 0;
    for (const Report& r : CallbackLog::Reports())
        if (r.code == 0 && r.b > 0) ++blocks;
    // Bytes already received stay unused: nothing after the stop is written or reported.
    EXPECT_EQ(blocks, 1);
    EXPECT_TRUE(ReadFile(local / "big.bin") == "old content");
    EXPECT_EQ(ListDir(local.Path()), std::vector<std::string>{"big.bin"});
}

namespace {

// Connects from 127.0.0.2 to the port named by a " > PORT h1,h2,h3,h4,p1,p2" trace line.
int ConnectFromOtherHost(const std::string& portLine) {
    // The first four numbers are the host, which is not used here, and the last two form the port.
    int n[6];
    if (std::sscanf(portLine.c_str(), " > PORT %d,%d,%d,%d,%d,%d", &n[0], &n[1], &n[2], &n[3],
                    &n[4], &n[5]) != 6)
        return -1;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    ::inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    // The port is sent as two bytes, high byte first: 195 and 80 give 195 * 256 + 80 = 50000.
    to.sin_port = htons(static_cast<uint16_t>(n[4] * 256 + n[5]));
    ::inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    // Binding before connecting sets the source address the client will see; port 0 lets the
    // system pick a free one. If either call fails, the socket is closed, so -1 leaves nothing
    // open.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    // The caller now owns the socket and has to close it.
    return fd;
}

}  // namespace

TEST_F(DownloadFixture, ActiveModeTakesTheDataConnectionOnlyFromTheServer) {
    WriteFile(root / "a.txt", "alpha");
    PyFtpServer server(root.Path());
    int intruder = -1;
    // The second host connects as soon as the PORT line reaches the viewer, which is when the data
    // port becomes known.
    viewer->onRecord = [&](const std::string& text) {
        if (text.rfind(" > PORT ", 0) == 0) intruder = ConnectFromOtherHost(text);
    };
    Download d(server.port());
    d.entries = {MakeEntry("a.txt", local.Path(), "a.txt", "")};
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    // The hook refers to a local variable of this test, while the viewer lives on into TearDown,
    // so it must be removed before the test returns.
    viewer->onRecord = nullptr;
    // Proves that the other host did connect; otherwise the successful download would say nothing
    // about refusing it.
    EXPECT_GE(intruder, 0);
    if (intruder >= 0) ::close(intruder);
    EXPECT_EQ(ReadFile(local / "a.txt"), "alpha");
    auto records = viewer->Records();
    EXPECT_NE(std::find(records.begin(), records.end(),
                        TraceRecord{1, "Data connection from 127.0.0.2 refused\n"}),
              records.end());
}
