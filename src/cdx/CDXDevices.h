// The back-end's devices that the device layer's classes stand on: the video output, the
// polled input and the sound mixer. The composition root installs them once; tests install
// headless ones.
#pragma once

namespace platform {
class Display;
class InputSource;
class Mixer;
}  // namespace platform

namespace cdx {

struct CDXDevices {
    platform::Display* display = nullptr;
    platform::InputSource* input = nullptr;
    platform::Mixer* mixer = nullptr;  // null: no sound device
};

CDXDevices CurrentDevices();
// Returns the devices installed before.
CDXDevices InstallDevices(const CDXDevices& devices);

class ScopedDevices {
public:
    explicit ScopedDevices(const CDXDevices& d) : m_previous(InstallDevices(d)) {}
    ~ScopedDevices() { InstallDevices(m_previous); }
    ScopedDevices(const ScopedDevices&) = delete;
    ScopedDevices& operator=(const ScopedDevices&) = delete;

private:
    CDXDevices m_previous;
};

}  // namespace cdx
