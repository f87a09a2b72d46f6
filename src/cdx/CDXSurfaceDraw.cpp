// The surface's own drawing operations, with its source and destination rectangles.
#include "cdx/CDXClip.h"
#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXScreen.h"
#include "cdx/CDXSurface.h"
#include "platform/Display.h"
#include "platform/SurfaceOps.h"

namespace cdx {

// Position and size both come from the stored rectangles, so m_rcSrc and m_rcDst must be set
// beforehand. Clipping is left to the platform call through dest's clip rectangle, and its failure
// is reported as DDERR_INVALIDRECT.
HRESULT CDXSurface::Draw(CDXSurface* dest) {
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK)
        hr = platform::Stretch(*m_lpDDS, m_rcSrc, *dest->m_lpDDS, m_rcDst, &dest->m_ClipRect) ? DD_OK : DDERR_INVALIDRECT;
    return AfterBlit(hr);
}

HRESULT CDXSurface::DrawFast(int x, int y, CDXSurface* dest) {
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK)
        hr = platform::Copy(*m_lpDDS, m_rcSrc, *dest->m_lpDDS, x, y, &dest->m_ClipRect) ? DD_OK : DDERR_INVALIDRECT;
    return AfterBlit(hr);
}

HRESULT CDXSurface::DrawKeyed(int x, int y, CDXSurface* dest) {
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK)
        hr = platform::CopyKeyed(*m_lpDDS, m_rcSrc, *dest->m_lpDDS, x, y, m_DDColorKey, &dest->m_ClipRect)
                 ? DD_OK
                 : DDERR_INVALIDRECT;
    return AfterBlit(hr);
}

HRESULT CDXSurface::DrawKeyedClipped(int x, int y, CDXSurface* dest, RECT* clip) {
    RECT src = m_rcSrc;
    // Works on a copy, so m_rcSrc stays whole for the next draw. The position is passed along with
    // the source because cutting the left or top edge has to shift both. dest's own clip rectangle
    // still applies afterwards.
    if (clip) ClipRect(&x, &y, &src, clip);
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK)
        hr = platform::CopyKeyed(*m_lpDDS, src, *dest->m_lpDDS, x, y, m_DDColorKey, &dest->m_ClipRect)
                 ? DD_OK
                 : DDERR_INVALIDRECT;
    return AfterBlit(hr);
}

HRESULT CDXSurface::DrawToWindow(CDXSurface* dest) {
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK) {
        // The target is the display's client area when a screen with a display is attached, else
        // the whole of dest. m_rcSrc, m_rcDst and the clip rectangle play no part.
        SIZE client{dest->GetWidth(), dest->GetHeight()};
        if (m_pScreen && m_pScreen->GetDD()) client = m_pScreen->GetDD()->ClientSize();
        RECT all{0, 0, m_PixelWidth, m_PixelHeight}, window{0, 0, client.cx, client.cy};
        hr = platform::Stretch(*m_lpDDS, all, *dest->m_lpDDS, window) ? DD_OK : DDERR_INVALIDRECT;
    }
    return AfterBlit(hr);
}

HRESULT CDXSurface::DrawStretched(int x, int y, int w, int h, CDXSurface* dest) {
    // Stored before CanBlit, so the rectangle stays behind even when nothing is drawn, and a later
    // Draw uses it. Right and bottom are exclusive: x = 10 and w = 32 give 10 to 42.
    m_rcDst = RECT{x, y, x + w, y + h};
    HRESULT hr = CanBlit(dest);
    if (hr == DD_OK)
        hr = platform::StretchKeyed(*m_lpDDS, m_rcSrc, *dest->m_lpDDS, m_rcDst, m_DDColorKey, &dest->m_ClipRect)
                 ? DD_OK
                 : DDERR_INVALIDRECT;
    return AfterBlit(hr);
}

HRESULT CDXSurface::DrawScaled(int x, int y, float scale, CDXSurface* dest) {
    // The scale applies to the full surface size, not to m_rcSrc, and fractions are dropped: 33
    // pixels at 0.5 become 16.
    return DrawStretched(x, y, int(float(m_PixelWidth) * scale), int(float(m_PixelHeight) * scale), dest);
}

HRESULT CDXSurface::DrawMirrorLR(int, int, CDXSurface* dest) {
    HRESULT hr = CanBlit(dest);
    if (hr != DD_OK) return hr;
    return platform::CopyMirrored(*m_lpDDS, m_rcSrc, *dest->m_lpDDS, m_rcSrc.left, m_rcSrc.top,
                                  platform::Mirror::LeftRight, platform::kNoColorKey, &dest->m_ClipRect)
               ? DD_OK
               : DDERR_INVALIDRECT;
}

HRESULT CDXSurface::DrawMirrorUD(int, int, CDXSurface* dest) {
    HRESULT hr = CanBlit(dest);
    if (hr != DD_OK) return hr;
    return platform::CopyMirrored(*m_lpDDS, m_rcSrc, *dest->m_lpDDS, m_rcSrc.left, m_rcSrc.top,
                                  platform::Mirror::UpDown, platform::kNoColorKey, &dest->m_ClipRect)
               ? DD_OK
               : DDERR_INVALIDRECT;
}

}  // namespace cdx
