// A plain per-pixel model of the software blits, written straight from their rules; the
// tests and the benchmarks hold the fast loops against it.
#pragma once

#include <cstdint>

#include "cdx/CDXBlitKernels.h"
#include "platform/Surface.h"
#include "platform/win_types.h"

namespace blitref {

uint32_t GetPixel(const platform::Surface& s, int bits, int x, int y);
void PutPixel(platform::Surface& s, int bits, int x, int y, uint32_t v);

// Same contract as cdx::SoftBlitSurfaces.
HRESULT SoftBlit(cdx::SoftOp op, const platform::Surface& src, const RECT& srcClip,
                 platform::Surface& dst, const RECT& dstClip, int bits, int x, int y, RECT source,
                 uint32_t key, unsigned factor, const uint8_t* plane);

}  // namespace blitref
