/*
 * Turns script text into a list of steps and plays them against the frame, one idle pass at a
 * time. Load checks the state names, keys and coordinates, so that playing meets only steps it can
 * carry out or report on. Advance runs steps in order until one says it must wait, and comes back
 * to that same step on the next pass. Progress within a waiting step is kept in the script object
 * and cleared when the step ends. Steps and message boxes report through a Transcript, which drops
 * its lines until it is opened.
 */
#include "frame/HeadlessScript.h"

#include <sstream>

#include "frame/CMainFrame.h"
#include "platform/Codepage.h"

namespace {

struct KeyName {
    const char* name;
    platform::Key key;
};

// Names match exactly, including case. F11 and F12 are listed here because the digit rule in
// KeyOfName reaches only F1 to F9.
const KeyName kKeys[] = {
    {"Enter", platform::Key::Enter},     {"Escape", platform::Key::Escape},     {"Space", platform::Key::Space},
    {"Tab", platform::Key::Tab},         {"Left", platform::Key::Left},         {"Right", platform::Key::Right},
    {"Up", platform::Key::Up},           {"Down", platform::Key::Down},         {"PageUp", platform::Key::PageUp},
    {"PageDown", platform::Key::PageDown}, {"PrintScreen", platform::Key::PrintScreen},
    {"LShift", platform::Key::LShift},   {"RShift", platform::Key::RShift},     {"F11", platform::Key::F11},
    {"F12", platform::Key::F12},
};

platform::Key KeyOfName(const std::string& name) {
    for (const KeyName& k : kKeys)
        if (name == k.name) return k.key;
    // Reached by offset, so F1 to F9 must stay consecutive in the enumeration: "F5" gives F1 + 4.
    if (name.size() == 2 && name[0] == 'F' && name[1] >= '1' && name[1] <= '9')
        return platform::Key(int(platform::Key::F1) + (name[1] - '1'));
    if (name == "F10") return platform::Key::F10;
    if (name.size() == 1 && name[0] >= '1' && name[0] <= '9') return platform::Key(int(platform::Key::D1) + (name[0] - '1'));
    if (name == "0") return platform::Key::D0;
    // Letters are laid out in keyboard rows because the enumeration is indexed from Q, A and Z,
    // not alphabetically. Each NUL ends a row, and col becomes -1 there so that the loop's ++col
    // starts the next row at 0. For "s", at index 12, row is 1 and col is 1, giving Key::A + 1.
    static const char rows[] = "qwertyuiop\0asdfghjkl\0zxcvbnm";
    static const platform::Key firsts[] = {platform::Key::Q, platform::Key::A, platform::Key::Z};
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        int row = 0, col = 0;
        for (size_t i = 0; i < sizeof rows; ++i, ++col) {
            if (rows[i] == '\0') {
                ++row, col = -1;
                continue;
            }
            if (rows[i] == name[0]) return platform::Key(int(firsts[row]) + col);
        }
    }
    return platform::Key::None;
}

const char* const kStates[] = {"discard", "draw", "claim", "auto", "score", "cycle", "playing", "dealing", "offer"};

bool IsState(const std::string& name) {
    for (const char* state : kStates)
        if (name == state) return true;
    return false;
}

bool InState(CMainFrame& frame, const std::string& name) {
    if (name == "discard") return frame.m_fMustDiscard.IsSet();
    if (name == "draw") return frame.m_fMayDraw.IsSet();
    if (name == "claim") return frame.m_fActionMenuShown.IsSet();
    if (name == "auto") return frame.m_fAutoPlay.IsSet();
    if (name == "playing") return frame.m_fPlaying.IsSet();
    if (name == "dealing") return frame.m_fDealing.IsSet();
    // A name not tested above ends up at the token menu, so names must have passed IsState before
    // they get here.
    const auto& shown = name == "score"   ? frame.m_Hooks.IsScoreMenuShown
                        : name == "cycle" ? frame.m_Hooks.IsCycleMenuShown
                                          : frame.m_Hooks.IsTokenMenuShown;
    // An unset hook counts as "not shown", so "!score" holds when there is no score hook.
    return shown && shown(frame);
}

// "state" or "!state".
bool Holds(CMainFrame& frame, const std::string& state) {
    const bool negated = !state.empty() && state[0] == '!';
    // Comparing with the flag inverts the result only for a "!" name: "!draw" while no draw is
    // allowed is false != true, so it holds.
    return InState(frame, negated ? state.substr(1) : state) != negated;
}

}  // namespace

Transcript::~Transcript() {
    // Standard output is shared with the rest of the process and must stay open.
    if (m_pFile && m_pFile != stdout) std::fclose(m_pFile);
}

bool Transcript::Open(const std::string& path) {
    m_pFile = path == "-" ? stdout : std::fopen(path.c_str(), "w");
    return m_pFile != nullptr;
}

void Transcript::Line(const std::string& text) {
    if (!m_pFile) return;
    std::fprintf(m_pFile, "%s\n", text.c_str());
    // Flushed line by line, so the transcript is kept up to the last step if the run ends
    // abruptly.
    std::fflush(m_pFile);
}

ScriptedMessageBoxes::ScriptedMessageBoxes(Transcript& transcript, std::vector<int> answers)
    : m_Transcript(transcript), m_Answers(std::move(answers)) {}

int ScriptedMessageBoxes::Show(const platform::Window*, const std::string& text, const std::string& caption, UINT type) {
    // Answers are used up in the order the boxes appear. Once the list is spent, the default
    // button for the box type is taken.
    const int answer = m_nNext < m_Answers.size() ? m_Answers[m_nNext++] : platform::DefaultAnswer(type);
    m_Transcript.Line("box " + platform::Cp950ToUtf8(caption) + " | " + platform::Cp950ToUtf8(text) + " | " +
                      std::to_string(answer));
    return answer;
}

// Appends to out, and words read before an unknown one stay there on failure. An empty list
// succeeds without answers, while "yes,,no" fails on its empty word.
bool ParseBoxAnswers(const std::string& list, std::vector<int>& out) {
    std::stringstream in(list);
    for (std::string word; std::getline(in, word, ',');) {
        if (word == "yes") out.push_back(IDYES);
        else if (word == "no") out.push_back(IDNO);
        else if (word == "ok") out.push_back(IDOK);
        else if (word == "cancel") out.push_back(IDCANCEL);
        else return false;
    }
    return true;
}

// Appends to the steps already held. On failure the steps from earlier lines remain, and the error
// gives a line number that counts blank and comment lines too.
bool HeadlessScript::Load(const std::string& text, std::string& error) {
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#') continue;
        Action step;
        step.kind = Action::Log;
        // Prefixes can be stacked, as in "if draw if !auto key Enter". Each turn takes one state
        // and then reads the next verb, so a prefix with no step after it is an error.
        while (verb == "if") {
            std::string state;
            words >> state;
            if (!IsState(!state.empty() && state[0] == '!' ? state.substr(1) : state) || !(words >> verb))
                return error = "line " + std::to_string(number) + ": " + line, false;
            step.conditions.push_back(state);
        }
        if (verb == "startup") {
            step.kind = Action::Startup;
        } else if (verb == "passes" && (words >> step.count) && step.count >= 0) {
            step.kind = Action::Passes;
        } else if (verb == "key") {
            std::string name;
            words >> name;
            step.kind = Action::Key;
            step.key = KeyOfName(name);
            if (step.key == platform::Key::None) return error = "line " + std::to_string(number) + ": no key " + name, false;
        } else if (verb == "click" || verb == "rclick" || verb == "move") {
            step.kind = Action::Mouse;
            step.button = verb == "click" ? 0 : verb == "rclick" ? 1 : -1;
            if (!(words >> step.x >> step.y)) return error = "line " + std::to_string(number) + ": " + verb + " X Y", false;
        } else if (verb == "await") {
            step.kind = Action::Await;
            words >> step.text;
            // A count of -1 means "no limit" to Run, so a negative N must not slip through as one.
            // It empties the state name instead, which the IsState test below refuses.
            int most = 0;
            if (!(words >> most)) most = -1;  // no limit
            else if (most < 0) step.text.clear();
            step.count = most;
            if (!IsState(!step.text.empty() && step.text[0] == '!' ? step.text.substr(1) : step.text))
                return error = "line " + std::to_string(number) + ": " + line, false;
        } else if (verb == "type") {
            step.kind = Action::Type;
            // Takes the rest of the line with its inner blanks; only the blanks before the text
            // are dropped.
            std::getline(words >> std::ws, step.text);
        } else if (verb == "close") {
            step.kind = Action::Close;
        } else if (verb == "check") {
            step.kind = Action::Check;
        } else if (verb == "screenshot") {
            step.kind = Action::Screenshot;
        } else if (verb == "log") {
            std::getline(words >> std::ws, step.text);
        } else {
            // "passes" with a missing or negative count also lands here, because its branch
            // condition fails.
            return error = "line " + std::to_string(number) + ": " + line, false;
        }
        m_Steps.push_back(step);
    }
    return true;
}

// TRUE when the step is over.
bool HeadlessScript::Run(Action& step, CMainFrame& frame, const PushInput& push, Transcript& transcript) {
    switch (step.kind) {
    case Action::Startup:
        return frame.m_fInitialized.IsSet();
    case Action::Passes:
        // "passes 2" returns false at counts 1 and 2 and is over at 3, in the third pass. "passes
        // 0" is over at once.
        return ++m_nWaited > step.count;
    case Action::Key:
        if (!push) {
            transcript.Line("key: only with --headless");
            return true;
        }
        // A key step spans several passes. Pressing and releasing in one pass could leave the
        // keyboard read without ever seeing the key down, so the release waits until the frame's
        // key tick has changed.
        if (!m_bKeyDown) {
            push(platform::InputEvent::KeyEvent(step.key, true));
            m_bKeyDown = true;
            m_dwKeyTickSeen = frame.m_dwLastKeyTick;
            return false;
        }
        if (frame.m_dwLastKeyTick == m_dwKeyTickSeen) return false;  // not read yet
        push(platform::InputEvent::KeyEvent(step.key, false));
        m_bKeyDown = false;
        return true;
    case Action::Mouse:
    case Action::Type:
        if (!push) {
            transcript.Line("mouse and typing: only with --headless");
            return true;
        }
        if (step.kind == Action::Type) {
            push(platform::InputEvent::Typed(step.text));
            return true;
        }
        // The move goes first so that the pointer is already at X, Y when the button events
        // arrive.
        push(platform::InputEvent::Move(step.x, step.y));
        if (step.button >= 0) {
            push(platform::InputEvent::Button(step.button, true, step.x, step.y));
            push(platform::InputEvent::Button(step.button, false, step.x, step.y));
        }
        return true;
    case Action::Await: {
        if (Holds(frame, step.text)) return true;
        // A negative count waits forever. "await draw 3" lets three failed passes go by and
        // reports on the fourth; the script then carries on with the next step.
        if (step.count < 0 || ++m_nWaited <= step.count) return false;
        transcript.Line("await " + step.text + ": not within " + std::to_string(step.count) + " passes");
        return true;
    }
    case Action::Check:
        if (frame.m_Hooks.SceneMismatch) {
            const std::string mismatch = frame.m_Hooks.SceneMismatch(frame);
            if (!mismatch.empty()) transcript.Line("check: " + mismatch);
        }
        return true;
    case Action::Screenshot:
        frame.SaveScreenshot();
        transcript.Line("screenshot");
        return true;
    case Action::Close:
        frame.Post(WM_CLOSE);
        return true;
    case Action::Log:
        transcript.Line(step.text);
        return true;
    }
    return true;
}

void HeadlessScript::Advance(CMainFrame& frame, const PushInput& push, Transcript& transcript) {
    while (m_nNext < m_Steps.size()) {
        Action& step = m_Steps[m_nNext];
        // The conditions of a step are looked at once, when it comes up.
        bool skip = false;
        // Checked only on the first pass of a step. A key press may itself change the state, and a
        // second look could then skip the step with the key still held down.
        if (!m_bStarted)
            for (const std::string& state : step.conditions) skip = skip || !Holds(frame, state);
        m_bStarted = true;
        // Steps that finish at once run together in the same pass; a waiting one leaves the index
        // where it is for the next call.
        if (!skip && !Run(step, frame, push, transcript)) return;
        ++m_nNext;
        m_nWaited = 0;
        m_bStarted = false;
    }
}
