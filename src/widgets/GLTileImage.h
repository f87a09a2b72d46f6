// One mahjong tile face: the face as loaded in an inner surface, shown through a slanted
// copy (rows shifted sideways by up to 2 x |slant| pixels); faces can be turned by quarter
// turns and shared between tiles.
#pragma once

#include <memory>

#include "widgets/GLImage.h"

class GLTileImage : public GLImage {
public:
    GLTileImage(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                GLResource* archive, const char* name, int slant, BOOL visible);
    GLTileImage(int baseId, GLScreen* screen, RECT rc, GLResource* archive, const char* name,
                int slant, BOOL visible)
        : GLTileImage(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, archive, name, slant,
                      visible) {}
    // Shares the parent's face; rc is the tile's home rectangle.
    GLTileImage(int baseId, GLScreen* screen, RECT rc, GLTileImage* parent, int slant,
                BOOL visible);
    ~GLTileImage() override;

    void SetImage(int slant);
    void SetRotateVector(double degrees);
    cdx::CDXSurface* GetInnerSurface() const { return m_InnerSuface.get(); }
    int GetSlant() const { return m_nSlant; }
    RECT GetHomeRect() const { return m_rcHome; }

    void MoveTo(int x, int y) override;
    void SetRect(int left, int top, int right, int bottom) override;

private:
    int Widen() const { return 2 * (m_nSlant < 0 ? -m_nSlant : m_nSlant); }
    void RestartHoverTick();

    GLTileImage* m_pParent = nullptr;
    BOOL m_bSharesFace = FALSE;
    // Shared with the tiles that show the same face, so that none outlives it.
    std::shared_ptr<cdx::CDXSurface> m_InnerSuface;
    int m_nSlant = 0;
    RECT m_rcHome{0, 0, 0, 0};
};
