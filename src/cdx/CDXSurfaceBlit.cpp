// The CDXBLT_ family: copies done by the platform's surface operations, blends and shadows
// by the software loops, each clipped as the family clips.
#include "cdx/CDXClip.h"
#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXSoftBlit.h"
#include "cdx/CDXSurface.h"
#include "platform/SurfaceOps.h"

namespace cdx {

// The first test that applies decides the result, so a surface both lost and locked reports
// DDERR_SURFACELOST. A null dest is caught here, which lets callers use dest->m_lpDDS once they
// have DD_OK. A held drawing context counts as busy, just like a lock.
HRESULT CDXSurface::CanBlit(const CDXSurface* dest) const {
    if (!m_lpDDS || !dest || !dest->m_lpDDS) return E_FAIL;
    if (m_Lost || dest->m_Lost) return DDERR_SURFACELOST;
    if (m_Locked || m_DC || dest->m_Locked || dest->m_DC) return DDERR_SURFACEBUSY;
    if (m_lpDDS->Format() != dest->m_lpDDS->Format()) return DDERR_INVALIDPIXELFORMAT;
    return DD_OK;
}

// Passes hr through unchanged. After a loss it calls Restore() on this surface but does not repeat
// the copy, so the caller still gets DDERR_SURFACELOST and has to draw again.
HRESULT CDXSurface::AfterBlit(HRESULT hr) {
    if (hr == DDERR_SURFACELOST) Restore();
    return hr;
}

// Clipping comes first and may rewrite x, y and src, so a blit that ClipBlit rejects returns
// E_FAIL before the surface state is looked at and does not reach Restore().
HRESULT CDXSurface::CDXBLT_Blk(CDXSurface* dest, int x, int y, RECT src) {
    if (!ClipBlit(dest, &x, &y, &src)) return E_FAIL;
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK) hr = platform::Copy(*m_lpDDS, src, *dest->m_lpDDS, x, y) ? DD_OK : DDERR_GENERIC;
    return AfterBlit(hr);
}

HRESULT CDXSurface::CDXBLT_Key(CDXSurface* dest, int x, int y, RECT src) {
    if (!ClipBlit(dest, &x, &y, &src)) return E_FAIL;
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK)
        hr = platform::CopyKeyed(*m_lpDDS, src, *dest->m_lpDDS, x, y, m_DDColorKey) ? DD_OK : DDERR_GENERIC;
    return AfterBlit(hr);
}

// Shared end of the zoom and stretch calls. Both rectangles must arrive already clipped, as no
// clip rectangle goes to the platform here.
HRESULT CDXSurface::Scaled(bool keyed, CDXSurface* dest, RECT src, RECT dst) {
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK) {
        bool ok = keyed ? platform::StretchKeyed(*m_lpDDS, src, *dest->m_lpDDS, dst, m_DDColorKey)
                        : platform::Stretch(*m_lpDDS, src, *dest->m_lpDDS, dst);
        hr = ok ? DD_OK : DDERR_GENERIC;
    }
    return AfterBlit(hr);
}

HRESULT CDXSurface::CDXBLT_Zoom(CDXSurface* dest, int x, int y, RECT src, float zoom) {
    RECT dst;
    // The order matters: dest is tested before its clip rectangle is read, and the source goes
    // through ClipToSurface before ZoomRects works from it. dst holds nothing usable until
    // ZoomRects succeeds.
    if (!dest || !ClipToSurface(&src) || !ZoomRects(dest->GetClipRect(), x, y, zoom, &src, &dst)) return E_FAIL;
    return Scaled(false, dest, src, dst);
}

HRESULT CDXSurface::CDXBLT_KeyZoom(CDXSurface* dest, int x, int y, RECT src, float zoom) {
    RECT dst;
    if (!dest || !ClipToSurface(&src) || !ZoomRects(dest->GetClipRect(), x, y, zoom, &src, &dst)) return E_FAIL;
    return Scaled(true, dest, src, dst);
}

HRESULT CDXSurface::CDXBLT_Stretch(CDXSurface* dest, int x, int y, RECT src, int width, int height) {
    RECT dst;
    // StretchRects gets the source as ClipToSurface left it, but the full width and height. Sizes
    // below 1 are refused first, so a negative size cannot be used to flip the picture.
    if (!dest || !ClipToSurface(&src) || width < 1 || height < 1) return E_FAIL;
    if (!StretchRects(dest->GetClipRect(), x, y, width, height, &src, &dst)) return E_FAIL;
    return Scaled(false, dest, src, dst);
}

HRESULT CDXSurface::CDXBLT_KeyStretch(CDXSurface* dest, int x, int y, RECT src, int width, int height) {
    RECT dst;
    if (!dest || !ClipToSurface(&src) || width < 1 || height < 1) return E_FAIL;
    if (!StretchRects(dest->GetClipRect(), x, y, width, height, &src, &dst)) return E_FAIL;
    return Scaled(true, dest, src, dst);
}

HRESULT CDXSurface::Mirror(bool leftRight, bool keyed, CDXSurface* dest, int x, int y, RECT src) {
    SideMoves moves;
    if (!dest || !m_lpDDS || !dest->m_lpDDS) return E_FAIL;
    if (!ClipBlitRects(m_ClipRect, dest->m_ClipRect, &x, &y, &src, &moves)) return E_FAIL;
    // Mirroring swaps the sides, so what is cut at one edge of the destination belongs to the
    // opposite edge of the source. With 3 columns cut from the left of a 10-wide picture, source
    // columns 7 to 9 must go, not 0 to 2.
    if (leftRight)
        MirrorCutsLR(&src, moves);
    else
        MirrorCutsUD(&src, moves);
    // A state that CanBlit refuses leads to the loop below too, not only a failed copy.
    if (CanBlit(dest) == DD_OK &&
        platform::CopyMirrored(*m_lpDDS, src, *dest->m_lpDDS, x, y,
                               leftRight ? platform::Mirror::LeftRight : platform::Mirror::UpDown,
                               keyed ? m_DDColorKey : platform::kNoColorKey))
        return DD_OK;
    // The blitter could not do it: pixel by pixel.
    const int w = RectWidth(src), h = RectHeight(src);
    if (Lock() != DD_OK) return DD_OK;
    // A surface mirrored onto itself is locked once here and unlocked once at the end.
    if (dest != this && dest->Lock() != DD_OK) {
        Unlock();
        return DD_OK;
    }
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < w; ++c) {
            DWORD p = GetPixel(src.left + c, src.top + r);
            // The loop compares with m_ColorKey, whereas the platform copy above takes
            // m_DDColorKey.
            if (keyed && p == m_ColorKey) continue;
            // With x = 10 and w = 4, source columns 0 to 3 land on 13, 12, 11 and 10; the up-down
            // case does the same with rows.
            if (leftRight)
                dest->PutPixel(x + w - 1 - c, y + r, p);
            else
                dest->PutPixel(x + c, y + h - 1 - r, p);
        }
    }
    if (dest != this) dest->Unlock();
    Unlock();
    return DD_OK;
}

HRESULT CDXSurface::CDXBLT_MirrorLR(CDXSurface* dest, int x, int y, RECT src) { return Mirror(true, false, dest, x, y, src); }
HRESULT CDXSurface::CDXBLT_KeyMirrorLR(CDXSurface* dest, int x, int y, RECT src) { return Mirror(true, true, dest, x, y, src); }
HRESULT CDXSurface::CDXBLT_MirrorUD(CDXSurface* dest, int x, int y, RECT src) { return Mirror(false, false, dest, x, y, src); }
HRESULT CDXSurface::CDXBLT_KeyMirrorUD(CDXSurface* dest, int x, int y, RECT src) { return Mirror(false, true, dest, x, y, src); }

HRESULT CDXSurface::SoftOp(int op, CDXSurface* dest, int x, int y, RECT src, unsigned factor) {
    if (!ClipBlit(dest, &x, &y, &src)) return E_FAIL;
    HRESULT hr = Lock();
    if (hr != DD_OK) return hr;
    // If the second lock fails the first is released, so no error return leaves this surface
    // locked by the call.
    if (dest != this) {
        hr = dest->Lock();
        if (hr != DD_OK) {
            Unlock();
            return hr;
        }
    }
    SoftBlitArgs args;
    // The qualifier is needed: inside the class, plain SoftOp names this member function and not
    // the enum.
    args.op = cdx::SoftOp(op);
    args.bits = dest->m_PixelFormat.bitsPerPixel;
    args.key = m_ColorKey;
    args.factor = factor;
    // The plane goes along only when it has one entry per pixel of this surface, 2048 for 64 by
    // 32. Otherwise args.plane keeps its default.
    if (args.op == cdx::SoftOp::AlphaPlane &&
        m_pAlpha.size() == std::size_t(m_PixelWidth) * std::size_t(m_PixelHeight))
        args.plane = m_pAlpha.data();
    SoftBlitSurfaces(*m_lpDDS, m_ClipRect, *dest->m_lpDDS, dest->m_ClipRect, x, y, src, args);
    if (dest != this) dest->Unlock();
    Unlock();
    return DD_OK;
}

namespace {
constexpr int Op(cdx::SoftOp op) { return int(op); }
}  // namespace

HRESULT CDXSurface::CDXBLT_Alpha(CDXSurface* dest, int x, int y, RECT src, WORD alpha) {
    return SoftOp(Op(cdx::SoftOp::Alpha), dest, x, y, src, alpha);
}
HRESULT CDXSurface::CDXBLT_KeyAlpha(CDXSurface* dest, int x, int y, RECT src, WORD alpha) {
    return SoftOp(Op(cdx::SoftOp::KeyAlpha), dest, x, y, src, alpha);
}
HRESULT CDXSurface::CDXBLT_Half(CDXSurface* dest, int x, int y, RECT src) {
    return SoftOp(Op(cdx::SoftOp::Half), dest, x, y, src, 0);
}
HRESULT CDXSurface::CDXBLT_KeyHalf(CDXSurface* dest, int x, int y, RECT src) {
    return SoftOp(Op(cdx::SoftOp::KeyHalf), dest, x, y, src, 0);
}
HRESULT CDXSurface::CDXBLT_Shadow(CDXSurface* dest, int x, int y, RECT src, WORD depth) {
    return SoftOp(Op(cdx::SoftOp::Shadow), dest, x, y, src, depth);
}
HRESULT CDXSurface::CDXBLT_KeyShadow(CDXSurface* dest, int x, int y, RECT src, WORD depth) {
    return SoftOp(Op(cdx::SoftOp::KeyShadow), dest, x, y, src, depth);
}
HRESULT CDXSurface::CDXBLT_HalfShadow(CDXSurface* dest, int x, int y, RECT src) {
    return SoftOp(Op(cdx::SoftOp::HalfShadow), dest, x, y, src, 0);
}
HRESULT CDXSurface::CDXBLT_KeyHalfShadow(CDXSurface* dest, int x, int y, RECT src) {
    return SoftOp(Op(cdx::SoftOp::KeyHalfShadow), dest, x, y, src, 0);
}

HRESULT CDXSurface::CDXBLT_AlphaPlane(CDXSurface* dest, int x, int y, RECT src) {
    if (m_pAlpha.empty()) {
        CDXBLT_Key(dest, x, y, src);
        return E_FAIL;
    }
    return SoftOp(Op(cdx::SoftOp::AlphaPlane), dest, x, y, src, 0);
}

}  // namespace cdx
