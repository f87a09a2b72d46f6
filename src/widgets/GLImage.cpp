/*
 * Builds picture widgets on surfaces of their own or borrowed ones and copies them to the screen's
 * back buffer. The constructors with arguments run MakeSurface, then Finish, then any filling of
 * the surface, and call Register last, so the screen gets only a completed widget. Create follows
 * the same order but reports failure to its caller instead of ending the program, and CreateShared
 * takes over another image's surface. Draw picks the copy operation from the alpha value and the
 * draw size.
 */
#include "widgets/GLImage.h"

#include <new>

#include "cdx/CDXScreen.h"
#include "cdx/CDXSurface.h"
#include "widgets/GLFatal.h"
#include "widgets/GLPicture.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

GLImage::GLImage() = default;

GLImage::~GLImage() {
    // m_pScreen is set before Register runs, so this call is also made for an image whose Create
    // failed and which was never added.
    if (m_pScreen) m_pScreen->RemoveObject(this);
}

cdx::CDXSurface* GLImage::Back() const { return m_pScreen->GetCDXScreen()->GetBack(); }

void GLImage::MakeSurface(GLScreen* screen, int width, int height, const std::string& failText) {
    m_pScreen = screen;
    m_Surface = std::make_shared<cdx::CDXSurface>(screen->GetCDXScreen(), width, height, BYTE(2));
    // GLFailAndExit does not return, so Finish can use m_Surface without testing it.
    if (!GLSurfaceMade(m_Surface.get())) GLFailAndExit("錯誤", failText, MB_ICONSTOP);
}

void GLImage::Finish(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                     BOOL visible) {
    m_pScreen = screen;
    m_Surface->SetColorKey(screen->GetColorKey());
    SetRect(left, top, right, bottom);
    m_dwAlpha = 0;
    SetShown(visible);
    m_nBaseID = baseId;
    // A draw width of -1 means natural size; HasDrawSize tests the width alone.
    m_nDrawWidth = m_nDrawHeight = -1;
}

void GLImage::Register() { m_pScreen->AddObject(this, GLK_IMAGE); }

GLImage::GLImage(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                 GLResource* archive, const char* name, BOOL visible) {
    std::string n = name ? name : "";
    MakeSurface(screen, right - left, bottom - top, "GLImage::GLImage(" + n + ") new CDXRSurface fail");
    Finish(baseId, screen, left, top, right, bottom, visible);
    if (!GLLoadPicture(m_Surface.get(), archive, name))
        GLFailAndExit("錯誤", "GLImage::GLImage(" + n + ") DDReLoadDIB() fail", MB_ICONSTOP);
    Register();
}

GLImage::GLImage(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                 GLImage* source, int srcX, int srcY, BOOL visible) {
    int w = right - left, h = bottom - top;
    MakeSurface(screen, w, h, "GLImage::GLImage() new CDXRSurface fail");
    Finish(baseId, screen, left, top, right, bottom, visible);
    if (source && source->GetSurface()) {
        // The area has the widget's own size: srcX 10, srcY 20 and a 32 by 16 widget give {10, 20,
        // 42, 36}. Without a source surface the copy is skipped and the widget is still
        // registered.
        RECT area{srcX, srcY, srcX + w, srcY + h};
        source->GetSurface()->CDXBLT_Blk(m_Surface.get(), 0, 0, area);
        m_Surface->m_pParent = source->GetSurface();
        m_Surface->m_rcParent = area;
    }
    Register();
}

GLImage::GLImage(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                 BOOL visible) {
    MakeSurface(screen, right - left, bottom - top, "GLImage::GLImage() new CDXRSurface fail");
    Finish(baseId, screen, left, top, right, bottom, visible);
    Register();
}

// A null screen returns FALSE with nothing changed, a failed allocation throws, and a surface that
// cannot be created returns FALSE and is dropped. If only the picture fails to load, the result is
// FALSE and the widget stays unregistered.
BOOL GLImage::Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                     GLResource* archive, const char* name, BOOL visible) {
    if (!screen) return FALSE;
    m_pScreen = screen;
    auto* s = new (std::nothrow) cdx::CDXSurface();
    if (!s) throw GLTextException("Surface allocate failed");
    m_Surface.reset(s);
    if (!m_Surface->Create(screen->GetCDXScreen(), right - left, bottom - top, BYTE(1))) {
        m_Surface.reset();
        return FALSE;
    }
    Finish(baseId, screen, left, top, right, bottom, visible);
    // A picture that cannot be loaded keeps the surface (it can still be shared).
    if (!GLLoadPicture(m_Surface.get(), archive, name)) return FALSE;
    Register();
    return TRUE;
}

BOOL GLImage::CreateShared(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                           BOOL visible, GLImage* source) {
    if (!screen || !source || !source->m_Surface) return FALSE;
    m_pScreen = screen;
    // Adds an owner instead of copying pixels, so drawing into either image shows in both. Finish
    // is not called: the key already set on the surface stays. m_bShares makes GetShareCount
    // return 0 here, while a source with two sharers has a use count of 3 and reports 2.
    m_Surface = source->m_Surface;
    m_pSource = source;
    m_bShares = TRUE;
    SetRect(left, top, right, bottom);
    SetShown(visible);
    m_nBaseID = baseId;
    Register();
    return TRUE;
}

BOOL GLImage::CopyFrom(GLImage* source) {
    if (source && source->GetSurface() && m_Surface) source->GetSurface()->DrawKeyed(0, 0, m_Surface.get());
    return TRUE;
}

BOOL GLImage::BltRect(cdx::CDXSurface* destination, RECT* rect) {
    // The rectangle gives both place and size: {10, 10, 74, 42} draws the whole surface 64 wide
    // and 32 high at (10, 10).
    if (destination && rect && m_Surface)
        m_Surface->DrawStretched(rect->left, rect->top, rect->right - rect->left,
                                 rect->bottom - rect->top, destination);
    return TRUE;
}

void GLImage::Draw() {
    if (!m_Surface || !m_pScreen) return;
    cdx::CDXSurface* back = Back();
    int x = GetX(), y = GetY();
    // A non-zero alpha is tested first, and the draw size then sets the extent of the source area
    // instead of a stretch: 32 by 32 takes the top left 32 by 32 pixels.
    if (m_dwAlpha != 0) {
        RECT src = HasDrawSize() ? RECT{0, 0, m_nDrawWidth, m_nDrawHeight}
                                 : RECT{0, 0, GetWidth(), GetHeight()};
        // The cast to WORD loses nothing because SetAlpha keeps only the low 16 bits.
        m_Surface->CDXBLT_KeyAlpha(back, x, y, src, WORD(m_dwAlpha));
    } else if (HasDrawSize()) {
        m_Surface->DrawStretched(x, y, m_nDrawWidth, m_nDrawHeight, back);
    } else {
        m_Surface->DrawKeyed(x, y, back);
    }
}

GLClipImage::~GLClipImage() = default;

void GLClipImage::SetClipRect(int left, int top, int right, int bottom) {
    // The rectangle is ignored until a surface exists, so create the image before setting it.
    if (!m_Surface) return;
    m_rcClip = RECT{left, top, right, bottom};
}

BOOL GLClipImage::PtIn(int x, int y) {
    // The hit area has the clip rectangle's size, not the widget's, and includes both edges: at x
    // 100 with a clip 20 wide, 100 to 120 hit.
    return x >= GetX() && x <= GetX() + (m_rcClip.right - m_rcClip.left) && y >= GetY() &&
           y <= GetY() + (m_rcClip.bottom - m_rcClip.top);
}

void GLClipImage::Draw() {
    if (!m_Surface || !m_pScreen) return;
    cdx::CDXSurface* back = Back();
    int x = GetX(), y = GetY();
    if (m_dwAlpha == 0) {
        if (HasDrawSize())
            m_Surface->DrawStretched(x, y, m_nDrawWidth, m_nDrawHeight, back);
        else
            m_Surface->CDXBLT_Key(back, x, y, m_rcClip);
        return;
    }
    // With a draw size the source keeps the clip's corner but takes the draw extent: clip {10, 10,
    // 30, 30} and size 16 by 8 give {10, 10, 26, 18}.
    RECT src = HasDrawSize() ? RECT{m_rcClip.left, m_rcClip.top, m_rcClip.left + m_nDrawWidth,
                                    m_rcClip.top + m_nDrawHeight}
                             : m_rcClip;
    m_Surface->CDXBLT_KeyAlpha(back, x, y, src, WORD(m_dwAlpha));
}
