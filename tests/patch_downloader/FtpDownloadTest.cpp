// Downloads through the exports against a local pyftpdlib server.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "DownloadFixture.h"
#include "patch_downloader/FileTime.h"

using namespace vandrel_test;

namespace {

// Builds expected ticks in the form AllStatuses returns: {0, -1} becomes "./0" and "./-1".
std::vector<std::string> Dots(const std::vector<int>& numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back("./" + std::to_string(n));
    return out;
}

// Code 2 reports, ticks included, as "text/number".
std::vector<std::string> AllStatuses() {
    std::vector<std::string> out;
    for (const Report& r : CallbackLog::Reports())
        if (r.code == 2) out.push_back(r.text + "/" + std::to_string(r.a));
    return out;
}

// Picks one code's number pairs in the order they arrived. For code 0 a pair is the entry's index
// and the bytes so far, for code 1 the entry's index and the size of a finished file.
std::vector<std::pair<int, int>> Reports(int code) {
    std::vector<std::pair<int, int>> out;
    for (const Report& r : CallbackLog::Reports())
        if (r.code == code) out.push_back({r.a, r.b});
    return out;
}

}  // namespace

TEST_F(DownloadFixture, FileListWithSubfoldersPatternsAndAnOptionalFile) {
    WriteFile(root / "a.txt", "alpha");
    WriteFile(root / "sub/b.bin", std::string(5000, 'b'));
    WriteFile(root / "pics/pica.bmp", "A");
    WriteFile(root / "pics/picb.bmp", "BB");
    WriteFile(root / "data/data001.bin", "one");
    WriteFile(root / "data/data002.bin", std::string(3000, '2'));
    WriteFile(root / "empty.txt", "");
    // An older copy is in place, so the later check for 5000 bytes also proves that an existing
    // local file is replaced.
    WriteFile(local / "sub/b.bin", "old");
    PyFtpServer server(root.Path());
    ASSERT_NE(server.port(), 0);

    Download d(server.port());
    // The entries mix the accepted spellings on purpose: a backslash in a local folder, and remote
    // folders with a trailing slash, a leading slash or none. The fourteen digits on the first
    // entry are the time its local file must end up with.
    d.entries = {MakeEntry("a.txt", local.Path(), "a.txt", "", "20200102030405"),
                 MakeEntry("b.bin", local.Path() + "\\sub", "b.bin", "sub/"),
                 MakeEntry("pic.bmp", local.Path(), "pic%c.bmp", "pics"),
                 MakeEntry("data.bin", local.Path(), "data%03d.bin", "/data"),
                 MakeEntry("readme.txt", local.Path(), "*readme.txt", ""),
                 MakeEntry("empty.txt", local.Path(), "empty.txt", "")};
    // The server has no readme.txt, yet the result is still "all done", because the leading *
    // makes that entry optional.
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);

    EXPECT_EQ(ReadFile(local / "a.txt"), "alpha");
    EXPECT_TRUE(ReadFile(local / "sub/b.bin") == std::string(5000, 'b'));
    EXPECT_EQ(ReadFile(local / "pica.bmp"), "A");
    EXPECT_EQ(ReadFile(local / "picb.bmp"), "BB");
    EXPECT_EQ(ReadFile(local / "data001.bin"), "one");
    EXPECT_TRUE(ReadFile(local / "data002.bin") == std::string(3000, '2'));
    EXPECT_TRUE(Exists(local / "empty.txt"));
    EXPECT_FALSE(Exists(local / "readme.txt"));
    // The exact listing also shows that no temporary file is left behind and that no file was made
    // for picc.bmp or data003.bin, the names that ended the two patterns.
    EXPECT_EQ(ListDir(local.Path()),
              (std::vector<std::string>{"a.txt", "data001.bin", "data002.bin", "empty.txt",
                                        "pica.bmp", "picb.bmp", "sub"}));
    // A pattern entry's local name is the last name tried.
    EXPECT_EQ(std::string(d.entries[2].localName), "picc.bmp");
    // data001.bin and data002.bin exist, so data003.bin is the first miss and ends the pattern.
    EXPECT_EQ(std::string(d.entries[3].localName), "data003.bin");
    // The size is that of the last file fetched for the entry, not a sum: the picture entry ends
    // with the 2 bytes of picb.bmp, and the data entry with the 3000 of data002.bin.
    EXPECT_EQ(d.entries[0].size, 5);
    EXPECT_EQ(d.entries[2].size, 2);
    EXPECT_EQ(d.entries[3].size, 3000);
    EXPECT_EQ(d.entries[4].size, -7);  // untouched: nothing fetched
    struct stat st {};
    ASSERT_EQ(::stat((local / "a.txt").c_str(), &st), 0);
    // The expected time goes through the same local-time conversion, so the check holds in any
    // time zone.
    EXPECT_EQ(st.st_mtime, vandrel::ParseFileTime("20200102030405"));

    // Login ticks, the list's start, per entry a tick and one per size query, the end tick.
    std::vector<std::string> expected = {"102/0", "./0", "./0", "./0", "./0",
                                         "104/0", "107/-1", "./-1"};
    // Each -1 opens an entry and each -2 is a size query. The picture pattern gives -1, -2, -2,
    // -2: pica and picb are found, and picc is the miss that ends it. A plain entry gives just -1,
    // -2, and the final 0 closes the list.
    for (std::string s : Dots({-1, -2, -1, -2, -1, -2, -2, -2, -1, -2, -2, -2, -1, -2, -1, -2, 0}))
        expected.push_back(s);
    EXPECT_EQ(AllStatuses(), expected);

    // One report comes per finished file, so each pattern entry appears twice, the empty file
    // appears with 0 bytes, and entry 4 is absent because its optional file was not there.
    EXPECT_EQ(Reports(1), (std::vector<std::pair<int, int>>{
                              {0, 5}, {1, 5000}, {2, 1}, {2, 2}, {3, 3}, {3, 3000}, {5, 0}}));
    auto progress = Reports(0);
    std::vector<std::pair<int, int>> first(progress.begin(), progress.begin() + 3);
    // The five bytes fit in one block, so the count goes straight from the opening -1 and 0 to 5.
    EXPECT_EQ(first, (std::vector<std::pair<int, int>>{{0, -1}, {0, 0}, {0, 5}}));
    // The 5000-byte file arrives in blocks of 8192 at most: -1, 0, some counts, then 5000.
    std::vector<int> second;
    for (auto& p : progress)
        if (p.first == 1) second.push_back(p.second);
    ASSERT_GE(second.size(), 3u);
    EXPECT_EQ(second[0], -1);
    EXPECT_EQ(second[1], 0);
    EXPECT_EQ(second.back(), 5000);
    // Counts within a file may only grow; how many steps lie between 0 and 5000 depends on how the
    // data arrives, so that is left open.
    EXPECT_TRUE(std::is_sorted(second.begin(), second.end()));
    EXPECT_EQ(progress.back(), (std::pair<int, int>{5, 0}));

    std::string log = ReadLog();
    // The log counts the six entries of the list, not the files that the patterns expand to.
    EXPECT_NE(log.find(":  patch 6 files\n"), std::string::npos) << log;
    EXPECT_TRUE(SentQuit());  // not a patch list: the session ends
    // A file of size 0 is created locally without a transfer, so the server must not see a RETR
    // for it.
    for (const std::string& c : server.Commands()) EXPECT_NE(c, "RETR empty.txt");
}

TEST_F(DownloadFixture, LogModes) {
    // Mode 0 drops the old log and writes no lines, mode 1 starts a new log, and mode 2 adds to
    // the old one.
    struct Case {
        int mode;
        bool keepsEarlierLines;
        bool writesLines;
    } cases[] = {{0, false, false}, {1, false, true}, {2, true, true}};
    PyFtpServer server(root.Path());
    for (const Case& c : cases) {
        // The old log is put back for each case, so only the mode decides whether its line
        // survives.
        WriteFile(work / "Vandrel.log", "earlier line\n");
        FtpSetParam(c.mode, 0);
        // A list without entries is enough here: it ends as "all done" and still logs " patch 0
        // files" when lines are written.
        Download d(server.port());
        EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
        std::string log = ReadLog();
        EXPECT_EQ(log.find("earlier line") != std::string::npos, c.keepsEarlierLines) << c.mode;
        EXPECT_EQ(log.find(" patch 0 files") != std::string::npos, c.writesLines) << c.mode;
        if (!c.keepsEarlierLines && !c.writesLines) {
            // Mode 0 still touches the file: the earlier text is replaced by a single newline.
            EXPECT_EQ(log, "\n");
        }
    }
}

TEST_F(DownloadFixture, RequiredFileMissing) {
    // The status shows the remote folder when it is short, but a folder of 45 letters is replaced
    // by "...". The log keeps the full folder in both cases, with a comma between folder and name.
    struct Case {
        std::string dir;
        std::string text;
        std::string logged;
    } cases[] = {
        {"sub/", "sub/nothere.txt not found", "File not found sub,nothere.txt"},
        {std::string(45, 'd') + "/", ".../nothere.txt not found",
         "File not found " + std::string(45, 'd') + ",nothere.txt"},
    };
    WriteFile(root / "a.txt", "alpha");
    WriteFile(root / "z.txt", "zulu");
    PyFtpServer server(root.Path());
    for (const Case& c : cases) {
        CallbackLog::Clear();
        Download d(server.port());
        // The missing entry stands between two good ones, which shows that the list stops there:
        // a.txt has already arrived and stays, while z.txt is not fetched.
        d.entries = {MakeEntry("a.txt", local.Path(), "a.txt", ""),
                     MakeEntry("nothere.txt", local.Path(), "nothere.txt", c.dir),
                     MakeEntry("z.txt", local.Path(), "z.txt", "")};
        EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpRequiredMissing);
        EXPECT_EQ(CallbackLog::Statuses(),
                  (std::vector<std::string>{"102/0", "104/0", "107/-1", c.text + "/-1"}));
        // Exactly one code 3 report is expected, with -1 as its number. The 0 is the log's own
        // default, since Callback does not read p2 for this code.
        EXPECT_EQ(Reports(3), (std::vector<std::pair<int, int>>{{-1, 0}}));
        // The call changes the caller's entry: the trailing slash is cut off, so "sub/" comes back
        // as "sub".
        EXPECT_EQ(std::string(d.entries[1].remoteDir), c.dir.substr(0, c.dir.size() - 1));
        EXPECT_NE(ReadLog().find(c.logged), std::string::npos);
        EXPECT_TRUE(Exists(local / "a.txt"));
        EXPECT_FALSE(Exists(local / "z.txt"));
    }
}

TEST_F(DownloadFixture, LoginFailureAndLoginTest) {
    PyFtpServer server(root.Path());
    Download wrong(server.port(), "patch", "wrongpass");
    EXPECT_EQ(FtpFileTest(wrong.get()), 0);
    EXPECT_TRUE(CallbackLog::Reports().empty());  // no download yet: no callback
    EXPECT_EQ(FtpFileDownload(wrong.get(), CallbackLog::Callback), kFtpLoginFailed);
    // 102 announces the login and 108 its failure; 104, which follows a good login in the other
    // tests, must not appear.
    EXPECT_EQ(CallbackLog::Statuses(), (std::vector<std::string>{"102/0", "108/0"}));
    EXPECT_EQ(Reports(3), (std::vector<std::pair<int, int>>{{-1, 0}}));
    std::string log = ReadLog();
    EXPECT_NE(log.find("Login to autopatch server 127.0.0.1:" + std::to_string(server.port()) +
                       " failed"),
              std::string::npos);
    // The log names the server and port of the failed login but must not hold the password.
    EXPECT_EQ(log.find("wrongpass"), std::string::npos);

    Download right(server.port());
    CallbackLog::Clear();
    // FtpFileTest answers 1 for a login that works and 0 for one that fails, unlike the result
    // codes of FtpFileDownload.
    EXPECT_EQ(FtpFileTest(right.get()), 1);
    EXPECT_EQ(AllStatuses(), Dots({0, 0, 0, 0}));  // the last download's callback
    // The viewer has been collecting since the start of the test, so this search covers the failed
    // logins as well as the good one.
    for (const TraceRecord& r : viewer->Records()) {
        EXPECT_EQ(r.text.find("secret"), std::string::npos) << r.text;
        EXPECT_EQ(r.text.find("wrongpass"), std::string::npos) << r.text;
    }
    auto records = viewer->Records();
    // The command itself is still traced, with four asterisks in place of the password, so the
    // trace shows that a login was tried.
    EXPECT_NE(std::find(records.begin(), records.end(), TraceRecord{1, " > PASS ****\n"}),
              records.end());
    EXPECT_NE(std::find(records.begin(), records.end(),
                        TraceRecord{1, "--- FtpFileTest Finish\n"}),
              records.end());
}

TEST_F(DownloadFixture, GreetingWithFreeTextLogsInAndAMalformedOneIsRefused) {
    // A greeting opened by "220-" ends only at a line that starts with 220 and a blank. In the
    // second case the empty line, the indented 220, the 230 line and "220-more" are all passed
    // over until "220 ready".
    struct Case {
        const char* name;
        std::vector<std::string> greeting;
        int result;
        const char* trace;  // a line the client's trace must hold
    } cases[] = {
        {"free text", {"220-Hello", "Welcome text", "220 ready"}, kFtpAllDone, " Welcome text\n"},
        {"blank, indented code, other code",
         {"220-Hello", "", "  220 not the end", "230 nor this", "220-more", "220 ready"}, kFtpAllDone,
         " 220 ready\n"},
        {"no code", {"Hello there"}, kFtpLoginFailed, "ReadReply: not a reply line\n"},
        {"opener without a code", {"2x0-Hello", "220 ready"}, kFtpLoginFailed, "ReadReply: not a reply line\n"},
        {"overlong text line", {"220-Hello", std::string(5000, 'x'), "220 ready"}, kFtpLoginFailed,
         "ReadStr2 exception: line too long\n"},
        {"refusal", {"421-Busy", "try later", "421 bye"}, kFtpLoginFailed, " 421 bye\n"},
    };
    WriteFile(root / "a.txt", "alpha");
    for (const Case& c : cases) {
        std::vector<std::string> options;
        // Each greeting line becomes its own option pair, in order, so three lines give six
        // arguments.
        for (const std::string& line : c.greeting) options.insert(options.end(), {"--greeting", line});
        PyFtpServer server(root.Path(), options);
        ASSERT_NE(server.port(), 0) << c.name;
        {
            // The viewer lasts for the whole test. Without emptying it, a trace line from an
            // earlier case could satisfy the search below. The lock is needed because records is
            // changed directly here.
            std::lock_guard<std::mutex> hold(viewer->lock);
            viewer->records.clear();
        }
        Download d(server.port());
        d.entries = {MakeEntry("a.txt", local.Path(), "a.txt", "")};
        EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), c.result) << c.name;
        // Ends any session that is left while this case's server still exists, so the next case
        // starts with a new connection.
        FtpFileClose();
        EXPECT_EQ(Exists(local / "a.txt"), c.result == kFtpAllDone) << c.name;
        // A greeting that is no reply, or a refusal, gets no login attempt.
        const auto commands = server.Commands();
        const bool sentUser = std::any_of(commands.begin(), commands.end(),
                                          [](const std::string& l) { return l.rfind("USER ", 0) == 0; });
        // The expected result decides all three checks: only a greeting that was accepted may lead
        // to a USER command and a local file.
        EXPECT_EQ(sentUser, c.result == kFtpAllDone) << c.name;
        auto records = viewer->Records();
        EXPECT_NE(std::find(records.begin(), records.end(), TraceRecord{1, c.trace}), records.end()) << c.name;
        ::unlink((local / "a.txt").c_str());
    }
}

TEST_F(DownloadFixture, PatchListKeepsTheSessionForTheNextDownload) {
    WriteFile(root / "patch.cab", "cab");
    PyFtpServer server(root.Path());
    Download d(server.port());
    // A list with just patch.cab counts as a patch list, which leaves the session open after the
    // download.
    d.entries = {MakeEntry("patch.cab", local.Path(), "patch.cab", "")};
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    // The number of commands so far marks where those of the second download begin.
    size_t firstSession = server.Commands().size();
    CallbackLog::Clear();
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    auto commands = server.Commands();
    ASSERT_GT(commands.size(), firstSession);
    // The second download goes straight to changing the folder, with no USER or PASS before it,
    // because it reuses the session.
    EXPECT_EQ(commands[firstSession], "CWD");
    for (size_t i = firstSession; i < commands.size(); ++i) {
        EXPECT_NE(commands[i].rfind("USER", 0), 0u);
        EXPECT_NE(commands[i].rfind("PASS", 0), 0u);
    }
    // 102, the login status, is missing here, which is the caller's sign that no new login took
    // place.
    EXPECT_EQ(CallbackLog::Statuses(), (std::vector<std::string>{"104/0", "107/-1"}));
    // A patch list is not logged with the " patch N files" line that other lists get.
    EXPECT_EQ(ReadLog().find(" patch "), std::string::npos);
    EXPECT_FALSE(SentQuit());

    // Another account ends the kept session; its failed login leaves nothing to reuse.
    Download other(server.port(), "nobody", "none");
    EXPECT_EQ(FtpFileDownload(other.get(), CallbackLog::Callback), kFtpLoginFailed);
    EXPECT_TRUE(SentQuit());
    // Counted after the failed login, so the next command on the server belongs to the third
    // download.
    size_t beforeThird = server.Commands().size();
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    commands = server.Commands();
    ASSERT_GT(commands.size(), beforeThird);
    // The same account has to log in again, since its earlier session was ended for the other
    // account.
    EXPECT_EQ(commands[beforeThird], "USER patch");
    // The patch list has kept its session again. It is closed here because the server object is
    // destroyed before TearDown runs.
    FtpFileClose();
}

TEST_F(DownloadFixture, UnsafeNamesAreRefused) {
    WriteFile(root / "a.txt", "alpha");
    WriteFile(root / "sub/a.txt", "beta");
    PyFtpServer server(root.Path());
    // These are local names, while the remote name stays a.txt, which does exist. The failure
    // therefore comes from the local name: a separator of either kind, a step to the parent
    // folder, or no name at all.
    for (std::string name : {"../evil.txt", "..", "sub/a.txt", "sub\\a.txt", ""}) {
        Download d(server.port());
        d.entries = {MakeEntry(name, local.Path(), "a.txt", "")};
        EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpTransferFailed) << name;
    }
    EXPECT_TRUE(ListDir(local.Path()).empty());
    EXPECT_FALSE(Exists(work / "evil.txt"));

    Download injected(server.port());
    // FTP commands end at a line break, so this name would turn one RETR into a RETR and a DELE if
    // it were sent as it stands.
    injected.entries = {MakeEntry("a.txt", local.Path(), "a.txt\r\nDELE a.txt", "")};
    EXPECT_EQ(FtpFileDownload(injected.get(), CallbackLog::Callback), kFtpTransferFailed);
    Download user(server.port(), "patch\r\nDELE a.txt");
    // The same break in the user name is reported as a failed login, because that is the step
    // where the name would be sent.
    EXPECT_EQ(FtpFileDownload(user.get(), CallbackLog::Callback), kFtpLoginFailed);
    for (const std::string& c : server.Commands()) EXPECT_EQ(c.find("DELE"), std::string::npos);

    // A name with conversions that are no pattern is asked for as it stands.
    Download odd(server.port());
    odd.entries = {MakeEntry("x.txt", local.Path(), "%s%n%x", "")};
    CallbackLog::Clear();
    EXPECT_EQ(FtpFileDownload(odd.get(), CallbackLog::Callback), kFtpRequiredMissing);
    // The remote folder is empty, so the text starts with the slash that joins folder and name.
    // The percent signs must come through unchanged, which shows that the name is not used as a
    // format string.
    EXPECT_EQ(CallbackLog::Statuses().back(), "/%s%n%x not found/-1");
}

// One way of opening data connections: the value for FtpSetParam, the extra server options, and
// the data commands the server must see for two files.
struct ModeCase {
    const char* name;
    int passive;
    std::vector<std::string> serverOptions;
    std::vector<std::string> dataCommands;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class DataModeTest : public DownloadFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DataModeTest, FetchesBothFilesInTheMode) {
    const ModeCase& mode = GetParam();
    // 20000 bytes need at least three blocks of 8192 and 10 bytes fit in one, so both kinds of
    // transfer run in each mode.
    WriteFile(root / "one.bin", std::string(20000, '1'));
    WriteFile(root / "two.bin", std::string(10, '2'));
    PyFtpServer server(root.Path(), mode.serverOptions);
    FtpSetParam(1, mode.passive);
    Download d(server.port());
    d.entries = {MakeEntry("one.bin", local.Path(), "one.bin", ""),
                 MakeEntry("two.bin", local.Path(), "two.bin", "")};
    EXPECT_EQ(FtpFileDownload(d.get(), CallbackLog::Callback), kFtpAllDone);
    EXPECT_TRUE(ReadFile(local / "one.bin") == std::string(20000, '1'));
    EXPECT_EQ(ReadFile(local / "two.bin"), std::string(10, '2'));
    std::vector<std::string> data;
    // PORT carries an address that differs from run to run, so only its first four letters are
    // kept for the comparison.
    for (const std::string& c : server.Commands())
        if (c.rfind("PORT", 0) == 0 || c == "PASV") data.push_back(c.substr(0, 4));
    EXPECT_EQ(data, mode.dataCommands);
}

// The case name becomes part of the test name, so it may hold only letters, digits and
// underscores. When PORT is refused, the client turns to PASV for that file only and tries PORT
// again for the next, hence four commands for two files.
INSTANTIATE_TEST_SUITE_P(
    Modes, DataModeTest,
    ::testing::Values(
        ModeCase{"Active", 0, {}, {"PORT", "PORT"}},
        ModeCase{"Passive", 1, {}, {"PASV", "PASV"}},
        ModeCase{"PortRefusedFallsBackPerFile", 0, {"--fault", "refuse-port"},
                 {"PORT", "PASV", "PORT", "PASV"}},
        // The reply names another host; the data still goes to the control connection's.
        ModeCase{"PasvHostNotTrusted", 1, {"--masquerade", "127.0.0.2"}, {"PASV", "PASV"}}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return info.param.name; });

namespace {

// Checks at each progress report that the temporary file already holds the reported bytes.
struct WrittenBeforeReport {
    // The callback has no context argument, so the path and the counter are static. The test must
    // set the path before a download and reset the counter for each mode.
    static std::string part;
    static int mismatches;
    static int Callback(int code, void* p1, void* p2) {
        CallbackLog::Callback(code, p1, p2);
        // Codes other than 0 get -1, which skips the size check below, as do the opening reports
        // of -1 and 0 bytes.
        int bytes = code == 0 ? *static_cast<int*>(p2) : -1;
        struct stat st {};
        if (bytes > 0 && ::stat(part.c_str(), &st) == 0 && st.st_size != bytes) ++mismatches;
        return 0;
    }
};
std::string WrittenBeforeReport::part;
int WrittenBeforeReport::mismatches = 0;

}  // namespace

TEST_F(DownloadFixture, LargeFileIsWrittenAndReportedBlockByBlockInBothModes) {
    // 300001 is 36 full blocks of 8192 plus 5089 bytes, so the transfer ends with a partial block.
    std::string content(300001, '\0');
    // i * 7 alone repeats every 256 bytes, which would make all full blocks of 8192 alike. Adding
    // i / 977 shifts the values along the file, so a repeated or swapped block shows up in the
    // comparison.
    for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7 + i / 977);
    WriteFile(root / "large.bin", content);
    PyFtpServer server(root.Path());
    // Data goes into this file beside the target while the download runs, so its size can be
    // compared with each reported count.
    WrittenBeforeReport::part = local / "large.bin.vandrel-part";
    for (int passive : {1, 0}) {
        FtpSetParam(1, passive);
        CallbackLog::Clear();
        WrittenBeforeReport::mismatches = 0;
        Download d(server.port());
        d.entries = {MakeEntry("large.bin", local.Path(), "large.bin", "")};
        ASSERT_EQ(FtpFileDownload(d.get(), WrittenBeforeReport::Callback), kFtpAllDone) << passive;
        EXPECT_TRUE(ReadFile(local / "large.bin") == content) << passive;
        EXPECT_EQ(WrittenBeforeReport::mismatches, 0) << passive;

        auto progress = Reports(0);
        // Two opening reports and at least 300001 / 8192 = 36 blocks make 38 the minimum. Smaller
        // blocks are allowed and only raise the number.
        ASSERT_GE(progress.size(), 2 + content.size() / 8192) << passive;
        EXPECT_EQ(progress[0], (std::pair<int, int>{0, -1}));
        EXPECT_EQ(progress[1], (std::pair<int, int>{0, 0}));
        // One report per block of at most 8192 bytes, however the data arrived.
        for (size_t i = 2; i < progress.size(); ++i) {
            int step = progress[i].second - progress[i - 1].second;
            EXPECT_TRUE(step > 0 && step <= 8192) << passive << " step " << step << " at " << i;
        }
        EXPECT_EQ(progress.back().second, static_cast<int>(content.size()));
        ::unlink((local / "large.bin").c_str());
    }
}
