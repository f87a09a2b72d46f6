// Downloads from vsftpd: a multi-line greeting, and an account that USER alone logs in
// (anonymous without a password), so that no PASS is sent.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "DownloadFixture.h"
#include "platform/TcpSocket.h"

using namespace vandrel_test;

namespace {

// vsftpd takes its port from the configuration file, so a number is needed before it starts. The
// probe gives the port up on return. 0 means that none was found.
int FreePort() {
    platform::TcpSocket probe;
    if (!probe.Listen("127.0.0.1", 0, 1)) return 0;
    return probe.LocalPort();
}

// The test has no ready message from vsftpd to wait for, so a successful connection is the signal.
// Each try uses a new socket and is followed by a 20 ms pause.
bool WaitForListener(int port, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        platform::TcpSocket s;
        if (s.Connect("127.0.0.1", port, 200)) return true;
        ::usleep(20000);
    }
    return false;
}

}  // namespace

// The parameter is the value for FtpSetParam(1, ...): 0 runs the download in active mode, 1 in
// passive mode.
class VsftpdTest : public DownloadFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        // GTEST_SKIP() returns from SetUp() and the test body does not run, but TearDown() does.
        // server is then still null, which reset() accepts.
        if (::geteuid() != 0) GTEST_SKIP() << "vsftpd needs root to start";
        if (::access("/usr/sbin/vsftpd", X_OK) != 0) GTEST_SKIP() << "vsftpd is not installed";
        ::mkdir("/var/run/vsftpd", 0755);
        ::mkdir("/var/run/vsftpd/empty", 0755);
        ::chmod(root.Path().c_str(), 0755);
        port = FreePort();
        WriteFile(work / "banner", "Update server\nsecond line\n");
        // The temporary stream is closed at the end of this statement, so the whole file is on
        // disk before vsftpd reads it. background=NO keeps the server in the process started here,
        // the one that ChildProcess signals and waits for.
        std::ofstream(work / "vsftpd.conf")
            << "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" << port
            << "\nbackground=NO\nanonymous_enable=YES\nanon_root=" << root.Path()
            << "\nno_anon_password=YES\nlocal_enable=NO\nwrite_enable=NO\n"
               "connect_from_port_20=NO\nsecure_chroot_dir=/var/run/vsftpd/empty\n"
               "seccomp_sandbox=NO\nxferlog_enable=NO\nbanner_file="
            << (work / "banner") << "\n";
        server = std::make_unique<ChildProcess>(
            std::vector<std::string>{"/usr/sbin/vsftpd", work / "vsftpd.conf"});
        if (!WaitForListener(port, 5000)) GTEST_SKIP() << "vsftpd did not start";
    }

    void TearDown() override {
        // The server must stop before the base class tears down the folders it serves.
        server.reset();
        DownloadFixture::TearDown();
    }

    int port = 0;
    std::unique_ptr<ChildProcess> server;
};

TEST_P(VsftpdTest, MultiLineGreetingAndLoginWithoutPassword) {
    WriteFile(root / "a.txt", "alpha");
    WriteFile(root / "sub/b.bin", std::string(9000, 'b'));
    ::chmod((root / "sub").c_str(), 0755);
    FtpSetParam(1, GetParam());
    Download d(port, "anonymous", "");
    // c.txt is never created on the server. With the "*" before its remote name the download still
    // counts as all done.
    d.entries = {MakeEntry("a.txt", local.Path(), "a.txt", ""),
                 MakeEntry("b.bin", local.Path(), "b.bin", "/sub"),
                 MakeEntry("c.txt", local.Path(), "*c.txt", "")};
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    EXPECT_EQ(ReadFile(local / "a.txt"), "alpha");
    // Compared inside EXPECT_TRUE so that a mismatch does not print 9000 characters.
    EXPECT_TRUE(ReadFile(local / "b.bin") == std::string(9000, 'b'));
    bool sentUser = false;
    for (const TraceRecord& r : viewer->Records()) {
        sentUser = sentUser || r.text == " > USER anonymous\n";
        // rfind() from position 0 matches at the start alone, so this fails just for a record that
        // begins with the PASS command.
        EXPECT_NE(r.text.rfind(" > PASS", 0), 0u);
    }
    EXPECT_TRUE(sentUser);
    auto records = viewer->Records();
    // The banner's second line arrives as a continuation of the 220 reply and is traced as text,
    // kind 1, with a space before it.
    EXPECT_NE(std::find(records.begin(), records.end(), TraceRecord{1, " 220-second line\n"}),
              records.end());
}

INSTANTIATE_TEST_SUITE_P(Modes, VsftpdTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Makes the mode part of the test's name, so a failure shows which
                             // one broke.
                             return info.param ? "Passive" : "Active";
                         });
