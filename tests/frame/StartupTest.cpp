/*
 * Takes the main window through start-up, play and closing against a scripted lobby, and checks
 * what each path leaves behind. Start() opens the window, and the start-up steps then run as
 * queued messages, so a test can handle a chosen number of them and act in between, or let
 * Settle() carry them to the end. Game files, settings and lobby answers must be in place before
 * Start(). The message boxes are recorded instead of shown, and tests that start several times
 * drop the application and the frame pointer between runs.
 */
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/FrameTexts.h"
#include "platform/MessageLoop.h"
#include "support/Files.h"

namespace {

// Matches a whole box text, not a part of one.
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
    for (const auto& t : texts)
        if (t == text) return true;
    return false;
}

TEST_F(FrameTest, StartsAgainstTheLobbyWithoutABox) {
    ASSERT_TRUE(StartedUp());
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{});
    // The order counts as well as the set, and a question asked twice would fail here.
    EXPECT_EQ(lobby.asked, (std::vector<ULONG_PTR>{27, 12, 22, 23, 101}));
    EXPECT_STREQ(frame->m_szJoinText, "join");
    EXPECT_STREQ(frame->m_szBlockList, "mallory");
    EXPECT_STREQ(frame->ZoneName(), "zone");
    EXPECT_EQ(frame->m_HallConfig.m_lstRooms.size(), 1u);
    EXPECT_STREQ(frame->m_FanNames.GetName(2), "fan2");
    EXPECT_EQ(frame->m_nInitDXStep, CMainFrame::INITDX_STEPS);
    EXPECT_EQ(frame->m_nInitStep, 6);
    ASSERT_FALSE(frame->m_pPrograssFrame.empty());
    // Integer division cuts 252 / 37, about 6.8, down to 6.
    EXPECT_EQ(frame->m_pPrograssFrame->GetFrame(), 6);  // 36 * 7 / 37
    EXPECT_FALSE(frame->m_pMontionCtrl.empty());
    EXPECT_EQ(frame->Title(), texts::WindowTitle());
    EXPECT_TRUE(h.display.Visible());
    EXPECT_GT(h.display.PresentCount(), 37);  // every art step renders first
    EXPECT_FALSE(frame->m_fSound.IsSet());  // no test sound in the game folder
}

TEST_F(FrameTest, NoLobbyEndsWithoutABoxAndAFailureStatus) {
    WriteArchives();
    lobby.Vanish();
    EXPECT_FALSE(Start());
    frame = nullptr;
    EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{});
    // With no box shown, the exit status is the only sign of the failure.
    EXPECT_NE(app->ExitInstance(), 0);
}

TEST_F(FrameTest, ARegistrationAnswerOtherThanFourCloses) {
    struct Row {
        const char* answer;
        // The answer is compared as text: "4 " and "04" would both be 4 as numbers, yet they close
        // the window.
        bool closes;
    } rows[] = {{"4", false}, {"5", true}, {"4 ", true}, {"04", true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.answer);
        WriteArchives();
        lobby.answers[27] = r.answer;
        // Boxes from the row before would otherwise satisfy the check for this one.
        h.boxes.Clear();
        // Start() succeeds even for a refused answer; the window closes only while Settle()
        // handles the messages.
        ASSERT_TRUE(Start());
        Settle();
        EXPECT_EQ(Contains(h.BoxTexts(), texts::BAD_LOBBY_STATE), r.closes);
        EXPECT_EQ(app->Frame() == nullptr, r.closes);
        if (app->Frame()) Close();
        EXPECT_EQ(app->ExitInstance() != 0, r.closes);
        app.reset();
        frame = nullptr;
    }
}

TEST_F(FrameTest, SettingsAreReadBoundedAndWrittenAtTheEnd) {
    WriteArchives();
    // Tone, Cash and Cursor are out of range on purpose. Tone falls to 0 and the two switches to
    // 1, while the valid BGM=0 is kept.
    WriteSettings("[Setting]\nTone=4\nCash=7\nBGM=0\nCursor=-3\n");
    ASSERT_TRUE(Start());
    Settle();
    CMainFrame::SettingRefs s = frame->Settings();
    EXPECT_EQ(*s.tone, 0);
    EXPECT_EQ(*s.values[6], 1);  // Cash 7 reads as 1
    EXPECT_EQ(*s.values[0], 0);  // BGM
    EXPECT_EQ(*s.values[5], 1);  // Cursor
    EXPECT_EQ(*s.values[1], 1);  // Table, missing: 1
    Close();
    EXPECT_EQ(app->Frame(), nullptr);
    // The file is written out in full, with lower-case names in alphabetical order. Keys absent
    // from the input appear as 1, except sound, which comes out as 0.
    EXPECT_EQ(SettingsText(),
              "[setting]\nbgm=0\nbubble=1\ncash=1\ncursor=1\nphrase=1\npicture=1\nsound=0\ntable=1\ntone=0\n");
}

// The join's messages (the owner's own fan values, or SC_SCORE) can be handled while the
// last steps are still queued: what they fill must still be there when start-up ends.
TEST_F(FrameTest, FanValuesFilledBeforeTheLastStepSurviveIt) {
    WriteArchives();
    ASSERT_TRUE(Start());
    frame->m_Score[7] = 9;  // left from before the session binds
    platform::MessageQueue& queue = platform::MessageQueue::ForThisThread();
    platform::QueuedMessage message;
    // The step is tested before Peek, which takes the message off the queue, so no message is
    // removed without being dispatched. The limit of 1000 turns a stuck start-up into a failure
    // instead of a hang.
    for (int i = 0; i < 1000 && frame->m_nInitStep < 5 && queue.Peek(message, true); ++i)
        platform::MessageQueue::Dispatch(message);
    ASSERT_EQ(frame->m_nInitStep, 5);
    EXPECT_FALSE(frame->m_fInitialized.IsSet());
    // The old 9 is gone by step 5, so the clearing has already happened. The 3 stored next
    // therefore shows whether a later step clears the values again.
    EXPECT_EQ(frame->m_Score[7], 0);
    frame->m_Score[5] = 3;  // as the join fills it
    Settle();
    ASSERT_TRUE(frame->m_fInitialized.IsSet());
    EXPECT_EQ(frame->m_Score[5], 3);
}

TEST_F(FrameTest, MissingTextsAreReportedAndStartUpGoesOn) {
    WriteArchives();
    // An archive without the room table and the fan names.
    testsupport::WriteFile(root / "hall/kova/resource/kova0002.wad", "not an archive");
    ASSERT_TRUE(Start());
    Settle();
    EXPECT_TRUE(frame->m_fInitialized.IsSet());
    // The box names the entry that could not be extracted, and the room list simply stays empty.
    EXPECT_TRUE(Contains(h.BoxTexts(), "ExtractStream(resource\\bet.ini)"));
    EXPECT_TRUE(frame->m_HallConfig.m_lstRooms.empty());
}

TEST_F(FrameTest, ClosingRemovesTheTemporaryFilesAndStopsTheMotionWorkerFirst) {
    ASSERT_TRUE(StartedUp());
    testsupport::WriteFile(root / "hall/kova/CDX.TMP", "x");
    testsupport::WriteFile(root / "hall/kova/resource/set.ini", "x");
    bool workerStoppedFirst = false;
    // The hook runs in the middle of closing and records the state at that moment. The flag starts
    // as false, so a hook that is never called fails the test too.
    frame->m_Hooks.LeaveSession = [&](CMainFrame& f) { workerStoppedFirst = f.m_pMontionCtrl.empty() && !f.m_pScreen.empty(); };
    Close();
    EXPECT_TRUE(workerStoppedFirst);
    EXPECT_FALSE(testsupport::Exists(root / "hall/kova/CDX.TMP"));
    EXPECT_FALSE(testsupport::Exists(root / "hall/kova/resource/set.ini"));
    EXPECT_EQ(app->ExitInstance(), 0);
}

TEST_F(FrameTest, ClosingHalfWayThroughStartUpFreesWhatWasMade) {
    WriteArchives();
    // Each count must stop short of the end of start-up, which the m_fInitialized check confirms.
    // If steps are removed, 30 may become too many.
    for (int handled : {1, 4, 10, 30}) {
        SCOPED_TRACE(handled);
        ASSERT_TRUE(Start());
        platform::MessageLoop loop;
        for (int i = 0; i < handled; ++i) loop.PumpMessage();  // one step each
        EXPECT_FALSE(frame->m_fInitialized.IsSet());
        Close();
        EXPECT_EQ(app->Frame(), nullptr);
        // Closing during start-up is an ordinary exit, unlike a step that fails, so the status
        // stays 0.
        EXPECT_EQ(app->ExitInstance(), 0);
        app.reset();
        frame = nullptr;
    }
}

// The same with the table's art and panels: whatever the steps made so far is freed while the
// screen still exists, after the motion worker has stopped.
TEST_F(FrameTest, ClosingHalfWayThroughTheArtStepsFreesWhatWasMade) {
    // The art comes from a resource set that is built separately, so its absence skips the test
    // and does not fail it.
    if (!UseDefaultSet()) GTEST_SKIP() << "the default resource set is not built";
    for (int handled : {3, 10, 20, 28, 33, 40}) {
        SCOPED_TRACE(handled);
        ASSERT_TRUE(Start(true));
        platform::MessageLoop loop;
        for (int i = 0; i < handled; ++i) loop.PumpMessage();
        Close();
        EXPECT_EQ(app->Frame(), nullptr);
        EXPECT_EQ(h.BoxTexts(), std::vector<std::string>{});
        EXPECT_EQ(app->ExitInstance(), 0);
        app.reset();
        frame = nullptr;
    }
}

TEST_F(FrameTest, ClosingWhilePlayingAsksFirst) {
    ASSERT_TRUE(StartedUp());
    frame->m_fPlaying.Set();
    frame->SetTimer(CMainFrame::TIMER_KEEPALIVE, 60000);
    // The answer has to be scripted before the close message is handled, because the question is
    // asked from inside that handling.
    h.boxes.Script({IDNO});
    frame->Post(WM_CLOSE);
    Settle();
    // The frame is used again below, so the test must stop here if the window is gone.
    ASSERT_NE(app->Frame(), nullptr);  // No keeps the window
    EXPECT_TRUE(frame->m_fInitialized.IsSet());
    EXPECT_TRUE(Contains(h.BoxTexts(), texts::LEAVE_QUESTION));
    // The question comes up again at each attempt to close, so the second one needs its own
    // answer.
    h.boxes.Script({IDYES});
    Close();
    EXPECT_EQ(app->Frame(), nullptr);
}

TEST_F(FrameTest, AFailedStepShowsOneBoxAndCloses) {
    ASSERT_TRUE(StartedUp());
    // Start-up may have left boxes behind, and exactly one is expected from the failing step.
    h.boxes.Clear();
    EXPECT_EQ(frame->FailStep("Error Initialize DirectInput."), CMainFrame::STEP_FAILED);
    auto boxes = h.boxes.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, texts::HALL_TITLE);
    // The mask drops the button bits, leaving only the icon to compare.
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONHAND);
    EXPECT_TRUE(boxes[0].owned);
    Settle();
    EXPECT_EQ(app->Frame(), nullptr);
    EXPECT_NE(app->ExitInstance(), 0);
}

// Nothing is pumped after the call: the worker must be stopped, the temporary file removed and the
// settings written by the time it returns. The window object is still there to be looked at.
TEST_F(FrameTest, TheFatalPathOfAWidgetTearsDownFirst) {
    ASSERT_TRUE(StartedUp());
    testsupport::WriteFile(root / "hall/kova/CDX.TMP", "x");
    CMainFrame::FatalWidgetFailure(1, "Surface allocate failed");
    EXPECT_FALSE(testsupport::Exists(root / "hall/kova/CDX.TMP"));
    EXPECT_TRUE(frame->m_pMontionCtrl.empty());
    EXPECT_NE(SettingsText().find("tone=0"), std::string::npos);
    EXPECT_NE(CMainFrame::ExitStatus(), 0);
}

}  // namespace
