// One frame of an animation strip drawn in one of the draw modes (copy, keyed copy,
// blends, shadows, mirrors, zoom, stretch, per-pixel alpha).
#pragma once

#include "cdx/CDXSurface.h"
#include "platform/win_types.h"

namespace cdx {

class CDXScreen;
class CDXResource;

class CDXSprite {
public:
    CDXSprite();
    CDXSprite(CDXScreen* pScreen, CDXResource* pResource, const char* name, int w, int h, int num,
              BOOL memoryType);
    virtual ~CDXSprite();
    CDXSprite(const CDXSprite&) = delete;
    CDXSprite& operator=(const CDXSprite&) = delete;

    BOOL Create(CDXScreen* pScreen, const char* fileName, int w, int h, int num, BOOL memoryType);
    BOOL Create(CDXScreen* pScreen, CDXResource* pResource, const char* name, int w, int h, int num,
                BOOL memoryType);
    // The current frame onto dest; x and y are a view offset taken off the sprite's position.
    void Draw(CDXSurface* dest, int x, int y, int mode);

    // The source rectangle of a frame of the strip.
    RECT FrameRect(int frame) const;
    CDXRSurface* GetTile() const { return m_Tile; }

    int m_PosX = 0;
    int m_PosY = 0;
    int m_Frame = 0;
    float m_Zoom = 0.0f;
    int m_ShadowOffsetX = 0;
    int m_ShadowOffsetY = 0;
    WORD m_ShadowValue = 0;
    WORD m_AlphaValue = 0;
    BOOL m_bOwnsTile = FALSE;
    WORD m_StretchHeight = 0;
    WORD m_StretchWidth = 0;
    CDXRSurface* m_Tile = nullptr;

private:
    BOOL Adopt(CDXRSurface* tile);
};

}  // namespace cdx
