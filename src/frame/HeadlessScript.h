// What a run of the game program does on its own, for tests and soak runs: a script of steps
// taken one after another from the idle loop, and a transcript of what happened (boxes,
// start-up, screenshots), one line each, written at once. Keys need the headless back-end.
//
// Script lines (blank lines and # comments are skipped):
//   startup          wait until the staged start-up has finished
//   passes N         wait N idle passes
//   key NAME         press a key until the frame has read the keyboard once, then let it go
//                    (Enter, Escape, Space, Tab, Left, Right, Up, Down, PageUp, PageDown,
//                    F1 to F12, PrintScreen, LShift, RShift, 0 to 9, a to z)
//   click X Y        the left button pressed and let go at X, Y of the client area
//   rclick X Y       the same with the right button
//   move X Y         the mouse moved to X, Y
//   type TEXT        TEXT (UTF-8) typed, as the keyboard's text input
//   await WHAT [N]   wait until the game is in that state, at most N idle passes (a line in
//                    the transcript when they ran out): discard (the own discard is due),
//                    draw (the own draw is allowed), claim (the action bar is shown), auto
//                    (automatic play is on), score, cycle (that sheet is shown),
//                    playing (seated in a running game), dealing (the deal's animation
//                    runs), offer (the token menu is shown); !WHAT waits until it is not so
//   if STATE STEP    STEP only when the game is in STATE (as await names it) as it comes up
//   check            in a hand in play, the table against the state of the hand: a line in
//                    the transcript when they disagree ("check: ...")
//   screenshot       what F12 does
//   close            the window's close box
//   log TEXT         TEXT into the transcript
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/MessageBox.h"

class CMainFrame;

class Transcript {
public:
    ~Transcript();
    bool Open(const std::string& path);  // "-": standard output
    // One line (Big5 texts converted to UTF-8 by the caller).
    void Line(const std::string& text);

private:
    std::FILE* m_pFile = nullptr;
};

// Boxes of a headless run: each is written to the transcript and answered from a list
// (yes, no, ok, cancel), else with its default button. Never blocks.
class ScriptedMessageBoxes final : public platform::MessageBoxes {
public:
    ScriptedMessageBoxes(Transcript& transcript, std::vector<int> answers);
    int Show(const platform::Window* owner, const std::string& text, const std::string& caption, UINT type) override;

private:
    Transcript& m_Transcript;
    std::vector<int> m_Answers;
    size_t m_nNext = 0;
};

// "yes,no,ok" -> IDYES, IDNO, IDOK; FALSE for an unknown word.
bool ParseBoxAnswers(const std::string& list, std::vector<int>& out);

class HeadlessScript {
public:
    using PushInput = std::function<void(const platform::InputEvent&)>;

    // FALSE with `error` for a line it does not know.
    bool Load(const std::string& text, std::string& error);
    // One idle pass: goes on with the script as far as it can. Without `push` (a window)
    // key steps are passed over with a line in the transcript.
    void Advance(CMainFrame& frame, const PushInput& push, Transcript& transcript);
    bool Done() const { return m_nNext >= m_Steps.size(); }

private:
    struct Action {
        enum Kind { Startup, Passes, Key, Mouse, Type, Await, Check, Screenshot, Close, Log } kind = Log;
        int count = 0;
        int x = 0, y = 0, button = -1;  // Mouse: button -1 only moves
        platform::Key key = platform::Key::None;
        std::string text;
        std::vector<std::string> conditions;  // "if" states, all of which must hold
    };
    bool Run(Action& step, CMainFrame& frame, const PushInput& push, Transcript& transcript);

    std::vector<Action> m_Steps;
    size_t m_nNext = 0;
    int m_nWaited = 0;
    bool m_bStarted = false;  // the conditions of the step in hand were looked at
    bool m_bKeyDown = false;
    unsigned long m_dwKeyTickSeen = 0;
};
