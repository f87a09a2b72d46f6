/*
 * Draws one frame of an animation strip onto a surface. Create loads the strip into a CDXRSurface
 * and Adopt takes ownership of it; Draw then cuts out the rectangle of m_Frame, shifts the
 * sprite's position by the view offset and picks a blit by mode number. The public fields hold the
 * state between calls: set position, frame, zoom, stretch size, alpha and shadow values before
 * Draw. Blit results are dropped, so a failed draw goes unnoticed by the caller.
 */
#include "cdx/CDXSprite.h"

#include <new>

#include "cdx/CDXErrorBox.h"

namespace cdx {

CDXSprite::CDXSprite() = default;

CDXSprite::CDXSprite(CDXScreen* pScreen, CDXResource* pResource, const char* name, int w, int h, int num,
                     BOOL memoryType) {
    if (!Create(pScreen, pResource, name, w, h, num, memoryType))
        ShowErrorBox(FormatName(
            "CDXSprite::CDXSprite(CDXScreen *pScreen, %s, int w, int h, int num, BOOL memoryType) fail", name));
}

CDXSprite::~CDXSprite() {
    if (m_bOwnsTile) delete m_Tile;
}

// A null tile leaves the old one in place. A tile without pixels is still kept and owned, though
// the result is FALSE, so the destructor frees it.
BOOL CDXSprite::Adopt(CDXRSurface* tile) {
    if (!tile) return FALSE;
    if (m_bOwnsTile) delete m_Tile;
    m_Tile = tile;
    m_bOwnsTile = TRUE;
    if (!m_Tile->GetDDS()) return FALSE;
    m_ShadowValue = 0;
    m_AlphaValue = 0;
    return TRUE;
}

BOOL CDXSprite::Create(CDXScreen* pScreen, const char* fileName, int w, int h, int num, BOOL memoryType) {
    if (!fileName) return FALSE;
    m_PosX = m_PosY = m_Frame = 0;
    return Adopt(new (std::nothrow) CDXRSurface(pScreen, fileName, w, h, num, BYTE(memoryType)));
}

BOOL CDXSprite::Create(CDXScreen* pScreen, CDXResource* pResource, const char* name, int w, int h, int num,
                       BOOL memoryType) {
    if (!name) return FALSE;
    m_PosX = m_PosY = m_Frame = 0;
    return Adopt(new (std::nothrow) CDXRSurface(pScreen, pResource, name, w, h, num, BYTE(memoryType)));
}

// Divides by the frame width and by the frames per row, so both must be at least 1; Draw checks
// that before calling. With a strip 128 wide and frames of 32 by 32 there are 4 per row, and frame
// 6 gives left 64, top 32, right 96, bottom 64.
RECT CDXSprite::FrameRect(int frame) const {
    const int fw = m_Tile->GetFrameWidth(), fh = m_Tile->GetFrameHeight();
    const int perRow = m_Tile->GetWidth() / fw;
    const int left = (frame % perRow) * fw, top = (frame / perRow) * fh;
    return RECT{left, top, left + fw, top + fh};
}

void CDXSprite::Draw(CDXSurface* dest, int x, int y, int mode) {
    if (!m_Tile || !dest) return;
    const int fw = m_Tile->GetFrameWidth(), fh = m_Tile->GetFrameHeight();
    if (fw < 1 || fh < 1 || m_Tile->GetWidth() / fw == 0) return;
    const RECT src = FrameRect(m_Frame);
    const int left = m_PosX - x, top = m_PosY - y;
    // Shadow offsets are subtracted, so positive ones move the shadow left and up: position 200,
    // view 150 and offset 8 give 42.
    const int sx = left - m_ShadowOffsetX, sy = top - m_ShadowOffsetY;
    CDXRSurface* t = m_Tile;
    // Only the low 16 bits choose the mode. Adding 100 to a plain mode gives its colour-keyed
    // form, as 3 and 103 for zoom; 120 has no plain partner.
    switch (mode & 0xFFFF) {
    case 0: t->CDXBLT_Blk(dest, left, top, src); break;
    case 100: t->CDXBLT_Key(dest, left, top, src); break;
    case 1: t->CDXBLT_Alpha(dest, left, top, src, m_AlphaValue); break;
    case 101: t->CDXBLT_KeyAlpha(dest, left, top, src, m_AlphaValue); break;
    case 2: t->CDXBLT_Half(dest, left, top, src); break;
    case 102: t->CDXBLT_KeyHalf(dest, left, top, src); break;
    case 3: t->CDXBLT_Zoom(dest, left, top, src, m_Zoom); break;
    case 103: t->CDXBLT_KeyZoom(dest, left, top, src, m_Zoom); break;
    case 4: t->CDXBLT_Shadow(dest, sx, sy, src, m_ShadowValue); break;
    case 104: t->CDXBLT_KeyShadow(dest, sx, sy, src, m_ShadowValue); break;
    case 5: t->CDXBLT_HalfShadow(dest, sx, sy, src); break;
    case 105: t->CDXBLT_KeyHalfShadow(dest, sx, sy, src); break;
    case 8: t->CDXBLT_MirrorLR(dest, left, top, src); break;
    case 108: t->CDXBLT_KeyMirrorLR(dest, left, top, src); break;
    case 9: t->CDXBLT_MirrorUD(dest, left, top, src); break;
    case 109: t->CDXBLT_KeyMirrorUD(dest, left, top, src); break;
    case 10: t->CDXBLT_Stretch(dest, left, top, src, m_StretchWidth, m_StretchHeight); break;
    case 110: t->CDXBLT_KeyStretch(dest, left, top, src, m_StretchWidth, m_StretchHeight); break;
    case 120: t->CDXBLT_AlphaPlane(dest, left, top, src); break;
    default: break;
    }
}

}  // namespace cdx
