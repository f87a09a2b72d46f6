/*
 * Plays the hall's side of the window conversation. Appear creates and publishes the windows,
 * whose handler passes WM_COPYDATA to OnCopyData; that picks the text through AnswerFor and sends
 * it back before returning. Senders that got an answer are remembered in games_, which SendAlive
 * later walks. Vanish undoes Appear, and the two may alternate any number of times.
 */
#include "hall/lobby/LobbyWindows.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <cstdlib>

#include "platform/Codepage.h"
#include "platform/LobbyLink.h"

namespace {

constexpr ULONG_PTR kJoin = 12, kNames = 22, kBlock = 23, kAlive = 24, kState = 27, kEmotion = 30, kZone = 101,
                    kCommand = 102;

// The slot as the game sends it, "0" to "13"; -1 for anything else.
int EmotionSlot(const std::string& data) {
    // Cuts at the first NUL, since the data may carry its terminator: "13" followed by NUL gives
    // 13, while "14" gives -1.
    std::string s = data.substr(0, data.find('\0'));
    if (s.empty() || s.size() > 2 || s.find_first_not_of("0123456789") != std::string::npos) return -1;
    int n = std::atoi(s.c_str());
    return n <= 13 ? n : -1;
}

}  // namespace

// Keeps references, so the options and the link must outlive this object. No window exists until
// Appear is called.
LobbyWindows::LobbyWindows(const LobbyOptions& options, platform::LobbyLink& link) : options_(options), link_(link) {}

LobbyWindows::~LobbyWindows() { Vanish(); }

// The handler captures `this`, so a window must not outlive the LobbyWindows that made it.
std::unique_ptr<platform::Window> LobbyWindows::Make(const char* className, const std::string& titleBig5) {
    auto w = std::make_unique<platform::Window>(className, titleBig5);
    w->ReplaceHandler([this](platform::Window& self, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_COPYDATA) return OnCopyData(self, wParam, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    });
    return w;
}

// Windows that already exist are kept and published again. The rule window's Publish stands before
// `&& ok` so that it runs even when the lobby's has failed.
bool LobbyWindows::Appear() {
    if (!lobby_) lobby_ = Make("TQORZone", "QORZone");
    if (options_.ruleWindow && !rule_) rule_ = Make("TQORRule", platform::Utf8ToCp950("Lumo麻將館規則設定"));
    bool ok = link_.Publish(*lobby_);
    if (rule_) ok = link_.Publish(*rule_) && ok;
    return ok;
}

void LobbyWindows::Vanish() {
    for (auto* w : {&lobby_, &rule_}) {
        if (!*w) continue;
        // Unpublished while the window still exists, because its Id is needed for that.
        link_.Unpublish((*w)->Id());
        (*w)->Destroy();
        w->reset();
    }
}

bool LobbyWindows::AnswerFor(ULONG_PTR code, const std::string& data, std::string& answer) const {
    switch (code) {
    case kState: answer = options_.state; return true;
    case kJoin: answer = options_.joinText; return true;
    case kNames: answer = options_.nameList; return true;
    case kBlock: answer = options_.blockList; return true;
    case kZone: answer = options_.zoneName; return true;
    case kCommand: answer = options_.commandText; return true;
    case kEmotion: {
        // The request counts slots from 0 and the answer from 1: "2" is answered with "3", plus a
        // blank and emotions[2] if that text is not empty.
        int slot = EmotionSlot(data);
        if (slot < 0) return false;
        answer = std::to_string(slot + 1);
        if (!options_.emotions[slot].empty()) answer += " " + options_.emotions[slot];
        return true;
    }
    default:
        return false;
    }
}

LRESULT LobbyWindows::OnCopyData(platform::Window& self, WPARAM sender, const COPYDATASTRUCT* cds) {
    if (!cds || !sender) return 0;
    const ULONG_PTR code = cds->dwData;
    // Zone and command belong to the rule window, the other codes to the lobby window. Without a
    // rule window, 101 and 102 therefore get 0.
    const bool ruleCode = code == kZone || code == kCommand;
    // Each window answers its own requests, as the hall's do.
    if (ruleCode != (rule_ && &self == rule_.get())) return 0;
    // Zero is tested first because it means the feature is off. The sleep holds up the thread that
    // runs this handler.
    if (options_.hangOn && code == options_.hangOn) {
        std::fprintf(stderr, "kova-lobby: request %lu: not answering\n", static_cast<unsigned long>(code));
        std::this_thread::sleep_for(std::chrono::hours(1));
    }
    std::string data = cds->lpData ? std::string(static_cast<const char*>(cds->lpData), cds->cbData) : std::string();
    std::string answer;
    if (!AnswerFor(code, data, answer)) return 0;
    games_.insert(platform::WindowId(sender));
    // The size includes the terminating NUL, so the answer "4" goes out as two bytes.
    link_.SendCopyData(platform::WindowId(sender), self, code, answer.c_str(), DWORD(answer.size() + 1));
    ++answered_;
    return 1;
}

// The lobby window is the sender, so nothing goes out while it is absent. A window whose send
// fails is forgotten until it asks again.
void LobbyWindows::SendAlive() {
    if (!lobby_) return;
    for (auto it = games_.begin(); it != games_.end();) {
        if (link_.SendCopyData(*it, *lobby_, kAlive, nullptr, 0))
            ++it;
        else
            it = games_.erase(it);  // gone
    }
}
