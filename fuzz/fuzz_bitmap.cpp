// Bitmap decoding: file images, packed DIBs and the other formats, then a conversion.
#include <cstddef>
#include <cstdint>

#include "platform/Bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    Bitmap b;
    if (DecodeImage(data, size, &b) == BitmapError::None || DecodePackedDib(data, size, &b) == BitmapError::None) {
        Surface s(16, 16, PixelFormat::RGB565());
        StretchBitmap(b, nullptr, s);
    }
    return 0;
}
