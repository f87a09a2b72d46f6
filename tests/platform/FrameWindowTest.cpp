/*
 * Checks the life of a frame window, from creation through a refused or accepted close to
 * deletion, and of an application that runs until its main window ends. The test frame and the
 * test application add short words to one log shared by the file, and the tests compare it with
 * the expected order. Frames are made with new and not deleted here, since a frame deletes itself
 * once its window is destroyed. The other tests cover profile values read back by a second
 * application object, and the checker for message tables.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Clock.h"
#include "platform/MessageLoop.h"
#include "platform/MessageMap.h"
#include "support/Headless.h"

using namespace platform;

namespace {

std::vector<std::string> events;

class TestFrame : public FrameWindow {
public:
    explicit TestFrame(int createResult) : FrameWindow("TestFrame", "Frame"), createResult_(createResult) {}
    ~TestFrame() override { events.push_back("deleted"); }

    // Built once, on the first call, and shared by all test frames. It is public so that the table
    // checker can read it without a frame.
    static const MessageMap<TestFrame>& Map() {
        static const MessageMap<TestFrame> map{
            {WM_CREATE, &TestFrame::OnCreate},
            {WM_USER, &TestFrame::OnUser},
            {WM_CLOSE, &TestFrame::OnClose},
            {WM_DESTROY, &TestFrame::OnDestroy},
        };
        return map;
    }
    bool refuseClose = false;

protected:
    // The table's verdict goes straight back to the frame: a number without an entry, such as
    // WM_USER + 1, ends in default processing.
    bool OnMapMessage(UINT m, WPARAM w, LPARAM l, LRESULT& r) override { return Map().Dispatch(*this, m, w, l, r); }

private:
    // The result decides the creation: 0 lets Create succeed, -1 makes it fail and tears the
    // window down.
    LRESULT OnCreate(WPARAM, LPARAM) {
        events.push_back("create");
        return createResult_;
    }
    LRESULT OnUser(WPARAM w, LPARAM) { return static_cast<LRESULT>(w * 2); }
    LRESULT OnClose(WPARAM w, LPARAM l) {
        events.push_back("close");
        // Leaving without DefaultProc is what refuses the close, as the window is destroyed only
        // in the default processing.
        if (refuseClose) return 0;
        return DefaultProc(WM_CLOSE, w, l);  // the frame window's own close destroys it
    }
    LRESULT OnDestroy(WPARAM, LPARAM) {
        events.push_back("destroy");
        return 0;
    }
    int createResult_;
};

struct NoHandler {
    LRESULT On(WPARAM, LPARAM) { return 0; }
};

class FrameTest : public ::testing::Test {
protected:
    // The log outlives each test, so words left by an earlier one would spoil the comparison.
    void SetUp() override { events.clear(); }
    testsupport::Headless headless;
};

TEST_F(FrameTest, MapsMessagesToMembersFirstEntryWinning) {
    auto* frame = new TestFrame(0);
    ASSERT_TRUE(frame->Create());
    EXPECT_EQ(frame->Send(WM_USER, 21), 42);
    EXPECT_EQ(frame->Send(WM_USER + 1, 21), 0);  // not in the map: default processing
    frame->Destroy();
    EXPECT_EQ(events, (std::vector<std::string>{"create", "destroy", "deleted"}));
}

TEST_F(FrameTest, RefusedCreationDestroysAndDeletesTheFrame) {
    auto* frame = new TestFrame(-1);
    // The frame is already deleted when Create returns false, so the pointer must not be used
    // after this line.
    EXPECT_FALSE(frame->Create());
    EXPECT_EQ(events, (std::vector<std::string>{"create", "destroy", "deleted"}));
}

TEST_F(FrameTest, CloseThatIsRefusedKeepsTheWindow) {
    auto* frame = new TestFrame(0);
    frame->Create();
    frame->refuseClose = true;
    frame->Post(WM_CLOSE);
    // Post only queues the close; it reaches OnClose in this pump.
    MessageLoop().PumpReady();
    EXPECT_TRUE(frame->IsAlive());
    frame->refuseClose = false;
    frame->Post(WM_CLOSE);
    MessageLoop().PumpReady();
    EXPECT_EQ(events, (std::vector<std::string>{"create", "close", "close", "destroy", "deleted"}));
}

class TestApp : public App {
public:
    TestApp() : App("TEVO") {}
    bool InitInstance() override {
        auto* frame = new TestFrame(0);
        if (!frame->Create()) return false;
        SetMainWindow(frame);
        return true;
    }
    bool OnIdle(LONG count) override {
        ++idleCalls;
        // Counts run 0, 1, 2, so the third idle call posts the close and idleCalls ends at 3.
        // Returning true keeps the idle calls coming until then.
        if (count == 2 && MainWindow()) MainWindow()->Post(WM_CLOSE);
        return true;
    }
    int ExitInstance() override {
        events.push_back("exit");
        return 5;
    }
    int idleCalls = 0;
};

TEST_F(FrameTest, MainWindowsEndEndsTheLoop) {
    TestApp app;
    EXPECT_EQ(App::Current(), &app);
    // Start returns what ExitInstance gave, and "exit" is logged last, after the frame has been
    // deleted.
    EXPECT_EQ(app.Start(), 5);
    EXPECT_EQ(app.MainWindow(), nullptr);
    EXPECT_EQ(app.idleCalls, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"create", "close", "destroy", "deleted", "exit"}));
}

TEST_F(FrameTest, ProfileSettingsLiveUnderTheRegistryKey) {
    namespace fs = std::filesystem;
    fs::path home = fs::path(KOVA_BINARY_DIR) / "platform-profile-test";
    fs::remove_all(home);
    setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    {
        // This application ends with its block, before the second one is made, so the 3 read below
        // has to come from the file.
        TestApp app;
        app.SetRegistryKey("KovaTable");
        EXPECT_EQ(app.GetProfileInt("Setting", "Tone", 0), 0);
        EXPECT_TRUE(app.WriteProfileInt("Setting", "Tone", 3));
        EXPECT_TRUE(app.WriteProfileInt("Setting", "Cash", 0));
    }
    EXPECT_TRUE(fs::exists(home / "KovaTable" / "TEVO.ini"));
    TestApp again;
    again.SetRegistryKey("KovaTable");
    EXPECT_EQ(again.GetProfileInt("Setting", "Tone", 0), 3);
    // Section and entry names match in any letter case, and a stored 0 wins over the default 1.
    EXPECT_EQ(again.GetProfileInt("setting", "CASH", 1), 0);
    EXPECT_EQ(again.GetProfileInt("Setting", "BGM", 1), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home);
}

TEST(MessageMapCheck, SoundTableHasNoProblems) {
    EXPECT_TRUE(CheckMessageMap(TestFrame::Map()).empty());
}

TEST(MessageMapCheck, ReportsRepeatedNumbersAndMissingHandlers) {
    MessageMap<NoHandler> map{{WM_TIMER, &NoHandler::On}, {WM_CLOSE, nullptr}, {WM_TIMER, &NoHandler::On}};
    auto problems = CheckMessageMap(map);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("no handler"), std::string::npos);
    // Problems come in table order: the empty handler is the second entry, the repeated WM_TIMER
    // (0x113) the third.
    EXPECT_NE(problems[1].find("0x113 occurs twice"), std::string::npos);
}

}  // namespace
