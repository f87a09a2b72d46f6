// F12 and Print Screen: the frame just composed, saved under the next free number.
#include "cdx/CDXScreen.h"
#include "cdx/CDXSurface.h"
#include "frame/CMainFrame.h"
#include "frame/Screenshot.h"

void CMainFrame::SaveScreenshot() {
    if (m_pScreen.empty() || !m_pScreen->GetCDXScreen()) return;
    cdx::CDXSurface* back = m_pScreen->GetCDXScreen()->GetBack();
    if (!back) return;
    cdx::HDC dc = back->GetDC();
    if (dc) SaveScreenshotFile(*dc);
    back->ReleaseDC();
}
