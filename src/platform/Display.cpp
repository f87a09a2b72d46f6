/*
 * Turns a colour depth into a pixel format; Display::Format calls it with the current desktop
 * depth.
 */
#include "platform/Display.h"

namespace platform {

PixelFormat FormatForDepth(int depth) {
    switch (depth) {
    case 15: return PixelFormat::RGB555();
    case 16: return PixelFormat::RGB565();
    case 24: return PixelFormat::RGB888();
    default: return PixelFormat::XRGB8888();
    }
}

}  // namespace platform
