/*
 * Drives the started main frame with polled keys, direct command calls and timers, and compares
 * the hooks it calls with an expected list. The fixture replaces the hooks with recorders that
 * append to one shared vector, so a test checks both which commands ran and their order. Time
 * moves only when a test advances the headless clock or runs it for a span, which makes the limits
 * in milliseconds exact.
 */
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "platform/InputEvent.h"
#include "support/Files.h"

namespace {

// The frame after start-up with every hook recording its name.
class CommandsTest : public FrameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartedUp());
        auto& k = frame->m_Hooks;
        auto rec = [this](const char* name) { return [this, name](CMainFrame&) { calls.push_back(name); }; };
        k.PressLeft = rec("Left");
        k.PressRight = rec("Right");
        k.PerformActionButton = rec("PerformActionButton");
        k.PickChiChoice = rec("PickChiChoice");
        k.ActionDraw = rec("ActionDraw");
        k.ActionBuHua = rec("ActionBuHua");
        k.PopAction = rec("PopAction");
        k.ToggleScoreTip = rec("ToggleScoreTip");
        // The point and the null case are recorded under different names, so a test can tell a
        // discard at a position from one without.
        k.ActionDrop = [this](CMainFrame&, const POINT* p) { calls.push_back(p ? "ActionDrop point" : "ActionDrop"); };
        k.CancelActionMenu = [this](CMainFrame&, BOOL pass) { calls.push_back(pass ? "Cancel pass" : "Cancel"); };
        k.ChatInputFocus = [this](CMainFrame&, BOOL on) { calls.push_back(on ? "chat on" : "chat off"); };
        k.SendPhraseHotkey = [this](CMainFrame&, int n, BOOL shift) {
            calls.push_back("phrase " + std::to_string(n) + (shift ? " shift" : ""));
        };
        // The returned panelOpen decides whether the frame believes a panel was closed; the call
        // is recorded either way.
        k.CloseFirstOpenPanel = [this](CMainFrame&) { calls.push_back("close panel"); return panelOpen; };
        k.IsScoreMenuShown = [this](CMainFrame&) { return scoreShown; };
        k.OnScoreMenuFinish = [this](CMainFrame&, WPARAM, LPARAM) { calls.push_back("ScoreFinish"); return LRESULT(0); };
        k.TakeDownBubble = [this](CMainFrame&, int p) { calls.push_back("bubble " + std::to_string(p)); };
    }
    // Holds the keys down over one poll of the per-frame handler, then lets them go.
    void Poll(std::vector<platform::Key> keys, DWORD after = 300) {
        for (auto k : keys) h.input.Push(platform::InputEvent::KeyEvent(k, true));
        // The clock moves before the handler looks at the keys, so `after` is the gap since the
        // previous poll. The default of 300 is longer than the 280 ms that must pass after a
        // command, so polls with the default do not block each other.
        h.clock.Advance(after);
        h.PumpReady();
        frame->OnFrameFlipped(0, 0);
        // Without the release the keys would still count as held in the next Poll.
        for (auto k : keys) h.input.Push(platform::InputEvent::KeyEvent(k, false));
        h.PumpReady();
    }

public:
    std::vector<std::string> calls;
    bool panelOpen = false;
    bool scoreShown = false;
};

TEST_F(CommandsTest, KeysThroughThePerFrameHandler) {
    // With both keys down in one poll only Enter acts: the list starts with a single "chat on",
    // and chat mode is still set afterwards.
    Poll({platform::Key::Enter, platform::Key::Escape});
    EXPECT_TRUE(frame->m_fChatMode.IsSet());
    Poll({platform::Key::Escape});
    EXPECT_FALSE(frame->m_fChatMode.IsSet());
    Poll({platform::Key::Escape});  // out of chat mode: the action bar is cancelled with a pass
    Poll({platform::Key::LShift, platform::Key::F3});
    Poll({platform::Key::LShift});
    // The two polls with a Shift key alone add one ToggleScoreTip between them, not two.
    Poll({platform::Key::RShift});
    EXPECT_EQ(calls, (std::vector<std::string>{"chat on", "chat off", "Cancel pass", "phrase 3 shift",
                                                "ToggleScoreTip"}));
}

TEST_F(CommandsTest, EscapeInChatModeClosesAShopPopupAndLeavesThePanelsOpen) {
    frame->m_Hooks.EscapeShopPopup = [this](CMainFrame&) { calls.push_back("shop popup"); return TRUE; };
    frame->m_Hooks.CloseOpenPanels = [this](CMainFrame&) { calls.push_back("close panels"); };
    frame->m_fChatMode.Set();
    // The first Escape finds chat mode set: it tries the shop popup and ends chat mode, without
    // touching the panels. The second, out of chat mode, tries the popup, closes the panels and
    // cancels with a pass.
    frame->PressEscape();
    frame->PressEscape();
    frame->m_fViewer.Set();  // a viewer: no action bar to cancel
    frame->PressEscape();
    EXPECT_EQ(calls, (std::vector<std::string>{"shop popup", "chat off", "shop popup", "close panels", "Cancel pass",
                                                "shop popup", "close panels"}));
}

TEST_F(CommandsTest, TheKeyGateAfterACommandAndAfterAnArrow) {
    Poll({platform::Key::Right});
    Poll({platform::Key::Right}, 80);   // arrows repeat after 80 ms
    Poll({platform::Key::Right}, 79);   // not yet
    // The arrow wait has run out, so this Space is let through. No flag is set and nothing is
    // recorded, yet it still starts the longer wait: 279 ms later the next Space is refused, and 1
    // ms more makes 280 and draws.
    Poll({platform::Key::Space}, 80);
    frame->m_fMayDraw.Set();
    Poll({platform::Key::Space}, 279);  // 200 more after a command
    Poll({platform::Key::Space}, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Right", "Right", "ActionDraw"}));
}

// Each row sets the flags for one case, often together with those of a lower case, so it also
// proves which wins. A null call means that nothing may be recorded.
TEST_F(CommandsTest, SpaceTakesTheFirstCaseThatApplies) {
    struct Row {
        const char* what;
        std::function<void(CommandsTest&)> set;
        const char* call;
    } rows[] = {
        {"score sheet even in chat mode", [](CommandsTest& t) { t.scoreShown = true, t.frame->m_fChatMode.Set(); },
         "ScoreFinish"},
        {"viewer: nothing", [](CommandsTest& t) { t.frame->m_fViewer.Set(), t.frame->m_fMayDraw.Set(); }, nullptr},
        {"chow list before the action bar",
         [](CommandsTest& t) { t.frame->m_fChiMenuOpen.Set(), t.frame->m_fActionMenuShown.Set(); }, "PickChiChoice"},
        {"action bar", [](CommandsTest& t) { t.frame->m_fActionMenuShown.Set(), t.frame->m_fMayDraw.Set(); },
         "PerformActionButton"},
        {"flowers before the opening phase ends: nothing", [](CommandsTest& t) { t.frame->m_fBuHuaPending.Set(); },
         nullptr},
        {"flowers after it", [](CommandsTest& t) { t.frame->m_fBuHuaPending.Set(), t.frame->m_Rule.SetBuHuaEnd(); },
         "ActionBuHua"},
        {"discard before draw", [](CommandsTest& t) { t.frame->m_fMustDiscard.Set(), t.frame->m_fMayDraw.Set(); },
         "ActionDrop"},
    };
    for (const Row& r : rows) {
        // Clears the flags the rows set, so no row inherits one from the row before. The end of
        // the opening phase set through m_Rule is not undone here, so the row that needs the phase
        // still open must stay ahead of the one that ends it.
        for (t_Flag* f : {&frame->m_fChatMode, &frame->m_fViewer, &frame->m_fChiMenuOpen, &frame->m_fActionMenuShown,
                          &frame->m_fMayDraw, &frame->m_fBuHuaPending, &frame->m_fMustDiscard})
            f->Clear();
        scoreShown = false;
        calls.clear();
        r.set(*this);
        frame->PressSpace();
        EXPECT_EQ(calls, r.call ? std::vector<std::string>{r.call} : std::vector<std::string>{}) << r.what;
    }
}

TEST_F(CommandsTest, ClicksOnTheTable) {
    // No flag is set yet, so this click records nothing; the same click after m_fMayDraw is set
    // gives ActionDraw.
    frame->OnLButtonDown(0, 0);
    frame->m_fMayDraw.Set();
    frame->OnLButtonDown(0, 0);
    frame->OnRButtonUp(0, 0);   // no panel open: the action bar comes up
    panelOpen = true;
    frame->OnRButtonUp(0, 0);   // a panel was closed: nothing more
    frame->m_fActionMenuShown.Set();
    frame->OnRButtonUp(0, 0);   // the action bar goes first
    frame->m_fViewer.Set();
    // m_fMayDraw and m_fActionMenuShown are still set, so only the viewer flag can keep these last
    // two clicks from adding a call.
    frame->OnLButtonDown(0, 0);
    frame->OnRButtonUp(0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"ActionDraw", "close panel", "PopAction", "close panel",
                                                "Cancel pass"}));
}

TEST_F(CommandsTest, BubblesComeDownOnePerPeriodOldestFirst) {
    frame->m_vBubbleQueue = {2, 1};
    frame->SetTimer(CMainFrame::TIMER_BUBBLE, 3000);
    h.RunFor(2999);
    EXPECT_TRUE(calls.empty());
    h.RunFor(1);
    h.RunFor(3000);
    // Two more periods pass with the queue already empty, and no third bubble call may appear.
    h.RunFor(6000);
    EXPECT_EQ(calls, (std::vector<std::string>{"bubble 2", "bubble 1"}));
    EXPECT_TRUE(frame->m_vBubbleQueue.empty());
}

TEST_F(CommandsTest, TheTurnCountdownWarnsFromFiveOnTheOwnTurnOrWithTheActionBar) {
    // One entry is used up per 500 ms tick, and -1 means no countdown to show. The 5 and 4 fall
    // before the action bar is shown and stay silent; after it only 3 and 0 sound, which makes the
    // two expected calls.
    std::vector<int> ticks = {7, -1, 5, 4, -1, 3, 0};
    size_t next = 0;
    frame->m_Hooks.TurnCountdownTick = [&](CMainFrame&, DWORD) { return next < ticks.size() ? ticks[next++] : -1; };
    frame->m_Hooks.PlaySound = [this](CMainFrame&, const char* wave) { calls.push_back(wave); };
    frame->SetTimer(CMainFrame::TIMER_TURN, 500);
    h.RunFor(500 * 4);  // 7, nothing, 5, 4: not the own turn and no action bar
    frame->m_fActionMenuShown.Set();
    h.RunFor(500 * 3);  // nothing, 3, 0
    EXPECT_EQ(calls, (std::vector<std::string>{"sound\\m03.wav", "sound\\m03.wav"}));
}

TEST_F(CommandsTest, TheLobbyWatchClosesWithoutTheQuestion) {
    frame->m_fPlaying.Set();
    frame->SetTimer(CMainFrame::TIMER_LOBBY, 5000);
    h.RunFor(5000);
    EXPECT_NE(app->Frame(), nullptr);  // the lobby is there
    // The first tick found the lobby and left the frame alone. With its windows gone the next tick
    // closes the frame, and the empty box list shows that nothing was asked although a game is
    // marked as playing.
    lobby.Vanish();
    h.RunFor(5000);
    Settle();
    EXPECT_EQ(app->Frame(), nullptr);
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{});
    EXPECT_NE(app->ExitInstance(), 0);
}

TEST_F(CommandsTest, F12SavesTheComposedFrame) {
    Poll({platform::Key::F12});
    Poll({platform::Key::F12});
    EXPECT_TRUE(testsupport::Exists(root / "hall/Picture/KOVA0000.bmp"));
    EXPECT_TRUE(testsupport::Exists(root / "hall/Picture/KOVA0001.bmp"));
    // A 54-byte header and four bytes for each of 800 x 600 pixels make 1,920,054 bytes.
    EXPECT_EQ(testsupport::ReadBytes(root / "hall/Picture/KOVA0000.bmp").size(), 54u + 800 * 600 * 4);
}

}  // namespace
