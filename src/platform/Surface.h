// A pixel buffer of 15 (5-5-5), 16 (5-6-5), 24 or 32 bits with a pitch that may exceed
// width x bytes per pixel. The system's surfaces and the display's back buffer are these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Largest side of any surface, and so of any picture decoded to make one. Picture and layout
// sizes come from files, and nothing this system draws comes near it; a surface asked to be
// larger is made empty.
constexpr int kMaxSurfaceSide = 16384;

// Whether a width and height (from a header, a layout, a caller) may make a surface.
constexpr bool SurfaceSizeFits(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxSurfaceSide && height <= kMaxSurfaceSide;
}

struct PixelFormat {
    int bits = 32;           // 15, 16, 24 or 32
    uint32_t rMask = 0xFF0000;
    uint32_t gMask = 0x00FF00;
    uint32_t bMask = 0x0000FF;

    int BytesPerPixel() const { return bits == 15 ? 2 : bits / 8; }
    bool operator==(const PixelFormat& o) const {
        return bits == o.bits && rMask == o.rMask && gMask == o.gMask && bMask == o.bMask;
    }
    bool operator!=(const PixelFormat& o) const { return !(*this == o); }

    static PixelFormat RGB555() { return {15, 0x7C00, 0x03E0, 0x001F}; }
    static PixelFormat RGB565() { return {16, 0xF800, 0x07E0, 0x001F}; }
    static PixelFormat RGB888() { return {24, 0xFF0000, 0x00FF00, 0x0000FF}; }
    static PixelFormat XRGB8888() { return {32, 0xFF0000, 0x00FF00, 0x0000FF}; }
};

class Surface {
public:
    Surface() = default;
    // pitch 0 means the tightest pitch rounded up to 4 bytes.
    Surface(int width, int height, PixelFormat format, int pitch = 0)
        : m_width(width < 0 ? 0 : width), m_height(height < 0 ? 0 : height), m_format(format) {
        if (m_width > kMaxSurfaceSide || m_height > kMaxSurfaceSide) m_width = m_height = 0;
        int tight = m_width * m_format.BytesPerPixel();
        m_pitch = pitch >= tight && pitch > 0 ? pitch : (tight + 3) & ~3;
        m_pixels.assign(size_t(m_pitch) * size_t(m_height), 0);
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int Pitch() const { return m_pitch; }
    const PixelFormat& Format() const { return m_format; }
    bool Empty() const { return m_width == 0 || m_height == 0; }

    uint8_t* Pixels() { return m_pixels.data(); }
    const uint8_t* Pixels() const { return m_pixels.data(); }
    uint8_t* Row(int y) { return m_pixels.data() + size_t(y) * size_t(m_pitch); }
    const uint8_t* Row(int y) const { return m_pixels.data() + size_t(y) * size_t(m_pitch); }
    size_t SizeInBytes() const { return m_pixels.size(); }

private:
    int m_width = 0;
    int m_height = 0;
    int m_pitch = 0;
    PixelFormat m_format;
    std::vector<uint8_t> m_pixels;
};

}  // namespace platform
