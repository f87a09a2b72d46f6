// The software blits between two pixel buffers: clipping, then the blend or shadow loop.
#pragma once

#include "cdx/CDXBlitKernels.h"
#include "platform/Surface.h"
#include "platform/win_types.h"

namespace cdx {

struct SoftBlitArgs {
    SoftOp op = SoftOp::Half;
    int bits = 0;                    // layout, from the destination's pixel format
    uint32_t key = 0xFFFFFFFFu;      // source colour key field
    unsigned factor = 0;             // alpha or shadow depth (256 and above: 256)
    const uint8_t* plane = nullptr;  // source alpha plane, source width values per row
};

// E_FAIL when clipping leaves nothing, else S_OK (also when the layout is not drawn or the
// two buffers do not hold pixels of that layout).
HRESULT SoftBlitSurfaces(const platform::Surface& src, const RECT& srcClip, platform::Surface& dst,
                         const RECT& dstClip, int x, int y, RECT source, const SoftBlitArgs& args);

// Bytes per pixel of a software layout, 0 for one that is not drawn.
int LayoutBytes(int bits);

// The clip rectangle that covers a whole buffer.
RECT WholeRect(const platform::Surface& s);

}  // namespace cdx
