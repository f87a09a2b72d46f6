// The back-end's devices that the device layer stands on: the video output, the polled
// input and the sound mixer. A bundle (platform/Bundle.h) installs them for its scope.
#pragma once

namespace platform {

class Display;
class InputSource;
class Mixer;

struct Devices {
    Display* display = nullptr;
    InputSource* input = nullptr;
    Mixer* mixer = nullptr;  // null: no sound device
};

// What the live runtime has installed (nothing without one).
Devices CurrentDevices();
// Returns the devices installed before.
Devices InstallDevices(const Devices& devices);

}  // namespace platform
