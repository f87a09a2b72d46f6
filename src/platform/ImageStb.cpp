// The other picture formats (PNG, JPEG, GIF, TGA) through stb_image. Photoshop files are
// left to the device layer's own reader, so stb's is not built.
#include <cstdint>
#include <cstring>

#include "platform/Bitmap.h"
#include "platform/JpegTables.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_ONLY_TGA
#define STBI_NO_STDIO
// The library's own side limit (STBI_MAX_DIMENSIONS) stays far past the surfaces' one, so that
// a header's size reaches the check below and is refused as too large, not as unreadable.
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

constexpr int64_t kMaxStbPixels = 4 * 1024 * 1024;

namespace {

// stb_image copies an empty first image-data chunk of a PNG into a buffer it has not
// allocated yet, and grows its buffer to a chunk's stated length before it reads the chunk, so
// a length far past the end of the file costs gigabytes. Such files are refused here, before
// they reach it: every chunk up to the end chunk must lie inside the data.
BitmapError CheckPngChunks(const uint8_t* data, size_t size) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (size < 8 || std::memcmp(data, kSignature, 8) != 0) return BitmapError::None;
    bool dataSeen = false;
    for (size_t at = 8; at < size;) {
        if (size - at < 12) return BitmapError::Truncated;
        const uint32_t length = uint32_t(data[at]) << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
        if (length > size - at - 12) return BitmapError::Truncated;
        const uint8_t* type = data + at + 4;
        if (std::memcmp(type, "IDAT", 4) == 0) {
            if (!dataSeen && length == 0) return BitmapError::BadHeader;
            dataSeen = true;
        }
        if (std::memcmp(type, "IEND", 4) == 0) return BitmapError::None;
        at += 12 + size_t(length);
    }
    return BitmapError::None;
}

}  // namespace

BitmapError DecodeWithStb(const uint8_t* data, size_t size, Bitmap* out, int64_t maxPixels) {
    if (size > size_t(INT32_MAX)) return BitmapError::Unsupported;
    if (BitmapError e = CheckPngChunks(data, size); e != BitmapError::None) return e;
    if (BitmapError e = CheckJpegTables(data, size); e != BitmapError::None) return e;
    int w = 0, h = 0, n = 0;
    // Pictures of this system are screen-sized; a header that asks for more is refused before
    // anything is allocated for it.
    const int64_t limit = maxPixels > 0 && maxPixels < kMaxStbPixels ? maxPixels : kMaxStbPixels;
    if (!stbi_info_from_memory(data, int(size), &w, &h, &n)) return BitmapError::BadSignature;
    if (!SurfaceSizeFits(w, h) || int64_t(w) * h > limit) return BitmapError::BadHeader;
    stbi_uc* px = stbi_load_from_memory(data, int(size), &w, &h, &n, 3);
    if (!px) return BitmapError::BadSignature;
    if (!SurfaceSizeFits(w, h) || int64_t(w) * h > limit) {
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
