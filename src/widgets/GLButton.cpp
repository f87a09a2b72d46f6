/*
 * Draws a button from a strip of frames and reports mouse events on it to its screen's
 * notification path. Both the full constructor and Create end in SetUp, which fills in the
 * geometry and registers the button with the screen. The mouse handlers choose the sprite's
 * current frame, and Draw and the hit test both use that frame, so the clickable shape follows the
 * picture shown.
 */
#include "widgets/GLButton.h"

#include <new>

#include "cdx/CDXScreen.h"
#include "cdx/CDXSprite.h"
#include "cdx/CDXSurface.h"
#include "widgets/GLFatal.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

GLButton::GLButton() = default;

// The screen must not be null here, as it is used at once. A failed sprite allocation goes to
// GLFailAndExit, while Create throws for it and returns FALSE when the strip cannot be made.
GLButton::GLButton(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                   GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                   int frameCount, BOOL visible) {
    m_pScreen = screen;
    m_pSprite.reset(new (std::nothrow) cdx::CDXSprite(screen->GetCDXScreen(),
                                                      archive ? archive->GetResource() : nullptr,
                                                      strip, frameWidth, frameHeight, frameCount,
                                                      TRUE));
    if (!m_pSprite) GLFailAndExit("Error", "Sprite allocate failed", MB_OK);
    SetUp(baseId, screen, left, top, right, bottom, frameWidth, frameHeight, frameCount, visible);
}

BOOL GLButton::Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                      GLResource* archive, const char* strip, int frameWidth, int frameHeight,
                      int frameCount, BOOL visible) {
    if (!screen) return FALSE;
    m_pScreen = screen;
    m_pSprite.reset(new (std::nothrow) cdx::CDXSprite());
    if (!m_pSprite) throw GLTextException("Sprite allocate failed");
    if (!m_pSprite->Create(screen->GetCDXScreen(), archive ? archive->GetResource() : nullptr,
                           strip, frameWidth, frameHeight, frameCount, TRUE)) {
        // Without a sprite, Draw and SetFrame do nothing, and the button has not been registered
        // with the screen.
        m_pSprite.reset();
        return FALSE;
    }
    SetUp(baseId, screen, left, top, right, bottom, frameWidth, frameHeight, frameCount, visible);
    return TRUE;
}

void GLButton::SetUp(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                     int frameWidth, int frameHeight, int frameCount, BOOL visible) {
    if (cdx::CDXSurface* strip = m_pSprite->GetTile()) strip->SetColorKey(screen->GetColorKey());
    m_nFrameWidth = frameWidth;
    m_nFrameHeight = frameHeight;
    // Must be set before SetFrame, which checks its index against it.
    m_nFrameCount = frameCount;
    SetFrame(0);
    m_bAutoFrames = FALSE;
    SetRect(left, top, right, bottom);
    SetShown(visible);
    m_nBaseID = baseId;
    // Registration comes last, so the screen's list receives a button that is fully set up.
    screen->AddObject(this, GLK_BUTTON);
}

GLButton::~GLButton() {
    if (m_pScreen) m_pScreen->RemoveObject(this);
}

void GLButton::SetFrame(int frame) {
    // The strip holds frameCount frames; another index would read outside it.
    if (!m_pSprite || frame < 0 || (m_nFrameCount > 0 && frame >= m_nFrameCount)) return;
    m_pSprite->m_Frame = frame;
}

int GLButton::GetFrame() const { return m_pSprite ? m_pSprite->m_Frame : 0; }

void GLButton::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    DoDrag(wParam, lParam);
    // Frame 1 also serves as the pressed mark that OnMouseMove tests. On a strip with one frame
    // SetFrame ignores the index and frame 0 stays.
    if (m_bAutoFrames) SetFrame(1);
    NotifyAlways(GLN_LBUTTONDOWN, wParam, lParam);
}

void GLButton::OnLButtonUp(WPARAM wParam, LPARAM lParam) {
    // The pointer is still over the button after a release, so a strip of three frames goes to its
    // hover look; any other count returns to idle.
    if (m_bAutoFrames) SetFrame(m_nFrameCount == 3 ? 2 : 0);
    NotifyAlways(GLN_LBUTTONUP, wParam, lParam);
}

void GLButton::OnMouseMove(WPARAM wParam, LPARAM lParam) {
    if (m_pScreen) {
        // Recorded before the pressed test below, so a button held down still counts as the
        // hovered one.
        m_pScreen->SetHoverObject(this);
        m_pScreen->SetHoverTick(m_pScreen->Now());
    }
    // While pressed, a move neither replaces the pressed frame with the hover frame nor sends a
    // notification.
    if (GetFrame() == 1) return;
    if (m_bAutoFrames && m_nFrameCount == 3) SetFrame(2);
    NotifyAlways(GLN_MOUSEMOVE, wParam, lParam);
}

void GLButton::OnMouseLeave(WPARAM wParam, LPARAM lParam) {
    if (m_bAutoFrames) SetFrame(0);
    GLObject::OnMouseLeave(wParam, lParam);
}

BOOL GLButton::IsTransparentAt(WPARAM, LPARAM lParam) {
    if (!m_pSprite || !m_pScreen) return FALSE;
    cdx::CDXSurface* work = m_pScreen->GetHitTestSurface();
    if (!work) return FALSE;
    POINT pt = ScaledPoint(lParam);
    // Turns the point into frame coordinates: with the button at (100, 200), a point at (110, 205)
    // becomes (10, 5).
    int px = pt.x - GetX(), py = pt.y - GetY();
    // Outside the frame there is nothing of the button to see.
    if (px < 0 || py < 0 || px >= m_nFrameWidth || py >= m_nFrameHeight) return TRUE;
    // Drawn at the origin of the work surface, so that surface pixels match the frame coordinates.
    // This overwrites the sprite's position, which Draw sets again each time.
    m_pSprite->m_PosX = 0;
    m_pSprite->m_PosY = 0;
    m_pSprite->Draw(work, 0, 0, 0);
    work->Lock();
    DWORD pixel = work->GetPixel(px, py);
    work->Unlock();
    return pixel == m_pScreen->GetColorKey();
}

void GLButton::Draw() {
    if (!m_pSprite || !m_pScreen) return;
    m_pSprite->m_PosX = GetX();
    m_pSprite->m_PosY = GetY();
    m_pSprite->Draw(m_pScreen->GetCDXScreen()->GetBack(), 0, 0, 100);
}
