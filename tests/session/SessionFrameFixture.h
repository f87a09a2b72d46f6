// A main frame whose session is bound to the recording library, in a game folder of its own
// with the lobby's rule-settings window answering from a table; the route slots record what
// the dispatch hands on. What every test of the frame's session side starts from.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame/CMainFrame.h"
#include "platform/LobbyLink.h"
#include "platform/Module.h"
#include "session/QORApi.h"
#include "session/SessionLog.h"
#include "support/Files.h"
#include "support/Headless.h"
#include "support/TempDir.h"

class SessionFrameTest : public ::testing::Test {
protected:
    SessionFrameTest() : lobbyDir("KOVA_LOBBY_DIR", hall / "lobby") {
        testsupport::WriteFile(hall / "lobby/.keep", "");
        testsupport::WriteFile(hall / "kova/resource/.keep", "");
        cwd = std::make_unique<testsupport::ChangeDir>(hall / "kova");
        SetQORApiLibraryName(RECORDER_DIR "/QORAPI.DLL");
        control.Load(RECORDER_DIR "/QORAPI.DLL");
        control.Function<void (*)()>("Recorder_Reset")();
        previousSink = SetSessionLogSink([this](const std::string& line) { logged.push_back(line); });
        frame = std::make_unique<CMainFrame>();
        frame->SetAutoDelete(false);
    }
    ~SessionFrameTest() override {
        frame.reset();
        rule.reset();
        SetSessionLogSink(previousSink);
        SetQORApiLibraryName(nullptr);
    }

    void Kind(const char* kind) { control.Function<void (*)(const char*)>("Recorder_SetKind")(kind); }
    // The rule-settings window, answering WM_COPYDATA 102 with `commandText`.
    void RuleWindow(const std::string& commandText) {
        rule = std::make_unique<platform::Window>("TQORRule", "Lumo麻將館規則設定");
        rule->ReplaceHandler([text = commandText](platform::Window& self, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(l);
            if (m != WM_COPYDATA || cds->dwData != 102) return 0;
            platform::LobbyLink::Shared().SendCopyData(platform::WindowId(w), self, 102, text.c_str(),
                                                       DWORD(text.size() + 1));
            return 1;
        });
        platform::LobbyLink::Shared().Publish(*rule);
    }
    // A bound session (recording library), joined or not.
    void Bind(const char* kind = "JoinSession") {
        Kind(kind);
        ASSERT_EQ(frame->InitQORApi(), 0);
    }
    // The requests sent so far, without their NUL; each must have come with it.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        std::istringstream log(control.Function<const char* (*)()>("Recorder_Log")());
        for (std::string line; std::getline(log, line);) {
            if (line.compare(0, 5, "Send ") != 0) continue;
            const size_t text = line.find(' ', line.find(' ', 5) + 1) + 1;
            EXPECT_GE(line.size(), text + 2);
            EXPECT_EQ(line.substr(line.size() - 2), "\\0") << line;
            out.push_back(line.substr(text, line.size() - 2 - text));
        }
        return out;
    }
    void Message(const std::string& text) { frame->SessionEvent(text.c_str(), static_cast<int>(text.size() + 1)); }

    // Puts a recorder into a route slot: each call becomes "Name arg arg ...".
    template <class... A>
    void Record(SessionRoutes::Call<A...>& slot, const std::string& name) {
        slot = [this, name](CMainFrame&, A... args) {
            std::ostringstream o;
            o << name;
            ((o << ' ' << Show(args)), ...);
            calls.push_back(o.str());
        };
    }
    static std::string Show(const char* s) { return s ? s : "(null)"; }
    static std::string Show(const char* const* s) { return s ? std::string("[") + s[0] + "..]" : "[]"; }
    static std::string Show(const int* v) { return v ? "[" + std::to_string(v[0]) + "..]" : "[]"; }
    static std::string Show(const POINT*) { return "point"; }
    template <class T>
    static std::string Show(T v) {
        std::ostringstream o;
        o << v;
        return o.str();
    }

    testsupport::Headless h;
    testsupport::TempDir hall{"kova-session"};
    testsupport::SetEnv lobbyDir;
    std::unique_ptr<testsupport::ChangeDir> cwd;
    platform::Module control;
    SessionLogSink previousSink;
    std::vector<std::string> logged;
    std::vector<std::string> calls;
    std::unique_ptr<platform::Window> rule;
    std::unique_ptr<CMainFrame> frame;
};
