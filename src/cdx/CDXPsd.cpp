/*
 * Converts a picture stored plane by plane into interleaved four-byte pixels. DecodePsd walks the
 * headers in file order through Reader and settles every size check before it allocates. It then
 * writes one plane at a time into its own byte of each pixel, using UnpackBits for compressed
 * planes.
 */
#include "cdx/CDXPsd.h"

#include "platform/Surface.h"

namespace cdx {
namespace {

// A cursor over big-endian data. m_pos never passes m_size, so Left cannot wrap, and a failed read
// leaves the position where it was.
class Reader {
public:
    Reader(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool U16(uint32_t* v) {
        if (Left() < 2) return false;
        *v = uint32_t(m_data[m_pos]) << 8 | m_data[m_pos + 1];
        m_pos += 2;
        return true;
    }
    bool U32(uint32_t* v) {
        if (Left() < 4) return false;
        *v = uint32_t(m_data[m_pos]) << 24 | uint32_t(m_data[m_pos + 1]) << 16 |
             uint32_t(m_data[m_pos + 2]) << 8 | m_data[m_pos + 3];
        m_pos += 4;
        return true;
    }
    bool Skip(uint64_t n) {
        // Compared in 64 bits before the cast, so a large length cannot be narrowed into a small
        // one.
        if (n > Left()) return false;
        m_pos += std::size_t(n);
        return true;
    }
    // A section is a 4-byte length followed by that many bytes.
    bool SkipSection() {
        uint32_t n = 0;
        return U32(&n) && Skip(n);
    }
    std::size_t Left() const { return m_size - m_pos; }
    const uint8_t* Here() const { return m_data + m_pos; }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// Plane i of the file goes to byte kByteOf[i] of a pixel: red, green, blue, alpha.
constexpr int kByteOf[4] = {2, 1, 0, 3};
// Values for planes the file lacks: black for a colour, opaque for alpha.
constexpr uint8_t kDefault[4] = {0, 0, 0, 255};

}  // namespace

// Output goes to every stride-th byte, and count covers the whole plane, so the rows are decoded
// as one continuous stream.
std::size_t UnpackBits(const uint8_t* in, std::size_t size, uint8_t* out, std::size_t count,
                       std::size_t stride) {
    std::size_t pos = 0, done = 0;
    while (done < count) {
        if (pos >= size) return 0;
        unsigned n = in[pos++];
        // Control byte 2 copies the next 3 bytes, 254 repeats the next byte 257 - 254 = 3 times,
        // and 128 does nothing.
        if (n < 128) {
            std::size_t run = n + 1;
            if (run > count - done) run = count - done;  // cut at the end of the plane
            if (run > size - pos) return 0;
            for (std::size_t i = 0; i < run; ++i) out[(done + i) * stride] = in[pos + i];
            pos += run;
            done += run;
        } else if (n > 128) {
            if (pos >= size) return 0;
            std::size_t run = 257 - n;
            // A repeat is also cut at the plane's end, which keeps writes within count values.
            if (run > count - done) run = count - done;
            uint8_t v = in[pos++];
            for (std::size_t i = 0; i < run; ++i) out[(done + i) * stride] = v;
            done += run;
        }
    }
    return pos;
}

bool DecodePsd(const uint8_t* data, std::size_t size, PsdImage* out) {
    if (!data || !out) return false;
    Reader r(data, size);
    uint32_t sig = 0, version = 0, skip32 = 0, skip16 = 0, channels = 0, height = 0, width = 0;
    uint32_t depth = 0, mode = 0, compression = 0;
    if (!r.U32(&sig) || sig != 0x38425053u) return false;  // "8BPS"
    if (!r.U16(&version) || version != 1) return false;
    if (!r.U32(&skip32) || !r.U16(&skip16)) return false;
    if (!r.U16(&channels) || channels > 24) return false;
    if (!r.U32(&height) || !r.U32(&width)) return false;
    if (!r.U16(&depth) || depth != 8) return false;
    if (!r.U16(&mode) || mode != 3) return false;
    if (!platform::SurfaceSizeFits(width, height)) return false;
    // Multiplied in 64 bits, so the limit below tests the true product.
    const uint64_t count = uint64_t(width) * height;
    if (count > kPsdMaxPixels) return false;
    if (!r.SkipSection() || !r.SkipSection() || !r.SkipSection()) return false;
    if (!r.U16(&compression) || compression > 1) return false;

    // Channels past the fourth are never decoded.
    const uint32_t planes = channels < 4 ? channels : 4;
    // Enough input for the planes read, before anything is allocated: raw holds one byte
    // per value, PackBits at least two bytes per 128 values.
    const uint64_t values = count * planes;
    if (compression == 0 && r.Left() < values) return false;
    if (compression == 1) {
        // Steps over the row lengths, two bytes per row for all channels, including those not
        // decoded. UnpackBits does not need them.
        if (!r.Skip(uint64_t(channels) * height * 2)) return false;
        // For 300 values this asks for (300 + 127) / 128 * 2 = 6 bytes.
        if (r.Left() < (values + 127) / 128 * 2) return false;
    }

    // out is changed from here on, so a broken compressed plane returns false with out partly
    // filled.
    out->width = int(width);
    out->height = int(height);
    out->channels = int(channels);
    out->pixels.assign(std::size_t(count) * 4, 0);
    uint8_t* px = out->pixels.data();
    for (int i = 0; i < 4; ++i) {
        uint8_t* dst = px + kByteOf[i];
        // A three-channel file gets alpha 255 throughout.
        if (uint32_t(i) >= channels) {
            for (uint64_t k = 0; k < count; ++k) dst[k * 4] = kDefault[i];
        } else if (compression == 0) {
            const uint8_t* src = r.Here();
            for (uint64_t k = 0; k < count; ++k) dst[k * 4] = src[k];
            // Moves on to the next plane; the length test above already covers all raw planes.
            r.Skip(count);
        } else {
            std::size_t used = UnpackBits(r.Here(), r.Left(), dst, std::size_t(count), 4);
            if (used == 0) return false;
            r.Skip(used);
        }
    }
    return true;
}

}  // namespace cdx
