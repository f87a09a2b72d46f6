/*
 * Turns a bitmap into PNG bytes in memory through stb_image_write, whose implementation is
 * compiled here with its file output left out.
 */
#include "support/PngWriter.h"

#include "platform/Bitmap.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wcast-align"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#endif
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace testsupport {

std::vector<uint8_t> EncodePng(const platform::Bitmap& bmp) {
    if (bmp.Empty()) return {};
    std::vector<uint8_t> rgb(bmp.pixels.size() * 3);
    // Unpacks each pixel to three bytes, red first: 0x00123456 becomes 12 34 56. Rows follow each
    // other without padding, hence the stride of width * 3 below.
    for (size_t i = 0; i < bmp.pixels.size(); ++i) {
        rgb[i * 3] = uint8_t(bmp.pixels[i] >> 16);
        rgb[i * 3 + 1] = uint8_t(bmp.pixels[i] >> 8);
        rgb[i * 3 + 2] = uint8_t(bmp.pixels[i]);
    }
    std::vector<uint8_t> png;
    // The writer takes a plain function pointer, so the lambda captures nothing and gets the
    // vector through ctx. It appends, so output in several pieces also works.
    auto sink = [](void* ctx, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(ctx);
        out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(sink, &png, bmp.width, bmp.height, 3, rgb.data(), bmp.width * 3)) return {};
    return png;
}

}  // namespace testsupport
