// One back-end's devices as a bundle: the video output, the input, the sound device with the
// mixer, the message boxes and the clock. Each back-end's bundle is made by one factory call
// (MakeBundle below, or headless::MakeBundle / sdl::MakeBundle for the concrete type) and
// installed for a scope with BundleScope; the program, the hall's stand-ins, the tests and the
// benchmarks all start this way:
//
//     platform::Runtime runtime;                                  // platform/Runtime.h
//     auto bundle = platform::MakeBundle(headless ? platform::Backend::Headless
//                                                 : platform::Backend::Sdl, options);
//     if (!bundle) return 1;                                      // not in this build
//     platform::BundleScope use(*bundle);
//     ... make the main window ...
//     use.RouteInputTo(frame->Id());                              // its input messages
//     return app.Start();
//
// Tests use testsupport::Headless (tests/support/Headless.h), which does the same with the
// headless bundle and gives them its parts.
#pragma once

#include <atomic>
#include <memory>

#include "platform/Audio.h"
#include "platform/Devices.h"
#include "platform/Mixer.h"
#include "platform/Window.h"

namespace platform {

class Clock;
class Display;
class InputSource;
class MessageBoxes;
class MessageQueue;

enum class Backend { Headless, Sdl };

struct BundleOptions {
    int depth = 32;  // the display's depth (15, 16, 24 or 32)
    bool sound = true;  // false: as a machine without a sound device
    AudioFormat audio;  // what the sound device is asked for
    // Headless only: the desktop, a display that cannot open, the driven clock's start, or
    // real time instead of the driven clock.
    int desktopWidth = 1024, desktopHeight = 768;
    bool display = true;
    DWORD startTick = 0;
    bool realTime = false;
};

class Bundle {
public:
    virtual ~Bundle();
    virtual Backend Kind() const = 0;
    virtual Display& GetDisplay() = 0;
    virtual InputSource& GetInput() = 0;
    virtual AudioSink& GetAudio() = 0;
    virtual MessageBoxes& GetMessageBoxes() = 0;
    virtual Clock& GetClock() = 0;
    Mixer& GetMixer() { return mixer_; }
    const BundleOptions& Options() const { return options_; }

    // Turns the back-end's pending events into messages and input state; the installing
    // thread's queue calls it whenever it is looked at.
    virtual void PumpEvents();

protected:
    explicit Bundle(const BundleOptions& options) : options_(options) {}

private:
    BundleOptions options_;
    Mixer mixer_;
};

// The bundle of a back-end; nullptr when this build does not have it (no SDL).
std::unique_ptr<Bundle> MakeBundle(Backend backend, const BundleOptions& options = {});

// Installs a bundle for its lifetime on the calling thread: the clock, the message boxes and
// the devices go into the live runtime, the thread's queue pumps the back-end's events, the
// sound device is started for the mixer (without one the installed mixer is null), and the
// input's messages are posted to the window given by RouteInputTo. The destructor puts back
// what was installed before.
class BundleScope {
public:
    explicit BundleScope(Bundle& bundle);
    ~BundleScope();
    BundleScope(const BundleScope&) = delete;
    BundleScope& operator=(const BundleScope&) = delete;

    // Where the window's input messages go (the main frame); 0 drops them.
    void RouteInputTo(WindowId window) { target_->store(window); }
    bool HasSound() const { return sound_; }

private:
    Bundle& bundle_;
    MessageQueue& queue_;
    std::shared_ptr<std::atomic<WindowId>> target_;
    bool sound_ = false;
    Clock* previousClock_ = nullptr;
    MessageBoxes* previousBoxes_ = nullptr;
    Devices previousDevices_;
};

}  // namespace platform
