// The headless back-end's bundle: frames kept in memory, sound mixed into a buffer as the
// clock moves, scripted input, recording message boxes and a driven clock (or real time).
// Its parts are open to tests, scripted runs and screenshots.
#pragma once

#include <memory>

#include "platform/Bundle.h"
#include "platform/Clock.h"
#include "platform/headless/AudioHeadless.h"
#include "platform/headless/DisplayHeadless.h"
#include "platform/headless/InputHeadless.h"
#include "platform/headless/RecordingMessageBoxes.h"

namespace platform::headless {

class Bundle final : public platform::Bundle {
public:
    explicit Bundle(const BundleOptions& options);

    Backend Kind() const override { return Backend::Headless; }
    HeadlessDisplay& GetDisplay() override { return display; }
    HeadlessInput& GetInput() override { return input; }
    HeadlessAudio& GetAudio() override { return audio; }
    RecordingMessageBoxes& GetMessageBoxes() override { return boxes; }
    Clock& GetClock() override;
    // The scripted input, then the sound of the time the clock moved.
    void PumpEvents() override;

    HeadlessDisplay display;
    HeadlessInput input;
    HeadlessAudio audio;
    RecordingMessageBoxes boxes;
    DrivenClock clock;  // unused with realTime

private:
    SystemClock system_;
};

std::unique_ptr<Bundle> MakeBundle(const BundleOptions& options = {});

}  // namespace platform::headless
