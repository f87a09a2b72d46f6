/*
 * Turns the bytes of a bitmap file into one memory block that holds a QorBitmap and its pixels as
 * top-down rows of four bytes: blue, green, red and an alpha of 255. DecodeBmpFile first has
 * ReadInfo check the headers and fill a BmpInfo, then measures the channel masks, and checks that
 * the whole pixel area lies inside the data. Only then does it allocate and call DecodeRow for
 * each row. DecodeRow checks no source bounds itself, so these checks must stay ahead of it.
 */
#include "resource_library/BmpDecoder.h"

#include <cstdlib>
#include <cstring>

#include "resource_library/ByteReader.h"

namespace qorres {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiBitfields = 3;

struct BmpInfo {
    int width = 0;
    int height = 0;  // positive
    bool topDown = false;
    int bitCount = 0;
    uint32_t compression = kBiRgb;
    uint32_t masks[3] = {0, 0, 0};  // r, g, b
    // Points into the caller's file data and is not owned, so it lasts only as long as that data.
    const uint8_t* palette = nullptr;
    int paletteEntries = 0;
    int paletteEntrySize = 4;
    uint64_t bitsOffset = 0;
};

// Shift and width of a contiguous channel mask; false for an empty or broken mask.
bool MaskShape(uint32_t mask, int& shift, int& bits) {
    // The loop below looks for the lowest set bit and would never end on a zero mask.
    if (mask == 0) return false;
    shift = 0;
    while (!(mask & 1u)) { mask >>= 1; ++shift; }
    bits = 0;
    while (mask & 1u) { mask >>= 1; ++bits; }
    // Bits left over mean the mask had a gap. 0x07E0 gives shift 5 and 6 bits with nothing left;
    // 0x0F0F leaves 0x0F and is refused.
    return mask == 0;
}

// Scales a channel to 0..255 with rounding, so a full channel becomes exactly 255. For 5 bits, 16
// becomes (16 * 255 + 15) / 31 = 132. Channels wider than 8 bits keep their top 8. The width must
// be at least 1, or the division is by zero; MaskShape ensures that.
uint8_t Expand(uint32_t pixel, uint32_t mask, int shift, int bits) {
    uint32_t v = (pixel & mask) >> shift;
    if (bits >= 8) return uint8_t(v >> (bits - 8));
    uint32_t maxv = (1u << bits) - 1;
    return uint8_t((v * 255 + maxv / 2) / maxv);
}

bool ReadInfo(const uint8_t* data, size_t size, BmpInfo& info) {
    // 14 bytes of file header and the 12 of the smallest info header make the fixed reads at
    // offsets 10 and 14 valid.
    if (size < 14 + 12 || data[0] != 'B' || data[1] != 'M') return false;
    info.bitsOffset = ReadU32(data + 10);
    uint32_t headerSize = ReadU32(data + 14);
    if (!InBounds(14, headerSize, size)) return false;
    const uint8_t* h = data + 14;
    int64_t width = 0, height = 0;
    uint32_t clrUsed = 0;
    if (headerSize == 12) {  // core header
        width = ReadU16(h + 4);
        height = int16_t(ReadU16(h + 6));
        info.bitCount = ReadU16(h + 10);
        info.paletteEntrySize = 3;
    } else if (headerSize >= 40) {
        width = ReadS32(h + 4);
        height = ReadS32(h + 8);
        info.bitCount = ReadU16(h + 14);
        info.compression = ReadU32(h + 16);
        clrUsed = ReadU32(h + 32);
    } else {
        return false;
    }
    if (ReadU16(h + (headerSize == 12 ? 8 : 12)) != 1) return false;  // planes
    info.topDown = height < 0;
    // Done in 64 bits, so even the lowest 32-bit height can be negated without overflow.
    if (height < 0) height = -height;
    // The pixel limit is tighter than the side limits: 16384 by 4096 just passes, while 16384 by
    // 16384 is refused.
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        width * height > kMaxBitmapPixels)
        return false;
    info.width = int(width);
    info.height = int(height);

    const int bc = info.bitCount;
    if (bc != 1 && bc != 4 && bc != 8 && bc != 16 && bc != 24 && bc != 32) return false;
    if (info.compression == kBiBitfields) {
        if (bc != 16 && bc != 32) return false;
        // The masks follow a 40-byte header, or sit inside a larger one.
        uint64_t at = 14 + 40;
        if (!InBounds(at, 12, size)) return false;
        for (int i = 0; i < 3; ++i) info.masks[i] = ReadU32(data + at + 4 * i);
    } else if (info.compression == kBiRgb) {
        if (bc == 16) { info.masks[0] = 0x7C00; info.masks[1] = 0x03E0; info.masks[2] = 0x001F; }
        if (bc == 32) { info.masks[0] = 0xFF0000; info.masks[1] = 0xFF00; info.masks[2] = 0xFF; }
    } else {
        return false;  // run-length and embedded formats are not stored in modules
    }
    if (bc <= 8) {
        // A count of zero stands for the full palette, 256 entries at 8 bits.
        uint64_t entries = clrUsed ? clrUsed : (1u << bc);
        if (entries > (1u << bc)) return false;
        uint64_t at = 14 + uint64_t(headerSize) + (info.compression == kBiBitfields && headerSize == 40 ? 12 : 0);
        if (!InBounds(at, entries * info.paletteEntrySize, size)) return false;
        info.palette = data + at;
        info.paletteEntries = int(entries);
    }
    return true;
}

void DecodeRow(const BmpInfo& info, const uint8_t* src, uint8_t* dst, const int shifts[3], const int widths[3]) {
    for (int x = 0; x < info.width; ++x) {
        uint8_t* d = dst + 4 * x;
        d[3] = 255;
        if (info.bitCount <= 8) {
            int perByte = 8 / info.bitCount;
            int byte = src[x / perByte];
            // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1
            // by 0.
            int shift = 8 - info.bitCount * (x % perByte + 1);
            int index = (byte >> shift) & ((1 << info.bitCount) - 1);
            // A palette may be shorter than the bit depth allows; an index past its end becomes
            // black.
            if (index >= info.paletteEntries) {
                d[0] = d[1] = d[2] = 0;
            } else {
                const uint8_t* e = info.palette + index * info.paletteEntrySize;
                d[0] = e[0]; d[1] = e[1]; d[2] = e[2];
            }
        } else if (info.bitCount == 24) {
            d[0] = src[3 * x]; d[1] = src[3 * x + 1]; d[2] = src[3 * x + 2];
        } else {
            uint32_t px = info.bitCount == 16 ? ReadU16(src + 2 * x) : ReadU32(src + 4 * x);
            d[2] = Expand(px, info.masks[0], shifts[0], widths[0]);
            d[1] = Expand(px, info.masks[1], shifts[1], widths[1]);
            d[0] = Expand(px, info.masks[2], shifts[2], widths[2]);
        }
    }
}

}  // namespace

QorBitmap* DecodeBmpFile(const uint8_t* data, size_t size) {
    if (!data) return nullptr;
    BmpInfo info;
    if (!ReadInfo(data, size, info)) return nullptr;
    int shifts[3] = {0, 0, 0}, widths[3] = {0, 0, 0};
    // 24-bit rows are copied byte by byte and have no masks to measure.
    if (info.bitCount >= 16 && info.bitCount != 24) {
        for (int i = 0; i < 3; ++i)
            if (!MaskShape(info.masks[i], shifts[i], widths[i])) return nullptr;
    }
    // File rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, which gives 12 bytes.
    const uint64_t stride = ((uint64_t(info.width) * info.bitCount + 31) / 32) * 4;
    if (!InBounds(info.bitsOffset, stride * uint64_t(info.height), size)) return nullptr;

    const size_t pitch = size_t(info.width) * 4;
    // Rounded up to a multiple of 16, the offset at which the pixels start. They share the block
    // with the QorBitmap, so bits must not be freed by itself.
    const size_t header = (sizeof(QorBitmap) + 15) & ~size_t(15);
    auto* bmp = static_cast<QorBitmap*>(std::malloc(header + pitch * size_t(info.height)));
    if (!bmp) return nullptr;
    bmp->width = info.width;
    bmp->height = info.height;
    // Records the depth of the file; the pixels in bits take four bytes each whatever it says.
    bmp->bitCount = info.bitCount;
    bmp->pitch = int(pitch);
    bmp->bits = reinterpret_cast<unsigned char*>(bmp) + header;
    for (int y = 0; y < info.height; ++y) {
        int srcRow = info.topDown ? y : info.height - 1 - y;
        DecodeRow(info, data + info.bitsOffset + stride * uint64_t(srcRow), bmp->bits + pitch * size_t(y), shifts, widths);
    }
    return bmp;
}

}  // namespace qorres
