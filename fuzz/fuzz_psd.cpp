// Layered image files ("8BPS"), raw and PackBits.
#include <cstddef>
#include <cstdint>

#include "cdx/CDXPsd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    cdx::PsdImage image;
    if (cdx::DecodePsd(data, size, &image) &&
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
        __builtin_trap();
    return 0;
}
