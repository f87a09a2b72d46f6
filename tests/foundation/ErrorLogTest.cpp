/*
 * Checks the error log through the files it leaves and the line log through the sinks it calls.
 * Fixture tests work in a folder each, so their files start out absent, except that WriteErrMsg
 * writes to the working directory and is judged by the end of its file. The fallback path test
 * changes the process environment and puts saved values back at its end.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "TempDirEnvironment.h"
#include "foundation/ErrorLog.h"
#include "foundation/LineLog.h"

namespace fs = std::filesystem;

namespace {

// A regular expression, so text joined to it needs its brackets escaped. It is used with
// regex_match, which must cover the whole file: a second header or a stray byte fails the test.
const char kHeader[] = "\r\n\r\n\r\nTime:[0-9]{2}/[0-9]{2}/[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\r\n";

class ErrorLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_strDir = TestRoot() + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_strDir);
    }
    std::string Path(const char* szName) const { return m_strDir + "/" + szName; }
    std::string m_strDir;
};

TEST_F(ErrorLogTest, HeaderOncePerRunThenOneCrLfLinePerEntry) {
    CErrorLog log(Path("ErrMsg.TXT"), Path("fallback/ErrMsg.TXT"));
    EXPECT_EQ(log.Write("TaskAdd(%d) catch exception!", 1234), 0);
    EXPECT_FALSE(log.IsHeaderPending());
    // The log adds its CR LF even after an entry's own line feed, hence the `\n\r\n` expected
    // below.
    EXPECT_EQ(log.Write("ends in its own break\n"), 0);
    std::string text = ReadTestFile(Path("ErrMsg.TXT"));
    EXPECT_TRUE(std::regex_match(
        text, std::regex(std::string(kHeader) + "TaskAdd\\(1234\\) catch exception!\r\nends in its own break\n\r\n")))
        << text;
}

TEST_F(ErrorLogTest, TheFallbackIsUsedWhenTheWorkingFileCannotOpenAndGetsNoSecondHeader) {
    CErrorLog log(Path("ErrMsg.TXT"), Path("state/kova/ErrMsg.TXT"));
    log.Write("first");
    EXPECT_TRUE(std::regex_match(ReadTestFile(Path("ErrMsg.TXT")), std::regex(std::string(kHeader) + "first\r\n")));
    fs::remove(Path("ErrMsg.TXT"));
    // A folder in the file's place blocks opening even for root, whom file permissions would not
    // stop.
    fs::create_directory(Path("ErrMsg.TXT"));  // now a folder: cannot be opened as a file
    log.Write("second");
    // The header counts once for the log object and not once per file, so the fallback gets the
    // bare entry.
    EXPECT_EQ(ReadTestFile(Path("state/kova/ErrMsg.TXT")), "second\r\n");  // folder made on demand
}

TEST_F(ErrorLogTest, AnEntryLostToBothPlacesLeavesTheHeaderPending) {
    fs::create_directory(Path("blocked"));
    CErrorLog log(Path("blocked"), "");
    // Write returns 0 although the entry reached neither place; only the pending header shows the
    // loss.
    EXPECT_EQ(log.Write("lost"), 0);
    EXPECT_TRUE(log.IsHeaderPending());
    // A new log with its own pending header: its first entry goes straight to the fallback and
    // takes the header along.
    CErrorLog log2(Path("blocked"), Path("ok.txt"));
    log2.Write("kept");
    EXPECT_TRUE(std::regex_match(ReadTestFile(Path("ok.txt")), std::regex(std::string(kHeader) + "kept\r\n")));
}

TEST_F(ErrorLogTest, WriteErrMsgAppendsToTheWorkingDirectory) {
    WriteErrMsg("CTask::End catch exception!");
    WriteErrMsg("TaskUpdate catch unknow exception!");
    std::string text = ReadTestFile("ErrMsg.TXT");
    const std::string tail = "CTask::End catch exception!\r\nTaskUpdate catch unknow exception!\r\n";
    // Guards the subtraction below, which would wrap round for a shorter text and make substr
    // throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    EXPECT_EQ(text.find("Time:"), text.rfind("Time:"));  // one header in this run
}

TEST_F(ErrorLogTest, FallbackPathFollowsTheStateFolderThenHome) {
    // Copied into strings, because a pointer from getenv may no longer be valid once the variable
    // is changed.
    const std::string savedState = std::getenv("XDG_STATE_HOME") ? std::getenv("XDG_STATE_HOME") : "";
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    setenv("XDG_STATE_HOME", "/x/state", 1);
    EXPECT_EQ(ErrorLogFallbackPath(), "/x/state/kova/ErrMsg.TXT");
    setenv("XDG_STATE_HOME", "relative", 1);  // not absolute: ignored as the standard says
    setenv("HOME", "/h", 1);
    EXPECT_EQ(ErrorLogFallbackPath(), "/h/.local/state/kova/ErrMsg.TXT");
    unsetenv("XDG_STATE_HOME");
    unsetenv("HOME");
    EXPECT_EQ(ErrorLogFallbackPath(), "");
    setenv("XDG_STATE_HOME", savedState.c_str(), 1);
    // An unset HOME stays unset instead of coming back as an empty string.
    if (home) setenv("HOME", savedHome.c_str(), 1);
}

// A line log's lines reach the sink whole up to its buffer, and a sink given back returns.
void Logged(LineLog& log, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Packs its arguments into the va_list that WriteV takes. The attribute on the declaration lets
// the compiler check them against the format, counting `log` as argument 1.
void Logged(LineLog& log, const char* format, ...) {
    va_list args;
    va_start(args, format);
    log.WriteV(format, args);
    va_end(args);
}

TEST(LineLogTest, LinesReachTheSinkCutToTheBuffer) {
    LineLog log("test: ");
    std::vector<std::string> first, second;
    // SetSink hands back the sink it replaces, and a new log has none, so the result tests false.
    EXPECT_FALSE(log.SetSink([&](const std::string& l) { first.push_back(l); }));
    Logged(log, "count %d past %s", 9, "the fields");
    // Of the 600 characters 511 arrive, which with a closing NUL make 512.
    Logged(log, "%s", std::string(600, 'x').c_str());
    LineLog::Sink previous = log.SetSink([&](const std::string& l) { second.push_back(l); });
    Logged(log, "second");
    // With the first sink back in place, the next line goes to `first` and `second` keeps its
    // single entry.
    log.SetSink(previous);
    Logged(log, "first again");
    EXPECT_EQ(first, (std::vector<std::string>{"count 9 past the fields", std::string(511, 'x'), "first again"}));
    EXPECT_EQ(second, std::vector<std::string>{"second"});
}

}  // namespace
