// Text on a surface: the held drawing context, its font and the text call.
#include "cdx/CDXErrorCodes.h"
#include "cdx/CDXSurface.h"
#include "platform/Font.h"

namespace cdx {

HDC CDXSurface::GetDC() {
    if (m_DC) return m_DC;
    if (!m_lpDDS || m_Lost || m_Locked) return nullptr;
    m_DC = m_lpDDS.get();
    return m_DC;
}

HRESULT CDXSurface::ReleaseDC() {
    if (!m_DC) return DDERR_NODC;
    m_DC = nullptr;
    return DD_OK;
}

CDXFont CDXSurface::CreateTextFont(const char* face, int width, int height, int weight) {
    m_Font = platform::Font::Get(face ? face : "", width, height, weight);
    return m_Font;
}

CDXFont CDXSurface::SetFont() {
    CDXFont previous = m_SelectedFont;
    m_SelectedFont = m_Font;
    return previous;
}

BOOL CDXSurface::DrawTextAt(int x, int y, COLORREF colour, const char* text) {
    if (!m_DC || !text) return FALSE;
    // A context without a selected font draws with the system's own.
    CDXFont font = m_SelectedFont ? m_SelectedFont : platform::Font::Get("System", 0, 16, 700);
    return font->DrawText(*m_DC, x, y, text, colour) ? TRUE : FALSE;
}

}  // namespace cdx
