// The session library stand-in (libqorapi.so) driven through the binding, against a
// loopback table server.
#include <cstdlib>
#include <memory>
#include <set>
#include <thread>

#include "BindingFixture.h"
#include "LoopbackServer.h"

namespace {

std::string Z(const std::string& text) { return text + std::string(1, '\0'); }

// Real time: the library's thread posts as bytes arrive; nothing here waits on the clock, and
// the wait timer (15 s) never runs out within a test.
platform::BundleOptions RealTime() {
    platform::BundleOptions options;
    options.realTime = true;
    return options;
}

class StandInFixture : public BindingFixture {
protected:
    void SetUp() override {
#ifndef KOVA_SHARED_PLATFORM
        GTEST_SKIP() << "the platform is not a shared library: the stand-in cannot reach the frame's windows";
#endif
    }
    StandInFixture() : BindingFixture(RealTime()) {
        UseLibrary(STANDIN_DIR);
        setenv("KOVA_QOR_HOST", "127.0.0.1", 1);
        setenv("KOVA_QOR_PORT", std::to_string(server.Port()).c_str(), 1);
        setenv("KOVA_QOR_UID", "u1", 1);
        setenv("KOVA_QOR_NICKNAME", "nick1", 1);
        setenv("KOVA_QOR_KIND", "JoinSession", 1);
        unsetenv("KOVA_QOR_JOINDATA");
        unsetenv("KOVA_QOR_SETTINGS");
        core = std::make_unique<TextCore>(calls, texts);
    }
    ~StandInFixture() override {
        core.reset();
        for (const char* v : {"KOVA_QOR_HOST", "KOVA_QOR_PORT", "KOVA_QOR_UID", "KOVA_QOR_NICKNAME", "KOVA_QOR_KIND"})
            unsetenv(v);
    }

    // Keeps the text of every data event.
    class TextCore final : public CQORCore {
    public:
        TextCore(std::vector<std::string>& calls, std::vector<std::string>& texts) : calls_(calls), texts_(texts) {}
        void OnSessionCreated() override { calls_.push_back("created"); }
        void OnSessionJoined() override { calls_.push_back("joined " + std::string(GetData(), GetDataLength())); }
        void OnDisconnect() override { calls_.push_back("disconnect"); }
        void OnSessionFail() override { calls_.push_back("fail"); }
        void OnSessionData() override { texts_.emplace_back(GetData(), static_cast<size_t>(GetDataLength())); }

    private:
        std::vector<std::string>& calls_;
        std::vector<std::string>& texts_;
    };

    // Handles the library's posts until `done` holds; a watchdog ends a wait that would
    // never finish (the test then fails on its checks instead of hanging).
    template <class Done>
    void PumpUntil(Done done) {
        std::atomic<bool> finished{false};
        std::thread watchdog([&] {
            for (int i = 0; i < 3000 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            frame.Post(WM_NULL);
        });
        platform::MessageLoop loop(queue);
        for (auto start = std::chrono::steady_clock::now(); !done();) {
            loop.PumpMessage();
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) break;
        }
        finished = true;
        watchdog.join();
    }

    bool Join(const char* kind = "JoinSession", const char* answer = "WELCOME") {
        if (core->Start(frame, "kova0001", "TQORZone", "QORZone") < 0) return false;
        const bool owner = std::string(kind) == "ServerSession";
        if (!(owner ? core->CreateServerSession(101, 15, "New") : core->EnterSession(101, 15))) return false;
        return server.Accept() && server.Greet(hello, answer);
    }

    LoopbackServer server;
    std::string hello;
    std::vector<std::string> texts;
    std::unique_ptr<TextCore> core;
};

TEST_F(StandInFixture, JoinsThenKeepsTheOrderOfTenThousandMessages) {
    ASSERT_TRUE(Join());
    EXPECT_EQ(hello, Z("HELLO JoinSession u1 nick1"));
    std::thread sender([&] {
        for (int i = 0; i < 10000; ++i) server.SendText("183 " + std::to_string(i));
    });
    PumpUntil([&] { return texts.size() >= 10000; });
    sender.join();
    EXPECT_EQ(calls, std::vector<std::string>{"joined " + Z("0090")});
    ASSERT_EQ(texts.size(), 10000u);
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(texts[i], Z("183 " + std::to_string(i))) << i;

    // Requests arrive as sent, NUL counted.
    core->SendToServer("121", 4);
    std::string got;
    ASSERT_TRUE(server.ReadFrame(got));
    EXPECT_EQ(got, Z("121"));
}

TEST_F(StandInFixture, OwnerIsCreatedThenJoinedWithTheConfiguredJoinData) {
    setenv("KOVA_QOR_KIND", "ServerSession", 1);
    setenv("KOVA_QOR_JOINDATA", "0089 old", 1);
    ASSERT_TRUE(Join("ServerSession"));
    EXPECT_EQ(hello, Z("HELLO ServerSession u1 nick1"));
    PumpUntil([&] { return calls.size() >= 2; });
    EXPECT_EQ(calls, (std::vector<std::string>{"created", "joined " + Z("0089 old")}));
}

// Messages over the receive buffer or without their NUL are refused whole; the ones around
// them come through intact. A close inside a message is a disconnect; later sends and the
// teardown are harmless.
TEST_F(StandInFixture, RefusesBadFramesAndReportsACloseInsideAMessage) {
    ASSERT_TRUE(Join());
    server.SendText("162 0");
    server.SendText(std::string(1500, '7'));
    server.Send(std::string("\x05\x00\x00\x00" "183 1", 9));  // no NUL
    server.SendText(std::string(1023, '8'));                   // exactly the buffer with its NUL
    server.SendText("183 2");
    server.Send(std::string("\x32\x00\x00\x00" "183", 7));   // 50 bytes announced, 3 sent
    server.CloseClient();
    PumpUntil([&] { return calls.size() >= 2; });
    EXPECT_EQ(texts, (std::vector<std::string>{Z("162 0"), Z(std::string(1023, '8')), Z("183 2")}));
    EXPECT_EQ(calls, (std::vector<std::string>{"joined " + Z("0090"), "disconnect"}));
    core->SendToServer("141", 4);
    core.reset();
}

TEST_F(StandInFixture, RefusedConnectionOrSeatFailsTheSession) {
    // The server answers the greeting with a refusal.
    ASSERT_TRUE(Join("JoinSession", "REFUSE 102"));
    PumpUntil([&] { return calls.size() >= 1; });
    EXPECT_EQ(calls, std::vector<std::string>{"fail"});
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"QORAPI - 狀況|該局人數已滿，無法加入。"});

    // Nobody listens any more: entering again is refused at once.
    core.reset();
    boxes.Clear();
    server.StopListening();
    core = std::make_unique<TextCore>(calls, texts);
    ASSERT_EQ(core->Start(frame, "kova0001", "TQORZone", "QORZone"), 1);
    EXPECT_FALSE(core->EnterSession(101, 15));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"QORAPI - 錯誤|無法開啟或進入此局，建議關閉重試。"});
}

TEST_F(StandInFixture, StartsWithoutAUserIdFail) {
    unsetenv("KOVA_QOR_UID");
    EXPECT_EQ(core->Start(frame, "kova0001", "TQORZone", "QORZone"), -1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"QORAPI - 錯誤|QORAPI 啟動失敗。"});
}

TEST_F(StandInFixture, SendsFromTwoThreadsAtOnceArriveWholeAndInOrder) {
    ASSERT_TRUE(Join());
    constexpr int kEach = 2000;
    auto sendAll = [&](int thread) {
        for (int i = 0; i < kEach; ++i) core->SendToServer(Z("118 t" + std::to_string(thread) + " " + std::to_string(i)).c_str(),
                                                           static_cast<int>(("118 t" + std::to_string(thread) + " " + std::to_string(i)).size() + 1));
    };
    std::thread a(sendAll, 0), b(sendAll, 1);
    int next[2] = {0, 0};
    std::string got;
    for (int n = 0; n < 2 * kEach && server.ReadFrame(got); ++n) {
        int thread = -1, i = -1;
        ASSERT_EQ(std::sscanf(got.c_str(), "118 t%d %d", &thread, &i), 2) << got;
        ASSERT_TRUE(thread == 0 || thread == 1);
        ASSERT_EQ(i, next[thread]++);
        ASSERT_EQ(got, Z("118 t" + std::to_string(thread) + " " + std::to_string(i)));
    }
    a.join();
    b.join();
    EXPECT_EQ(next[0], kEach);
    EXPECT_EQ(next[1], kEach);
}

// The game closes its window before it lets the session go: what the server still says then
// ends the session quietly (it wrote an error line on every such close) and the server sees
// the connection end.
TEST_F(StandInFixture, AFrameWindowGoneEndsTheSessionQuietly) {
    ASSERT_TRUE(Join());
    PumpUntil([&] { return !calls.empty(); });
    frame.Destroy();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(server.SendText("183 1"));
    std::string got;
    EXPECT_FALSE(server.ReadFrame(got)) << "the connection stays open: " << got;
    core.reset();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace

namespace {

// Without a server ("offline") the session is joined at once and requests go nowhere.
TEST_F(StandInFixture, OfflineSessionJoinsAtOnce) {
    setenv("KOVA_QOR_HOST", "offline", 1);
    setenv("KOVA_QOR_KIND", "ServerSession", 1);
    ASSERT_EQ(core->Start(frame, "kova0001", "TQORZone", "QORZone"), CQORCore::ACTION_SERVER_SESSION);
    ASSERT_TRUE(core->CreateServerSession(101, 15, "New"));
    PumpUntil([&] { return calls.size() >= 2; });
    EXPECT_EQ(calls, (std::vector<std::string>{"created", "joined " + Z("0090")}));
    core->SendToServer("141", 4);
    EXPECT_TRUE(BoxTexts().empty());
}

}  // namespace
