#include <memory>

#include "BindingFixture.h"

namespace {

// Box entries are compared whole, prefix and message together, so the right text under the other
// prefix still fails.
const std::string kError = "QORAPI - 錯誤|";
const std::string kStatus = "QORAPI - 狀況|";

// The library, complete, without a required entry point, or missing.
TEST_F(BindingFixture, BindsEveryEntryPointOrSaysTheLibraryCannotBeLoaded) {
    struct Case {
        std::string dir;
        bool loaded;
    } cases[] = {{RECORDER_DIR, true}, {INCOMPLETE_DIR, false}, {std::string(RECORDER_DIR) + "/none", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        boxes.Clear();
        UseLibrary(c.dir);
        {
            // The inner block destroys the core before IsQORApiLoaded() is asked, since it is the
            // destructor that must free the library.
            RecordingCore core(calls);
            EXPECT_EQ(core.LoadSuccess(), c.loaded ? TRUE : FALSE);
            EXPECT_EQ(core.Start(frame, "kova0001", "TQORZone", "QORZone"), c.loaded ? 1 : -1);
        }
        if (c.loaded) {
            EXPECT_TRUE(BoxTexts().empty());
        } else {
            // One box is expected although both LoadSuccess() and Start() report the failure:
            // asking twice must not tell the user twice.
            EXPECT_EQ(BoxTexts(), std::vector<std::string>{kError + "找不到或無法載入 QORAPI.DLL。"});
        }
        EXPECT_FALSE(IsQORApiLoaded());  // bound or not, teardown frees it
    }
    // Teardown without a session entered still leaves and exits, harmlessly.
    EXPECT_EQ(Log(), "QORInitDLL kova0001 TQORZone QORZone\nGET_QORINFO\nExitSession -1\nQORExit\n");
}

TEST_F(BindingFixture, StartReadsWhoTheUserIsAndTheSessionKind) {
    struct Case {
        const char* kind;
        int initResult;
        int result;
        std::vector<std::string> boxes;
    } cases[] = {
        {"JoinSession", 0, CQORCore::ACTION_JOIN_SESSION, {}},
        {"ServerSession", 0, CQORCore::ACTION_SERVER_SESSION, {}},
        {"CreateSession", 0, CQORCore::ACTION_CREATE_SESSION, {}},
        {"joinsession", 0, -1, {kError + "無法決定遊戲是開新局或是加入他局。"}},
        {"JoinSession", -1, -1, {kError + "QORAPI 啟動失敗。"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.initResult));
        boxes.Clear();
        // Both recorder settings must be in place before Start(), which reads them while it
        // initialises.
        Call<void (*)(const char*)>("Recorder_SetKind")(c.kind);
        Call<void (*)(int)>("Recorder_SetInitResult")(c.initResult);
        RecordingCore core(calls);
        EXPECT_EQ(core.Start(frame, "kova0001", "TQORZone", "QORZone"), c.result);
        EXPECT_EQ(BoxTexts(), c.boxes);
        // Seventy-nine characters and the terminating NUL fill these 80 bytes exactly.
        char user[80], nick[80];
        // The branch follows initResult, not result. For "joinsession" Start() returns -1 because
        // the kind is matched with its case, yet both names must already be readable.
        if (c.initResult == 0) {
            ASSERT_TRUE(core.GetUserName(user));
            ASSERT_TRUE(core.GetNickname(nick));
            EXPECT_EQ(std::string(user), std::string(79, 'u'));  // ended by the binding
            EXPECT_STREQ(nick, "nick");
        } else {
            EXPECT_FALSE(core.GetUserName(user));
        }
    }
}

// Event code -> callback, box, and whether the wait timer stops.
TEST_F(BindingFixture, EventTable) {
    struct Row {
        int event;
        std::vector<std::string> calls;
        std::vector<std::string> boxes;
        bool timerStops;
    } rows[] = {
        {100, {"fail"}, {kStatus + "無法再接受玩家加入，建議關閉重試。"}, true},
        {101, {}, {}, false},
        {102, {"fail"}, {kStatus + "該局人數已滿，無法加入。"}, true},
        {103, {"data"}, {}, false},
        {104, {}, {}, false},
        {105, {}, {}, false},
        {106, {"disconnect"}, {}, true},
        {107, {"joined"}, {}, true},
        {108, {"created"}, {}, true},
        {109, {"fail"}, {kError + "無法開啟新局，建議關閉重試。"}, true},
        {110, {}, {}, false},
        {111, {"fail"}, {kError + "QORAPI 啟動失敗。"}, true},
        {999, {}, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.event);
        calls.clear();
        boxes.Clear();
        frameSaw.clear();
        // A new core for each row keeps a stopped timer or stored data from reaching the next row.
        RecordingCore core(calls);
        ASSERT_EQ(core.Start(frame, "kova0001", "TQORZone", "QORZone"), 1);
        ASSERT_TRUE(core.EnterSession(101, 15));
        Run(1000);
        // The wait is counted in whole seconds: one after 1000 ms, and four after the later 3000
        // ms if the timer still runs. Both stay below the limit of 15, so no timeout mixes into
        // the row's result.
        ASSERT_EQ(core.GetWaited(), 1);
        // The NUL is appended as a one-character string because a literal would end at it. The
        // length is therefore 7, and the comparison below covers the NUL too.
        const std::string data = "183 42" + std::string(1, '\0');
        Deliver(row.event, data);
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(BoxTexts(), row.boxes);
        // The bytes are kept whatever the code, before the callback.
        EXPECT_EQ(std::string(core.GetData(), static_cast<size_t>(core.GetDataLength())), data);
        Run(3000);
        EXPECT_EQ(core.GetWaited(), row.timerStops ? 1 : 4);
        // The frame's own handler sees the library's messages too.
        EXPECT_EQ(std::count(frameSaw.begin(), frameSaw.end(), WM_QOR_SESSION), 1);
    }
}

TEST_F(BindingFixture, WaitTimesOutAtTheLimit) {
    struct Case {
        const char* kind;
        bool create;
        const char* text;
    } cases[] = {
        {"JoinSession", false, "已等待 15 秒尚未加入成功，建議關閉重試。"},
        {"ServerSession", true, "已等待 15 秒尚未開局成功，建議關閉重試。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        calls.clear();
        boxes.Clear();
        Call<void (*)(const char*)>("Recorder_SetKind")(c.kind);
        RecordingCore core(calls);
        core.Start(frame, "kova0001", "TQORZone", "QORZone");
        ASSERT_TRUE(c.create ? core.CreateServerSession(101, 15, "New") : core.EnterSession(101, 15));
        // One millisecond short of 15 seconds nothing may have happened; the next millisecond
        // brings the fifteenth tick and the timeout.
        Run(14999);
        EXPECT_TRUE(calls.empty());
        Run(1);
        EXPECT_EQ(calls, std::vector<std::string>{"fail"});
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{kError + c.text});
        Run(5000);
        EXPECT_EQ(calls.size(), 1u);  // the timer is gone
    }
    EXPECT_NE(Log().find("Create_Server_Session New\n"), std::string::npos);
}

TEST_F(BindingFixture, RefusedEntryShowsItsBoxAndStartsNoTimer) {
    Call<void (*)(int)>("Recorder_SetEntryResult")(-1);
    RecordingCore core(calls);
    core.Start(frame, "kova0001", "TQORZone", "QORZone");
    EXPECT_FALSE(core.EnterSession(101, 15));
    EXPECT_FALSE(core.CreateServerSession(101, 15, "New"));
    // Twenty seconds exceed the 15-second limit, so a timer started by either refused call would
    // have reported "fail" by now.
    Run(20000);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kError + "無法開啟或進入此局，建議關閉重試。",
                                                   kError + "無法開啟新局，建議關閉重試。"}));
}

TEST_F(BindingFixture, SendsExactBytesKeepsAtMostTheBufferAndUnhooksAtTeardown) {
    auto core = std::make_unique<RecordingCore>(calls);
    core->Start(frame, "kova0001", "TQORZone", "QORZone");
    core->EnterSession(101, 15);
    // The length 7 counts the NUL after the six characters, which the log shows as \\0.
    core->SendToServer("183 42", 7);
    EXPECT_NE(Log().find("Send 7 7 183 42\\0\n"), std::string::npos);

    // The library claims 5000 bytes while 2000 are delivered; the kept length must stop at
    // DATA_SIZE whatever is claimed.
    Call<void (*)(int)>("Recorder_ClaimLength")(5000);
    Deliver(103, std::string(2000, 'x'));
    EXPECT_EQ(core->GetDataLength(), CQORCore::DATA_SIZE);

    // Teardown comes in mid-test so that a message can still be posted to the living frame
    // afterwards.
    core.reset();
    const std::string before = Log();
    EXPECT_NE(before.find("ExitSession 7\nQORExit\n"), std::string::npos);
    frameSaw.clear();
    frame.Post(WM_QOR_SESSION, 1, 0);
    Pump();
    EXPECT_EQ(frameSaw, std::vector<UINT>{WM_QOR_SESSION});  // the frame's own handler again
    EXPECT_EQ(Log(), before);                                  // and no library call
}

}  // namespace
