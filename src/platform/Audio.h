// The audio sink: the back-end's only part in sound. It pulls mixed frames from a callback
// on its own thread (SDL) or when the driven clock advances (headless).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

struct AudioFormat {
    int rate = 44100;
    int channels = 2;  // output is always interleaved signed 16-bit
};

// Fills frames * channels samples.
using AudioPull = std::function<void(int16_t* out, size_t frames)>;

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Starts pulling; false (and nothing running) when there is no device.
    virtual bool Open(const AudioFormat& wanted, AudioPull pull) = 0;
    // Stops pulling; when it returns the callback is not running and will not run again.
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // What the device really runs at (valid while open).
    virtual AudioFormat Format() const = 0;
};

}  // namespace platform
