/*
 * Turns picture bytes into surface pixels. Each loader decodes a file or a packed bitmap into a
 * platform::Bitmap and passes it to DDCopyBitmap, which stretches the chosen part over the
 * destination. The DDLoad functions first create a surface of the picture's own size, while the
 * reload functions keep the caller's surface and scale to it. Failures come back as null, false or
 * E_FAIL, and no state is kept between calls.
 */
#include "cdx/CDXLoaders.h"

#include "cdx/CDXErrorBox.h"
#include "foundation/TraceLog.h"
#include "platform/FileSystem.h"

namespace cdx {
namespace {

// RECT's right and bottom are exclusive, and a zero extent stands for the bitmap's full width or
// height: (0, 0, 0, 0) on a 640 by 480 bitmap gives {0, 0, 640, 480}.
RECT PartOf(const platform::Bitmap& bmp, int x, int y, int dx, int dy) {
    if (dx == 0) dx = bmp.width;
    if (dy == 0) dy = bmp.height;
    return RECT{x, y, x + dx, y + dy};
}

// A packed bitmap stored top-down cannot become a surface.
bool DecodeDib(const uint8_t* dib, std::size_t size, platform::Bitmap* bmp) {
    // The top-down test applies to packed bitmaps alone; LoadBmpFile accepts either row order.
    return platform::DecodePackedDib(dib, size, bmp) == platform::BitmapError::None && !bmp->topDown &&
           !bmp->Empty();
}

std::unique_ptr<platform::Surface> NewSurface(const platform::PixelFormat& format, int w, int h) {
    // The size comes from picture data, so it is checked before the surface is constructed.
    // Callers must treat null as a refusal.
    if (!platform::SurfaceSizeFits(w, h)) return nullptr;
    return std::make_unique<platform::Surface>(w, h, format);
}

bool LoadBmpFile(const char* name, platform::Bitmap* bmp) {
    std::vector<uint8_t> bytes;
    // The order of the tests matters: the bytes are decoded only once the read has filled them. A
    // decode without error but without pixels still counts as failure.
    return ReadWholeFile(name, &bytes) &&
           platform::DecodeBmpFile(bytes.data(), bytes.size(), bmp) == platform::BitmapError::None && !bmp->Empty();
}

}  // namespace

std::string NativeName(const char* name) { return platform::ResolvePath(name ? name : ""); }

bool ReadWholeFile(const char* name, std::vector<uint8_t>* out) {
    return name && *name && platform::ReadWholeFile(NativeName(name), *out);
}

DWORD PlacementCaps(int memoryType) {
    // Only the low byte selects the case: 0x0101 masks to 1 and gives 0x840, while 2 and above
    // fall to 0x40.
    switch (memoryType & 0xFF) {
    case 0: return 0x4040;
    case 1: return 0x840;
    default: return 0x40;
    }
}

HRESULT DDCopyBitmap(platform::Surface* surface, const platform::Bitmap* bitmap, int x, int y, int dx, int dy) {
    // Null surfaces are caught here, so the reload functions can pass theirs on unchecked. No box
    // is shown at this level; reporting is left to the callers.
    if (!surface || !bitmap || bitmap->Empty()) return E_FAIL;
    RECT part = PartOf(*bitmap, x, y, dx, dy);
    // The destination is the whole surface, so a 32 by 32 part on a 64 by 64 surface is doubled in
    // both directions.
    return platform::StretchBitmap(*bitmap, &part, *surface) ? S_OK : E_FAIL;
}

HRESULT DDCopyDIB(platform::Surface* surface, const uint8_t* dib, std::size_t size, int x, int y, int dx, int dy) {
    if (!surface || !dib) return E_FAIL;
    platform::Bitmap bmp;
    // Null arguments fail silently above, but undecodable data shows a box here; through
    // DDReLoadDIB a second box follows.
    if (!DecodeDib(dib, size, &bmp)) {
        ShowErrorBox("DDCopyDIB()::CreateDIBitmap fail");
        return E_FAIL;
    }
    return DDCopyBitmap(surface, &bmp, x, y, dx, dy);
}

std::unique_ptr<platform::Surface> DDLoadSizeBitmap(const platform::PixelFormat& format, const char* name,
                                                    int* width, int* height, int memoryType, bool* bmpFile) {
    (void)memoryType;  // every placement is ordinary memory here
    platform::Bitmap bmp;
    if (!name) return nullptr;
    // The bitmap decoder is tried first and the general image loader only when it fails. bmpFile
    // is written before the second attempt, so false can mean another format or no picture at all.
    bool isBmp = LoadBmpFile(name, &bmp);
    if (bmpFile) *bmpFile = isBmp;
    if (!isBmp) {
        // Drops whatever the failed bitmap attempt left behind before the second decoder fills the
        // same object.
        bmp = platform::Bitmap();
        if (platform::LoadImageFile(NativeName(name), &bmp) != platform::BitmapError::None || bmp.Empty()) {
            ShowErrorBox(FormatName("DDLoadSizeBitmap(%s) loading image fail", name));
            return nullptr;
        }
    }
    // The surface takes the picture's exact size, so the copy below does not scale.
    auto surface = NewSurface(format, bmp.width, bmp.height);
    if (!surface) {
        ShowErrorBox(FormatName("DDLoadSizeBitmap(%s) CreateSuface() fail", name));
        return nullptr;
    }
    if (DDCopyBitmap(surface.get(), &bmp, 0, 0, 0, 0) < 0) {
        ShowErrorBox(FormatName("DDLoadSizeBitmap(%s) DDCopyBitmap() fail", name));
        return nullptr;
    }
    // Sizes are written only on success; after a failure the caller's variables hold their old
    // values.
    if (width) *width = bmp.width;
    if (height) *height = bmp.height;
    return surface;
}

std::unique_ptr<platform::Surface> DDLoadSizeDIB(const platform::PixelFormat& format, const uint8_t* dib,
                                                 std::size_t size, int* width, int* height, int memoryType) {
    (void)memoryType;
    if (!dib) return nullptr;
    platform::Bitmap bmp;
    if (!DecodeDib(dib, size, &bmp)) {
        ShowErrorBox("DDLoadSizeDIB() CreateSurface() fail");
        return nullptr;
    }
    auto surface = NewSurface(format, bmp.width, bmp.height);
    // Creation and copy share one failure path. The || keeps a null surface from reaching the
    // copy.
    if (!surface || DDCopyBitmap(surface.get(), &bmp, 0, 0, 0, 0) != S_OK) {
        ShowErrorBox("DDLoadSizeDIB() DDCopyDIB() fail");
        TraceLog(0, "ddcopybitmap failed\n");
        return nullptr;
    }
    if (width) *width = bmp.width;
    if (height) *height = bmp.height;
    return surface;
}

HRESULT DDReLoadBitmap(platform::Surface* surface, const char* name) {
    platform::Bitmap bmp;
    // Only bitmap files are accepted here, without the fallback of DDLoadSizeBitmap; ReLoadImage
    // is the call for other formats.
    if (!name || !LoadBmpFile(name, &bmp)) {
        ShowErrorBox(FormatName("DDReLoadBitmap(%s) loading image fail", name));
        TraceLog(0, "handle is null\n");
        return E_FAIL;
    }
    HRESULT hr = DDCopyBitmap(surface, &bmp, 0, 0, 0, 0);
    if (hr != S_OK) {
        ShowErrorBox(FormatName("DDReLoadBitmap(%s) DDCopyBitmap() fail", name));
        TraceLog(0, "ddcopybitmap failed\n");
    }
    return hr;
}

HRESULT ReLoadImage(platform::Surface* surface, const char* name) {
    platform::Bitmap bmp;
    // An empty picture needs no test here because DDCopyBitmap refuses it. This path shows no box,
    // so the return value is the only sign of failure.
    if (!name || platform::LoadImageFile(NativeName(name), &bmp) != platform::BitmapError::None) return E_FAIL;
    return DDCopyBitmap(surface, &bmp, 0, 0, 0, 0);
}

HRESULT DDReLoadDIB(platform::Surface* surface, const uint8_t* dib, std::size_t size) {
    // CDXScreen::LoadDIB gets here with null when the archive has no such entry, because OpenDIB
    // then returns null.
    if (!dib) {
        ShowErrorBox("DDReLoadDIB() pDIB == NULL");
        TraceLog(0, "pDIB is null\n");
        return E_FAIL;
    }
    HRESULT hr = DDCopyDIB(surface, dib, size, 0, 0, 0, 0);
    if (hr != S_OK) {
        ShowErrorBox("DDReLoadDIB() DDCopyDIB() fail");
        TraceLog(0, "ddcopybitmap failed\n");
    }
    return hr;
}

Palette DefaultPalette() {
    Palette p{};
    // The index itself holds the colour, and each field is scaled to 0..255. Index 182 (binary 101
    // 101 10) gives red 5 * 255 / 7 = 182, green 182 and blue 2 * 255 / 3 = 170.
    for (int i = 0; i < 256; ++i) {
        p[i].red = uint8_t((i >> 5) * 255 / 7);
        p[i].green = uint8_t(((i >> 2) & 7) * 255 / 7);
        p[i].blue = uint8_t((i & 3) * 255 / 3);
        p[i].flags = 0;
    }
    return p;
}

bool LoadDDPalette(const char* name, Palette* out) {
    *out = DefaultPalette();
    if (!name) return true;
    std::vector<uint8_t> bytes;
    // The default palette is already in place, so out is usable even when this returns false.
    if (!ReadWholeFile(name, &bytes)) return false;
    platform::Bitmap bmp;
    // A readable file that is not a bitmap leaves the default palette and still returns true. A
    // table of 16 colours replaces entries 0 to 15 and keeps the default for the rest.
    if (platform::DecodeBmpFile(bytes.data(), bytes.size(), &bmp) == platform::BitmapError::None) {
        for (std::size_t i = 0; i < bmp.palette.size() && i < out->size(); ++i) {
            // Red sits in bits 16 to 23: 0x00FF8000 becomes red 255, green 128, blue 0.
            uint32_t c = bmp.palette[i];
            (*out)[i] = PaletteEntry{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0};
        }
    }
    return true;
}

}  // namespace cdx
