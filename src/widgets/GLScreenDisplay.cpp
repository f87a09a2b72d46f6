/*
 * Builds the display side of a screen, composes each frame into the back surface and presents it.
 * Flip paints the background, the active widgets, the cursor and then the tooltip, so each covers
 * what came before. The background and tooltip are kept on surfaces of their own and copied in
 * each frame. Members that need the display test m_Screen, which stays null on a screen made
 * without one.
 */
#include <new>

#include "cdx/CDXScreen.h"
#include "cdx/CDXSurface.h"
#include "foundation/TraceLog.h"
#include "platform/Display.h"
#include "widgets/GLFatal.h"
#include "widgets/GLPicture.h"
#include "widgets/GLMotionType.h"
#include "widgets/GLObject.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

namespace {

cdx::CDXSurface* WorkSurface(cdx::CDXScreen* screen, int width, int height) {
    auto* s = new (std::nothrow) cdx::CDXSurface(screen, width, height, BYTE(1));
    // Covers both failures, a null allocation and an object without a surface; delete accepts
    // either.
    if (!GLSurfaceMade(s)) {
        delete s;
        GLFailAndExit("錯誤", "GLScreen::GLScreen() new CDXRSurface fail", MB_ICONERROR);
    }
    return s;
}

}  // namespace

GLScreen::GLScreen(platform::Window* input, platform::Display& display, GLNotifySink* notify,
                   int width, int height, BOOL fullScreen, BOOL emulation)
    : GLScreen(notify, width, height) {
    m_pDisplay = &display;
    m_Screen = new (std::nothrow) cdx::CDXScreen(&display, emulation);
    // GLFailAndExit must not return here, since the next line uses m_Screen.
    if (!m_Screen) GLFailAndExit("Error", "DirectDraw allocate failed", MB_OK);
    BOOL ready = fullScreen ? m_Screen->InitFullScreen(input, width, height, 16, FALSE)
                            : m_Screen->InitWindowed(input, width, height);
    if (!ready) GLFailAndExit("Error", "DirectDraw allocate failed", MB_OK);
    m_pHitTestSurface = WorkSurface(m_Screen, width, height);
    m_pTooltipSurface = WorkSurface(m_Screen, width, height);
    m_pTooltipSurface->SetColorKey(0xFF00);
    // Input is taken over only now, when the surfaces that routed messages may need exist.
    if (input) TakeOverInput(*input);
    // No display here draws through the desktop's own drawing: the flag starts off.
    m_bFlipFlag = FALSE;
    SetColorKey(0xFF00);
}

void GLScreen::ReleaseDisplay() {
    delete m_pBackground;
    delete m_pHitTestSurface;
    delete m_Screen;
    delete m_pTooltipSurface;
    m_pBackground = m_pHitTestSurface = m_pTooltipSurface = nullptr;
    m_Screen = nullptr;
}

void GLScreen::SetColorKey(COLORREF colour) {
    // With a display the key is the colour as that display stores it, so this must run after the
    // screen is set up; without one the colour is kept unchanged.
    m_dwColorKey = m_Screen ? m_Screen->ColorMatch(colour, nullptr) : colour;
}

// The gate covers composing only. Presenting and posting WM_FLIPPED come after its block ends, so
// the motion worker is not held up by them.
void GLScreen::Flip() {
    TraceLog(0, "Before GLScreen::Flip");
    {
        // The motion worker moves widgets: hold it off while they are drawn.
        GLMotionGate gate;
        TraceLog(0, "Before GLScreen::Flip mark 2");
        if (m_pBackground && m_Screen) {
            m_pBackground->Restore();
            m_pBackground->DrawFast(0, 0, m_Screen->GetBack());
        }
        TraceLog(0, "After GLScreen::Flip mark 2");
        TraceLog(0, "Before GLScreen::Flip mark 3");
        for (int i = 0; i < GetObjectCount(); ++i) {
            GLObject* o = m_vObjects[size_t(i)].object;
            if (o->IsActive()) o->Draw();
        }
        TraceLog(0, "After GLScreen::Flip mark 3");
        TraceLog(0, "Before GLScreen::Flip mark 4");
        if (m_pCursor && m_bCustomCursor) m_pCursor->Draw();
        TraceLog(0, "After GLScreen::Flip mark 4");
        TraceLog(0, "Before GLScreen::Flip mark 5");
        GLObject* hover = m_pHoverObject;
        // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x100
        // is 512 ms. At the default delay of 1000 the tooltip first shows at 1001 ms.
        if (hover && DWORD(Now() - m_dwHoverTick) > m_dwTooltipDelay && hover->IsTooltipEnabled() &&
            hover->GetTooltip()[0] != '\0')
            DrawTooltip(m_ptMouse.x, m_ptMouse.y + 20, hover->GetTooltip());
        TraceLog(0, "After GLScreen::Flip mark 5");
    }
    TraceLog(0, "Before GLScreen::Flip mark 6");
    if (m_Screen) m_Screen->Flip(m_bFlipFlag, m_bFlipFlag, FALSE);
    TraceLog(0, "After GLScreen::Flip mark 6");
    TraceLog(0, "Before GLScreen::Flip mark 7");
    PostNotify(WM_FLIPPED, 0, 0);
    TraceLog(0, "After GLScreen::Flip mark 7");
}

void GLScreen::DrawTooltip(int x, int y, const char* text) {
    if (!m_pTooltipSurface || !m_Screen || !text) return;
    int n = int(std::string(text).size());
    int step = m_nCharWidth + 2;
    // Pulls the box back inside the right edge. With width 800, step 9 and 10 bytes of text, x =
    // 750 would end at 840, so x becomes 800 - 90 - 3 = 707. The length is in bytes, not
    // characters.
    if (x + n * step > m_nWidth) x = m_nWidth - n * step - 3;
    if (y + m_nCharHeight > m_nHeight) y = m_nHeight - m_nCharHeight - 3;
    if (!m_bTooltipRendered || x != m_ptTooltip.x || y != m_ptTooltip.y) RenderTooltip(x, y, text);
    // The box was rendered at its screen position on a screen-sized surface, so the whole surface
    // is drawn at 0, 0 and the colour key drops the rest.
    m_pTooltipSurface->DrawKeyed(0, 0, m_Screen->GetBack());
}

void GLScreen::RenderTooltip(int x, int y, const char* text) {
    cdx::CDXSurface& s = *m_pTooltipSurface;
    int n = int(std::string(text).size());
    int right = x + n * (m_nCharWidth + 2);
    s.CreateTextFont(m_FontName.c_str(), m_nCharWidth, m_nCharHeight, 300);
    // Wipes the previous box with the surface's key colour. A box or text colour equal to the key
    // would become transparent too.
    s.Fill(0xFF00);
    s.FillRect(x, y - 2, right, y + m_nCharHeight, m_crTooltipBox);
    s.Lock();
    s.DrawRect(x, y - 2, right, y + m_nCharHeight, 0);
    // DirectDraw gives no device context for a locked surface, so the border is finished and
    // unlocked before the text is drawn.
    s.Unlock();
    s.GetDC();
    s.SetFont();
    s.DrawTextAt(x + m_nCharWidth, y, m_crTooltipText, text);
    s.ReleaseDC();
    m_ptTooltip = POINT{x, y};
    m_bTooltipRendered = true;
}

void GLScreen::SetFont(const char* face, COLORREF textColour, int charWidth, int charHeight,
                       COLORREF boxColour) {
    m_FontName = face ? face : "";
    m_crTooltipText = textColour;
    m_nCharWidth = charWidth;
    m_nCharHeight = charHeight;
    m_crTooltipBox = boxColour;
    if (m_pTooltipSurface) m_pTooltipSurface->CreateTextFont(m_FontName.c_str(), charWidth, charHeight, 300);
}

namespace {

// Made once at the screen's size and reused by later pictures. The caller's pointer is set only on
// success, so it never holds a surface that failed.
bool EnsureBackground(cdx::CDXScreen* screen, cdx::CDXSurface*& background, int w, int h) {
    if (background) return true;
    auto* s = new (std::nothrow) cdx::CDXSurface(screen, w, h, BYTE(2));
    if (!GLSurfaceMade(s)) {
        delete s;
        GLShowFailure("錯誤", "GLScreen::SetBackground() new CDXRSurface fail", MB_ICONERROR);
        return false;
    }
    background = s;
    return true;
}

}  // namespace

BOOL GLScreen::SetBackground(const char* file) {
    if (!m_Screen || !EnsureBackground(m_Screen, m_pBackground, m_nWidth, m_nHeight)) return FALSE;
    if (!m_Screen->LoadBitmap(file)) {
        GLShowFailure("錯誤", std::string("GLScreen::GLScreen() m_Screen->LoadBitmap(") +
                                  (file ? file : "") + ") fail", MB_ICONERROR);
        return FALSE;
    }
    // The picture reaches m_pBackground by way of the back surface. A failed load returns before
    // this copy, so an earlier background stays in place.
    m_Screen->GetBack()->Draw(m_pBackground);
    return TRUE;
}

BOOL GLScreen::SetBackground(GLResource* archive, const char* entry) {
    if (!m_Screen || !EnsureBackground(m_Screen, m_pBackground, m_nWidth, m_nHeight)) return FALSE;
    if (!m_Screen->LoadDIB(archive ? archive->GetResource() : nullptr, entry)) {
        GLShowFailure("錯誤", std::string("GLScreen::GLScreen() m_Screen->LoadDIB(") +
                                  (entry ? entry : "") + ") fail", MB_ICONERROR);
        return FALSE;
    }
    m_Screen->GetBack()->Draw(m_pBackground);
    return TRUE;
}

void GLScreen::ShowCustomCursor(BOOL on) {
    // Compares truth values, so 1 and 2 both mean on and a repeated call leaves the platform
    // cursor alone. Create the sprite first: with none, Flip draws no cursor while the platform's
    // is hidden.
    if ((on != FALSE) != (m_bCustomCursor != FALSE) && m_pDisplay) m_pDisplay->ShowCursor(!on);
    m_bCustomCursor = on;
}
