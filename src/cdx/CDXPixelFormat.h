// A surface's pixel format as the blits and pixel operations read it.
#pragma once

#include "platform/Surface.h"
#include "platform/win_types.h"

namespace cdx {

struct CDXPixelFormat {
    BYTE blueMask = 0;   // mask shifted down to bit 0
    BYTE greenMask = 0;
    BYTE redMask = 0;
    BYTE blueShift = 0;  // position of the lowest bit
    BYTE greenShift = 0;
    BYTE redShift = 0;
    int bitsPerPixel = 0;  // 15 for 5-5-5, 16 for other 16-bit formats, 24, 32; 0 if not RGB
};

// False (record unchanged) without pixels.
BOOL GetDDPixelFormat(const platform::Surface* surface, CDXPixelFormat* format);
// The same for a format on its own.
CDXPixelFormat PixelFormatOf(const platform::PixelFormat& format);

}  // namespace cdx
