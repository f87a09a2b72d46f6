// The trace records of a download, received by the viewer stand-in in another process over
// the lobby link.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>

#include "DownloadFixture.h"

using namespace vandrel_test;

namespace {

// Viewer lines "R <client> <kind> <text>" as "<kind> <text>", and every BAD line as is.
std::vector<std::string> ReadRecords(ChildProcess& viewer, const std::string& last) {
    // Reads up to and including the record equal to last. If that never comes, it stops after 5
    // seconds without a complete line and returns what it has, so the caller's expectations fail
    // instead of hanging.
    std::vector<std::string> records;
    for (;;) {
        std::string line = viewer.ReadLine(5000);
        if (line.empty()) break;
        if (line.rfind("R ", 0) == 0) {
            // The search starts at the client number, after "R ". In "R 12 1 hi" it finds the
            // space at 4, which leaves "1 hi"; the client number differs between runs.
            size_t kind = line.find(' ', 2);
            records.push_back(line.substr(kind + 1));
        } else {
            records.push_back(line);
        }
        if (records.back() == last) break;
    }
    return records;
}

bool Has(const std::vector<std::string>& records, const std::string& record) {
    return std::find(records.begin(), records.end(), record) != records.end();
}

}  // namespace

class TraceViewerTest : public DownloadFixture {
protected:
    void SetUp() override {
        DownloadFixture::SetUp();
        // Set after the base set-up, so this choice is the one in force during the test.
        vandrel::SetTraceLinkFactory({});  // the real link
        ::mkdir((work / "lobby").c_str(), 0700);
        ::setenv("KOVA_LOBBY_DIR", (work / "lobby").c_str(), 1);
    }
};

TEST_F(TraceViewerTest, DownloadRecordsReachTheViewer) {
    ChildProcess viewer({TRACE_VIEWER_PATH, work / "lobby"});
    // The viewer prints this once it has published its window; records sent earlier would be
    // dropped.
    ASSERT_EQ(viewer.ReadLine(10000), "ready");
    WriteFile(root / "a.txt", "alpha");
    PyFtpServer server(root.Path());
    Download d(server.port());
    d.entries = {MakeEntry("a.txt", local.Path(), "a.txt", "")};
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    // Sends one more goodbye, after the record at which ReadRecords() stops, so it is not in the
    // list.
    vandrel::TraceClose();

    // The session's end closes the trace client; the last record comes from a new one.
    auto records = ReadRecords(viewer, "1 --- FtpFileDownload Finish\\n");
    ASSERT_GE(records.size(), 4u);
    // The leading digit is the kind: 0 hello, 1 text, 2 name, 3 goodbye. The viewer escapes a
    // newline as a backslash and an n, hence the double backslashes in the expected texts.
    EXPECT_EQ(records[0], "0 Vandrel qor021211");
    EXPECT_EQ(records[1], "2 Vandrel");
    EXPECT_EQ(records[2], "1 --- FtpFileDownload Start\\n");
    EXPECT_TRUE(Has(records, "1  > USER patch\\n"));
    EXPECT_TRUE(Has(records, "1  > PASS ****\\n"));
    EXPECT_TRUE(Has(records, "1  > RETR a.txt\\n"));
    EXPECT_TRUE(Has(records, "1  > QUIT\\n"));
    // "3 " is a goodbye with empty text. The name ended with that client, so the new one says
    // hello as "-NONE-".
    EXPECT_EQ(std::vector<std::string>(records.end() - 3, records.end()),
              (std::vector<std::string>{"3 ", "0 -NONE- qor021211", "1 --- FtpFileDownload Finish\\n"}));
    // A BAD line would mean that the viewer refused a record. The password must not occur in any
    // record, and the PASS line shows asterisks in its place.
    for (const std::string& r : records) {
        EXPECT_NE(r.rfind("BAD", 0), 0u) << r;
        EXPECT_EQ(r.find("secret"), std::string::npos) << r;
    }
}

TEST_F(TraceViewerTest, RecordsBeforeTheViewerStartsAreDropped) {
    vandrel::TraceRaw("nobody sees this\n");
    ChildProcess viewer({TRACE_VIEWER_PATH, work / "lobby"});
    ASSERT_EQ(viewer.ReadLine(10000), "ready");
    // The percent signs show that the text crosses to the other process unformatted.
    vandrel::TraceRaw("100% seen %s\n");
    vandrel::TraceClose();
    auto records = ReadRecords(viewer, "3 ");
    EXPECT_EQ(records, (std::vector<std::string>{"0 -NONE- qor021211", "1 100% seen %s\\n", "3 "}));
}
