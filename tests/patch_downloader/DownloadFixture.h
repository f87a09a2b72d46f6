// Each download test works in a temporary folder (the log file lands there) with a server
// root, a local folder, short timeouts and a trace viewer in memory.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

#include "CallbackLog.h"
#include "MemoryTraceLink.h"
#include "patch_downloader/TraceClient.h"
#include "patch_downloader/Vandrel.h"
#include "patch_downloader/VandrelState.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/FtpDownload.h"
#include "support/TempDir.h"

namespace vandrel_test {

using namespace testsupport;

class DownloadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(work.Path().empty());
        char here[4096];
        ASSERT_NE(::getcwd(here, sizeof here), nullptr);
        previousDir = here;
        ASSERT_EQ(::chdir(work.Path().c_str()), 0);
        SetTimeouts(5000);
        FtpSetParam(1, 0);
        CallbackLog::Clear();
        vandrel::State().callback = nullptr;
        viewer = std::make_shared<MemoryViewer>();
        InstallMemoryTraceLink(viewer);
    }

    void TearDown() override {
        FtpFileClose();
        vandrel::TraceClose();
        vandrel::SetTraceLinkFactory({});
        FtpSetParam(1, 0);
        if (!previousDir.empty()) (void)::chdir(previousDir.c_str());
    }

    static void SetTimeouts(int ms) { vandrel::SetTimeouts({ms, ms, ms}); }
    std::string ReadLog() const { return ReadFile(work / "Vandrel.log"); }
    // Whether the client has sent QUIT, as its trace shows.
    bool SentQuit() const {
        for (const TraceRecord& r : viewer->Records())
            if (r.text == " > QUIT\n") return true;
        return false;
    }

    TempDir work;
    TempDir root;
    TempDir local;
    std::string previousDir;
    std::shared_ptr<MemoryViewer> viewer;
};

}  // namespace vandrel_test
