/*
 * Shows one half of a double-width bitmap according to a checked flag. The constructor loads the
 * bitmap and registers the box with its screen; a button press flips the flag, and both drawing
 * and the hit test derive the half to use from it.
 */
#include "widgets/GLCheckBox.h"

#include "cdx/CDXScreen.h"
#include "cdx/CDXSurface.h"
#include "widgets/GLFatal.h"
#include "widgets/GLPicture.h"
#include "widgets/GLResource.h"
#include "widgets/GLScreen.h"
#include "widgets/WidgetCodes.h"

GLCheckBox::GLCheckBox(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                       GLResource* archive, const char* image, int stateWidth, int height,
                       BOOL checked, BOOL visible)
    : m_nStateWidth(stateWidth), m_nHeight(height), m_bChecked(checked) {
    m_pScreen = screen;
    // Both looks sit side by side, so a state 20 wide needs a surface 40 wide.
    m_pSurface = std::make_unique<cdx::CDXSurface>(screen->GetCDXScreen(), 2 * stateWidth, height,
                                                   BYTE(2));
    if (!GLSurfaceMade(m_pSurface.get()))
        GLFailAndExit("錯誤", "GLCheckBox::GLCheckBox() new CDXRSurface fail", MB_ICONSTOP);
    m_pSurface->SetColorKey(screen->GetColorKey());
    if (!GLLoadPicture(m_pSurface.get(), archive, image))
        GLFailAndExit("Error", "Bitmap loading failed", MB_OK);
    SetRect(left, top, right, bottom);
    SetShown(visible);
    m_nBaseID = baseId;
    screen->AddObject(this, GLK_CHECKBOX);
}

GLCheckBox::~GLCheckBox() {
    if (m_pScreen) m_pScreen->RemoveObject(this);
}

void GLCheckBox::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    DoDrag(wParam, lParam);
    // Flipped before the notification goes out, so a receiver asking IsChecked gets the new state.
    m_bChecked = !m_bChecked;
    Notify(GLN_LBUTTONDOWN, wParam, lParam);
}

BOOL GLCheckBox::IsTransparentAt(WPARAM, LPARAM lParam) {
    if (!m_pScreen) return FALSE;
    POINT pt = ScaledPoint(lParam);
    int px = pt.x - GetX(), py = pt.y - GetY();
    // Tested before the shift below, against the width of one state; otherwise a point beside the
    // box could read the other look.
    if (px < 0 || py < 0 || px >= m_nStateWidth || py >= m_nHeight) return TRUE;
    // The unchecked look starts one state width to the right: with a width of 20, x = 5 reads
    // column 25.
    if (!m_bChecked) px += m_nStateWidth;
    m_pSurface->Lock();
    DWORD pixel = m_pSurface->GetPixel(px, py);
    m_pSurface->Unlock();
    return pixel == m_pScreen->GetColorKey();
}

void GLCheckBox::Draw() {
    if (!m_pScreen) return;
    RECT src = m_bChecked ? RECT{0, 0, m_nStateWidth, m_nHeight}
                          : RECT{m_nStateWidth, 0, 2 * m_nStateWidth, m_nHeight};
    m_pSurface->CDXBLT_Key(m_pScreen->GetCDXScreen()->GetBack(), GetX(), GetY(), src);
}
