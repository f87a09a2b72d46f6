/*
 * Drives short scripts through HeadlessScript on a started frame and checks what comes out: input
 * events at the sink, the passes a wait takes, or lines in a transcript. Load comes first and
 * refuses bad text with a message; Advance then runs once per pass until the script is done. Waits
 * and conditions read the frame's flags and hooks, so the tests change those to steer the script.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/HeadlessScript.h"
#include "support/Files.h"

namespace {

// Flattens an event to text so that a whole sequence compares in one go; another type becomes
// "other" and still breaks the comparison instead of vanishing.
std::string Describe(const platform::InputEvent& e) {
    using T = platform::InputEvent::Type;
    switch (e.type) {
    case T::MouseMove: return "move " + std::to_string(e.x) + " " + std::to_string(e.y);
    case T::ButtonDown: return "down " + std::to_string(e.button) + " " + std::to_string(e.x) + " " + std::to_string(e.y);
    case T::ButtonUp: return "up " + std::to_string(e.button) + " " + std::to_string(e.x) + " " + std::to_string(e.y);
    case T::Text: return "text " + e.text;
    default: return "other";
    }
}

// The mouse and typing steps a soak or a test uses to play as a person would.
TEST_F(FrameTest, ScriptStepsClickMoveAndType) {
    struct Row {
        const char* line;
        std::vector<std::string> events;
    } rows[] = {
        {"click 614 548", {"move 614 548", "down 0 614 548", "up 0 614 548"}},
        {"rclick 10 20", {"move 10 20", "down 1 10 20", "up 1 10 20"}},
        {"move 5 6", {"move 5 6"}},
        {"type hi all", {"text hi all"}},
    };
    ASSERT_TRUE(StartedUp());
    Transcript transcript;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        HeadlessScript script;
        std::string error;
        ASSERT_TRUE(script.Load(r.line, error)) << error;
        std::vector<std::string> seen;
        // A single Advance has to deliver the whole sequence: for a click the move, the press and
        // the release.
        script.Advance(*frame, [&](const platform::InputEvent& e) { seen.push_back(Describe(e)); }, transcript);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(seen, r.events);
    }
    for (const char* bad : {"click 1", "rclick x y", "move", "await", "await turn", "await discard -1"}) {
        HeadlessScript script;
        std::string error;
        EXPECT_FALSE(script.Load(bad, error)) << bad;
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

// A soak waits for the game's state before it acts (the own turn, the action bar, a sheet).
TEST_F(FrameTest, ScriptAwaitsTheGamesState) {
    ASSERT_TRUE(StartedUp());
    Transcript transcript;
    // Gives the pass on which the script finished, counted from 1, or 100 when the bound stops it.
    // onPass runs before Advance, so a flag set in pass 5 is seen in pass 5. EXPECT, not ASSERT:
    // the latter returns no value, which a lambda returning int cannot do.
    auto passesUntilDone = [&](const char* text, const std::function<void()>& onPass) {
        HeadlessScript script;
        std::string error;
        EXPECT_TRUE(script.Load(text, error)) << error;
        int passes = 0;
        for (; passes < 100 && !script.Done(); ++passes) {
            onPass();
            script.Advance(*frame, nullptr, transcript);
        }
        return passes;
    };
    frame->m_fMustDiscard.Clear();
    // Runs on through the next three calls: set at 5, cleared at 9 (passes 6 to 9 make 4), dealing
    // at 11 (10 and 11 make 2).
    int pass = 0;
    EXPECT_EQ(passesUntilDone("await discard", [&] { if (++pass == 5) frame->m_fMustDiscard.Set(); }), 5);
    EXPECT_EQ(passesUntilDone("await !discard", [&] { if (++pass == 9) frame->m_fMustDiscard.Clear(); }), 4);
    EXPECT_EQ(passesUntilDone("await dealing", [&] { if (++pass == 11) frame->m_fDealing.Set(); }), 2);
    EXPECT_EQ(passesUntilDone("await claim 3", [] {}), 4);  // gives up after its 3 passes
    frame->m_Hooks.IsScoreMenuShown = [](CMainFrame&) { return TRUE; };
    frame->m_Hooks.IsCycleMenuShown = [](CMainFrame&) { return FALSE; };
    EXPECT_EQ(passesUntilDone("await score", [] {}), 1);
    // Two passes go by waiting, the third gives up and finishes the step.
    EXPECT_EQ(passesUntilDone("await cycle 2", [] {}), 3);
    frame->m_Hooks.IsTokenMenuShown = [](CMainFrame&) { return TRUE; };
    EXPECT_EQ(passesUntilDone("await offer", [] {}), 1);
    EXPECT_EQ(passesUntilDone("await !offer 2", [] {}), 3);

    // "if" looks at the state once, as the step comes up: the step runs or is passed over.
    struct Row {
        const char* script;
        bool discardDue, autoOn;
        // Chained conditions guard only their own line: with auto play on, "log b" is still
        // written, so 1 line instead of 2.
        int logged;
    } rows[] = {
        {"if discard log a", true, false, 1},
        {"if discard log a", false, false, 0},
        {"if !auto if discard log a\nlog b", true, false, 2},
        {"if !auto if discard log a\nlog b", true, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.script);
        r.discardDue ? frame->m_fMustDiscard.Set() : frame->m_fMustDiscard.Clear();
        r.autoOn ? frame->m_fAutoPlay.Set() : frame->m_fAutoPlay.Clear();
        testsupport::TempDir dir{"kova-script"};
        {
            // Destroyed at the end of this block, before the file is read back.
            Transcript lines;
            ASSERT_TRUE(lines.Open(dir / "t.txt"));
            HeadlessScript script;
            std::string error;
            ASSERT_TRUE(script.Load(r.script, error)) << error;
            script.Advance(*frame, nullptr, lines);
            EXPECT_TRUE(script.Done());
        }
        const std::string text = testsupport::ReadFile(dir / "t.txt");
        EXPECT_EQ(int(std::count(text.begin(), text.end(), '\n')), r.logged) << text;
    }
    HeadlessScript script;
    std::string error;
    // An unknown condition and a condition without a step are both refused at load, before
    // anything runs.
    EXPECT_FALSE(script.Load("if turn log a", error));
    EXPECT_FALSE(script.Load("if discard", error));
}

}  // namespace
