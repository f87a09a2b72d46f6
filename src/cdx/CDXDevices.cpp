/*
 * Keeps one process-wide set of device pointers behind a mutex and hands out copies; the lock does
 * not cover the devices themselves.
 */
#include "cdx/CDXDevices.h"

#include <mutex>

namespace cdx {
namespace {

std::mutex g_lock;
CDXDevices g_devices;

}  // namespace

CDXDevices CurrentDevices() {
    std::lock_guard<std::mutex> lock(g_lock);
    return g_devices;
}

CDXDevices InstallDevices(const CDXDevices& devices) {
    std::lock_guard<std::mutex> lock(g_lock);
    CDXDevices previous = g_devices;
    g_devices = devices;
    return previous;
}

}  // namespace cdx
