// The animation strip: a surface that also keeps its frame size and count.
#include "cdx/CDXSurface.h"

namespace cdx {

CDXRSurface::CDXRSurface() = default;

CDXRSurface::CDXRSurface(CDXScreen* pScreen, const char* name, int frameWidth, int frameHeight,
                         int frameCount, BYTE memoryType)
    : CDXSurface(pScreen, name, memoryType) {
    m_rcSrc = m_rcDst = RECT{0, 0, 0, 0};
    // Without a name the frame fields are left untouched and Create is not called.
    if (!name) return;
    m_FrameWidth = frameWidth;
    m_FrameHeight = frameHeight;
    m_FrameCount = frameCount;
    // Runs after the frame size and count have been stored.
    Create(pScreen, name, memoryType);
}

CDXRSurface::CDXRSurface(CDXScreen* pScreen, CDXResource* pResource, const char* name, int frameWidth,
                         int frameHeight, int frameCount, BYTE memoryType)
    : CDXSurface(pScreen, pResource, name, memoryType) {
    m_rcSrc = m_rcDst = RECT{0, 0, 0, 0};
    // As in the constructor above, a null name ends the set-up with only the rectangles cleared.
    if (!name) return;
    m_FrameWidth = frameWidth;
    m_FrameHeight = frameHeight;
    m_FrameCount = frameCount;
    // A null archive skips only Create; the frame values are kept.
    if (pResource) Create(pScreen, pResource, name, memoryType);
}

CDXRSurface::~CDXRSurface() = default;

}  // namespace cdx
