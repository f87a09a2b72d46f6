// A surface made from a layered image file, with its fourth channel as the alpha plane.
#include "cdx/CDXLoaders.h"
#include "cdx/CDXPsd.h"
#include "cdx/CDXScreen.h"
#include "cdx/CDXSurface.h"
#include "platform/Bitmap.h"

namespace cdx {

BOOL CDXSurface::LoadPSD(CDXScreen* pScreen, const char* name, BYTE memoryType) {
    std::vector<uint8_t> file;
    PsdImage image;
    // Reading and decoding come before Create, so a missing or undecodable file leaves the surface
    // as it was.
    if (!pScreen || !ReadWholeFile(name, &file) || !DecodePsd(file.data(), file.size(), &image)) return FALSE;
    file.clear();
    if (!Create(pScreen, image.width, image.height, memoryType)) return FALSE;
    platform::Bitmap bmp;
    bmp.width = image.width;
    bmp.height = image.height;
    bmp.bitCount = 32;
    const std::size_t count = std::size_t(image.width) * std::size_t(image.height);
    bmp.pixels.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const uint8_t* p = &image.pixels[i * 4];
        // Byte 0 ends up lowest and the top byte stays 0: bytes 10, 20, 30 in hex give 0x00302010.
        bmp.pixels[i] = uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
    }
    if (!platform::CopyBitmap(bmp, *m_lpDDS, 0, 0)) return FALSE;
    // Cleared first, so a plane from an earlier load does not outlive a picture without a fourth
    // channel; CDXBLT_AlphaPlane tests for the empty plane.
    m_pAlpha.clear();
    if (image.channels > 3) {
        m_pAlpha.resize(count);
        for (std::size_t i = 0; i < count; ++i) m_pAlpha[i] = image.pixels[i * 4 + 3];
    }
    return TRUE;
}

}  // namespace cdx
