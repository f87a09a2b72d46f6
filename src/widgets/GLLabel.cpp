/*
 * Turns text into pixels when it changes and only copies those pixels when drawing. The
 * constructor and Create both make a surface and hand over to SetUp, which stores the text and
 * font, renders, and then registers the label with the screen. ChangeText, SetFont and Restore go
 * back through Render, which repaints the whole surface from the stored members. A changed member
 * therefore shows nothing until Render has run.
 */
#include "widgets/GLLabel.h"

#include <new>

#include "cdx/CDXScreen.h"
#include "cdx/CDXSurface.h"
#include "widgets/GLFatal.h"
#include "widgets/GLPicture.h"
#include "widgets/GLScreen.h"
#include "widgets/LabelLayout.h"
#include "widgets/WidgetCodes.h"

GLLabel::GLLabel() = default;

GLLabel::GLLabel(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                 const char* text, COLORREF colour, int charWidth, int charHeight,
                 const char* face, BOOL visible) {
    m_pScreen = screen;
    m_pSurface = std::make_unique<cdx::CDXSurface>(screen->GetCDXScreen(), right - left,
                                                   bottom - top, BYTE(2));
    if (!GLSurfaceMade(m_pSurface.get()))
        GLFailAndExit("錯誤", "GLLabel::GLLabel() new CDXRSurface fail", MB_ICONSTOP);
    SetUp(baseId, screen, left, top, right, bottom, text, colour, charWidth, charHeight, face,
          visible);
}

BOOL GLLabel::Create(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                     const char* text, COLORREF colour, int charWidth, int charHeight,
                     const char* face, BOOL visible) {
    m_pScreen = screen;
    m_pSurface.reset(new (std::nothrow) cdx::CDXSurface());
    if (!m_pSurface) throw GLTextException("Surface allocate failed");
    // The null test stands first so that a null screen is never dereferenced. Dropping the surface
    // on failure makes later Render and Draw calls return at once.
    if (!screen || !m_pSurface->Create(screen->GetCDXScreen(), right - left, bottom - top, BYTE(1))) {
        m_pSurface.reset();
        return FALSE;
    }
    SetUp(baseId, screen, left, top, right, bottom, text, colour, charWidth, charHeight, face,
          visible);
    return TRUE;
}

void GLLabel::SetUp(int baseId, GLScreen* screen, int left, int top, int right, int bottom,
                    const char* text, COLORREF colour, int charWidth, int charHeight,
                    const char* face, BOOL visible) {
    m_pSurface->SetColorKey(kLabelKey);
    SetRect(left, top, right, bottom);
    SetShown(visible);
    m_nBaseID = baseId;
    m_strText = text ? text : "";
    m_strFace = face ? face : "";
    m_nCharWidth = charWidth;
    m_nCharHeight = charHeight;
    m_crColor = colour;
    Render();
    screen->AddObject(this, GLK_LABEL);
}

GLLabel::~GLLabel() {
    if (m_pScreen) m_pScreen->RemoveObject(this);
}

// Null counts as empty text. Neither the widget's rectangle nor the surface grows with the text.
void GLLabel::ChangeText(const char* text) {
    m_strText = text ? text : "";
    Render();
}

void GLLabel::SetFont(const char* face, COLORREF colour, int charWidth, int charHeight) {
    m_strFace = face ? face : "";
    // The lowest bit is forced on, so GetColor can differ from the argument: 0 becomes 1, 0xFFFFFF
    // stays as it is.
    m_crColor = colour | 1;
    m_nCharWidth = charWidth;
    m_nCharHeight = charHeight;
    Render();
}

void GLLabel::Render() {
    if (!m_pSurface) return;
    cdx::CDXSurface& s = *m_pSurface;
    s.CreateTextFont(m_strFace.c_str(), m_nCharWidth, m_nCharHeight, 400);
    // Filling with the key wipes the previous text, which would otherwise remain under the new,
    // and leaves the background to be skipped by the keyed copy.
    s.Fill(kLabelKey);
    s.GetDC();
    s.SetFont();
    int y = 0;
    for (const LabelRow& row : LayoutLabelText(m_strText, size_t(m_nBytesPerRow))) {
        std::string piece = m_strText.substr(row.offset, row.length);
        s.DrawTextAt(0, y, m_crColor, piece.c_str());
        // Rows are set closer than the character height: a height of 16 with an overlap of 2 puts
        // them at y 0, 14 and 28.
        y += m_nCharHeight - m_nRowOverlap;
    }
    s.ReleaseDC();
}

void GLLabel::Draw() {
    if (!m_pSurface || !m_pScreen) return;
    // The surface keeps its first size: never copy more than it holds.
    int w = GetWidth() < m_pSurface->GetWidth() ? GetWidth() : m_pSurface->GetWidth();
    int h = GetHeight() < m_pSurface->GetHeight() ? GetHeight() : m_pSurface->GetHeight();
    m_pSurface->CDXBLT_Key(m_pScreen->GetCDXScreen()->GetBack(), GetX(), GetY(), RECT{0, 0, w, h});
}

// The stored text and font are enough to rebuild the surface, so its old contents are not needed.
void GLLabel::Restore() { Render(); }
