// The log table's files and levels, and the trace client's records.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

#include "CallbackLog.h"
#include "MemoryTraceLink.h"
#include "patch_downloader/LogTable.h"
#include "patch_downloader/TraceClient.h"
#include "support/ChildProcess.h"
#include "support/Files.h"
#include "support/FtpDownload.h"
#include "support/TempDir.h"

using namespace vandrel;
using namespace vandrel_test;
using namespace testsupport;

// Slots are process-wide, so each test turns off the ones it used. Slot 3 shows that the level
// decides whether a line is written, and that a slot without a name writes to slot 0's file.
TEST(LogTable, LinesOnlyFromSlotsThatAreOnAndClearAlwaysEmpties) {
    TempDir dir;
    std::string main = dir / "main.log";
    LogSetFileName(0, main.c_str());
    LogSetLevel(0, 5);
    LogWrite(0, "first %d", 1);
    LogWrite(3, "into slot 0's file");  // slot 3 has no name of its own, but is off
    LogSetLevel(3, 1);
    LogWrite(3, "slot %s", "three");
    std::string text = ReadFile(main);
    EXPECT_NE(text.find(": first 1\n"), std::string::npos);
    EXPECT_EQ(text.find("into slot 0's file"), std::string::npos);
    EXPECT_NE(text.find(": slot three\n"), std::string::npos);

    // With level 0 LogWrite() does nothing, yet LogClear() still empties the file and leaves a
    // single newline.
    LogSetLevel(0, 0);
    LogClear(0);
    LogWrite(0, "not written");
    EXPECT_EQ(ReadFile(main), "\n");
    LogSetLevel(3, 0);
}

TEST(LogTable, LineStartsWithTheLocalTimeAndBadSlotsOrNamesAreRefused) {
    TempDir dir;
    std::string main = dir / "time.log";
    LogSetFileName(0, main.c_str());
    LogSetLevel(0, 5);
    LogClear(0);
    LogWrite(0, "x");
    std::string text = ReadFile(main);
    // "\n" from the clear, then "Www Mmm dd hh:mm:ss yyyy: x\n".
    ASSERT_GE(text.size(), 29u);
    // The newline takes 1 character and the time 24, so ": x\n" starts at 25 and the text is at
    // least 29 long.
    EXPECT_EQ(text.substr(25, 4), ": x\n");
    // A name of 100 characters is refused and slot 0 keeps the old one, so "y" still lands in
    // time.log.
    std::string tooLong(100, 'n');
    LogSetFileName(0, tooLong.c_str());
    LogWrite(0, "y");
    EXPECT_NE(ReadFile(main).find(": y\n"), std::string::npos);
    EXPECT_EQ(LogOpen(20, true), nullptr);
    EXPECT_EQ(LogOpen(-1, true), nullptr);
    LogSetLevel(0, 0);
}

// The viewer is shared with the links made for it, so a test can read the records after the client
// has dropped its link. The trace client is global: closing it in SetUp() makes each test start
// with a new hello.
class TraceClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        viewer = std::make_shared<MemoryViewer>();
        InstallMemoryTraceLink(viewer);
        TraceClose();
    }
    void TearDown() override {
        // Closes the client while the memory link is still installed, then goes back to the real
        // link.
        TraceClose();
        SetTraceLinkFactory({});
    }
    std::shared_ptr<MemoryViewer> viewer;
};

TEST_F(TraceClientTest, HelloOnceBeforeTheFirstRecordAndTextVerbatim) {
    TraceSetName("Vandrel");
    // TraceRaw() must not treat its text as a format: the %s and %n have no arguments here.
    // TracePrintf() does format.
    TraceRaw("100% done %s %n\n");
    TracePrintf("--- %s\n", "Step");
    TraceClose();
    std::vector<TraceRecord> expected = {
        {kTraceHello, "Vandrel qor021211"}, {kTraceName, "Vandrel"},
        {kTraceText, "100% done %s %n\n"}, {kTraceText, "--- Step\n"}, {kTraceBye, ""}};
    EXPECT_EQ(viewer->Records(), expected);
}

TEST_F(TraceClientTest, WithoutAViewerRecordsAreDroppedAndTheHelloWaits) {
    viewer->present = false;
    TraceRaw("lost\n");
    viewer->present = true;
    TraceRaw("seen\n");
    // The lost text is not queued, and the hello goes out with the first record that finds a
    // viewer. Without TraceSetName() the hello says "-NONE-" and no name record follows it.
    std::vector<TraceRecord> expected = {{kTraceHello, "-NONE- qor021211"},
                                         {kTraceText, "seen\n"}};
    EXPECT_EQ(viewer->Records(), expected);
}

TEST_F(TraceClientTest, RecordsAreCutAt4095CharactersAndCountTheirNul) {
    TraceRaw(std::string(5000, 'x'));
    auto records = viewer->Records();
    // The first record is the hello, so the text is the second.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].text.size(), 4095u);
    // 4095 characters plus the NUL make 4096, the largest record trace_viewer_main.cpp accepts.
    EXPECT_EQ(viewer->LastSize(), 4096u);
}
