// Bitmap decoding: file images, packed DIBs and the other formats, then a conversion.
#include <cstddef>
#include <cstdint>

#include "platform/Bitmap.h"

namespace {

// Pictures of at most this many pixels are decoded: a few bytes of header can ask the image
// library for millions, which it fills from nothing for many milliseconds. A header past it
// takes the same refusal as one past the decoders' own limits.
constexpr int64_t kMaxPixels = 1 << 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace platform;
    Bitmap b;
    if (DecodeImage(data, size, &b, kMaxPixels) == BitmapError::None ||
        DecodePackedDib(data, size, &b) == BitmapError::None) {
        Surface s(16, 16, PixelFormat::RGB565());
        StretchBitmap(b, nullptr, s);
    }
    return 0;
}
