// A decoded picture: Windows bitmaps (file image or packed DIB) and, through stb_image,
// PNG, JPEG, GIF and TGA. Pixels are kept as 0x00RRGGBB, rows from the top, whatever the
// source's depth and row order; the source's own description stays readable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "platform/win_types.h"

namespace platform {

enum class BitmapError {
    None,
    Truncated,         // shorter than its headers, table or pixel rows say
    BadSignature,      // not "BM" (file image) / not a known format
    BadHeader,         // header size below 40, planes != 1, a side of 0 or past kMaxSurfaceSide
    Unsupported,       // compression or bit count this decoder does not read
    FileNotFound,      // missing, a folder, unreadable or too large to read whole
};

struct Bitmap {
    int width = 0;
    int height = 0;                 // always positive
    int bitCount = 0;               // of the source: 1, 4, 8, 16, 24, 32
    bool topDown = false;           // the source stored its rows top-down (negative height)
    std::vector<uint32_t> palette;  // 0x00RRGGBB, the source's colour table (<= 8 bits)
    std::vector<uint32_t> pixels;   // width * height, 0x00RRGGBB, top row first

    bool Empty() const { return width <= 0 || height <= 0; }
    uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// A whole .bmp file image ("BM" header first). Lengths are checked against the data.
BitmapError DecodeBmpFile(const uint8_t* data, size_t size, Bitmap* out);
// A packed DIB: BITMAPINFOHEADER, colour table (or BI_BITFIELDS masks), then the bits.
BitmapError DecodePackedDib(const uint8_t* data, size_t size, Bitmap* out);
// Any format this layer reads: a bitmap file image, else PNG, JPEG, GIF or TGA. maxPixels, when
// above 0, bounds width x height below the decoders' own limits: a header past it is BadHeader,
// refused before anything is decoded.
BitmapError DecodeImage(const uint8_t* data, size_t size, Bitmap* out, int64_t maxPixels = 0);
// Reads a native path and decodes it with DecodeImage.
BitmapError LoadImageFile(const std::string& path, Bitmap* out);

// The part src (null = whole bitmap) stretched by nearest sample over the whole
// surface (or over dstRect when given), converted into the surface's format with the top
// bits of each channel kept. False when a rectangle is empty or outside.
bool StretchBitmap(const Bitmap& bmp, const RECT* src, Surface& dst, const RECT* dstRect = nullptr);
// 1:1 copy of the whole bitmap to (x, y), clipped to the surface.
bool CopyBitmap(const Bitmap& bmp, Surface& dst, int x, int y);
// A new surface of the bitmap's size in the given format.
Surface BitmapToSurface(const Bitmap& bmp, const PixelFormat& format);
// The surface's pixels back as a bitmap (for screenshots and tests); bitCount 32.
Bitmap SurfaceToBitmap(const Surface& s);
// The surface's pixels as device-independent rows: bottom-up, each padded to 32 bits, at
// 16 (5-5-5), 24 or 32 bits per pixel (blue, green, red[, 0]); empty for other bit counts.
// This is how a bitmap's bits are read back for a bitmap file (screenshots).
std::vector<uint8_t> SurfaceDibBits(const Surface& s, int bitCount);
// A 24-bit bottom-up .bmp file image of the bitmap.
std::vector<uint8_t> EncodeBmp24(const Bitmap& bmp);

}  // namespace platform
