// The "hardware" blits of the system done in software on Surface pixels: plain and
// colour-keyed copies, nearest-sample stretches, mirrors and fills, all clipped.
// Source and destination must share one pixel format. Every operation returns false and
// draws nothing when clipping leaves nothing (a rectangle outside a surface, an empty or
// inverted rectangle) or the formats differ.
#pragma once

#include <cstdint>

#include "platform/Surface.h"
#include "platform/win_types.h"

namespace platform {

// A key at 15/16 bits matches the whole 16-bit pixel; at 24/32 bits the low 24 bits of the
// pixel must equal the whole key, so a key with bits above 23 set (0xFFFFFFFF = no key)
// never matches.
constexpr uint32_t kNoColorKey = 0xFFFFFFFFu;

// clip: where the destination may be written; null = the whole destination. It is itself
// cut to the destination's bounds.
bool Copy(const Surface& src, const RECT& srcRect, Surface& dst, int x, int y,
          const RECT* clip = nullptr);
bool CopyKeyed(const Surface& src, const RECT& srcRect, Surface& dst, int x, int y,
               uint32_t key, const RECT* clip = nullptr);

// Nearest sample: destination pixel (dx, dy) of dstRect takes source pixel
// (srcRect.left + (dx - dstRect.left) * srcW / dstW, likewise for y). Clipping cuts the
// destination only, so a clipped stretch shows the same pixels as an unclipped one; a source
// rectangle that does not lie wholly inside the source fails.
// (The 1:1 copies instead cut a source rectangle to the source and move the destination.)
bool Stretch(const Surface& src, const RECT& srcRect, Surface& dst, const RECT& dstRect,
             const RECT* clip = nullptr);
bool StretchKeyed(const Surface& src, const RECT& srcRect, Surface& dst, const RECT& dstRect,
                  uint32_t key, const RECT* clip = nullptr);

enum class Mirror { LeftRight, UpDown };
// The source rectangle lands at (x, y) mirrored. The columns (rows) that clipping cuts from
// the destination's left come off the source's right, as a mirror shows them.
bool CopyMirrored(const Surface& src, const RECT& srcRect, Surface& dst, int x, int y,
                  Mirror mirror, uint32_t key = kNoColorKey, const RECT* clip = nullptr);

// rect null = the whole surface; pixel is a value of the surface's format.
bool Fill(Surface& dst, const RECT* rect, uint32_t pixel);

// One pixel as a value of the surface's format (24 bits: b | g << 8 | r << 16; 32 bits: all
// four bytes). Out-of-bounds reads give 0 and writes do nothing.
uint32_t GetPixel(const Surface& s, int x, int y);
void PutPixel(Surface& s, int x, int y, uint32_t pixel);

// A COLORREF (0x00BBGGRR) as a pixel value of the format, keeping the top bits of each
// channel: pure green gives 0x07E0 at 16 bits and 0x03E0 at 15.
uint32_t MatchColor(COLORREF colour, const PixelFormat& format);

// Brings dst up to date with src (same size and format) by copying only the rows that
// differ; false when nothing differed or the surfaces do not match. *first and *last get
// the band of rows that changed. A display that keeps its last frame uses it to skip the
// upload of an unchanged frame, and to upload only the band of one that changed.
bool CopyChangedRows(const Surface& src, Surface& dst, int* first = nullptr, int* last = nullptr);

// Intersection of two rectangles; false when empty.
bool IntersectRect(const RECT& a, const RECT& b, RECT* out);

}  // namespace platform
