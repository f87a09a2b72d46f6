/*
 * Decodes bitmap files and packed DIBs into top-down 0x00RRGGBB pixels, and converts such pictures
 * to and from surfaces and bitmap bytes. Both bitmap forms end in DecodeInfo, which checks the
 * header, table and row lengths before it allocates the pixels; images without the BM signature go
 * to the stb decoder. Drawing goes through StretchBitmap, and Channel scales the colour bits in
 * both directions.
 */
#include "platform/Bitmap.h"

#include <cstring>

#include "platform/FileSystem.h"
#include "platform/SurfaceOps.h"

namespace platform {

// In ImageStb.cpp.
BitmapError DecodeWithStb(const uint8_t* data, size_t size, Bitmap* out, int64_t maxPixels);

namespace {

constexpr int64_t kMaxPixels = 64 * 1024 * 1024;
constexpr uint32_t kBiRgb = 0, kBiBitfields = 3;

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }

// One channel of a masked pixel scaled to 8 bits, top bits first.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    int width = 0;
    explicit Channel(uint32_t m = 0) : mask(m) {
        // A zero mask has no set bit for the first loop to stop at, so it keeps width 0, and Get
        // and Put then return 0. The mask 0x03E0 gives shift 5 and width 5.
        if (!m) return;
        while (!((m >> shift) & 1)) ++shift;
        while (shift + width < 32 && ((m >> (shift + width)) & 1)) ++width;
    }
    // Narrow channels are widened by repeating their bits, so a full 5-bit channel becomes
    // 0xFF and pure green of a 5-5-5 picture is pure green in every format.
    uint32_t Get(uint32_t px) const {
        if (!width) return 0;
        uint32_t v = (px & mask) >> shift;
        if (width >= 8) return v >> (width - 8);
        uint32_t out = 0;
        // The 5-bit value 0x15 is first moved to the top as 0xA8, then ORed with itself shifted
        // down by 5, which is 0x05, giving 0xAD.
        for (int filled = 0; filled < 8; filled += width) out |= (v << (8 - width)) >> filled;
        return out & 0xFF;
    }
    uint32_t Put(uint32_t v8) const {
        if (!width) return 0;
        // The low bits are cut without rounding: in a 5-bit channel 0xFF becomes 0x1F and 0x07
        // becomes 0.
        uint32_t v = width >= 8 ? v8 << (width - 8) : v8 >> (8 - width);
        return (v << shift) & mask;
    }
};

// The smaller of a decoder's own pixel limit and a caller's (0: none).
int64_t PixelLimit(int64_t own, int64_t asked) { return asked > 0 && asked < own ? asked : own; }

// Decodes from the info header at offset info. A null fileBitsOffset means the rows directly
// follow the colour table, as in a packed DIB. The palette is filled before the row check, so a
// failure can leave out partly written; callers pass a local bitmap.
BitmapError DecodeInfo(const uint8_t* data, size_t size, size_t info, const size_t* fileBitsOffset, Bitmap* out,
                       int64_t maxPixels = 0) {
    if (size < info + 40) return BitmapError::Truncated;
    const uint8_t* h = data + info;
    const uint32_t headerSize = U32(h);
    if (headerSize < 40) return BitmapError::BadHeader;
    if (size - info < headerSize) return BitmapError::Truncated;
    const int32_t width = int32_t(U32(h + 4));
    const int32_t rawHeight = int32_t(U32(h + 8));
    const uint16_t planes = U16(h + 12);
    const uint16_t bits = U16(h + 14);
    const uint32_t compression = U32(h + 16);
    const uint32_t clrUsed = U32(h + 32);
    // Widened before the sign changes, because the lowest 32-bit height has no positive
    // counterpart in 32 bits.
    const int64_t height = rawHeight < 0 ? -int64_t(rawHeight) : rawHeight;
    if (!SurfaceSizeFits(width, height) || int64_t(width) * height > PixelLimit(kMaxPixels, maxPixels) ||
        planes != 1)
        return BitmapError::BadHeader;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return BitmapError::Unsupported;
    if (compression != kBiRgb && !(compression == kBiBitfields && (bits == 16 || bits == 32)))
        return BitmapError::Unsupported;

    size_t table = info + headerSize;
    Channel r, g, b;
    if (compression == kBiBitfields) {
        // A header shorter than 52 bytes has the three masks behind it, which moves the colour
        // table on by 12 bytes; from 52 bytes on they are header fields at offset 40.
        const uint8_t* m = h + 40;
        if (headerSize < 52) {
            if (size - table < 12) return BitmapError::Truncated;
            m = data + table;
            table += 12;
        }
        r = Channel(U32(m)), g = Channel(U32(m + 4)), b = Channel(U32(m + 8));
    } else if (bits == 16) {
        // Plain 16-bit pixels carry no masks and are read as 5-5-5 with the top bit unused.
        r = Channel(0x7C00), g = Channel(0x03E0), b = Channel(0x001F);
    }

    size_t entries = 0;
    if (bits <= 8) {
        // A count of 0 stands for the full table, which is 16 entries at 4 bits.
        entries = clrUsed ? clrUsed : (1u << bits);
        if (entries > 256) return BitmapError::BadHeader;
    }
    if ((size - table) / 4 < entries) return BitmapError::Truncated;
    out->palette.clear();
    for (size_t i = 0; i < entries; ++i) {
        const uint8_t* q = data + table + i * 4;
        out->palette.push_back(uint32_t(q[2]) << 16 | q[1] << 8 | q[0]);
    }

    const size_t bitsAt = fileBitsOffset ? *fileBitsOffset : table + entries * 4;
    // Rows are padded to 32 bits: 3 pixels of 24 bits are 72 bits, rounded up to 3 words or 12
    // bytes.
    const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
    // The offset can come straight from the file, so it is compared with size before the
    // subtraction, which would otherwise wrap.
    if (bitsAt > size || (size - bitsAt) / stride < uint64_t(height)) return BitmapError::Truncated;

    out->width = width;
    out->height = int(height);
    out->bitCount = bits;
    out->topDown = rawHeight < 0;
    out->pixels.assign(size_t(width) * size_t(height), 0);
    for (int64_t row = 0; row < height; ++row) {
        const uint8_t* src = data + bitsAt + size_t(row) * stride;
        // Stored rows run bottom-up unless the height was negative: of 10 rows, stored row 0
        // becomes picture row 9.
        const int64_t y = out->topDown ? row : height - 1 - row;
        uint32_t* dst = out->pixels.data() + size_t(y) * size_t(width);
        for (int32_t x = 0; x < width; ++x) {
            uint32_t px;
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                const int perByte = 8 / bits;
                const uint8_t byte = src[x / perByte];
                // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0.
                const int shift = 8 - bits * (x % perByte + 1);
                const uint32_t index = (byte >> shift) & ((1u << bits) - 1);
                // The table may be shorter than the bit depth allows, so an index past its end
                // gives black.
                px = index < out->palette.size() ? out->palette[index] : 0;
                break;
            }
            case 16: {
                const uint32_t v = U16(src + x * 2);
                px = r.Get(v) << 16 | g.Get(v) << 8 | b.Get(v);
                break;
            }
            case 24:
                px = uint32_t(src[x * 3 + 2]) << 16 | src[x * 3 + 1] << 8 | src[x * 3];
                break;
            default: {
                const uint8_t* p = src + x * 4;
                if (compression == kBiBitfields) {
                    const uint32_t v = U32(p);
                    px = r.Get(v) << 16 | g.Get(v) << 8 | b.Get(v);
                } else {
                    px = uint32_t(p[2]) << 16 | p[1] << 8 | p[0];
                }
                break;
            }
            }
            dst[x] = px;
        }
    }
    return BitmapError::None;
}

// Converts 0x00RRGGBB into one format's pixel values.
struct Converter {
    Channel r, g, b;
    // The masks are scanned once here, so the pixel loop reuses the shifts and widths.
    explicit Converter(const PixelFormat& f) : r(f.rMask), g(f.gMask), b(f.bMask) {}
    uint32_t operator()(uint32_t rgb) const {
        return r.Put((rgb >> 16) & 0xFF) | g.Put((rgb >> 8) & 0xFF) | b.Put(rgb & 0xFF);
    }
};

BitmapError BmpFile(const uint8_t* data, size_t size, Bitmap* out, int64_t maxPixels) {
    if (!data || size < 14) return BitmapError::Truncated;
    if (data[0] != 'B' || data[1] != 'M') return BitmapError::BadSignature;
    // Of the file header only the signature and this offset are used; its own length field is
    // ignored in favour of size.
    const size_t offBits = U32(data + 10);
    // Decoding into a local bitmap leaves the caller's picture untouched on failure.
    Bitmap bmp;
    BitmapError e = DecodeInfo(data, size, 14, &offBits, &bmp, maxPixels);
    if (e == BitmapError::None) *out = std::move(bmp);
    return e;
}

}  // namespace

BitmapError DecodeBmpFile(const uint8_t* data, size_t size, Bitmap* out) { return BmpFile(data, size, out, 0); }

BitmapError DecodePackedDib(const uint8_t* data, size_t size, Bitmap* out) {
    if (!data) return BitmapError::Truncated;
    Bitmap bmp;
    BitmapError e = DecodeInfo(data, size, 0, nullptr, &bmp);
    if (e == BitmapError::None) *out = std::move(bmp);
    return e;
}

BitmapError DecodeImage(const uint8_t* data, size_t size, Bitmap* out, int64_t maxPixels) {
    if (!data || size == 0) return BitmapError::Truncated;
    // The signature decides for good: a refused BM image is not tried with the stb decoder.
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') return BmpFile(data, size, out, maxPixels);
    return DecodeWithStb(data, size, out, maxPixels);
}

BitmapError LoadImageFile(const std::string& path, Bitmap* out) {
    std::vector<uint8_t> bytes;
    const ReadResult read = ReadFileBytes(path, bytes);
    // An empty file was found but has no header, so it counts as truncated; any other failed read
    // is reported as FileNotFound.
    if (read == ReadResult::Empty) return BitmapError::Truncated;
    if (read != ReadResult::Ok) return BitmapError::FileNotFound;
    return DecodeImage(bytes.data(), bytes.size(), out);
}

bool StretchBitmap(const Bitmap& bmp, const RECT* src, Surface& dst, const RECT* dstRect) {
    if (bmp.Empty() || dst.Empty()) return false;
    RECT s{0, 0, bmp.width, bmp.height};
    if (src) {
        // At does no range check, so the source must lie inside the bitmap. The destination may
        // hang over the edges and is clipped below.
        if (src->left < 0 || src->top < 0 || src->right > bmp.width || src->bottom > bmp.height) return false;
        s = *src;
    }
    RECT d = dstRect ? *dstRect : RECT{0, 0, dst.Width(), dst.Height()};
    const int sw = s.right - s.left, sh = s.bottom - s.top, dw = d.right - d.left, dh = d.bottom - d.top;
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return false;
    RECT v;
    // Only the visible part v is drawn, while samples are still measured from d, so clipping
    // neither shifts nor rescales the picture.
    if (!IntersectRect(d, RECT{0, 0, dst.Width(), dst.Height()}, &v)) return false;
    const Converter conv(dst.Format());
    for (int y = v.top; y < v.bottom; ++y) {
        const int sy = s.top + int(int64_t(y - d.top) * sh / dh);
        for (int x = v.left; x < v.right; ++x) {
            // Stretching 2 columns over 4 takes source columns 0, 0, 1, 1. The product is 64-bit
            // so that large rectangles do not overflow it.
            const int sx = s.left + int(int64_t(x - d.left) * sw / dw);
            PutPixel(dst, x, y, conv(bmp.At(sx, sy)));
        }
    }
    return true;
}

bool CopyBitmap(const Bitmap& bmp, Surface& dst, int x, int y) {
    // A destination of the bitmap's own size makes the scale exactly 1:1; x and y may be negative.
    RECT d{x, y, x + bmp.width, y + bmp.height};
    return StretchBitmap(bmp, nullptr, dst, &d);
}

Surface BitmapToSurface(const Bitmap& bmp, const PixelFormat& format) {
    Surface s(bmp.width, bmp.height, format);
    StretchBitmap(bmp, nullptr, s);
    return s;
}

Bitmap SurfaceToBitmap(const Surface& s) {
    Bitmap b;
    b.width = s.Width();
    b.height = s.Height();
    b.bitCount = 32;
    b.pixels.resize(size_t(b.width) * size_t(b.height));
    // Widening restores full brightness but not lost detail: bits cut when a picture was drawn to
    // a 16-bit surface stay lost.
    const Channel r(s.Format().rMask), g(s.Format().gMask), bl(s.Format().bMask);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            const uint32_t p = GetPixel(s, x, y);
            b.pixels[size_t(y) * size_t(b.width) + size_t(x)] = r.Get(p) << 16 | g.Get(p) << 8 | bl.Get(p);
        }
    return b;
}

std::vector<uint8_t> SurfaceDibBits(const Surface& s, int bitCount) {
    if (bitCount != 16 && bitCount != 24 && bitCount != 32) return {};
    const size_t stride = (size_t(s.Width()) * size_t(bitCount) + 31) / 32 * 4;
    std::vector<uint8_t> out(stride * size_t(s.Height()), 0);
    const Channel r(s.Format().rMask), g(s.Format().gMask), b(s.Format().bMask);
    // The 16-bit output has this fixed layout whatever the surface's masks are, so pixels pass
    // through 8 bits per channel in between.
    const Channel r5(0x7C00), g5(0x03E0), b5(0x001F);
    for (int y = 0; y < s.Height(); ++y) {
        uint8_t* row = out.data() + size_t(s.Height() - 1 - y) * stride;
        for (int x = 0; x < s.Width(); ++x) {
            const uint32_t p = GetPixel(s, x, y);
            const uint32_t rr = r.Get(p), gg = g.Get(p), bb = b.Get(p);
            if (bitCount == 16) {
                const uint32_t v = r5.Put(rr) | g5.Put(gg) | b5.Put(bb);
                row[x * 2] = uint8_t(v);
                row[x * 2 + 1] = uint8_t(v >> 8);
            } else {
                uint8_t* q = row + size_t(x) * size_t(bitCount / 8);
                // At 32 bits the fourth byte keeps the 0 from the buffer's initial fill.
                q[0] = uint8_t(bb), q[1] = uint8_t(gg), q[2] = uint8_t(rr);
            }
        }
    }
    return out;
}

std::vector<uint8_t> EncodeBmp24(const Bitmap& bmp) {
    // Rounds up to a multiple of 4: 5 pixels take 15 bytes and are stored in 16.
    const uint32_t stride = (uint32_t(bmp.width) * 3 + 3) & ~3u;
    const uint32_t image = stride * uint32_t(bmp.height);
    std::vector<uint8_t> out(54 + image, 0);
    auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i)); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, uint32_t(out.size()));
    // The pixels start after the 14-byte file header and the 40-byte info header. Fields not
    // written here stay 0, which for compression means plain RGB.
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(bmp.width));
    // A positive height declares bottom-up rows, so it must agree with the row order written
    // below.
    put32(22, uint32_t(bmp.height));
    out[26] = 1;
    out[28] = 24;
    put32(34, image);
    for (int y = 0; y < bmp.height; ++y) {
        uint8_t* row = out.data() + 54 + size_t(bmp.height - 1 - y) * stride;
        for (int x = 0; x < bmp.width; ++x) {
            const uint32_t p = bmp.At(x, y);
            row[x * 3] = uint8_t(p);
            row[x * 3 + 1] = uint8_t(p >> 8);
            row[x * 3 + 2] = uint8_t(p >> 16);
        }
    }
    return out;
}

}  // namespace platform
