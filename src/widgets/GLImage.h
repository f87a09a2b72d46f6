// The picture widget: shows its surface colour-keyed at the widget's position, at natural
// size, stretched to a draw size, or blended at a fixed transparency. A clip image shows
// only a rectangle of its surface.
#pragma once

#include <memory>
#include <string>

#include "widgets/GLObject.h"

namespace cdx {
class CDXSurface;
}
class GLResource;

class GLImage : public GLObject {
public:
    // From an archive entry's packed bitmap.
    GLImage(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
            GLResource* archive, const char* name, BOOL visible);
    GLImage(int baseId, GLScreen* screen, RECT rc, GLResource* archive, const char* name,
            BOOL visible)
        : GLImage(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, archive, name, visible) {}
    // The rectangle-sized area of the source image that starts at (srcX, srcY).
    GLImage(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
            GLImage* source, int srcX, int srcY, BOOL visible);
    GLImage(int baseId, GLScreen* screen, RECT rc, GLImage* source, int srcX, int srcY,
            BOOL visible)
        : GLImage(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, source, srcX, srcY,
                  visible) {}
    // A blank surface for the caller to draw into.
    GLImage(int baseId, GLScreen* screen, int left, int top, int right, int bottom, BOOL visible);
    GLImage(int baseId, GLScreen* screen, RECT rc, BOOL visible)
        : GLImage(baseId, screen, rc.left, rc.top, rc.right, rc.bottom, visible) {}
    GLImage();
    ~GLImage() override;

    BOOL Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                GLResource* archive, const char* name, BOOL visible);
    BOOL CreateShared(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                      BOOL visible, GLImage* source);

    void SetAlpha(int alpha) { m_dwAlpha = DWORD(alpha) & 0xFFFF; }
    DWORD GetAlpha() const { return m_dwAlpha; }
    void SetDrawSize(int width, int height) {
        m_nDrawWidth = width;
        m_nDrawHeight = height;
    }
    cdx::CDXSurface* GetSurface() const { return m_Surface.get(); }
    // Images that show this image's surface. The surface lives while any of them does.
    int GetShareCount() const { return m_Surface && !m_bShares ? int(m_Surface.use_count()) - 1 : 0; }
    BOOL CopyFrom(GLImage* source);
    BOOL CopyTo(GLImage* source) { return CopyFrom(source); }
    BOOL BltRect(cdx::CDXSurface* destination, RECT* rect);

    void Draw() override;

protected:
    bool HasDrawSize() const { return m_nDrawWidth != -1; }
    // Base, screen, and the surface made (memory type 2); ends the program when it cannot be.
    void MakeSurface(GLScreen* screen, int width, int height, const std::string& failText);
    void Finish(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                BOOL visible);
    void Register();
    cdx::CDXSurface* Back() const;

    DWORD m_dwAlpha = 0;
    GLImage* m_pSource = nullptr;
    BOOL m_bShares = FALSE;
    std::shared_ptr<cdx::CDXSurface> m_Surface;
    int m_nDrawWidth = -1;
    int m_nDrawHeight = -1;
};

class GLClipImage : public GLImage {
public:
    GLClipImage() = default;
    ~GLClipImage() override;

    void SetClipRect(int left, int top, int right, int bottom);
    RECT GetClipRect() const { return m_rcClip; }
    BOOL PtIn(int x, int y) override;
    void Draw() override;

private:
    RECT m_rcClip{0, 0, 0, 0};
};
