// Pictures into surface pixels: packed bitmaps from the archives, bitmap files, other image
// formats, and the default palette. Decoding is the platform's; these add the loaders'
// order of attempts, their checks and their failure boxes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"
#include "platform/Surface.h"
#include "platform/win_types.h"

namespace cdx {

// Caps of a memory placement (low 8 bits of memoryType): 0x4040, 0x840 or 0x40.
DWORD PlacementCaps(int memoryType);

// bmpFile, when given, tells whether the picture was a Windows bitmap file.
std::unique_ptr<platform::Surface> DDLoadSizeBitmap(const platform::PixelFormat& format,
                                                    const char* name, int* width, int* height,
                                                    int memoryType, bool* bmpFile = nullptr);
// Any image format this layer reads (not only bitmaps) into an existing surface.
HRESULT ReLoadImage(platform::Surface* surface, const char* name);
std::unique_ptr<platform::Surface> DDLoadSizeDIB(const platform::PixelFormat& format,
                                                 const uint8_t* dib, std::size_t size,
                                                 int* width, int* height, int memoryType);
HRESULT DDReLoadBitmap(platform::Surface* surface, const char* name);
HRESULT DDReLoadDIB(platform::Surface* surface, const uint8_t* dib, std::size_t size);
// The part (x, y, dx, dy) of the picture (0 for dx or dy: all of it) over the whole surface.
HRESULT DDCopyBitmap(platform::Surface* surface, const platform::Bitmap* bitmap, int x, int y,
                     int dx, int dy);
HRESULT DDCopyDIB(platform::Surface* surface, const uint8_t* dib, std::size_t size, int x, int y,
                  int dx, int dy);

struct PaletteEntry {
    uint8_t red, green, blue, flags;
};
using Palette = std::array<PaletteEntry, 256>;
// Three bits of red, three of green, two of blue.
Palette DefaultPalette();
// No name: the default palette. A file: its first 256 colour-table entries. False when the
// file cannot be read.
bool LoadDDPalette(const char* name, Palette* out);

// A whole file by its (Windows-style) name; false for a folder, a missing, unreadable, empty
// or oversized file.
bool ReadWholeFile(const char* name, std::vector<uint8_t>* out);
// The native path of a name beside the program.
std::string NativeName(const char* name);

}  // namespace cdx
