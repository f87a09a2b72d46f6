/*
 * Turns a blit between two pixel buffers into a job of start pointers, pitches and a size for the
 * pixel loop. Clipping runs first and adjusts position and source rectangle together, so the
 * pointers are worked out from coordinates inside both buffers.
 */
#include "cdx/CDXSoftBlit.h"

#include <cstddef>

#include "cdx/CDXClip.h"

namespace cdx {

int LayoutBytes(int bits) {
    switch (bits) {
    case 15:
    case 16: return 2;
    case 24: return 3;
    case 32: return 4;
    default: return 0;
    }
}

RECT WholeRect(const platform::Surface& s) { return RECT{0, 0, s.Width(), s.Height()}; }

namespace {

// Clip rectangles never reach outside their buffer, whatever the caller set.
RECT Bounded(const RECT& clip, const platform::Surface& s) {
    RECT r = clip;
    if (r.left < 0) r.left = 0;
    if (r.top < 0) r.top = 0;
    if (r.right > s.Width()) r.right = s.Width();
    if (r.bottom > s.Height()) r.bottom = s.Height();
    return r;
}

}  // namespace

HRESULT SoftBlitSurfaces(const platform::Surface& src, const RECT& srcClip, platform::Surface& dst,
                         const RECT& dstClip, int x, int y, RECT source, const SoftBlitArgs& args) {
    if (!ClipBlitRects(Bounded(srcClip, src), Bounded(dstClip, dst), &x, &y, &source)) return E_FAIL;
    const int bpp = LayoutBytes(args.bits);
    if (bpp == 0 || src.Format().BytesPerPixel() != bpp || dst.Format().BytesPerPixel() != bpp) return S_OK;
    SoftBlitJob job;
    // Columns become bytes here: at 16 bits a source.left of 10 starts 20 bytes into the row.
    job.src = src.Row(source.top) + std::size_t(source.left) * bpp;
    job.srcPitch = src.Pitch();
    job.dst = dst.Row(y) + std::size_t(x) * bpp;
    job.dstPitch = dst.Pitch();
    job.width = RectWidth(source);
    job.height = RectHeight(source);
    job.bits = args.bits;
    job.key = args.key;
    job.factor = args.factor > 256 ? 256 : args.factor;
    if (args.plane) {
        // The plane holds one byte per pixel, so bpp plays no part: in a source 64 wide, left 3
        // and top 2 give offset 131.
        job.plane = args.plane + std::size_t(source.top) * std::size_t(src.Width()) + std::size_t(source.left);
        job.planePitch = src.Width();
    }
    SoftBlit(args.op, job);
    return S_OK;
}

}  // namespace cdx
