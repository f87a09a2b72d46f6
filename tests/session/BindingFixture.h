// A frame window with a recording session library bound under a driven clock, and boxes
// recorded: what every binding test starts from.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/MessageLoop.h"
#include "platform/MessageQueue.h"
#include "platform/Module.h"
#include "session/CQORCore.h"
#include "session/QORApi.h"
#include "support/Headless.h"

// The five callbacks, recorded by name.
class RecordingCore final : public CQORCore {
public:
    explicit RecordingCore(std::vector<std::string>& calls) : calls_(calls) {}
    void OnSessionCreated() override { calls_.push_back("created"); }
    void OnSessionJoined() override { calls_.push_back("joined"); }
    void OnDisconnect() override { calls_.push_back("disconnect"); }
    void OnSessionFail() override { calls_.push_back("fail"); }
    void OnSessionData() override { calls_.push_back("data"); }

private:
    std::vector<std::string>& calls_;
};

class BindingFixture : public ::testing::Test {
protected:
    // The headless bundle with the driven clock at 1000, unless the options say otherwise.
    explicit BindingFixture(const platform::BundleOptions& options = testsupport::StartingAt(1000))
        : headless(options) {
        frame.ReplaceHandler([this](platform::Window&, UINT m, WPARAM, LPARAM) -> LRESULT {
            frameSaw.push_back(m);
            return 0;
        });
        UseLibrary(RECORDER_DIR);
        control.Load(std::string(RECORDER_DIR) + "/QORAPI.DLL");
        Call<void (*)()>("Recorder_Reset")();
    }
    ~BindingFixture() override {
        SetQORApiLibraryName(nullptr);
    }

    static void UseLibrary(const std::string& dir) { SetQORApiLibraryName((dir + "/QORAPI.DLL").c_str()); }

    template <class F>
    F Call(const char* name) {
        F f = control.Function<F>(name);
        if (f == nullptr) ADD_FAILURE() << "recorder has no " << name;
        return f;
    }
    std::string Log() { return Call<const char* (*)()>("Recorder_Log")(); }
    void Queue(int code, const std::string& data = {}) {
        Call<void (*)(int, const char*, int)>("Recorder_QueueEvent")(code, data.data(), static_cast<int>(data.size()));
    }
    // Lets `ms` pass in 1 ms steps, handling what becomes due.
    void Run(DWORD ms) {
        for (DWORD i = 0; i < ms; ++i) {
            clock.Advance(1);
            platform::MessageLoop(queue).PumpReady();
        }
    }
    void Pump() { platform::MessageLoop(queue).PumpReady(); }
    // One event through the frame as the library would post it.
    void Deliver(int code, const std::string& data = {}) {
        Queue(code, data);
        frame.Post(WM_QOR_SESSION, 1, 0);
        Pump();
    }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& b : boxes.Boxes()) texts.push_back(b.caption + "|" + b.text);
        return texts;
    }

    testsupport::Headless headless;
    platform::DrivenClock& clock = headless.clock;
    platform::headless::RecordingMessageBoxes& boxes = headless.boxes;
    platform::MessageQueue queue;
    platform::Window frame{queue, "KovaTest", "frame"};
    std::vector<UINT> frameSaw;
    std::vector<std::string> calls;
    platform::Module control;
};
