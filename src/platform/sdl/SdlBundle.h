// The SDL2 back-end's bundle: a real window, its input events and joystick, the sound
// device, SDL's message boxes and real time.
#pragma once

#include <memory>

#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/sdl/AudioSdl.h"
#include "platform/sdl/DisplaySdl.h"
#include "platform/sdl/InputSdl.h"
#include "platform/sdl/SdlMessageBoxes.h"

namespace platform::sdl {

class Bundle final : public platform::Bundle {
public:
    explicit Bundle(const BundleOptions& options);

    Backend Kind() const override { return Backend::Sdl; }
    SdlDisplay& GetDisplay() override { return display; }
    SdlInput& GetInput() override { return input; }
    SdlAudio& GetAudio() override { return audio; }
    SdlMessageBoxes& GetMessageBoxes() override { return boxes; }
    SystemClock& GetClock() override { return clock; }

    SdlDisplay display;
    SdlInput input{display};
    SdlAudio audio;
    SdlMessageBoxes boxes;
    SystemClock clock;
};

std::unique_ptr<Bundle> MakeBundle(const BundleOptions& options = {});

}  // namespace platform::sdl
