// Joining a table: the session kind, the lobby's command text and the version of the join
// data decide exactly which requests go out, in which order.
#include <sys/stat.h>

#include <algorithm>

#include "SessionFrameFixture.h"

namespace {

// A fan-value file: 80 words, Score, then the values `first`, first + 1, ... of items 1 to 79.
std::string FanFile(int score, int first) {
    // The words come ten to a line. FanFile(9, 100) gives Score 9, item 1 the value 100 and item
    // 79 the value 178.
    std::string text;
    for (int i = 0; i < 80; ++i) text += "w" + std::to_string(i) + (i % 10 == 9 ? "\n" : " ");
    text += std::to_string(score);
    for (int i = 0; i < 79; ++i) text += " " + std::to_string(first + i);
    return text + "\n";
}

// Takes the same arguments as FanFile(), so the request expected from a file is written with the
// numbers that made the file.
std::string ScoreRequest(int score, int first) {
    std::string text = "106 " + std::to_string(score);
    for (int i = 0; i < 79; ++i) text += " " + std::to_string(first + i);
    return text;
}

// The tenth field names the owner's fan-value file. The setting request below carries the same
// fields without that name, behind its code 105.
const char* kOwnerFields = "1 2 8 3 100 15 5 2 1 owner.scr Table 0";
const char* kOwnerSetting = "105 1 2 8 3 100 15 5 2 1 Table 0";

TEST_F(SessionFrameTest, JoinRequestsByKindCommandTextAndFanFile) {
    struct Case {
        const char* name;
        const char* kind;
        std::string commandText;
        // These tell which files exist in the resource folder. The owner's own file is preferred
        // and the default one is the fallback.
        bool ownerFile, defaultFile;
        std::vector<std::string> sent;
        bool quanOverExit;
        // The value shows which file was read: 100 the owner's, 500 the default, 0 neither. A 900
        // would come from the file outside the resource folder.
        int score1;  // m_Score[1] afterwards
    } cases[] = {
        {"joiner", "JoinSession", "match", true, true, {"107 0 join me"}, true, 500},
        {"joiner with table fields", "JoinSession", kOwnerFields, true, true, {"107 0 join me"}, false, 500},
        {"owner", "ServerSession", kOwnerFields, true, true,
         {"107 0 join me", kOwnerSetting, ScoreRequest(9, 100)}, false, 100},
        {"owner of a match", "ServerSession", "match", true, true, {"107 0 join me"}, true, 500},
        {"owner, own file missing", "ServerSession", kOwnerFields, false, true,
         {"107 0 join me", kOwnerSetting, ScoreRequest(7, 500)}, false, 500},
        {"owner, no file at all", "ServerSession", kOwnerFields, false, false, {"107 0 join me", kOwnerSetting},
         false, 0},
        {"owner, command text short", "ServerSession", "1 2 8", true, true, {"107 0 join me"}, false, 500},
        {"owner, file outside the resource folder", "ServerSession", "1 2 8 3 100 15 5 2 1 ..\\owner.scr Table 0",
         true, true, {"107 0 join me", kOwnerSetting, ScoreRequest(7, 500)}, false, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The assignment destroys the previous case's frame, and the recorder is reset after that,
        // so the old frame's teardown leaves nothing in this case's requests.
        frame = std::make_unique<CMainFrame>();
        frame->SetAutoDelete(false);
        control.Function<void (*)()>("Recorder_Reset")();
        // Files left by an earlier case would defeat the cases in which a file is missing.
        std::remove("resource/owner.scr");
        std::remove("resource/gamedetail.scr");
        std::remove("../owner.scr");
        if (c.ownerFile) testsupport::WriteFile("resource/owner.scr", FanFile(9, 100));
        // This file is written in every case, with values of its own, so that following
        // "..\\owner.scr" out of the resource folder would show in the request.
        testsupport::WriteFile("../owner.scr", FanFile(1, 900));
        if (c.defaultFile) testsupport::WriteFile("resource/gamedetail.scr", FanFile(7, 500));
        RuleWindow(c.commandText);
        std::snprintf(frame->m_szJoinText, sizeof frame->m_szJoinText, "%s", "join me");
        Bind(c.kind);
        // The length 7 counts the six characters and the NUL.
        frame->JoinEvent("0090 1", 7);
        EXPECT_EQ(Sent(), c.sent);
        EXPECT_EQ(frame->m_fQuanOverExit.IsSet(), c.quanOverExit);
        EXPECT_EQ(frame->m_Score[1], c.score1);
        // The checker numbers the items from 0 where the frame starts at 1, so item 1 is its
        // element 0.
        EXPECT_EQ(frame->m_Checker.score[0], c.score1);
        // KillTimer() succeeds only on a running timer, so these two lines prove that joining
        // started both.
        EXPECT_TRUE(frame->KillTimer(CMainFrame::TIMER_KEEPALIVE));
        EXPECT_TRUE(frame->KillTimer(CMainFrame::TIMER_LOBBY));
        // The server's fan values count only where the owner sent none of its own.
        const bool ownValues = c.sent.size() == 3;
        std::string score = "173";
        for (int i = 0; i < 79; ++i) score += " 3";
        Message(score);
        EXPECT_EQ(frame->m_Score[1], ownValues ? c.score1 : 3);
        rule.reset();
    }
}

TEST_F(SessionFrameTest, WrongVersionDeletesOnlyThePatchScriptAndCloses) {
    // Both files share folder and extension, so a deletion by pattern would show in the second
    // one.
    testsupport::WriteFile("../patch/patch.scp", "x");
    testsupport::WriteFile("../patch/other.scp", "x");
    // With the session bound, an empty Sent() means that the join was refused and not that there
    // was nowhere to send it.
    Bind();
    frame->JoinEvent("0089 1", 7);
    EXPECT_TRUE(Sent().empty());
    struct stat st;
    EXPECT_NE(::stat("../patch/patch.scp", &st), 0);
    EXPECT_EQ(::stat("../patch/other.scp", &st), 0);
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{"版本不正確，請關閉大廳再啟動，以便更新遊戲。"});
    EXPECT_FALSE(frame->KillTimer(CMainFrame::TIMER_KEEPALIVE));  // no timer was set
}

TEST_F(SessionFrameTest, AJoinTextTooLongForTheBufferIsNotSentCut) {
    RuleWindow("match");
    // The request puts "107 0 " in front, which makes 4096 characters before the NUL.
    std::string text(4090, 'j');
    std::snprintf(frame->m_szJoinText, sizeof frame->m_szJoinText, "%s", text.c_str());
    Bind();
    // The version is accepted here, so only the length of the text can stop the request.
    frame->JoinEvent("0090", 5);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& l) { return l.find("request refused") != std::string::npos; }),
              1);
}

TEST_F(SessionFrameTest, InitQORApiByKind) {
    struct Case {
        const char* kind;
        int result;
        bool serverSession;
    } cases[] = {{"JoinSession", 0, false}, {"ServerSession", 0, true}, {"CreateSession", -1, false}};
    // CQORCore::Start() accepts "CreateSession" as a kind; the frame is stricter and refuses it
    // with -1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        frame = std::make_unique<CMainFrame>();
        frame->SetAutoDelete(false);
        Kind(c.kind);
        EXPECT_EQ(frame->InitQORApi(), c.result);
        EXPECT_EQ(frame->m_fServerSession.IsSet(), c.serverSession);
    }
    EXPECT_EQ(frame->InitQORApi(), -1);  // a second binding replaces the first (CreateSession again)
    // The same frame, after two failed attempts, must still be able to bind once the kind is
    // right.
    Kind("JoinSession");
    EXPECT_EQ(frame->InitQORApi(), 0);
    SetQORApiLibraryName(RECORDER_DIR "/none/QORAPI.DLL");
    frame = std::make_unique<CMainFrame>();
    frame->SetAutoDelete(false);
    EXPECT_EQ(frame->InitQORApi(), -1);
}

TEST_F(SessionFrameTest, BlockListKeepsTheFirst128Names) {
    // Two blanks stand before each name, and they must not produce empty names. The names run from
    // n0 to n129, so n127 is the 128th and last one kept.
    std::string list;
    for (int i = 0; i < 130; ++i) list += "  n" + std::to_string(i);
    std::snprintf(frame->m_szBlockList, sizeof frame->m_szBlockList, "%s", list.c_str());
    frame->LoadLobbyNameLists();
    EXPECT_EQ(frame->m_BlockNameSet.size(), 128u);
    EXPECT_EQ(frame->m_BlockNameSet.count("n127"), 1u);
    EXPECT_EQ(frame->m_BlockNameSet.count("n128"), 0u);
}

}  // namespace

namespace {

// The box comes unless the server closed the table or removed the player first; the window
// stays, the game is over for this client.
TEST_F(SessionFrameTest, DisconnectShowsItsBoxOnlyWhenTheServerSaidNothing) {
    for (int show : {1, 0}) {
        SCOPED_TRACE(show);
        frame->m_bShowDisconnect = show;
        // Set again on each turn because the disconnect clears it.
        frame->m_fPlaying.Set();
        // The box of the first turn stays in the list, so each turn counts only what it added.
        const size_t before = h.BoxTexts().size();
        frame->OnServerDisconnect();
        EXPECT_EQ(h.BoxTexts().size() - before, show ? 1u : 0u);
        EXPECT_TRUE(frame->m_fPlaying.IsClear());
    }
    EXPECT_EQ(h.BoxTexts().front(), "與伺服器中斷連線。");
}

}  // namespace
