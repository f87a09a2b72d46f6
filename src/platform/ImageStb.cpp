// The other picture formats (PNG, JPEG, GIF, TGA) through stb_image. Photoshop files are
// left to the device layer's own reader, so stb's is not built.
#include <cstdint>

#include "platform/Bitmap.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 32768
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

BitmapError DecodeWithStb(const uint8_t* data, size_t size, Bitmap* out) {
    if (size > size_t(INT32_MAX)) return BitmapError::Unsupported;
    int w = 0, h = 0, n = 0;
    stbi_uc* px = stbi_load_from_memory(data, int(size), &w, &h, &n, 3);
    if (!px) return BitmapError::BadSignature;
    if (w <= 0 || h <= 0 || int64_t(w) * h > 64 * 1024 * 1024) {
        stbi_image_free(px);
        return BitmapError::BadHeader;
    }
    Bitmap bmp;
    bmp.width = w;
    bmp.height = h;
    bmp.bitCount = 24;
    bmp.topDown = true;
    bmp.pixels.resize(size_t(w) * size_t(h));
    for (size_t i = 0; i < bmp.pixels.size(); ++i)
        bmp.pixels[i] = uint32_t(px[i * 3]) << 16 | px[i * 3 + 1] << 8 | px[i * 3 + 2];
    stbi_image_free(px);
    *out = std::move(bmp);
    return BitmapError::None;
}

}  // namespace platform
